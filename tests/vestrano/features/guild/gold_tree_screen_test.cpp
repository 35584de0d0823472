/*
 * Tests the guild's gold tree, from fetching its record through shaking it to the wait for the
 * next shake. The fetch and the shake reply both update the record behind GoldTreePanel::tree(),
 * and the lower part of the screen is chosen from that record and the server clock. Tests
 * therefore set count, last_time and remain to reach a state, and run the host's time to leave it.
 * A shake's awards and record are applied even if the screen has closed by then.
 */
#include "vestrano/features/guild/gold_tree_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace gold_tree_screen_test {

constexpr const char* kTree = GoldTreePanel::kScreenName;
const std::string kMain = "main_bg_img/";

class GoldTreePanelScreen : public testing::GuildTest {
protected:
    // The fetch reply, in which remain stands beside cash_tree and not inside it.
    static Json tree(std::int64_t count, std::int64_t lastTime, std::int64_t remain) {
        return {{"code", 0}, {"data", {{"cash_tree", {{"count", count}, {"last_time", lastTime}}}, {"remain", remain}}}};
    }
    // A refusal may be passed in too, so callers check for themselves whether the screen is there.
    void open(const Json& reply) {
        host_.server().reply("legion", "get_cash_tree", reply);
        openGoldTreePanel();
        host_.advance(0.5);
    }
    bool shown(const char* name) { return visible(kTree, kMain + name); }
    std::string line(const char* name) { return text(kTree, kMain + name); }
    // The running countdown is a child of the over_tiem_tx widget, not the widget itself. Call
    // this only while the wait is shown, or there may be no child to read.
    host::UICDLabel countdown() { return host::UICDLabel(widget(kTree, kMain + "over_tiem_tx").getChildren().at(0)); }
    // The shake reply has awards but no remain, so the record's remain can only come from the last
    // fetch.
    static Json shake(std::int64_t count, std::int64_t lastTime, const Json& awards) {
        return {{"code", 0}, {"data", {{"cash_tree", {{"count", count}, {"last_time", lastTime}}}, {"awards", awards}}}};
    }
};

TEST_F(GoldTreePanelScreen, OpensOnlyOnTheTreesRecordAndShowsWhatIsLeft) {
    open({{"code", 3}, {"desc", "no guild"}});
    EXPECT_EQ(lastArgs("legion", "get_cash_tree"), Json::object());
    EXPECT_FALSE(present(kTree));
    EXPECT_TRUE(host_.prompts().shownTexts().empty());

    // 05:00 on the server clock: the next refresh is at 6.
    open(tree(2, 0, 40));
    ASSERT_TRUE(present(kTree));
    EXPECT_EQ(line("number_tx"), "Shakes left today: 3");
    EXPECT_EQ(line("time_tx"), "New goods at 6:00");
    EXPECT_TRUE(shown("shake_btn"));
    EXPECT_FALSE(shown("over_tiem_tx"));
    EXPECT_FALSE(shown("info_1_tx"));
}

// What the lower part shows, tested in order: shakes used up, the tree empty, the wait over, else the wait.
TEST_F(GoldTreePanelScreen, TheLowerPartShowsTheShakeTheWaitOrWhyNot) {
    struct Case {
        std::int64_t count, sinceShake, remain;
        bool shake, wait;
        const char* reason;
    };
    // The second row is both used up and empty, and the used-up text must win. The fourth and
    // fifth sit on the edge of the wait: 600 s after a shake the button is back, at 599 s it is
    // not.
    const Case cases[] = {
        {5, 10, 40, false, false, "You have shaken the tree five times today."},
        {6, 9999, 0, false, false, "You have shaken the tree five times today."},
        {1, 9999, 0, false, false, "The tree has nothing left to give today."},
        {1, 600, 40, true, false, nullptr},
        {1, 599, 40, false, true, nullptr},
        {4, 1, 1, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " made, " + std::to_string(c.sinceShake) + " s ago, remain " + std::to_string(c.remain));
        // Each round moves the clock on, so it is set back before the ages are worked out from
        // kNow.
        host_.userDataHost().setServerTime(testing::kNow);
        open(tree(c.count, testing::kNow - c.sinceShake, c.remain));
        ASSERT_TRUE(present(kTree));
        EXPECT_EQ(shown("shake_btn"), c.shake);
        EXPECT_EQ(shown("over_tiem_tx"), c.wait);
        EXPECT_EQ(shown("over_time_bg_ico"), c.wait);
        EXPECT_EQ(shown("info_1_tx"), c.reason != nullptr);
        if (c.reason) {
            EXPECT_EQ(line("info_1_tx"), c.reason);
        }
        if (c.wait) {
            // The half second of tolerance covers the host time that passes between the reply and
            // this reading.
            EXPECT_NEAR(countdown().getTime(), static_cast<double>(600 - c.sinceShake), 0.5) << "set when the reply came";
        }
        // Closed between rounds, so each case is drawn on a new screen and nothing is left over
        // from the last one.
        GoldTreePanel::close();
        host_.advance(0.5);
    }
}

TEST_F(GoldTreePanelScreen, AtTheWaitsLastSecondTheCountdownEndsInTheShakeButton) {
    // 600 - 599 leaves one second, and part of it may already be gone when open() returns.
    open(tree(1, testing::kNow - 599, 40));
    ASSERT_TRUE(shown("over_tiem_tx"));
    EXPECT_NEAR(countdown().getTime(), 1, 0.5);
    // Just short of the end: the wait must still hold here.
    host_.advance(0.5);
    EXPECT_FALSE(shown("shake_btn"));
    // This passes the end. No request or tap follows, so the countdown itself has to bring the
    // button back.
    host_.advance(0.6);
    EXPECT_TRUE(shown("shake_btn"));
    EXPECT_FALSE(shown("over_tiem_tx"));
}

TEST_F(GoldTreePanelScreen, TheNextRefreshHourWrapsToZeroInTheLastHour) {
    // The text shows the hour after the present one, modulo 24: 23 gives 0 for the whole hour, and
    // midnight gives 1.
    const std::pair<std::int64_t, const char*> cases[] = {
        {1767222000, "New goods at 0:00"},  // 23:00
        {1767225599, "New goods at 0:00"},  // 23:59:59
        {1767225600, "New goods at 1:00"},  // 00:00
    };
    for (const auto& [now, want] : cases) {
        host_.userDataHost().setServerTime(now);
        open(tree(0, 0, 10));
        EXPECT_EQ(line("time_tx"), want) << now;
        GoldTreePanel::close();
        host_.advance(0.5);
    }
}

TEST_F(GoldTreePanelScreen, AShakeAnnouncesEachAwardAndStartsAFreshWait) {
    open(tree(1, 0, 40));
    const std::int64_t gold = values().gold;
    // Each award is kind, name and amount. Two of them must give two prompts, in the reply's
    // order.
    host_.server().reply("legion", "get_tree_reward",
                         shake(2, testing::kNow, Json::array({Json::array({"user", "gold", 2000}), Json::array({"user", "cash", 10})})));
    ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
    // The first shake is still unanswered, so this tap must send nothing.
    ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("legion", "get_tree_reward"), 1u) << "one shake in flight";
    EXPECT_EQ(values().gold, gold + 2000);
    EXPECT_EQ(host_.prompts().shownTexts(), (std::vector<std::string>{"You gained 2000", "You gained 10"}));
    EXPECT_FALSE(lastPromptRed());
    EXPECT_EQ(line("number_tx"), "Shakes left today: 3");
    EXPECT_FALSE(shown("shake_btn"));
    // The reply's last_time is kNow, so the full 600 s begin again.
    EXPECT_NEAR(countdown().getTime(), 600, 0.5);
    EXPECT_EQ(GoldTreePanel::tree(), (GoldTreeRecord{2, testing::kNow, 40})) << "remain stays as the fetch gave it";
}

TEST_F(GoldTreePanelScreen, TheFifthShakeEndsTheDayAndARefusedShakeChangesNothing) {
    open(tree(4, 0, 40));
    // The count of 5 is taken from the reply and switches the lower part to its used-up text.
    host_.server().reply("legion", "get_tree_reward", shake(5, testing::kNow, Json::array()));
    ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(line("info_1_tx"), "You have shaken the tree five times today.");
    EXPECT_TRUE(host_.prompts().shownTexts().empty()) << "no awards, no prompts";

    // Fetching again puts the record back to one shake made, with the wait over, so the button can
    // be tapped.
    open(tree(1, 0, 40));
    // Code 121 has a prompt of its own, while 7 fails silently. Prompts are cleared each round so
    // the first one's text cannot answer for the second.
    for (const auto& [code, prompt] : {std::pair<int, const char*>{121, "The tree cannot be shaken yet."}, {7, nullptr}}) {
        host_.prompts().clear();
        host_.server().reply("legion", "get_tree_reward", {{"code", code}, {"desc", "no"}});
        ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
        host_.advance(0.5);
        if (prompt) {
            EXPECT_EQ(lastPrompt(), prompt);
            EXPECT_TRUE(lastPromptRed());
        } else {
            EXPECT_TRUE(host_.prompts().shownTexts().empty());
        }
        EXPECT_EQ(GoldTreePanel::tree(), (GoldTreeRecord{1, 0, 40}));
        // The button must survive the first refusal, as the second round taps it again.
        EXPECT_TRUE(shown("shake_btn"));
    }
}

// Counts and times may come as numeric texts; awards as a record keyed "1".."n". An award list
// that cannot be read leaves the whole reply unapplied.
TEST_F(GoldTreePanelScreen, RepliesAreReadWholeOrNotAtAll) {
    open({{"code", 0}, {"data", {{"cash_tree", {{"count", "3"}, {"last_time", "100"}}}, {"remain", "9"}}}});
    EXPECT_EQ(GoldTreePanel::tree(), (GoldTreeRecord{3, 100, 9}));
    const std::int64_t gold = values().gold;
    // The first award is itself a record keyed "1" to "3", the second a plain list; together they
    // pay 50 + 7 = 57.
    host_.server().reply("legion", "get_tree_reward",
                         shake(4, testing::kNow, {{"1", {{"1", "user"}, {"2", "gold"}, {"3", 50}}}, {"2", Json::array({"user", "gold", 7})}}));
    ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 57);
    EXPECT_EQ(GoldTreePanel::tree().count, 4);

    // The shake above started a wait, which hides the button. Clearing lastTime in the shared
    // record and drawing again brings it back without a fetch.
    GoldTreePanel::tree().lastTime = 0;
    GoldTreePanel::show();
    // The first award is readable and the second is not. Even the readable gold must not be paid,
    // and the count stays at 4, so the list has to be read in full before anything is applied.
    host_.server().reply("legion", "get_tree_reward",
                         shake(5, testing::kNow, Json::array({Json::array({"user", "gold", 1}), "nonsense"})));
    ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 57);
    EXPECT_EQ(GoldTreePanel::tree().count, 4);
    EXPECT_TRUE(shown("shake_btn"));
}

TEST_F(GoldTreePanelScreen, AShakeAnsweredAfterTheTreeClosedIsStillThePlayers) {
    open(tree(1, 0, 40));
    const std::int64_t gold = values().gold;
    host_.server().reply("legion", "get_tree_reward", shake(2, testing::kNow, Json::array({Json::array({"user", "gold", 300})})));
    ASSERT_EQ(tap(kTree, kMain + "shake_btn"), "");
    // Closed while the request is on its way; the reply arrives during the advance below.
    GoldTreePanel::close();
    host_.advance(0.5);
    EXPECT_FALSE(present(kTree));
    EXPECT_EQ(values().gold, gold + 300);
    EXPECT_EQ(GoldTreePanel::tree(), (GoldTreeRecord{2, testing::kNow, 40}));
    EXPECT_TRUE(host_.prompts().shownTexts().empty()) << "nothing drawn for a closed tree";
}

}  // namespace gold_tree_screen_test
}  // namespace vestrano
