// Every screen of the screen table is named by some scenario or recorded session, so that a
// designer finds how it is reached and its picture is looked at; a screen reached only through
// another screen's test says so in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "host/json.h"
#include "sim/scenario.h"
#include "vestrano/ui/screen_table.h"

namespace scenario_coverage_test {

namespace fs = std::filesystem;
using host::Json;

// Every word of every command line of the scenario files under `dir` (its folders too).
void scenarioWords(const fs::path& dir, std::set<std::string>& words) {
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || e.path().extension() != ".scn") continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            try {
                for (auto& w : sim::splitWords(line)) words.insert(std::move(w));
            } catch (const std::invalid_argument&) {  // a scenario test fails on its own for it
            }
        }
    }
}

// The screens a recorded session names: those its inputs touch, its screen lines, the ones shown
// at its end, and the words of its simulator commands.
void recordWords(const fs::path& dir, std::set<std::string>& words) {
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file() || e.path().extension() != ".jsonl") continue;
        std::ifstream in(e.path());
        for (std::string text; std::getline(in, text);) {
            const Json line = host::parseJsonText(text);
            if (!line.is_object()) continue;
            for (const auto& [kind, body] : line.items()) {
                if (!body.is_object()) continue;
                for (const char* field : {"screen", "name"})
                    if (body.contains(field) && body[field].is_string()) words.insert(body[field].get<std::string>());
                if (body.contains("shown") && body["shown"].is_array())
                    for (const Json& s : body["shown"])
                        if (s.is_string()) words.insert(s.get<std::string>());
                if (kind == "sim" && body.contains("command") && body["command"].is_string())
                    for (auto& w : sim::splitWords(body["command"].get<std::string>())) words.insert(std::move(w));
            }
        }
    }
}

TEST(ScenarioCoverage, EveryScreenIsPlayedByAScenarioOrARecordOrSaysWhichTestReachesIt) {
    const fs::path source = VESTRANO_SOURCE_DIR;
    std::set<std::string> named;
    scenarioWords(source / "assets" / "scenarios", named);
    scenarioWords(source / "tests" / "fixtures", named);
    scenarioWords(source / "tests" / "regressions", named);
    recordWords(source / "tests" / "replays", named);
    for (const vestrano::ScreenEntry& e : vestrano::screenTable()) {
        const bool marked = *e.reachedOnlyBy != '\0';
        if (marked) {
            EXPECT_EQ(named.count(e.name), 0u) << e.name << " is marked as reached only by " << e.reachedOnlyBy
                                               << ", but a scenario or record plays it: drop the mark";
            continue;
        }
        EXPECT_EQ(named.count(e.name), 1u)
            << e.name << " is named in no scenario (assets/scenarios/, tests/fixtures/, tests/regressions/) and no "
            << "record (tests/replays/): add a road to it, or mark it in the screen table as reached only by the "
            << "test that reaches it";
    }
}

}  // namespace scenario_coverage_test
