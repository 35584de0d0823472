// The refusals the sample pack keeps for scenarios to ask for (assets/server/refusals.json): each
// is a refusal of a request the system sends, applies nothing when its command gets it, and is
// asked for by a shipped scenario that then looks at what the player is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "sim/scenario.h"
#include "sim/state_snapshot.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/ui/screen_fixture.h"

namespace pack_refusals_test {

namespace fs = std::filesystem;
using host::Json;

struct Refusal {
    std::string module, action, name;
    Json body;
};

std::vector<Refusal> packRefusals(const Json& file) {
    std::vector<Refusal> out;
    for (const auto& [module, actions] : file.items())
        for (const auto& [action, named] : actions.items())
            for (const auto& [name, body] : named.items()) out.push_back({module, action, name, body});
    return out;
}

// (module, action, name) of every `refuse` line of the shipped scenarios that some expectation of
// what the player is told (a prompt, a message box, a screen) follows before the next `refuse`.
std::set<std::tuple<std::string, std::string, std::string>> askedAndLookedAt(const Json& file) {
    std::set<std::tuple<std::string, std::string, std::string>> out;
    const fs::path source = VESTRANO_SOURCE_DIR;
    for (const fs::path& dir : {source / "assets" / "scenarios", source / "tests" / "fixtures"}) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".scn") continue;
            std::ifstream in(e.path());
            std::vector<std::string> asked;  // the refusal asked last, while no expectation followed
            for (std::string line; std::getline(in, line);) {
                std::vector<std::string> w;
                try {
                    w = sim::splitWords(line);
                } catch (const std::invalid_argument&) {
                    continue;
                }
                if (w.empty() || w[0].starts_with("#")) continue;
                if (w[0] == "refuse" && w.size() >= 3) {
                    asked = w;
                    if (asked.size() == 3 && file.contains(w[1]) && file[w[1]].contains(w[2]) && file[w[1]][w[2]].size() == 1)
                        asked.push_back(file[w[1]][w[2]].begin().key());
                } else if (w[0] == "expect" && w.size() >= 2 && asked.size() == 4 &&
                           (w[1] == "prompt" || w[1] == "messagebox" || w[1] == "screen")) {
                    out.insert({asked[1], asked[2], asked[3]});
                    asked.clear();
                }
            }
        }
    }
    return out;
}

class PackRefusals : public vestrano::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
    }
};

TEST_F(PackRefusals, EachIsARefusalThatAppliesNothingAndAScenarioShowsIt) {
    const Json file = readPack("server/refusals.json");
    ASSERT_TRUE(file.is_object());
    const std::vector<Refusal> all = packRefusals(file);
    ASSERT_FALSE(all.empty());
    // Every entry loads: none is skipped as no refusal or as a request the system never sends.
    EXPECT_EQ(host_.server().loadRefusals(file), static_cast<int>(all.size()));
    const auto shown = askedAndLookedAt(file);
    for (const Refusal& r : all) {
        SCOPED_TRACE(r.module + "/" + r.action + " " + r.name);
        const vestrano::CommandEntry* entry = vestrano::findCommand(r.module, r.action);
        ASSERT_NE(entry, nullptr);
        vestrano::requireModule(entry->info->owner);
        ASSERT_TRUE(r.body.is_object() && r.body.contains("desc"));
        const Json before = sim::stateSnapshot(host_);
        EXPECT_FALSE(entry->play(r.body.dump()));
        EXPECT_EQ(sim::stateSnapshot(host_), before);
        EXPECT_EQ(shown.count({r.module, r.action, r.name}), 1u)
            << "no shipped scenario asks for it (refuse " << r.module << " " << r.action << " " << r.name
            << ") and then looks at what the player is told";
    }
}

}  // namespace pack_refusals_test
