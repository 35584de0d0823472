/*
 * Checks the management menu, which leads to the applicants, the bulletin and the settings. Each
 * screen opens over the menu and gives control back when closed. Actions without a button are
 * called directly as functions, and their outcome is read from the prompts, the screens and the
 * count of messages sent.
 */
#include "vestrano/features/guild/management_menu.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace management_menu_test {

constexpr const char* kMenu = "legion-function-panel-in-vst";

class LegionFunctionPanelScreen : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();
        // Set after the sample guild is joined, since that record brings its own post for the
        // player.
        setMyPost(7);  // the menu checks no post
        requireModule(LegionFunctionPanel::kModulePath);
        LegionFunctionPanel::open();
        ASSERT_TRUE(present(kMenu));
    }
};

TEST_F(LegionFunctionPanelScreen, EachButtonOpensItsScreenOverTheMenuAndTheBackgroundClosesIt) {
    // The reply repeats because the loop opens the applicants twice, and each opening sends a
    // request.
    host_.server().reply("legion", "applicant_list", {{"code", 0}, {"data", {{"applicant_list", Json::object()}}}}).repeat = true;
    const std::pair<const char*, const char*> cases[] = {{"fun_1_btn", "apply-legion-panel-in-vst"},
                                                         {"fun_2_btn", "modify-bulletin-panel-in-vst"},
                                                         {"fun_3_btn", "legion-setting-panel-in-vst"}};
    for (const auto& [button, screen] : cases) {
        ASSERT_EQ(tap(kMenu, button), "") << button;
        host_.advance(0.5);
        ASSERT_TRUE(present(screen)) << button;
        EXPECT_TRUE(present(kMenu)) << "the menu stays beneath";
        ASSERT_EQ(tap(screen, "close_btn"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(screen));
        // A second tap succeeds only if the closed screen no longer covers the menu. It also opens
        // the screen again, which is why another close follows.
        EXPECT_EQ(tap(kMenu, button), "") << "back on the menu";
        host_.advance(0.5);
        ASSERT_EQ(tap(screen, "close_btn"), "");
        host_.advance(0.5);
    }
    EXPECT_EQ(sent("legion", "applicant_list"), 2u) << "the applicants ask for their list each time they open";
    ASSERT_EQ(tap(kMenu, "function_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMenu));
}

TEST_F(LegionFunctionPanelScreen, TheUpgradeMailAndDismissalHaveNoButtonButWorkWhenCalled) {
    for (const char* name : {"upgrade_btn", "email_btn", "dismiss_btn", "fun_4_btn"})
        EXPECT_FALSE(widget(kMenu, name).alive()) << name << " is not in the menu";
    LegionFunctionPanel::doUpgrade();
    EXPECT_EQ(lastPrompt(), "Coming soon. Stay tuned!");
    EXPECT_FALSE(lastPromptRed());
    LegionFunctionPanel::openEmailPanel();
    host_.advance(0.5);
    ASSERT_TRUE(present("legion-email-panel-in-vst"));
    ASSERT_EQ(tap("legion-email-panel-in-vst", "cancel_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present("legion-email-panel-in-vst"));
    LegionFunctionPanel::doDismiss();
    host_.advance(0.5);
    // The count covers the whole test, so the upgrade prompt and the cancelled mail sent nothing
    // either.
    EXPECT_EQ(host_.messages().total(), 0u) << "dismissing the guild sends nothing";
    EXPECT_EQ(LegionData::getData()["id"], 12);
}

}  // namespace management_menu_test
}  // namespace vestrano
