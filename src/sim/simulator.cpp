#include "sim/simulator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/headless/tree_dump.h"
#include "host/window_manager.h"
#include "vestrano/data/battle_data.h"
#include "vestrano/data/game_data.h"
#include "vestrano/object/enums.h"
#include "vestrano/seams.h"
#include "vestrano/module_table.h"
#include "vestrano/value.h"

namespace sim {

namespace fs = std::filesystem;
using host::Json;

namespace {

std::string joinFrom(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
    return out;
}

void need(const Command& c, std::size_t count, const char* usage) {
    if (c.words.size() < count) throw ScenarioFailure(std::string("usage: ") + usage);
}

Json parseJson(const std::string& text, const char* what) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) throw ScenarioFailure(std::string(what) + " is not JSON: " + text);
    return j;
}

Json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioFailure("cannot read " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return parseJson(ss.str(), path.c_str());
}

double parseSeconds(const std::string& word) {
    try {
        std::size_t used = 0;
        double s = std::stod(word, &used);
        if (used == word.size() && s >= 0) return s;
    } catch (const std::exception&) {
    }
    throw ScenarioFailure("not a number of seconds: " + word);
}

// Every field of `subset` is in `value` with an equal value (objects compared field by field).
bool holds(const Json& value, const Json& subset) {
    if (!subset.is_object()) return value == subset;
    if (!value.is_object()) return false;
    for (auto it = subset.begin(); it != subset.end(); ++it) {
        auto v = value.find(it.key());
        if (v == value.end() || !holds(*v, *it)) return false;
    }
    return true;
}

}  // namespace

Simulator::Simulator(SimOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
    host::headless::Options hostOptions;
    hostOptions.assetDirs = options_.assetDirs;
    hostOptions.kvFile = options_.kvFile;
    host_ = std::make_unique<host::headless::HeadlessHost>(hostOptions);
    if (options_.echo) host_->console().echoTo(&out_);
    // A player cannot tap through the waiting screen.
    host_->messages().setWaitingBlocksTaps(true);
    loadFixtures();
}

Simulator::~Simulator() { vestrano::tearDownSystem(); }

void Simulator::loadFixtures() {
    std::vector<std::string> files;
    for (const auto& dir : options_.assetDirs) {
        fs::path server = fs::path(dir) / "server";
        if (!fs::is_directory(server)) continue;
        std::vector<std::string> here;
        for (const auto& e : fs::directory_iterator(server))
            if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename() != "login.json")
                here.push_back(e.path().string());
        std::sort(here.begin(), here.end());
        files.insert(files.end(), here.begin(), here.end());
    }
    files.insert(files.end(), options_.replyFiles.begin(), options_.replyFiles.end());
    for (const auto& f : files) host_->server().loadFixtures(readJsonFile(f));
}

void Simulator::boot() { host_->trap().guard("start-up", [] { vestrano::bootSystem(); }); }

host::SceneObject Simulator::screen(const std::string& name) const {
    host::SceneObject s = host_->windows().findShown(name);
    if (!s.alive()) throw ScenarioFailure("no shown screen named " + name);
    return s;
}

host::Widget Simulator::widget(const std::string& screenName, const std::string& path) const {
    host::Widget root = screenName == "top" ? host_->windows().getTopView()
                                            : screen(screenName).getPanelObj().GetRawPanel();
    host::Widget w = host_->touch().find(root, path);
    if (!w.alive()) throw ScenarioFailure("screen " + screenName + " has no widget " + path);
    return w;
}

void Simulator::login(const std::vector<std::string>& words) {
    std::string file = words.size() > 1 ? words[1] : std::string();
    if (file.empty()) {
        for (auto it = options_.assetDirs.rbegin(); it != options_.assetDirs.rend() && file.empty(); ++it)
            if (fs::exists(fs::path(*it) / "server" / "login.json")) file = (fs::path(*it) / "server" / "login.json").string();
        if (file.empty()) throw ScenarioFailure("no server/login.json in the asset folders");
    }
    host_->login().setLoginData(readJsonFile(file));
    host_->login().StartEnteringGame();
    host_->loop().tick();
}

void Simulator::dump(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        out_ << host::headless::dumpTree(screen(words[1]).getPanelObj().GetRawPanel(), &host_->actions());
        return;
    }
    for (const auto& s : host_->windows().shown()) {
        out_ << "screen " << s.name() << "\n";
        out_ << host::headless::dumpTree(s.getPanelObj().GetRawPanel(), &host_->actions());
    }
}

void Simulator::expect(const Command& c) {
    need(c, 2, "expect <what> ...");
    const auto& w = c.words;
    const std::string& what = w[1];
    auto fail = [&](const std::string& expected, const std::string& got) {
        throw ScenarioFailure("expected " + expected + ", got " + got);
    };
    if (what == "text") {
        need(c, 4, "expect text <screen> <widget> <text>");
        std::string want = joinFrom(w, 4);
        std::string got = widget(w[2], w[3]).getText();
        if (got != want) fail("text \"" + want + "\" on " + w[3], "\"" + got + "\"");
    } else if (what == "visible" || what == "hidden") {
        need(c, 4, "expect visible|hidden <screen> <widget>");
        bool visible = widget(w[2], w[3]).isVisible();
        if (visible != (what == "visible")) fail(w[3] + " " + what, visible ? "visible" : "hidden");
    } else if (what == "screen" || what == "no-screen") {
        need(c, 3, "expect screen|no-screen <name>");
        bool present = host_->windows().IsPanelPresent(w[2]);
        if (present != (what == "screen")) fail("screen " + w[2] + (what == "screen" ? " shown" : " not shown"), present ? "shown" : "not shown");
    } else if (what == "prompt") {
        std::string want = joinFrom(w, 2);
        auto texts = host_->prompts().shownTexts();
        if (std::find(texts.begin(), texts.end(), want) == texts.end())
            fail("a prompt \"" + want + "\"", texts.empty() ? "no prompt" : "\"" + texts.back() + "\" last");
    } else if (what == "messagebox") {
        std::string want = joinFrom(w, 2);
        const auto* top = host_->messageBoxes().top();
        if (top == nullptr) fail("a message box \"" + want + "\"", "none open");
        if (top->text != want) fail("a message box \"" + want + "\"", "\"" + top->text + "\"");
    } else if (what == "request" || what == "no-request") {
        need(c, 4, "expect request <module> <action> [json]");
        const auto* r = host_->messages().last(w[2], w[3]);
        if (what == "no-request") {
            if (r != nullptr) fail("no request " + w[2] + "/" + w[3], "one sent");
            return;
        }
        if (r == nullptr) fail("a request " + w[2] + "/" + w[3], "none sent");
        if (w.size() > 4) {
            Json subset = parseJson(joinFrom(w, 4), "expected arguments");
            if (!holds(r->args, subset))
                fail("arguments holding " + subset.dump(), host_->messages().redactedArgs(*r).dump());
        }
    } else if (what == "log" || what == "console") {
        std::string want = joinFrom(w, 2);
        auto lines = what == "log" ? host_->console().shown() : host_->console().printed();
        bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(want) != std::string::npos; });
        if (!found) fail(what + " line holding \"" + want + "\"", "none");
    } else if (what == "entry") {
        need(c, 4, "expect entry <name> <json result>");
        if (!host_->entries().has(w[2])) throw ScenarioFailure("no host entry named " + w[2]);
        Json want = parseJson(joinFrom(w, 3), "expected result");
        Json got = host_->callEntry(w[2]);
        if (got != want) fail(w[2] + " => " + want.dump(), got.dump());
    } else if (what == "seam") {
        need(c, 3, "expect seam <text>");
        const std::string want = joinFrom(w, 2);
        const auto& calls = vestrano::seams::calls();
        bool found = std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.find(want) != std::string::npos; });
        if (!found) fail("a seam call holding \"" + want + "\"", calls.empty() ? "none" : "\"" + calls.back() + "\" last");
    } else if (what == "errors") {
        need(c, 3, "expect errors <count>");
        int got = host_->trap().errorCount();
        if (std::to_string(got) != w[2]) fail(w[2] + " trapped errors", std::to_string(got));
    } else if (what == "kv") {
        need(c, 4, "expect kv <key> <value>");
        std::string want = joinFrom(w, 3);
        std::string got = host_->kvStore().getStringForKey(w[2]);
        if (got.empty()) got = host_->kvStore().hasKey(w[2]) ? std::to_string(host_->kvStore().getIntegerForKey(w[2])) : "";
        if (got != want) fail("key " + w[2] + " = " + want, got.empty() ? "nothing" : got);
    } else if (what == "cell") {
        need(c, 6, "expect cell <table file> <key> <column> <value>");
        vestrano::RowPtr row = vestrano::GameData::instance().getMapData(w[2]).find(w[3]);
        if (!row) fail("a row " + w[3] + " in " + w[2], "none");
        std::string want = joinFrom(w, 5);
        std::string got = row->get(w[4]);
        if (got != want) fail(w[2] + " " + w[3] + " " + w[4] + " = " + want, got);
    } else if (what == "global") {
        need(c, 4, "expect global <key> <value>");
        std::string want = joinFrom(w, 3);
        auto got = vestrano::GameData::instance().getGlobalValue(w[2]);
        if (got.value_or("") != want) fail("global " + w[2] + " = " + want, got ? *got : "nothing");
    } else if (what == "notification" || what == "no-notification") {
        need(c, 3, "expect notification <id> [<time> <text>] | expect no-notification <id>");
        const auto& all = host_->notifications().scheduled();
        auto it = all.find(static_cast<std::int64_t>(parseSeconds(w[2])));
        if (what == "no-notification") {
            if (it != all.end()) fail("no notification " + w[2], "one at " + vestrano::numberText(it->second.time));
            return;
        }
        if (it == all.end()) fail("a notification " + w[2], "none");
        if (w.size() > 3 && it->second.time != parseSeconds(w[3]))
            fail("notification " + w[2] + " at " + w[3], vestrano::numberText(it->second.time));
        if (w.size() > 4 && it->second.text != joinFrom(w, 4))
            fail("notification " + w[2] + " saying \"" + joinFrom(w, 4) + "\"", "\"" + it->second.text + "\"");
    } else {
        throw ScenarioFailure("unknown expectation: " + what);
    }
}

void Simulator::battle(const Command& c) {
    need(c, 2, "battle <report file> [jump type [origin [result record]]]");
    const auto& w = c.words;
    std::optional<std::string> report = host_->files().getFileByName(w[1]);
    if (!report) throw ScenarioFailure("cannot read " + w[1] + " in the asset folders");
    Json jump = w.size() > 2 ? parseJson(w[2], "jump type") : Json(0);
    Json origin = w.size() > 3 ? parseJson(w[3], "origin") : Json(static_cast<int>(vestrano::BATTLE_TYPE::OTHER));
    // The fight screens store the result record before they hand the report over.
    if (w.size() > 4) vestrano::BattleData::saveBattleData(parseJson(joinFrom(w, 4), "result record"));
    host_->callEntry("loadBattleFromJson", Json::array({*report, jump, origin}));
}

void Simulator::run(const Command& c) {
    try {
        dispatch(c);
    } catch (const ScenarioFailure&) {
        throw;
    } catch (const std::exception& e) {
        // A command that reaches into the system (a table read, say) reports its error as the
        // line's failure instead of ending the run.
        throw ScenarioFailure(e.what());
    }
}

void Simulator::dispatch(const Command& c) {
    if (c.words.empty()) return;
    const auto& w = c.words;
    const std::string& verb = w[0];
    if (verb == "advance") {
        need(c, 2, "advance <seconds>");
        host_->advance(parseSeconds(w[1]));
    } else if (verb == "tap") {
        need(c, 3, "tap <screen> <widget path>");
        std::string refusal = host_->touch().tap(widget(w[1], w[2]));
        if (!refusal.empty()) throw ScenarioFailure("tap refused: " + refusal);
    } else if (verb == "type") {
        need(c, 3, "type <screen> <edit box> <text>");
        std::string refusal = host_->uiSvr().type(widget(w[1], w[2]), joinFrom(w, 3));
        if (!refusal.empty()) throw ScenarioFailure("typing refused: " + refusal);
    } else if (verb == "entry") {
        need(c, 2, "entry <name> [json arguments]");
        if (!host_->entries().has(w[1])) throw ScenarioFailure("no host entry named " + w[1]);
        Json args = w.size() > 2 ? parseJson(joinFrom(w, 2), "entry arguments") : Json::array();
        if (!args.is_array()) args = Json::array({args});
        Json result = host_->callEntry(w[1], args);
        if (!result.is_null()) out_ << "=> " << result.dump() << "\n";
    } else if (verb == "battle") {
        battle(c);
    } else if (verb == "press") {
        need(c, 2, "press ok|cancel");
        if (w[1] != "ok" && w[1] != "cancel") throw ScenarioFailure("usage: press ok|cancel");
        std::string refusal = host_->messageBoxes().press(w[1] == "ok" ? host::headless::BoxButton::Confirm
                                                                       : host::headless::BoxButton::Cancel);
        if (!refusal.empty()) throw ScenarioFailure("press refused: " + refusal);
    } else if (verb == "reply") {
        need(c, 4, "reply <module> <action> <json reply>");
        host_->server().reply(w[1], w[2], parseJson(joinFrom(w, 3), "reply"));
    } else if (verb == "fail") {
        need(c, 5, "fail <module> <action> <code> <desc>");
        host_->server().fail(w[1], w[2], static_cast<int>(parseSeconds(w[3])), joinFrom(w, 4));
    } else if (verb == "login") {
        login(w);
    } else if (verb == "expect") {
        expect(c);
    } else if (verb == "dump") {
        dump(w);
    } else if (verb == "requests") {
        out_ << host_->messages().dump();
    } else if (verb == "echo") {
        out_ << joinFrom(w, 1) << "\n";
    } else {
        throw ScenarioFailure("unknown command: " + verb);
    }
}

int Simulator::runAll(const std::vector<Command>& commands) {
    for (const auto& c : commands) {
        try {
            run(c);
        } catch (const ScenarioFailure& e) {
            std::cerr << "scenario line " << c.line << ": " << c.text << "\n  " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

int Simulator::interactive(std::istream& in) {
    int failures = 0;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream one(line);
        try {
            for (auto& c : parseScenario(one)) {
                c.line = number;
                run(c);
            }
        } catch (const ScenarioFailure& e) {
            ++failures;
            out_ << "! " << e.what() << "\n";
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace sim
