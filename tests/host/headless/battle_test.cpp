/*
 * Plays battle reports through host::battle(), the interface game code uses, and steers the
 * headless player behind it through h.battle(). A report starts playback and opens the field; when
 * playback ends, the player calls one of the named result entries, which Results has replaced with
 * recorders. Playback ends by simulated time or by finish(), and a battle that is replaced or
 * closed midway calls no entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "host/battle.h"
#include "host/headless/headless_host.h"

namespace battle_test {

using host::Json;
using host::headless::HeadlessHost;

// Counts the result entries the battle player calls.
struct Results {
    // Each item is the entry name, a space and the arguments as JSON, such as
    // "showBattleVictoryAPI [7]". The recorders capture this, so the object must stay in place for
    // as long as the host can call them.
    std::vector<std::string> calls;
    explicit Results(HeadlessHost& h) {
        for (const char* name : {"showBattleVictoryAPI", "BattleFailedPanel.show", "setUnrealBattleEndAPI"})
            h.entries().add(name, [this, name](const Json& a) { calls.push_back(std::string(name) + " " + a.dump()); return Json(); });
    }
};

// Both true and 1 count as a win. False, 0, a report without the field and text that is not JSON
// all count as a loss. The last argument of the load call, 7, is what the victory entry receives.
TEST(Battle, ResultComesOnlyAfterPlaybackAndFollowsTheReportsSuccess) {
    struct Case { const char* report; const char* result; };
    for (auto c : {Case{R"({"success":true})", "showBattleVictoryAPI [7]"},
                   Case{R"({"success":1})", "showBattleVictoryAPI [7]"},
                   Case{R"({"success":false})", "BattleFailedPanel.show []"},
                   Case{R"({"success":0})", "BattleFailedPanel.show []"},
                   Case{R"({"turns":[]})", "BattleFailedPanel.show []"},
                   Case{"not a report", "BattleFailedPanel.show []"}}) {
        // A new host for each case keeps the recorded calls and the trap count of one report out
        // of the next.
        HeadlessHost h;
        Results r(h);
        h.battle().setPlaybackSeconds(2.0);
        host::battle().LoadBattleForVstPlay(c.report, 1, 7);
        EXPECT_TRUE(h.battle().field().isOpen());
        // Playback lasts 2 s, so the checks sit at 1.9 and 2.1 s, on either side of its end.
        h.advance(1.9);
        EXPECT_TRUE(r.calls.empty()) << c.report;
        h.advance(0.2);
        EXPECT_EQ(r.calls, std::vector<std::string>{c.result}) << c.report;
        EXPECT_TRUE(h.battle().field().isOpen());  // the result shows over the field
        host::battle().HideBattleFieldPanel();
        EXPECT_FALSE(h.battle().field().isOpen());
        EXPECT_EQ(h.trap().errorCount(), 0);
    }
}

TEST(Battle, HeldPlaybackEndsOnTheTestsWordAndPlayBackReplaysTheLastReport) {
    HeadlessHost h;
    Results r(h);
    // While held, playback ignores the clock, so even 60 s bring no result; finish() ends it
    // inside the call. PlayBack then starts the same report with the same id, hence two equal
    // entries.
    h.battle().holdPlayback(true);
    host::battle().LoadBattleForVstPlay(R"({"success":true})", 0, 3);
    h.advance(60);
    EXPECT_TRUE(r.calls.empty());
    h.battle().finish();
    host::battle().PlayBack();
    EXPECT_TRUE(h.battle().playing());
    h.battle().finish();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"showBattleVictoryAPI [3]", "showBattleVictoryAPI [3]"}));
    const auto& first = h.battle().calls().front();
    EXPECT_EQ(first.op, "LoadBattleForVstPlay");
    EXPECT_EQ(first.args, Json::array({R"({"success":true})", 0, 3}));
}

// The first battle would end at 1.0 s. The second starts at 0.5 and so ends at 1.5: at 1.1 s
// nothing has been called, and at 1.6 s only the second has its result. An end time left over from
// a replaced battle must not fire.
TEST(Battle, ALaterBattleEndsTheFirstWithoutAResult) {
    HeadlessHost h;
    Results r(h);
    h.battle().setPlaybackSeconds(1.0);
    host::battle().LoadBattleForVstPlay(R"({"success":false})", 0, 1);
    h.advance(0.5);
    host::battle().LoadBattleForVstPlay(R"({"success":true})", 0, 2);
    h.advance(0.6);  // the first battle's end time passes: nothing
    EXPECT_TRUE(r.calls.empty());
    h.advance(0.5);
    EXPECT_EQ(r.calls, std::vector<std::string>{"showBattleVictoryAPI [2]"});
    EXPECT_EQ(h.battle().interrupted(), 1);

    // Closing the field mid-battle also ends it without a result.
    host::battle().LoadBattleForVstPlay(R"({"success":true})", 0, 4);
    host::battle().HideBattleFieldPanel();
    h.advance(2);
    EXPECT_EQ(r.calls.size(), 1u);
}

// An archive battle calls the unreal end entry although its report says success, and it closes the
// field itself. A normal battle leaves the field open until HideBattleFieldPanel.
TEST(Battle, ArchiveBattleEndsWithTheUnrealEndAndNoResultScreen) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("battle_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data/player_guide_battle.json") << R"({"success":true})";
    {
        // The inner block destroys the host before the directory it reads its assets from is
        // deleted.
        HeadlessHost h({.assetDirs = {dir.string()}, .kvFile = ""});
        Results r(h);
        host::battle().PlayBattleFromArchive("data/player_guide_battle.json", true);
        EXPECT_TRUE(h.battle().field().isOpen());
        h.advance(5);
        EXPECT_EQ(r.calls, std::vector<std::string>{"setUnrealBattleEndAPI []"});
        EXPECT_FALSE(h.battle().field().isOpen());

        // A missing file plays nothing.
        host::battle().PlayBattleFromArchive("data/none.json", true);
        EXPECT_FALSE(h.battle().playing());
        // An archive battle is not the one PlayBack replays.
        host::battle().PlayBack();
        EXPECT_FALSE(h.battle().playing());
    }
    std::filesystem::remove_all(dir);
}

TEST(Battle, ReplayPlaysItsScriptedReport) {
    HeadlessHost h;
    Results r(h);
    // The script is stored under both the kind and the id. Asking for "rank" with the same id 88
    // therefore finds nothing and starts no playback.
    h.battle().scriptReplay("mine", 88, R"({"success":false})");
    host::battle().doReplay("rank", 88);
    EXPECT_FALSE(h.battle().playing());
    host::battle().doReplay("mine", 88);
    h.advance(5);
    EXPECT_EQ(r.calls, std::vector<std::string>{"BattleFailedPanel.show []"});
}

}  // namespace

namespace battle_test {

// Opening the field hides the front panel and closing it shows the panel again, so a show handler
// runs a second time after a battle. Handlers must therefore bear being called more than once.
TEST(Battle, TheFieldCoversTheFrontScreenUntilItCloses) {
    HeadlessHost h;
    h.layouts().add("panel/front.json", {{"kind", "Layout"}, {"name", "front_root"}});
    std::vector<std::string> life;
    auto front = host::windows().createObj("panel/front.json", "front");
    auto panel = front.getPanelObj();
    panel.registerOnShowHandler([&] { life.push_back("show"); });
    panel.registerOnHideHandler([&] { life.push_back("hide"); });
    host::windows().ShowObject(front, 0, host::LAYER_SCREENS);

    host::battle().LoadBattleForVstPlay(R"({"success":true})", 0, 1);
    EXPECT_TRUE(host::windows().IsPanelPresent(host::headless::WindowBattleField::kName));
    host::battle().HideBattleFieldPanel();
    EXPECT_FALSE(host::windows().IsPanelPresent(host::headless::WindowBattleField::kName));
    EXPECT_EQ(life, (std::vector<std::string>{"show", "hide", "show"}));
}

}  // namespace
