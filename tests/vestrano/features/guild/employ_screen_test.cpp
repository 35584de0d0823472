/*
 * Runs the hero posting screens against queued server replies: the slots, the list of heroes to
 * post and the help. The slots reply feeds both the drawn cards and the stored slots that
 * PlayerCoreData::isHire reads. A one-second tick moves time and gold forward while the main
 * screen is open, so tests advance the host by exact amounts to land on either side of a limit.
 * Posting and recalling both answer with the full set of slots, which replaces the old one.
 */
#include "vestrano/features/guild/employ_screen.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"
#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"

namespace vestrano {
namespace employ_screen_test {

constexpr const char* kMain = EmployPanel::kScreenName;
constexpr const char* kList = EmployPanel::kListScreenName;
constexpr std::int64_t kNow = testing::kNow;

// VIP 2 (three slots), the Scarlet General (18, level 30: 60 gold a minute) and the Awakened
// Warden (101, level 15: 30 a minute) besides the lead heroes.
class EmployPanelScreen : public testing::GuildTest {
protected:
    // The heroes go into the object store first, then Role is told of the change, and the module
    // is loaded last, when the heroes and the tables are in place.
    void SetUp() override {
        GuildTest::SetUp();
        host::headless::Fixture heroes(host_.objectStore());
        heroes.hero(2, "Crimson Archer", {}, 900, 10);
        heroes.hero(18, "Scarlet General", {}, 2950, 30);
        heroes.hero(101, "Warden of the North Gate, Awakened", {}, 1450, 15);
        Role::heroesChanged();
        requireModule(EmployPanel::kModulePath);
    }
    // The get, push_to and pull_back replies share this shape, with my_role holding all occupied
    // slots and not just the changed one.
    static Json slotsReply(const Json& slots) { return {{"code", 0}, {"data", {{"my_role", slots}}}}; }
    // The server sends the moment of posting, so an age in seconds is turned into a time before
    // kNow.
    static Json slot(std::int64_t rid, std::int64_t ago) { return {{"rid", rid}, {"time", kNow - ago}}; }
    // The wait is kept to 0.1 s, long enough for the reply but short of the first one-second tick.
    // A hero posted 59 s ago therefore still reads 0 min after opening.
    void open(const Json& reply) {
        host_.server().reply("mercenary", "get", reply);
        openEmployPanel();
        host_.advance(0.1);
    }
    // Rows count from 1 and match the slot numbers.
    std::string card(int row, const std::string& path) { return "employ_img/card_sv/#" + std::to_string(row) + "/" + path; }
    std::string slotText(int row, const char* label) { return text(kMain, card(row, std::string("role_pl/") + label)); }
    // Finds the screen's timers by a part of their owner's name. That text must match the name the
    // panel gives its timer, or the count is zero whatever runs.
    std::size_t ticking() {
        std::size_t n = 0;
        for (const auto& t : host_.loop().liveTimers()) n += t.owner.find("mercenary time") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(EmployPanelScreen, OpensOnTheSlotsOnlyWhenTheServerGivesThem) {
    open({{"code", 5}, {"desc", "no guild"}});
    EXPECT_EQ(lastArgs("mercenary", "get"), Json::object());
    EXPECT_FALSE(present(kMain));

    // Slot 1 is older than the two-day limit, slot 2 is one second short of a minute, slot 3 is
    // empty, and slot 7 lies beyond the three the player has.
    open(slotsReply({{"1", slot(18, 3 * 86400)}, {"2", slot(101, 59)}, {"7", slot(2, 100)}}));
    ASSERT_TRUE(present(kMain));
    EXPECT_EQ(widget(kMain, "employ_img/card_sv").getChildren().size(), 3u) << "VIP 2 gives three slots; slot 7 is not drawn";
    EXPECT_EQ(slotText(1, "time_tx"), "48 h 0 min");
    EXPECT_EQ(slotText(1, "gole_num_tx"), "172860") << "(48 x 60 + 1) x 60";
    EXPECT_EQ(slotText(2, "time_tx"), "0 h 0 min");
    EXPECT_EQ(slotText(2, "gole_num_tx"), "30") << "under a minute: one minute's rate";
    EXPECT_FALSE(visible(kMain, card(3, "role_pl")));
    EXPECT_TRUE(visible(kMain, card(3, "info_tx")));
    // An empty slot's frame is the way into the hero list, so it must take taps.
    EXPECT_TRUE(widget(kMain, card(3, "photo_ico")).isTouchEnabled());
    EXPECT_FALSE(widget(kMain, card(1, "photo_ico")).isTouchEnabled()) << "an occupied slot's frame takes no taps";
    // One tick takes slot 2 from 59 s to 60 s, and its gold from 1 x 30 to 2 x 30.
    host_.advance(1);
    EXPECT_EQ(slotText(2, "time_tx"), "0 h 1 min");
    EXPECT_EQ(slotText(2, "gole_num_tx"), "60");
}

TEST_F(EmployPanelScreen, OneTimerRunsAndItEndsWithTheScreen) {
    open(slotsReply({{"1", slot(18, 10)}}));
    EXPECT_EQ(ticking(), 1u);
    // Opened again without closing first, which is how a second timer could be left running.
    open(slotsReply({{"1", slot(18, 10)}, {"2", slot(101, 10)}}));
    EXPECT_EQ(ticking(), 1u) << "a second opening builds the screen anew on one timer";
    EXPECT_TRUE(visible(kMain, card(2, "role_pl")));
    EmployPanel::close();
    host_.advance(0.5);
    EXPECT_EQ(ticking(), 0u);
    host_.advance(3);
    EXPECT_FALSE(present(kMain));
}

TEST_F(EmployPanelScreen, APullBackGoesOnlyAfterHalfAnHourAndItsAnswerCountsEvenLate) {
    // 1799 s and one tick make 1800 s. The card then reads 30 min, but a recall needs more than
    // that, so this tap must be refused without a request.
    open(slotsReply({{"1", slot(18, 3 * 86400)}, {"2", slot(101, 1799)}}));
    host_.advance(1);
    EXPECT_EQ(slotText(2, "time_tx"), "0 h 30 min");
    ASSERT_EQ(tap(kMain, card(2, "role_pl/push_btn")), "");
    EXPECT_EQ(sent("mercenary", "pull_back"), 0u) << "1800 s is not enough";
    EXPECT_EQ(lastPrompt(), "A hero can be recalled after 30 minutes.");
    EXPECT_TRUE(lastPromptRed());
    // The hero is now at 1801 s, the first second at which the request may go.
    host_.advance(1);

    // A malformed answer changes nothing; the key is free again.
    host_.server().reply("mercenary", "pull_back", {{"code", 0}, {"data", {{"my_role", {{"1", 18}}}}}});
    // Puts only hero 101 in the stored slots. If the bad reply were applied, he would be gone from
    // them.
    UserData::saveMercenaryData(R"({"my_role": {"2": {"rid": 101, "time": 1}}})");
    ASSERT_EQ(tap(kMain, card(2, "role_pl/push_btn")), "");
    EXPECT_EQ(lastArgs("mercenary", "pull_back"), (Json{{"pos", 2}}));
    host_.advance(0.1);
    EXPECT_TRUE(PlayerCoreData::isHire(101));
    EXPECT_TRUE(visible(kMain, card(2, "role_pl")));

    // Answered after the screen closed: the store and the gold still follow.
    const std::int64_t gold = values().gold;
    // The half second of latency keeps the answer back until both taps and the closing are done.
    // The award of 930 is what 1801 s earn at 30 a minute: (30 + 1) x 30.
    host_.server()
        .reply("mercenary", "pull_back",
               {{"code", 0}, {"data", {{"my_role", {{"1", slot(18, 3 * 86400)}}}, {"awards", {{"user", "gold", 930}}}}}})
        .latency = 0.5;
    ASSERT_EQ(tap(kMain, card(2, "role_pl/push_btn")), "");
    ASSERT_EQ(tap(kMain, card(2, "role_pl/push_btn")), "");
    // The two are the malformed attempt and the first of these taps; the second tap sends nothing.
    EXPECT_EQ(sent("mercenary", "pull_back"), 2u) << "one pull-back in flight";
    EmployPanel::close();
    host_.advance(1);
    EXPECT_FALSE(PlayerCoreData::isHire(101));
    EXPECT_TRUE(PlayerCoreData::isHire(18));
    EXPECT_EQ(values().gold, gold + 930);
    EXPECT_EQ(EmployPanel::slots().size(), 1u);
}

TEST_F(EmployPanelScreen, AHeroIsPostedFromTheListOfThoseNotPostedYet) {
    open(slotsReply({{"1", slot(18, 100)}}));
    // The tapped slot has to be remembered while the list is open: it comes back as pos 2 in the
    // push_to request.
    ASSERT_EQ(tap(kMain, card(2, "photo_ico")), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kList));
    const std::string list = "select_employ_img/list_sv/";
    EXPECT_EQ(widget(kList, "select_employ_img/list_sv").getChildren().size(), 2u) << "the lead hero 2 is not offered";
    // Strongest first: the Warden's attributes give him the higher fight force.
    ASSERT_GT(Role::findById(101)->getFightForce(), Role::findById(18)->getFightForce());
    const std::string general = list + "#2/card_img/", warden = list + "#1/card_img/";
    EXPECT_NE(text(kList, general + "name_bg_img/name_tx").find("Scarlet General"), std::string::npos);
    EXPECT_FALSE(visible(kList, general + "push_btn")) << "the General is posted";
    EXPECT_TRUE(visible(kList, general + "employ_txt_ico"));
    EXPECT_TRUE(visible(kList, warden + "push_btn"));
    EXPECT_FALSE(visible(kList, warden + "employ_txt_ico"));

    host_.server().reply("mercenary", "push_to", {{"code", 9}, {"desc", "no"}});
    ASSERT_EQ(tap(kList, warden + "push_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(lastArgs("mercenary", "push_to"), (Json{{"pos", 2}, {"rid", 101}}));
    EXPECT_TRUE(present(kList)) << "a refusal keeps the list open";
    EXPECT_FALSE(PlayerCoreData::isHire(101));

    // The second attempt uses the same button, so a refusal must leave it working. Slot 2 is
    // posted at this moment and shows one minute's rate, 30.
    host_.server().reply("mercenary", "push_to", slotsReply({{"1", slot(18, 100)}, {"2", slot(101, 0)}}));
    ASSERT_EQ(tap(kList, warden + "push_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kList));
    EXPECT_TRUE(PlayerCoreData::isHire(101)) << "the store holds the reply's slots at once";
    EXPECT_TRUE(visible(kMain, card(2, "role_pl")));
    EXPECT_EQ(slotText(2, "gole_num_tx"), "30");
}

TEST_F(EmployPanelScreen, ASlotOfNoHeroOrOfALevelWithoutARateShowsNoGold) {
    // Rates go by row position, not by the Level column. The row marked 15 is the second one and
    // counts for level 2, so neither level 15 nor level 30 finds a rate.
    overlay("rolelevel.dat", "levels\nLevel\tXp\tRoleEmployCost\n1\t0\t2\n15\t0\t30\n");
    redo_module(EmployPanel::kModulePath);  // the rates are read when the module loads
    // Hero 999 does not exist in the store. His slot still opens, without a portrait and with 0
    // gold, and the others are drawn as usual.
    open(slotsReply({{"1", slot(999, 600)}, {"2", slot(18, 600)}, {"3", slot(101, 600)}}));
    ASSERT_TRUE(present(kMain));
    EXPECT_FALSE(visible(kMain, card(1, "photo_ico/role_ico")));
    EXPECT_EQ(slotText(1, "gole_num_tx"), "0");
    EXPECT_EQ(slotText(2, "gole_num_tx"), "0") << "level 30 has no row";
    EXPECT_EQ(slotText(3, "gole_num_tx"), "0") << "the second row is not level 15's";
    EXPECT_EQ(linesHolding("holds hero 999"), 1);
    // Three more ticks recompute the gold, and the missing rate must not be logged again.
    host_.advance(3);
    EXPECT_EQ(linesHolding("no RoleEmployCost for level 30"), 1) << "logged once, not at every tick";
}

TEST_F(EmployPanelScreen, TheHelpClosesByEitherButton) {
    // The help is opened anew for each button, since the first one closes it.
    for (const char* button : {"close_btn", "ok_btn"}) {
        EmployPanel::showHelp();
        ASSERT_TRUE(present(EmployPanel::kHelpScreenName));
        EXPECT_EQ(text(EmployPanel::kHelpScreenName, "employ_help_img/main_bg_img/info_img/info_1_tx"),
                  "Post your heroes here for your guildmates to hire in the trial.");
        ASSERT_EQ(tap(EmployPanel::kHelpScreenName, std::string("employ_help_img/main_bg_img/") + button), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(EmployPanel::kHelpScreenName)) << button;
    }
}

}  // namespace employ_screen_test
}  // namespace vestrano
