#include "sim/replayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/session_record.h"
#include "sim/recording.h"

#include <unistd.h>

namespace replay_test {

using host::Json;
namespace record = host::record;

// A short road on the sample pack: typing, a tap, the login data, the city with its requests,
// a tap that sends a request with a scripted reply, a simulator command, a list screen.
const char* const kRoad = R"(entry loginMgr_showLoginPanel
entry loginMgr_showInputNamePanel
type input-name-panel-for-vst name_bg_ico wanderer@mail.test
tap input-name-panel-for-vst start_btn
advance 0.3
login
city
advance 1
open inpue-player-name-vst 1
tap inpue-player-name-vst top_panel_bg/frame_bg_img/dice_btn
reply user set_name {"code": 0, "data": {"succ": 0}}
tap inpue-player-name-vst top_panel_bg/frame_bg_img/start_btn
advance 0.5
news {"newsforvst": [{"type": "mine", "name": "Ironfist", "succ": 1, "flag": 0, "atkgold": 300, "defgold": -300, "full": 0, "time": 1767243000, "replay": 501}]}
entry genNewsPanel [0]
tap news-vst message_bg_img/message_img/message_pl/left_bg_img/goldmine_btn
advance 0.1
)";

sim::SimOptions options() {
    sim::SimOptions o;
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
    o.echo = false;
    return o;
}

// Plays scenario text on the sample pack with a recording; the record's text.
std::string recordRoad(const std::string& scenario = kRoad) {
    std::ostringstream recorded, transcript;
    sim::Simulator simulator(options(), transcript);
    sim::Recording recording(simulator, recorded);
    {
        const auto startUp = recording.start();
        simulator.boot();
    }
    std::istringstream in(scenario);
    for (const auto& c : sim::parseScenario(in)) {
        try {
            simulator.run(c);
        } catch (const sim::ScenarioFailure& e) {
            ADD_FAILURE() << c.text << ": " << e.what();
        }
    }
    recording.finish();
    return recorded.str();
}

struct Replayed {
    int status = 0;
    std::string err;        // what the replay said went wrong
    std::string rewritten;  // the new record, when rewriting
};

Replayed replay(const std::string& text, bool rewrite = false, const sim::SimOptions& with = options()) {
    std::istringstream in(text);
    std::ostringstream transcript, err, rewritten;
    sim::Replayer replayer(record::read(in), with, transcript);
    Replayed r;
    r.status = rewrite ? replayer.rewrite("road", err, rewritten) : replayer.run("road", err);
    r.err = err.str();
    r.rewritten = rewritten.str();
    return r;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The lines with every sum from line `from` (counted from 1) on chained again to the line
// before it, as a record of a meant change is written.
std::vector<std::string> rechained(std::vector<std::string> lines, int from) {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 2)) - 1; i < lines.size(); ++i) {
        Json line = Json::parse(lines[i]);
        line.erase("sum");
        const double t = line["t"];
        line.erase("t");
        const std::string kind = line.begin().key();
        lines[i] = record::formatLine(t, kind, line[kind], record::sumOfLine(lines[i - 1]));
    }
    return lines;
}

// The number (from 1) of the first line of that kind whose text holds `holding`.
int find(const std::string& text, const std::string& kind, const std::string& holding = "") {
    const auto lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("\"" + kind + "\":") != std::string::npos && lines[i].find(holding) != std::string::npos)
            return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no " << kind << " line holding " << holding;
    return 0;
}

// The number of the first input line after line `n`.
int nextInput(const std::string& text, int n) {
    const auto lines = linesOf(text);
    for (std::size_t i = static_cast<std::size_t>(n); i < lines.size(); ++i) {
        const Json l = Json::parse(lines[i]);
        for (const auto& [kind, body] : l.items())
            if (record::isInput(kind) || kind == record::kEnd) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The number of the line that replies to the request of line `request`.
int replyTo(const std::string& text, int request) {
    const auto lines = linesOf(text);
    const Json id = Json::parse(lines[static_cast<std::size_t>(request - 1)])["request"]["id"];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json l = Json::parse(lines[i]);
        if (l.contains("reply") && l["reply"]["id"] == id) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << "no reply to line " << request;
    return 0;
}

// The record with line `n` changed by `edit` (its kind's body) and summed again, as a change
// that is meant would be, not a hand edit the sum catches.
std::string changed(const std::string& text, int n, const std::function<void(Json&)>& edit) {
    auto lines = linesOf(text);
    Json line = Json::parse(lines[static_cast<std::size_t>(n - 1)]);
    line.erase("sum");
    const double t = line["t"];
    line.erase("t");
    const std::string kind = line.begin().key();
    edit(line[kind]);
    lines[static_cast<std::size_t>(n - 1)] = record::formatLine(t, kind, line[kind]);
    return textOf(rechained(lines, n));
}

std::string without(const std::string& text, std::initializer_list<int> numbers) {
    auto lines = linesOf(text);
    for (auto it = std::rbegin(numbers); it != std::rend(numbers); ++it) lines.erase(lines.begin() + (*it - 1));
    return textOf(rechained(lines, std::min(numbers)));
}

std::string withLineBefore(const std::string& text, int n, const std::string& line) {
    auto lines = linesOf(text);
    lines.insert(lines.begin() + (n - 1), line);
    return textOf(rechained(lines, n));
}

class ReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { road_ = new std::string(recordRoad()); }
    static void TearDownTestSuite() {
        delete road_;
        road_ = nullptr;
    }
    static const std::string& road() { return *road_; }

private:
    static std::string* road_;
};

std::string* ReplayTest::road_ = nullptr;

TEST_F(ReplayTest, ARecordedSessionReplaysToTheSameEnd) {
    const record::Record r = [] {
        std::istringstream in(road());
        return record::read(in);
    }();
    std::vector<std::string> kinds;
    for (const auto& l : r.lines) kinds.push_back(l.kind);
    for (const char* kind : {"entry", "type", "tap", "advance", "login", "sim", "request", "reply", "end"})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
    EXPECT_EQ(r.lines.back().body["shown"], (Json{"CMainScenePanel", "chat-main-panel", "news-vst"}));

    const Replayed again = replay(road());
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
}

TEST_F(ReplayTest, ARewriteOfAnUnchangedSessionIsTheSameRecord) {
    const Replayed again = replay(road(), true);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.rewritten, road());
}

TEST_F(ReplayTest, TheRecordHoldsNoSecret) {
    // The sample login data's auth key (the recorder's own test types a gift code).
    EXPECT_EQ(road().find("sample-auth-key-0001"), std::string::npos);
    EXPECT_NE(road().find(R"("auth_key":"***")"), std::string::npos);
}

TEST_F(ReplayTest, TheReplayFailsAtTheFirstDifference) {
    const std::string& r = road();
    const int setName = find(r, "request", "set_name");
    const int setNameReply = replyTo(r, setName);
    const int lastTap = find(r, "tap", "goldmine_btn");
    const int end = find(r, "end");
    const auto all = linesOf(r);
    int requests = 0, lastRequest = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].find("\"request\":") != std::string::npos) {
            ++requests;
            lastRequest = static_cast<int>(i) + 1;
        }
    const std::string lacking = without(r, {lastRequest, replyTo(r, lastRequest)});
    const double endTime = Json::parse(linesOf(r).back())["t"];
    // The refused name leaves the city's name label as it was: the city's close says so.
    const int cityClosed = find(r, "screen", R"("name":"CMainScenePanel")");
    struct Case {
        const char* what;
        std::string record;
        int line;
        std::string says;
        int lines = 1;
    };
    const std::vector<Case> cases = {
        {"another reply", changed(r, setNameReply, [](Json& b) { b["text"] = R"({"code":0,"data":{"succ":1}})"; }),
         cityClosed,
         "screen CMainScenePanel, as it closed, shows otherwise:\n"
         "  city_pl/user_info_root/name_label: text \"Wanderer\"; the record has text \"",
         2},
        {"other arguments", changed(r, setName, [](Json& b) { b["args"]["name"] = "Nobody"; }), setName,
         "the record has request user/set_name {\"name\":\"Nobody\"} here, the system sent user/set_name {\"name\":"},
        // Where the system sends it, the record goes on to the next input.
        {"a request the record lacks", lacking, nextInput(lacking, lastRequest - 1),
         "the system sent battle/get_hung (background) {}, a request the record does not have"},
        {"a request the system does not send",
         withLineBefore(r, end,
                        record::formatLine(endTime, "request",
                                           {{"id", requests + 1}, {"kind", "foreground"}, {"mod", "shop"}, {"act", "buy"}, {"args", Json::object()}})),
         end, "the record has request shop/buy {} here, the system did not send it"},
        {"a widget that is gone", changed(r, lastTap, [](Json& b) { b["path"] = "mine_tab_btn"; }), lastTap,
         "tap news-vst mine_tab_btn: screen news-vst has no widget 'mine_tab_btn'"},
        {"another end", changed(r, end, [](Json& b) { b["kv"] = "0000000000000000"; }), end,
         "the key-value store differs (digest "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Replayed got = replay(c.record);
        EXPECT_EQ(got.status, 1);
        EXPECT_EQ(got.err.rfind("record line " + std::to_string(c.line) + ": ", 0), 0u) << got.err;
        EXPECT_NE(got.err.find(c.says), std::string::npos) << got.err;
        EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), c.lines) << got.err;
    }
}

TEST_F(ReplayTest, ARewriteKeepsTheRecordButWhatChanged) {
    // The record says the name sent was another: the rewrite puts in what the system sends now,
    // and nothing else changes.
    const int setName = find(road(), "request", "set_name");
    const std::string old = changed(road(), setName, [](Json& b) { b["args"]["name"] = "Nobody"; });
    const Replayed rewritten = replay(old, true);
    ASSERT_EQ(rewritten.status, 0) << rewritten.err;
    EXPECT_NE(rewritten.err.find("record line " + std::to_string(setName) + ": "), std::string::npos) << rewritten.err;
    EXPECT_NE(rewritten.err.find("(rewritten)"), std::string::npos);
    EXPECT_EQ(rewritten.rewritten, road());
    EXPECT_EQ(replay(rewritten.rewritten).status, 0);

    // An input that can no longer be performed stops the rewrite there, saying which and why.
    const int lastTap = find(road(), "tap", "goldmine_btn");
    const Replayed stuck = replay(changed(road(), lastTap, [](Json& b) { b["path"] = "mine_tab_btn"; }), true);
    EXPECT_EQ(stuck.status, 1);
    EXPECT_EQ(stuck.err, "record line " + std::to_string(lastTap) +
                             ": tap news-vst mine_tab_btn: screen news-vst has no widget 'mine_tab_btn'\n");
}

// A session whose screen shows another text mid-session (here its layout changed) fails where
// that screen closed, naming the screen, the widget and both texts; a rewrite takes the change in.
TEST_F(ReplayTest, AScreenShowingOtherwiseAsItClosesIsNamedWithItsWidgetAndTexts) {
    namespace fs = std::filesystem;
    const fs::path overlay = fs::temp_directory_path() / ("replay-overlay-" + std::to_string(::getpid()));
    fs::create_directories(overlay / "panel");
    {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/panel/input_player_name_panel.json");
        std::stringstream text;
        text << in.rdbuf();
        Json layout = Json::parse(text.str());
        std::function<void(Json&)> retitle = [&](Json& n) {
            if (n.value("name", "") == "start_btn") n["text"] = "Confirm";
            if (n.contains("children"))
                for (Json& c : n["children"]) retitle(c);
        };
        retitle(layout);
        std::ofstream(overlay / "panel" / "input_player_name_panel.json") << layout.dump();
    }
    sim::SimOptions changedPack = options();
    changedPack.assetDirs.push_back(overlay.string());
    const int closed = find(road(), "screen", R"("name":"inpue-player-name-vst")");

    const Replayed got = replay(road(), false, changedPack);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "record line " + std::to_string(closed) +
                           ": screen inpue-player-name-vst, as it closed, shows otherwise:\n"
                           "  input_name_bg_img/top_panel_bg/frame_bg_img/start_btn: text \"Confirm\", image uires/ui_3rd/common/btn_yellow.png; "
                           "the record has text \"OK\", image uires/ui_3rd/common/btn_yellow.png\n");

    const Replayed rewritten = replay(road(), true, changedPack);
    EXPECT_EQ(rewritten.status, 0) << rewritten.err;
    EXPECT_NE(rewritten.err.find("(rewritten)"), std::string::npos);
    EXPECT_EQ(replay(rewritten.rewritten, false, changedPack).status, 0);
    fs::remove_all(overlay);
}

}  // namespace
