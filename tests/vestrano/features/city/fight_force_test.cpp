/*
 * Opens the fight-force tip over a prepared team and checks its size, its place and its lines of
 * hero name and force. Heroes go into the host's object store, the team JSON puts their ids into
 * slots, and the panel is then built and searched by widget name. Both cases set the team before
 * open(), because the lines follow from it.
 */
#include "vestrano/features/city/fight_force.h"

#include <gtest/gtest.h>

#include "vestrano/state/hero_force.h"

#include "vestrano/state/role.h"

#include "host/director.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace fightforce_test {

using testing::withForce;

constexpr const char* kName = "fight-force-vst";

class FightForceScreen : public testing::ScreenTest {
protected:
    void open() {
        FightForce::createPanel();
        host_.advance(0.1);
    }
    host::Widget tip() { return widget(kName, "zhan_tips_img"); }
    // Built from host_, which belongs to the base class and so already exists when this member is
    // initialised.
    host::headless::Fixture objects{host_.objectStore()};
};

TEST_F(FightForceScreen, ListsEachFieldedHeroBelowTheTotalAndGrowsByALinePerHero) {
    for (int id = 1; id <= 5; ++id) objects.hero(id, "Hero " + std::to_string(id), withForce(100 * id));
    // Heroes 2 and 4 exist but stand in no slot, and the 0 in slot "3" is an empty place, so three
    // lines are expected.
    host_.player().setPlayerTeamByJsonStr(R"({"0": 1, "1": 3, "2": 5, "3": 0})");
    open();
    ASSERT_TRUE(present(kName));
    // 120 for the tip alone, as in the next case, plus 3 * 40 for the lines.
    EXPECT_EQ(tip().getSize().height, 240);
    EXPECT_EQ(tip().getPosition().y, host::director().getWinSize().height - 100);
    const double top = widget(kName, "player_num_tx").getPosition().y;
    std::vector<host::Widget> lines;
    for (const host::Widget& c : tip().getChildren())
        if (c.getName() == "role_line") lines.push_back(c);
    ASSERT_EQ(lines.size(), 3u);
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto labels = lines[i].getChildren();
        ASSERT_EQ(labels.size(), 2u);
        // Lines lie 60, 100 and 140 below the total; y grows upwards, hence top minus label.
        EXPECT_EQ(top - labels[0].getPosition().y, 60 + 40 * static_cast<double>(i));
        EXPECT_EQ(labels[0].getPosition().x, 70);
        EXPECT_EQ(labels[1].getPosition().x, 198);
        EXPECT_EQ(labels[1].getFontSize(), 28);
        shown += labels[0].getText() + "=" + labels[1].getText() + ";";
    }
    // Each line shows that hero's own fight force, as the hero object works it out.
    auto force = [](std::int64_t id) { return std::to_string(Role::findById(id)->getFightForce()); };
    EXPECT_EQ(shown, "Hero 1=" + force(1) + ";Hero 3=" + force(3) + ";Hero 5=" + force(5) + ";");
}

TEST_F(FightForceScreen, WithoutFieldedHeroesTheTipShowsTheTotalAlone) {
    objects.hero(1, "Hero", withForce(100));
    // The hero exists, but a slot holding 0 fields nobody.
    host_.player().setPlayerTeamByJsonStr(R"({"0": 0})");
    open();
    EXPECT_EQ(tip().getSize().height, 120);
    EXPECT_EQ(text(kName, "player_num_tx"), std::to_string(host_.player().getPlayerFightForce()));
    FightForce::closePanel();
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
}

}  // namespace
}  // namespace vestrano
