/*
 * Runs the module loader over a small table whose entries write their names into `runs`, so one
 * list shows which modules ran, in what order and how often. Requests go in through requireModule,
 * requireModules or redo_module, and the group entries call requireModules themselves, so loads
 * nest. The tests then compare `runs` with the loaded set and the console lines.
 */
#include "vestrano/runtime/loader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vestrano/system_fixture.h"
#include "vestrano/runtime/error.h"

namespace vestrano {
namespace requiring_test {

class Loader : public testing::SystemTest {
protected:
    // A small tree: "root" requires the groups "g1" (a, b) and "g2" (c); every load is noted.
    void SetUp() override {
        auto noting = [this](std::string name) {
            return [this, name] {
                // `failing` is read when the module runs, so a test may set it after the table is
                // installed. The throw comes before the push, so a failing module leaves no entry
                // in `runs`.
                if (name == failing) throw Error(name + " failed");
                runs.push_back(name);
            };
        };
        useModuleTable({
            {"root", [noting] { noting("root")(); requireModules({"g1", "g2"}); }},
            {"g1", [noting] { noting("g1")(); requireModules({"a", "b"}); }},
            {"g2", [noting] { noting("g2")(); requireModules({"c"}); }},
            {"a", noting("a")},
            {"b", noting("b")},
            {"c", noting("c")},
        });
    }

    std::vector<std::string> requiringLines() const {
        std::vector<std::string> out;
        for (const auto& line : shown())
            if (line.rfind("[### Requiring File: ", 0) == 0) out.push_back(line);
        return out;
    }

    std::vector<std::string> runs;
    std::string failing;
};

TEST_F(Loader, PlainLoadRunsOnceRequireModulesReloadsItsList) {
    requireModule("a");
    requireModule("a");
    EXPECT_EQ(runs, std::vector<std::string>{"a"});

    requireModule("root");
    requireModules({"root"});
    // a is loaded already the first time g1 lists it, but require_modules drops it first.
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "root", "g1", "a", "b", "g2", "c", "root", "g1", "a", "b", "g2", "c"}));
    // Only loads through requireModules write the line: five below the first root, then six for
    // root and its tree, while the two direct loads of a and root write none.
    EXPECT_EQ(requiringLines().size(), 11u);
    EXPECT_EQ(requiringLines().front(), "[### Requiring File: g1]");
}

TEST_F(Loader, ARaisingModuleEndsItsGroupAndTheEnclosingOnes) {
    failing = "b";
    EXPECT_THROW(requireModule("root"), Error);
    EXPECT_EQ(runs, (std::vector<std::string>{"root", "g1", "a"}));
    EXPECT_TRUE(isModuleLoaded("a"));
    // The error leaves root's function before g2 is reached, so g2 and c were never tried, while
    // b, g1 and root were begun but not kept as loaded.
    for (const char* path : {"b", "g1", "g2", "c", "root"}) EXPECT_FALSE(isModuleLoaded(path)) << path;
}

TEST_F(Loader, UnknownPathRaises) { EXPECT_THROW(requireModule("nowhere"), Error); }

TEST_F(Loader, RedoModuleRunsAgainWithoutTouchingTheSetAndIsSilentOnErrors) {
    requireModule("a");
    redo_module("a");
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "a"}));
    EXPECT_TRUE(isModuleLoaded("a"));
    EXPECT_EQ(shown().back(), "a is reloaded");

    redo_module("c");  // not loaded: runs, and stays out of the set
    EXPECT_FALSE(isModuleLoaded("c"));

    host_.console().clear();
    failing = "b";
    redo_module("b");
    redo_module("nowhere");
    EXPECT_TRUE(shown().empty());
}

// `runs` belongs to the fixture and outlives the teardown; had the loaded set been kept, the
// second requireModule would do nothing and one "a" would remain.
TEST_F(Loader, TearDownForgetsTheLoadedSet) {
    requireModule("a");
    tearDownSystem();
    useModuleTable({{"a", [this] { runs.push_back("a"); }}});
    requireModule("a");
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "a"}));
}

}  // namespace
}  // namespace vestrano
