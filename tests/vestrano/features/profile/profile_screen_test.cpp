/*
 * Checks the player's profile pop-up: the figures it shows, the screens its buttons open, and the
 * rename that leads to the name dialog. The fixture sets up a level 12 player with 340 experience
 * and 260 cash, and tests change these values before opening, as the panel is filled when it
 * opens. The experience line rests on the span of a level, which the last test checks directly
 * against a small table of its own.
 */
#include "vestrano/features/profile/profile_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/hero_force.h"

#include "vestrano/state/guild_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/profile/head_picker.h"
#include "vestrano/state/role.h"
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace playertips_test {

using testing::withForce;

constexpr const char* kName = "player-tips-vst";

// The sample pack: level.dat spans 100 x level (level 12: 1200), SetNameCash 100.
class PlayerTipsScreen : public testing::ScreenTest {
protected:
    bool nameDialogShown() { return present(InputPlayerNamePanel::kScreenName); }
    void SetUp() override {
        ScreenTest::SetUp();
        objects.hero(1, "Warden", withForce(1450));
        objects.hero(3, "Strategist", withForce(1980));
        // Stronger than the other two, so that picking the frame by force alone would give the
        // wrong hero.
        objects.hero(7, "Outsider", withForce(5000));
        Role::heroesChanged();
        player().name = "Wanderer";
        player().level = 12;
        player().exp = 340;
        player().cash = 260;
    }
    host::headless::PlayerValues& player() { return host_.player().mutableValues(); }
    void open() {
        PlayerTips::createPanel();
        host_.advance(0.1);
        // Cleared after the opening, so calls() holds what the buttons cause and not what the
        // panel does while it appears.
        seams::reset();
    }
    std::string calls() {
        std::string out;
        for (const auto& c : seams::calls()) out += c + ";";
        return out;
    }
    // Joins level, experience out of span, experience still missing, and bar percentage into one
    // line. The cast drops the fraction: 340 of 1200 is 28.33 and reads 28, with 1200 - 340 = 860
    // to go.
    std::string barAndTexts() {
        return text(kName, "lv_num_tx") + " | " + text(kName, "exp_num_tx") + " | " + text(kName, "exp_num_1_tx") +
               " | " + std::to_string(static_cast<int>(widget(kName, "exp_bar").getPercent()));
    }
    host::headless::Fixture objects{host_.objectStore()};
};

TEST_F(PlayerTipsScreen, FillsNameLevelExperienceAndTheLeadHerosFrame) {
    LegionData::getData() = Json{{"name", "Iron Oath"}, {"lv", 4}};
    open();
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(text(kName, "player_name_tx"), "Wanderer");
    EXPECT_EQ(barAndTexts(), "12 level | 340/1200 | 860 | 28");
    // Hero 7 is strongest but no lead hero; hero 3 (purple) leads.
    EXPECT_EQ(widget(kName, "photo_ico").getTexture(), "uires/ui_3rd/common/bg/frame_purple.png");
    EXPECT_EQ(text(kName, "league_name_tx"), "Iron Oath");
    EXPECT_EQ(text(kName, "league_lv_num_tx"), "4");
    EXPECT_EQ(tap(kName, "close_btn"), "");
    EXPECT_FALSE(present(kName));
}

TEST_F(PlayerTipsScreen, WithoutAGuildTheNameIsEmptyAndTheLevelReadsOne) {
    // An empty object stands for having no guild. The missing level falls back to 1, not 0.
    LegionData::setData(Json::object());
    open();
    EXPECT_EQ(text(kName, "league_name_tx"), "");
    EXPECT_EQ(text(kName, "league_lv_num_tx"), "1");
}

TEST_F(PlayerTipsScreen, AtTheHighestLevelWithFullExperienceTheBarIsFull) {
    player().level = 60;
    player().exp = 900;
    player().maxLevel = 60;
    // At the highest level the span is this value, not the table's 100 x 60 = 6000.
    player().maxLevelExp = 900;
    open();
    EXPECT_EQ(barAndTexts(), "60 level | 900/900 | 0 | 100");
}

TEST_F(PlayerTipsScreen, ALevelWithoutASpanShowsAFullBarInsteadOfDividingByZero) {
    player().level = 150;  // beyond level.dat: no row
    player().exp = 40;
    // Raised above 150, because a level past the highest is shown as the highest and would never
    // get as far as the missing row.
    player().maxLevel = 200;
    open();
    EXPECT_EQ(barAndTexts(), "150 level | 40/0 | 0 | 100");
}

// A server may send any 64-bit level or experience; one that no table can hold has no span.
TEST_F(PlayerTipsScreen, ALevelOrExperienceBeyondTheTablesHasNoSpan) {
    struct Case {
        std::int64_t level, exp;
        const char* shown;
    } cases[] = {
        {12, INT64_MIN, "12 level | -9223372036854775808/0 | 0 | 100"},
        {12, INT64_MAX, "12 level | 9223372036854775807/0 | 0 | 100"},
        {INT64_MIN, 340, "-9223372036854775808 level | 340/0 | 0 | 100"},
        // Past the highest level (100 by default): the profile shows the highest, full.
        {INT64_MAX, 340, "100 level | 0/0 | 0 | 100"},
    };
    for (const Case& c : cases) {
        player().level = c.level;
        player().exp = c.exp;
        open();
        EXPECT_EQ(barAndTexts(), c.shown);
        // Closed in each round, so the next one reads a panel filled from its own values.
        PlayerTips::closePanel();
        host_.advance(0.1);
    }
}

TEST_F(PlayerTipsScreen, RenameAsksThePriceAndChecksTheCashReadAtTheTap) {
    open();
    tap(kName, "named_btn");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "A new name costs 100 cash. Rename?");
    // Cash spent after the tap does not count: the price was checked against what was held then.
    player().cash = 0;
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    ASSERT_TRUE(nameDialogShown());
    // The rename dialog is dismissed by its background, which clears the way for the second
    // attempt.
    host_.touch().tap(host_.touch().find(host_.windows().findShown(InputPlayerNamePanel::kScreenName).getPanelObj().GetRawPanel(), "input_name_bg_img"));
    host_.advance(0.5);
    ASSERT_FALSE(nameDialogShown());

    // One short of the price. The box still asks, and the refusal follows the confirmation.
    player().cash = 99;
    tap(kName, "named_btn");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_FALSE(nameDialogShown());
    ASSERT_FALSE(host_.prompts().batches().empty());
    const auto& line = host_.prompts().batches().back().lines.back();
    EXPECT_EQ(line.text, "Not enough cash.");
    EXPECT_EQ(line.colour, COLOR_TYPE::RED);  // a refusal, like every other

    tap(kName, "named_btn");
    host_.messageBoxes().press(host::headless::BoxButton::Cancel);
    EXPECT_EQ(calls(), "");
}

TEST_F(PlayerTipsScreen, APlayerWithoutANameGetsTheNameScreenAtOnce) {
    player().name = "";
    open();
    tap(kName, "named_btn");
    // The first name costs nothing, so no price is asked.
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    host_.advance(0.5);
    EXPECT_TRUE(nameDialogShown());
}

TEST_F(PlayerTipsScreen, ButtonsOpenTheirScreensAndFeedbackIsNotOpen) {
    open();
    EXPECT_EQ(tap(kName, "cdkey_btn"), "");
    EXPECT_TRUE(present("cdkey-vst"));
    // Each pop-up is hidden before the next button is tapped.
    UiMan::hide(host_.windows().findShown("cdkey-vst"));
    EXPECT_EQ(tap(kName, "setting_btn"), "");
    EXPECT_TRUE(present("system-seting-vst")) << "the settings screen exists: the button opens it";
    UiMan::hide(host_.windows().findShown("system-seting-vst"));
    tap(kName, "bug_send_btn");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This feature is not open yet.");
    EXPECT_EQ(tap(kName, "head_btn"), "");
    EXPECT_TRUE(present("select-head-vst"));
}

TEST_F(PlayerTipsScreen, EachOpeningMakesANewPopUpAndClosePanelHidesTheLast) {
    open();
    const host::SceneObject first = host_.windows().findShown(kName);
    // The second opening does not reuse or replace the first pop-up: both are up, and the panel
    // remembers the newer one.
    open();
    EXPECT_FALSE(host_.windows().findShown(kName) == first);
    PlayerTips::closePanel();
    host_.advance(0.1);
    // closePanel() reached the second alone. The first is still shown and has to be hidden through
    // its own handle.
    EXPECT_TRUE(first.alive());
    ASSERT_TRUE(host_.windows().findShown(kName));
    UiMan::hide(first);
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
}

// The span of a level from an inline level.dat: rows may be missing, repeated or out of order.
class LevelUpExp : public testing::StoreTest {};

TEST_F(LevelUpExp, SpanIsTheDifferenceOfTheLevelsXpAndThePreviousOnes) {
    // A level's span is its Xp less that of the level before, with a missing row counting as 0.
    // Level 2 appears twice and the later row wins, so its span is 300 - 100 = 200. Level 3 has no
    // row: 0 - 300 = -300, and level 4 then gets its full 900. Level 5 gives 0 - 900, while level
    // 6 has no row on either side and gives 0. The 64-bit extremes also give 0, without stepping
    // outside the type's range.
    table("level.dat", "Level\tXp", "1\t100\n2\t250\n2\t300\n4\t900\n");
    struct Case {
        std::int64_t level, span;
    };
    for (const Case c : {Case{1, 100}, Case{2, 200}, Case{3, -300}, Case{4, 900}, Case{5, -900}, Case{6, 0},
                         Case{INT64_MIN, 0}, Case{INT64_MAX, 0}})
        EXPECT_EQ(getPlayerLevelUpExp(c.level), c.span) << c.level;
}

}  // namespace
}  // namespace vestrano
