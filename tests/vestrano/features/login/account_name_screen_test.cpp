/*
 * Checks the account name popup: the edit box with the stored name, and what the start button does
 * with and without a server list. The login panel is shown first and the popup over it, both
 * through the host's named entries. A start hands the name to the login and keeps it under
 * "userID"; with a list it goes on to the server choice, the notice and the version check,
 * otherwise it asks for a new login and the popup stays.
 */
#include "vestrano/features/login/account_name_screen.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/basic.h"
#include "vestrano/features/login/login_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace input_name_panel_test {

using host::Json;
constexpr const char* kName = InputNamePanel::kScreenName;

class InputNamePanelScreen : public testing::ScreenTest {
protected:
    void open() {
        host_.callEntry("loginMgr_showLoginPanel");
        host_.callEntry("loginMgr_showInputNamePanel");
        host_.advance(0.1);
    }
    host::EditBox box() { return host::EditBox(widget(kName, "name_bg_ico")); }
};

TEST_F(InputNamePanelScreen, EditBoxTakesTheImagePlaceWithTheStoredName) {
    open();
    EXPECT_EQ(box().getText(), "");
    EXPECT_EQ(box().getInputMode(), host::EditInputMode::EmailAddress);
    EXPECT_EQ(box().getReturnType(), host::EditReturnType::Done);
    host_.callEntry("loginMgr_hideInputNamePanel");
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));

    // Stored while the popup is closed, so the second open has to read the name afresh.
    host::kv().setStringForKey("userID", "kept@mail.test");
    open();
    EXPECT_EQ(box().getText(), "kept@mail.test");
}

TEST_F(InputNamePanelScreen, StartWithoutTheServerListAsksToLogInAgain) {
    open();
    EXPECT_EQ(host_.uiSvr().type(box(), ""), "");
    EXPECT_EQ(tap(kName, "start_btn"), "");
    EXPECT_EQ(host_.login().username(), "");
    // Only the key's presence is checked: a start with nothing typed stores the empty name too.
    EXPECT_TRUE(host::kv().hasKey("userID"));
    ASSERT_FALSE(host_.messageBoxes().boxes().empty());
    EXPECT_EQ(host_.messageBoxes().boxes().back().text, getLocalString("E_STR_RELOGIN"));
    host_.advance(0.1);
    EXPECT_TRUE(present(kName));
}

TEST_F(InputNamePanelScreen, StartWithTheListChoosesTheServerShowsTheNoticeAndChecks) {
    host_.userDataHost().setServerList(Json::array({{{"serverID", 4}, {"serverName", "Four"}, {"serverUrl", "u4"}, {"status", 1}}}));
    host_.globalData().setNoticeContent("Update tonight.");
    host_.login().script().checkStarts = true;
    open();
    host_.uiSvr().type(box(), "player@mail.test");
    EXPECT_EQ(tap(kName, "start_btn"), "");
    // Long enough for the server label, which the login panel fills only after a short delay.
    host_.advance(0.3);
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.login().username(), "player@mail.test");
    EXPECT_EQ(host::kv().getStringForKey("userID"), "player@mail.test");
    EXPECT_EQ(host_.globalData().serverId(), 4);
    EXPECT_EQ(host::kv().getIntegerForKey("serverID"), 4);
    EXPECT_EQ(text(LoginPanel::kScreenName, "serve_tx"), "Four");
    EXPECT_TRUE(present("UpdateNoticePanel-in-vst"));
    // Cleared by the first version check, so a false value is the trace that the check was begun.
    EXPECT_FALSE(LoginPanel::instance().isFirstShown);
}

}  // namespace
}  // namespace vestrano
