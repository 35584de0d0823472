/*
 * Drives the gem decompose screen against a scripted server and checks what one decompose does to
 * the held gems, the prompts, the broadcast messages and the screen. The fixture's helper sets the
 * stock, opens the screen, scripts the reply and taps; the tests differ in the stock they start
 * from. heard_ gathers messages for the whole test, so later checks count earlier ones too.
 */
#include "vestrano/features/bag/gem_decompose_screen.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace gem_decompose_panel_test {

constexpr const char* kDecompose = GemDecomposeScreen::kScreenName;

// Polished Onyx (602) breaks into two Onyx (601).
class GemDecomposePanelScreen : public testing::ScreenTest {
protected:
    GemDecomposePanelScreen() : ScreenTest(GemDecomposeScreen::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
        UiMan::registerMessage(UiMan::MSG::UPDATE_ONE_ITEM, spy_,
                               [this](const std::string& name, const Json& p) { heard_.push_back(name + " " + p.dump()); });
    }
    // Returns void because the ASSERT macros need it; a failed one leaves this helper but not the
    // test that called it.
    void decompose(std::int64_t held) {
        host_.objectStore().setCount(host::OBJECT_TYPE_GEM, 602, held);
        GemDecomposeScreen::open(602);
        host_.advance(0.1);
        ASSERT_TRUE(present(kDecompose));
        // The reply is scripted before the tap so that the request finds it; the clock then has to
        // advance before results are read.
        host_.server().reply("gem", "resolve", host::parseJsonText(
            R"({"code": 0, "data": {"awards": [["gem", 602, -1], ["gem", 601, 2]]}})"));
        ASSERT_EQ(tap(kDecompose, "decompose_btn"), "");
        host_.advance(0.5);
    }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

TEST_F(GemDecomposePanelScreen, TheLastCopyClosesTheScreen) {
    decompose(1);
    EXPECT_EQ(host_.messages().last("gem", "resolve")->args, (Json{{"gid", 602}}));
    // One Onyx already in the sample bag plus the two awarded.
    EXPECT_EQ(gemsHeld(601), 3);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Gained 2 x Onyx");
    EXPECT_FALSE(present(kDecompose));
    // The awards touch both 602 and 601, yet one message goes out, naming the gem that was broken.
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":602,"type":"gem"})"}));
}

TEST_F(GemDecomposePanelScreen, WhileCopiesRemainItStaysOpenForAnother) {
    decompose(2);
    EXPECT_TRUE(present(kDecompose));
    EXPECT_EQ(gemsHeld(602), 1);
    // The name sits inside font markup, so the count and the name are searched for separately.
    const std::string info = widget(kDecompose, "info_label").getText();
    EXPECT_NE(info.find("2 x "), std::string::npos) << info;
    EXPECT_NE(info.find(">Onyx</font>"), std::string::npos) << info;
    // A non-zero code is a refusal: the count must stay at 1 and heard_ must keep its single entry
    // from the first decompose.
    host_.server().reply("gem", "resolve", host::parseJsonText(R"({"code": 7, "desc": "no"})"));
    ASSERT_EQ(tap(kDecompose, "decompose_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(gemsHeld(602), 1) << "a refusal changes nothing";
    EXPECT_EQ(heard_.size(), 1u);
    ASSERT_EQ(tap(kDecompose, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kDecompose));
}

}  // namespace gem_decompose_panel_test
}  // namespace vestrano
