#include "vestrano/ui/screen_table.h"

#include <gtest/gtest.h>

#include <set>

#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace screen_table_test {

class ScreenTable : public testing::ScreenTest {
protected:
    struct Leftovers {
        int errors;
        std::size_t timers, subscriptions, actions;
        int topView, failedOpens, screens;
        bool operator==(const Leftovers&) const = default;
    };
    Leftovers now() {
        return {host_.trap().errorCount(),
                host_.loop().liveTimers().size(),
                UiMan::liveSubscriptions(),
                host_.actions().size(),
                host_.windows().getTopView().getChildrenCount(),
                linesHolding("not opened"),
                static_cast<int>(host_.windows().shown().size())};
    }
    static std::set<std::string> testSuites() {
        std::set<std::string> out;
        const auto* unit = ::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit->total_test_suite_count(); ++i) out.insert(unit->GetTestSuite(i)->name());
        return out;
    }
};

TEST_F(ScreenTable, EveryScreenOpensAndClosesOnTheSamplePackLeavingNothingBehind) {
    const std::set<std::string> suites = testSuites();
    std::set<std::string> modules;
    for (const auto& m : systemModules()) modules.insert(m.path);
    std::set<std::string> names;
    for (const ScreenEntry& e : screenTable()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "two screens share the name";
        EXPECT_TRUE(modules.count(e.module)) << "its module is not in the module table";
        if (*e.noTestReason == '\0') {
            EXPECT_TRUE(suites.count(e.testSuite)) << "no test suite " << e.testSuite;
            // ctest runs the suites named so under both destroy policies of the window manager.
            EXPECT_TRUE(std::string_view(e.testSuite).ends_with("Screen")) << e.testSuite << " is not named ...Screen";
        }

        const Leftovers before = now();
        host_.trap().guard(std::string("open ") + e.name, [&] { e.open(e.sampleArgs); });
        if (e.onTopView) {
            EXPECT_GT(host_.windows().getTopView().getChildrenCount(), before.topView);
        } else {
            EXPECT_TRUE(present(e.name)) << "did not open";
            UiMan::hide(host_.windows().findShown(e.name));
        }
        host_.advance(5);
        EXPECT_FALSE(present(e.name));
        EXPECT_EQ(now(), before) << "errors, timers, subscriptions, actions, top view, failed opens or screens left";
    }
}

TEST_F(ScreenTable, AScreenShownWithoutALineInTheTableIsFound) {
    host_.layouts().add("panel/unlisted.json", Json{{"kind", "Layout"}, {"name", "unlisted_bg"}});
    host_.windows().ShowObject(host_.windows().createObj("panel/unlisted.json", "unlisted-vst"), 0, 0);
    findScreen("help-panel-in-vst")->open("Shop");
    EXPECT_EQ(unlistedScreens(), std::set<std::string>{"unlisted-vst"}) << "a listed screen is not reported";
    allowUnlistedScreens({"unlisted-vst"});  // the teardown would fail on it otherwise
    EXPECT_TRUE(unlistedScreens().empty());
}

}  // namespace
}  // namespace vestrano
