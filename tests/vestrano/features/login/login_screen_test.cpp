/*
 * Checks the login panel: the version check and its outcomes, the enter button, and the labels and
 * bar around it. A scripted updater reports one step a tick, and the panel then updates silently,
 * asks in a dialog or shows a notice, locking the enter button for the latter two. LoginPanel is a
 * single shared instance whose first-check flag, forced flag and cached size outlive a check and
 * steer the next one, so a test that needs a fresh start must reset them.
 */
#include "vestrano/features/login/login_screen.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/basic.h"
#include "vestrano/features/login/force_update_screen.h"
#include "vestrano/features/login/login_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace login_panel_test {

using host::Json;
constexpr const char* kLogin = LoginPanel::kScreenName;

class LoginPanelScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host_.login().script().checkStarts = true;
        host_.login().script().progress = {50, 99.7};
        host_.callEntry("loginMgr_showLoginPanel");
        host_.advance(0.1);
    }
    host::Widget root() { return host_.windows().findShown(kLogin).getPanelObj().GetRawPanel(); }
    // The dialog and the notice hang under the login panel's root, so they are looked up there by
    // name and not through present().
    bool dialogOpen() { return root().getChildByName("update_ver_panel").alive(); }
    bool noticeOpen() { return root().getChildByName("update_info_panel").alive(); }
    host::Widget enter() { return widget(kLogin, "enter_game_btn"); }
    // One version check as the host's updater reports it (one report a tick).
    void check(double size, bool isNew = true) {
        // The script must be filled in before the check starts, as the updater answers from it on
        // the following ticks.
        host_.login().script().size = static_cast<std::int64_t>(size);
        host_.login().script().isNew = isNew;
        loginMgr_checkDynamicUpdate();
        host_.advance(0.1);
    }
    // A fresh login screen (its dialogs go with the old one) and a fresh first check.
    void reopen() {
        host_.advance(1);  // the updater's reports of the last case
        loginMgr_hideLoginPanel();
        host_.advance(0.1);
        host_.callEntry("loginMgr_showLoginPanel");
        host_.advance(0.1);
        // Both flags outlive the hidden panel. Left alone, the next case would skip its first
        // check, or ask about a small update that should go silently.
        LoginPanel::instance().isFirstShown = true;
        LoginPanel::instance().forceUpdate = false;
    }
};

TEST_F(LoginPanelScreen, UpdateDecisionBySizeAndBase) {
    struct Case {
        const char* name;
        double size;
        bool baseOutOfDate;
        bool silent, dialog, notice;
    };
    // The limit is 1 MiB: 1048575 bytes go silently and 1048576 ask. An outdated base outranks the
    // size, since 10 bytes alone would be a silent update but here bring up the notice.
    const Case cases[] = {
        {"just below 1 MiB", 1048575, false, true, false, false},
        {"exactly 1 MiB", 1048576, false, false, true, false},
        {"no size reported", 0, false, true, false, false},
        {"base out of date", 10, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        host_.login().script().baseOutOfDate = c.baseOutOfDate;
        check(c.size);
        // The loading sign has to be gone whichever way the check ends, or it would stay over the
        // dialog.
        EXPECT_FALSE(host_.loading().running());
        EXPECT_EQ(dialogOpen(), c.dialog);
        EXPECT_EQ(noticeOpen(), c.notice);
        EXPECT_EQ(enter().isTouchEnabled(), !c.dialog && !c.notice);
    }
}

TEST_F(LoginPanelScreen, SilentUpdateKeepsEnterTouchableAndTheNextUpdateAsks) {
    check(100);
    EXPECT_TRUE(enter().isTouchEnabled());
    EXPECT_FALSE(dialogOpen());
    // The same 100 bytes that went silently the first time now ask, because the check that follows
    // an update is a forced one.
    host_.advance(1);  // progress, the end of the update, then the next check (forced)
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(enter().isTouchEnabled());
}

TEST_F(LoginPanelScreen, DialogShowsVersionSizeAndWholeProgress) {
    host_.login().script().version = "2.1.0";
    check(1048576);
    ASSERT_TRUE(dialogOpen());
    const host::Widget dialog = root().getChildByName("update_ver_panel");
    EXPECT_EQ(dialog.getChildByName("target_version_tx").getText(),
              formatText(getLocalString("E_STR_UPDATE_TARGET_VERSION"), {"2.1.0"}));
    // Exactly 1 MiB is still shown in KB, 1048576 / 1024 = 1024.0; MB begins above that.
    EXPECT_EQ(dialog.getChildByName("target_volume_tx").getText(),
              formatText(getLocalString("E_STR_UPDATE_TARGET_VOLUME_KB"), {1024.0}));
    host_.login().script().updateOk = false;
    host_.touch().tap(dialog.getChildByName("ok_btn"));
    host_.loop().tick();
    EXPECT_EQ(root().getChildByName("update_tx").getText(), "50%");
    host_.loop().tick();
    // 99.7 is cut to 99 and not rounded, so the text does not claim 100% before the update is
    // done.
    EXPECT_EQ(root().getChildByName("update_tx").getText(), "99%");
}

TEST_F(LoginPanelScreen, FailedUpdateAsksAgainWithTheLastVersionAndSize) {
    host_.login().script().updateOk = false;
    check(2 * 1048576.0);
    host_.touch().tap(root().getChildByName("update_ver_panel").getChildByName("ok_btn"));
    // Covers both progress reports and the failure, which closes the dialog and leaves a message
    // box in its place.
    host_.advance(1);
    EXPECT_FALSE(dialogOpen());
    ASSERT_FALSE(host_.messageBoxes().boxes().empty());
    EXPECT_EQ(host_.messageBoxes().boxes().back().text, getLocalString("E_STR_PLEASE_RE_UPDATE"));
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.1);
    // The dialog comes back with the size kept from the check: 2097152 / 1048576 = 2.0 MB.
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(root().getChildByName("target_volume_tx").getText(),
              formatText(getLocalString("E_STR_UPDATE_TARGET_VOLUME_MB"), {2.0}));
}

TEST_F(LoginPanelScreen, FirstCheckRunsOncePerStartUp) {
    check(0, false);
    // A second check would add loading events, so an unchanged count shows that the call returned
    // early.
    const std::size_t events = host_.loading().events().size();
    loginMgr_checkDynamicUpdate();
    EXPECT_EQ(host_.loading().events().size(), events);
}

TEST_F(LoginPanelScreen, SizeTexts) {
    struct Case {
        double size;
        const char* key;
        double shown;
    };
    // Each unit's upper limit still belongs to it: 1024 stays in bytes, and 1025 becomes 1025 /
    // 1024 = 1.0009765625 KB, handed to the text unrounded.
    for (const Case& c : {Case{1024, "E_STR_UPDATE_TARGET_VOLUME_BYTE", 1024}, Case{1025, "E_STR_UPDATE_TARGET_VOLUME_KB", 1.0009765625},
                          Case{3 * 1048576.0, "E_STR_UPDATE_TARGET_VOLUME_MB", 3}}) {
        // No check runs here; the cached size alone feeds the dialog, which must also refresh when
        // it is already open.
        LoginPanel::instance().cachedVerSize = c.size;
        LoginPanel::showUpdateUi();
        EXPECT_EQ(root().getChildByName("target_volume_tx").getText(), formatText(getLocalString(c.key), {c.shown}))
            << c.size;
    }
}

TEST_F(LoginPanelScreen, ForcedNoticeOpensOnlyWebAddressesAndEnds) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The address's scheme decides, in either letter case: https and HTTP open, while an empty
    // text and the file, javascript and market forms do not. The exit is requested even when
    // nothing was opened.
    for (const Case& c : {Case{"https://example.test/client", true}, Case{"HTTP://example.test/c", true},
                          Case{"", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"market://details", false}}) {
        const std::size_t before = host_.login().openedUrls().size();
        host_.globalData().setClientDownUrl(c.url);
        LoginPanel::showForceUpdateUi();
        ASSERT_TRUE(noticeOpen());
        EXPECT_EQ(host_.touch().tap(root().getChildByName("update_info_panel").getChildByName("ok_btn")), "");
        EXPECT_EQ(host_.login().openedUrls().size(), before + (c.opened ? 1 : 0)) << c.url;
        EXPECT_TRUE(host_.login().exitRequested());
    }
}

TEST_F(LoginPanelScreen, MaintenanceLocksEnterUnlessWhiteListed) {
    struct Case {
        std::int64_t status;
        int white;
        bool enabled;
    };
    // Status 0 and -1 lock the button when the white flag is 0; flag 1 lifts the lock at status 0.
    // Status 1 and 2 need no flag, and the case after a locked one shows that the same call also
    // unlocks.
    for (const Case& c : {Case{0, 1, true}, Case{-1, 0, false}, Case{0, 0, false}, Case{1, 0, true}, Case{2, 0, true}}) {
        host_.player().setServer("S", c.status);
        host_.globalData().setWhiteFlag(c.white);
        host_.callEntry("loginMgr_isMaintenance");
        // Maintenance works through isEnabled and the update dialogs through isTouchEnabled, so
        // the two locks are set and lifted apart from each other.
        EXPECT_EQ(enter().isEnabled(), c.enabled) << c.status << " " << c.white;
    }
}

TEST_F(LoginPanelScreen, ServerNameShowsTheLastOfQuickCallsAfterTheDelay) {
    LoginPanel::setServerName("First");
    host_.advance(0.1);
    LoginPanel::setServerName("Second");
    host_.advance(0.15);
    // This is 0.25 s after the first call and 0.15 s after the second. An empty label shows that
    // the second call dropped the pending first name and started the wait anew.
    EXPECT_EQ(text(kLogin, "serve_tx"), "");
    host_.advance(0.1);
    EXPECT_EQ(text(kLogin, "serve_tx"), "Second");
}

TEST_F(LoginPanelScreen, VersionLabelIsEmptyUntilTheFirstCheckEnds) {
    host_.login().script().currentVersion = "1.2.3";
    EXPECT_EQ(text(kLogin, "version_tx"), "");
    // Even a check that finds nothing new fills in the label when it ends.
    check(0, false);
    EXPECT_EQ(text(kLogin, "version_tx"), "1.2.3");
}

TEST_F(LoginPanelScreen, EnterShowsTheBarAndStoresTheServerName) {
    host_.player().setServer("North", 1);
    EXPECT_EQ(tap(kLogin, "enter_game_btn"), "");
    EXPECT_FALSE(visible(kLogin, "enter_game_btn"));
    EXPECT_FALSE(visible(kLogin, "qu_bg_ico"));
    EXPECT_TRUE(visible(kLogin, "exp_bg_ico"));
    EXPECT_EQ(text(kLogin, "exp_tx"), "0%");
    EXPECT_EQ(host::kv().getStringForKey("lastServerName"), "North");
    // The tap only switches the panel over to the bar and stores the server name; the login itself
    // follows on the next tick.
    EXPECT_EQ(host_.login().logins(), 0);
    host_.loop().tick();
    EXPECT_EQ(host_.login().logins(), 1);
}

TEST_F(LoginPanelScreen, BarMovesOverAFractionOfASecond) {
    LoginPanel::showLoginBar();
    LoginPanel::setPercent(40);
    // setPercent sets a target and getPercent reads the moving bar, which still lags right after
    // the call. The extra 0.02 s carries the clock past the end of the move.
    EXPECT_LT(LoginPanel::getPercent(), 40);
    host_.advance(LoginPanel::kBarMove + 0.02);
    EXPECT_DOUBLE_EQ(LoginPanel::getPercent(), 40);
    EXPECT_EQ(text(kLogin, "exp_tx"), "40%");
}

}  // namespace
}  // namespace vestrano
