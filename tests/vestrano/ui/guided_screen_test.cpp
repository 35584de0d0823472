/*
 * Checks when a guided screen asks for its tutorial targets if they come from a function instead
 * of a fixed list. StandScreen registers that function in onInit, and a recorder installed in
 * GuideReports writes down each report as a line of text. The test opens and closes the screen and
 * compares the whole log, so an extra or misplaced report fails it too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "vestrano/state/guide_reports.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace guided_screen_test {

struct Stand {
    static constexpr const char* kModulePath = "test/guided_stand";
};

// What the step machine heard, in order.
std::vector<std::string>& heard() {
    // The log outlives a single test, which is why SetUp clears it.
    static std::vector<std::string> log;
    return log;
}
std::string targetsText(GuideTargets targets) {
    std::string out;
    // Each number brings its own leading space, so an empty list adds nothing and leaves a bare
    // "check".
    for (const GuideWidget w : targets) out += " " + std::to_string(static_cast<int>(w));
    return out;
}
// The functions are matched by position, so their order must follow the members of Receiver. The
// two empty ones take reports this test ignores.
const GuideReports::Receiver kRecorder{
    [](GuideUI ui, GuideTargets targets) { heard().push_back("show " + std::to_string(static_cast<int>(ui)) + targetsText(targets)); },
    [](GuideUI ui) { heard().push_back("hide " + std::to_string(static_cast<int>(ui))); },
    [](GuideGoal goal, const Json& value) { heard().push_back(std::string(guideGoalKey(goal)) + " " + value.dump()); },
    [](const Json&) {},
    [] {},
    [](GuideTargets targets) { heard().push_back("check" + targetsText(targets)); },
};

// A screen whose tutorial targets depend on its state: none while `quiet`, else its one target.
class StandScreen : public Screen<StandScreen, Stand> {
public:
    static constexpr ScreenDecl kScreen{"guided-stand", "panel/guided_stand.json", "stand_bg", "stand_bg"};
    explicit StandScreen(bool quiet) : quiet_(quiet) {}

private:
    void onInit() override {
        guided(GuideUI::EMBATTLE, [this]() -> std::optional<std::vector<GuideWidget>> {
            // Returning nullopt means no check at all, which differs from a check of an empty
            // list.
            if (quiet_) return std::nullopt;
            return std::vector<GuideWidget>{GuideWidget::EMBATTLE_ONEKEY};
        });
    }
    bool quiet_;
};

const Json kStand = Json::parse(R"({"kind": "Layout", "name": "stand_bg", "size": [960, 640]})");

class GuidedScreen : public testing::OwnScreenTest<Stand> {
protected:
    GuidedScreen() : OwnScreenTest("panel/guided_stand.json", kStand, {"guided-stand"}) {}
    void SetUp() override {
        OwnScreenTest::SetUp();
        GuideReports::install(kRecorder);
        // Cleared last, so that nothing reported during setup is left in the log.
        heard().clear();
    }
    void TearDown() override {
        // Removed before the base teardown, so that closing what is still open does not reach the
        // recorder.
        GuideReports::clear();
        OwnScreenTest::TearDown();
    }
};

// The targets are asked after the opening is reported, at every show; no targets: the opening
// alone. The hide closes the pointer and reports the closing as any guided screen's does.
TEST_F(GuidedScreen, ATargetFunctionIsAskedAtEachShowAfterTheOpeningAndNoTargetsRunNoCheck) {
    const std::string open = "OpenInterface " + std::to_string(static_cast<int>(GuideUI::EMBATTLE));
    const std::string check = "check " + std::to_string(static_cast<int>(GuideWidget::EMBATTLE_ONEKEY));
    const std::string hide = "hide " + std::to_string(static_cast<int>(GuideUI::EMBATTLE));
    auto stand = StandScreen::open(false);
    ASSERT_TRUE(stand);
    host_.advance(0.1);
    // No "show" line appears: the opening arrives as a goal, then the targets as a check.
    EXPECT_EQ(heard(), (std::vector<std::string>{open, check}));
    stand->close();
    host_.advance(0.1);
    EXPECT_EQ(heard(), (std::vector<std::string>{open, check, hide}));

    heard().clear();
    ASSERT_TRUE(StandScreen::open(true));
    host_.advance(0.1);
    EXPECT_EQ(heard(), (std::vector<std::string>{open})) << "no targets: the opening alone";
}

}  // namespace guided_screen_test
}  // namespace vestrano
