/*
 * Drives the guild activity hall on a booted sample pack, first checking which table rows become
 * entries and which are locked, then where a tap on an entry leads. Each test writes its own
 * activity table before openAt() stores a guild and shows the hall, since the entries built then
 * follow that table and the guild's level. Taps go through the list's one-based slots, and their
 * effect is read from the recorded messages and the screens present. Replies are scripted before a
 * tap and take effect once the clock is advanced.
 */
#include "vestrano/features/guild/guild_hall_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/gold_tree_screen.h"
#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/features/guild/red_envelope_screen.h"

namespace vestrano {
namespace guild_hall_screen_test {

constexpr const char* kHall = LegionActivityHallPanel::kScreenName;
// Rows added after this header have to keep its five tab-separated columns in the same order; an
// empty cell still needs its tab, as in the row with the blank key.
const std::string kHeader = "activities\nId\tKey\tLegionLevel\tDesc1\tDesc2\n";

class LegionActivityHallPanelScreen : public testing::GuildTest {
protected:
    // A guild of `level` with the player as its leader.
    void openAt(std::int64_t level) {
        // The record is stored before the screen is shown, because the hall compares each entry's
        // level with the guild's when it locks entries.
        joinGuild({{"10086", member("Wanderer", 5200)}}, {{"10086", 1}}, {{"level", level}});
        requireModule(LegionActivityHallPanel::kModulePath);
        LegionActivityHallPanel::show();
        host_.advance(0.5);
        ASSERT_TRUE(present(kHall));
    }
    std::vector<host::Widget> entries() { return widget(kHall, "activity_bg_img/bottom_sv").getItems(); }
    // The slot number counts shown entries from 1, not table rows: with two rows dropped, the
    // table's Id 4 stands at #2.
    std::string at(int n, const char* path) { return text(kHall, "activity_bg_img/bottom_sv/#" + std::to_string(n) + "/" + path); }
    host::Widget button(int n) { return widget(kHall, "activity_bg_img/bottom_sv/#" + std::to_string(n) + "/activity_btn"); }
};

TEST_F(LegionActivityHallPanelScreen, EntriesFollowTheTableAndLockBelowTheirGuildLevel) {
    // The table mixes an unknown key, a blank key, a level that is no number and a key used twice,
    // so one opening covers each way a row can be treated.
    overlay("legionactivities.dat", kHeader +
                                        "1\tlegionDuplicate\t1\tDungeon\tBosses\n"
                                        "2\tlantern\t1\tLanterns\tSoon\n"
                                        "3\t\t1\tBlank\tRow\n"
                                        "4\tgoldtree\t3\tTree\tShake it\n"
                                        "5\tred_bag\t4\tEnvelopes\tSix prizes\n"
                                        "6\temploy\tsoon\tMercenaries\tHire\n"
                                        "7\tgoldtree\t1\tTree again\tTwice\n");
    openAt(3);
    const std::vector<host::Widget> cells = entries();
    ASSERT_EQ(cells.size(), 5u) << "the unknown and the blank key take no slot";
    // Table order is kept and a repeated key gets a second entry of its own.
    const char* order[] = {"legionDuplicate", "goldtree", "red_bag", "employ", "goldtree"};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].getName(), order[i]) << i;
    EXPECT_DOUBLE_EQ(cells[1].getPosition().x - cells[0].getPosition().x, 269) << "slots 269 apart";

    struct Want {
        int n;
        bool open;
        const char* lock;
    };
    // With the guild at level 3, a required 3 is open because reaching the level is enough, and 4
    // is locked. The cell "soon" is shown as level 0 yet stays locked, although 3 is above 0: an
    // unreadable level never opens an entry.
    const Want wants[] = {{1, true, ""}, {2, true, ""}, {3, false, "Opens at guild level 4"}, {4, false, "Opens at guild level 0"}, {5, true, ""}};
    for (const Want& w : wants) {
        SCOPED_TRACE(w.n);
        EXPECT_EQ(button(w.n).isTouchEnabled(), w.open);
        EXPECT_EQ(button(w.n).isGrey(), !w.open);
        EXPECT_EQ(at(w.n, "open_tx"), w.lock);
        // The text alone does not prove the label is hidden, so visibility is checked apart from
        // it.
        EXPECT_EQ(visible(kHall, "activity_bg_img/bottom_sv/#" + std::to_string(w.n) + "/open_tx"), !w.open);
    }
    EXPECT_EQ(at(2, "info_1_tx"), "Tree");
    EXPECT_EQ(at(3, "info_2_tx"), "Six prizes") << "shown for a locked entry too";
    EXPECT_EQ(button(2).getTextureNormal(), "uires/ui_3rd/common/function/legion/gold_tree.png");
    EXPECT_EQ(linesHolding("lists no activity 'lantern'"), 1);
    EXPECT_EQ(linesHolding("'employ' has no guild level"), 1);
    // tap() answers with an empty string when the tap was taken and with some text when it was
    // not, hence the NE here and the EQ elsewhere.
    EXPECT_NE(tap(kHall, "activity_bg_img/bottom_sv/#3/activity_btn"), "") << "a locked entry takes no taps";
    EXPECT_EQ(host_.messages().total(), 0u) << "the hall sends nothing itself";
}

TEST_F(LegionActivityHallPanelScreen, EachEntryHandsOverToItsActivitysOpener) {
    // All levels are 1 and the guild is at 2, so no lock can interfere with the taps.
    overlay("legionactivities.dat", kHeader +
                                        "1\tred_bag\t1\tA\tB\n2\temploy\t1\tA\tB\n3\tshilian\t1\tA\tB\n"
                                        "4\tgoldtree\t1\tA\tB\n5\tlegionDuplicate\t1\tA\tB\n");
    openAt(2);
    ASSERT_EQ(tap(kHall, "activity_bg_img/bottom_sv/#2/activity_btn"), "");
    ASSERT_EQ(tap(kHall, "activity_bg_img/bottom_sv/#3/activity_btn"), "");
    ASSERT_EQ(tap(kHall, "activity_bg_img/bottom_sv/#5/activity_btn"), "");
    EXPECT_EQ(sent("mercenary", "get"), 1u);
    EXPECT_EQ(sent("testplace", "get"), 1u);
    // None of the three openers tapped so far went through a seam; each is accounted for by a
    // message of its own.
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_get"), 1u) << "the dungeon fetches its record";
    // Both first requests refused: the hall stays as it was, nothing opens.
    host_.server().reply("redbag", "get", {{"code", 4}, {"desc", "no"}});
    // Both refusals are set before the taps, so that the requests find them when the clock moves
    // on.
    host_.server().reply("legion", "get_cash_tree", {{"code", 4}, {"desc", "no"}});
    ASSERT_EQ(tap(kHall, "activity_bg_img/bottom_sv/#1/activity_btn"), "");
    ASSERT_EQ(tap(kHall, "activity_bg_img/bottom_sv/#4/activity_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("redbag", "get"), 1u);
    EXPECT_EQ(sent("legion", "get_cash_tree"), 1u);
    EXPECT_FALSE(present(RedBagPanel::kScreenName));
    EXPECT_FALSE(present(GoldTreePanel::kScreenName));
    // The five entries are still there after two refusals, so a failed opener does not rebuild or
    // empty the hall.
    EXPECT_EQ(entries().size(), 5u);
    // Granted, the guild envelopes open over the hall.
    host_.server().reply("redbag", "get", {{"code", 0}, {"data", {{"free_open", 0}}}});
    // Tapping the same entry again works after the refusal, which shows that the failed request no
    // longer blocks a new one.
    ASSERT_EQ(tap(kHall, "activity_bg_img/bottom_sv/#1/activity_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(RedBagPanel::kScreenName));
    // The envelope screen is shared between entrances, so the mode has to say that it was entered
    // from the guild.
    EXPECT_EQ(RedBagPanel::instance().mode, RED_BAG_ENTER_TYPE::LEGION);
    EXPECT_TRUE(present(kHall)) << "the hall stays beneath";
}

}  // namespace guild_hall_screen_test
}  // namespace vestrano
