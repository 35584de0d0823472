/*
 * Builds the login screen and answers the calls made on it. LoginPanel's static functions look up
 * the open screen and pass the call on; LoginScreen owns the widgets and the two update dialogs.
 * An update check starts in bringUpUpdateUiIfNecessary, its version and size arrive through
 * onVersionRead and onSizeRead and are kept in the module state, and onCheckVersionUpdateFinished
 * then picks the forced notice, a silent update or the dialog. Taps on Enter and on the server bar
 * go back to the login manager.
 */
#include "vestrano/features/login/login_screen.h"

#include <cmath>

#include "host/actions.h"
#include "host/audio.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/global_data.h"
#include "host/kv_store.h"
#include "host/login.h"
#include "host/prompts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/login/force_update_screen.h"
#include "vestrano/features/login/login_manager.h"
#include "vestrano/features/login/update_version_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {
constexpr int kRaisedZ = 10000;
constexpr int kUpdateUiZ = 1000001;
// Above kUpdateUiZ, so the forced notice covers an update dialog that is still open.
constexpr int kForceUpdateUiZ = 1000002;
constexpr double kEdge = 10;
}  // namespace

class LoginScreen : public Screen<LoginScreen, LoginPanel> {
public:
    static constexpr ScreenDecl kScreen{LoginPanel::kScreenName, "panel/create_role_panel.json", "", "",
                                      ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

    void setServerName(const std::string& name) {
        serNameTx_.setText("");
        // Drops a write still waiting from an earlier call, which would otherwise put the older
        // name in later.
        serNameTx_.stopAllActions();
        serNameTx_.runAction(host::actions::Sequence({host::actions::DelayTime(LoginPanel::kNameDelay),
                                             host::actions::CallFunc(guard([this, name] { serNameTx_.setText(name); }))}));
    }

    void showLoginBar() {
        enterGameBtn_.setVisible(false);
        barFrame_.setVisible(true);
        serverBar_.setVisible(false);
        serverBar_.setTouchEnabled(false);
        // A move still running would go on changing the bar and its text after they are set to
        // zero.
        bar_.stopAllActions();
        barTx_.stopAllActions();
        bar_.setPercent(0);
        barTx_.setText("0%");
        root().setZOrder(kRaisedZ);
    }

    void hideLoginBar() {
        enterGameBtn_.setVisible(true);
        barFrame_.setVisible(false);
        serverBar_.setVisible(true);
        serverBar_.setTouchEnabled(true);
    }

    // Moves the bar from where it stands now, even in the middle of an earlier move. The text runs
    // between whole numbers rounded down: from 5 to 9.5 it counts 5% to 9%, and a target of 99.5
    // ends at 99%.
    void setPercent(double p) {
        const double from = bar_.getPercent();
        bar_.stopAllActions();
        barTx_.stopAllActions();
        bar_.runAction(host::actions::ProgressTo(LoginPanel::kBarMove, p));
        barTx_.runAction(host::actions::NumberRun(LoginPanel::kBarMove, clampedAmount(std::floor(from)),
                                         clampedAmount(std::floor(p)), "%"));
    }

    // The fill as drawn, which trails the last setPercent while its move runs; the bar timer waits
    // for it.
    [[nodiscard]] double percent() const { return bar_.getPercent(); }
    void setTips(const std::string& text) { tipsTx_.setText(text); }

    void updateCurrentVersionLabel() {
        versionTx_.setText(host::login().getCurrentGameVersion());
        versionTx_.setAnchorPoint({1, 0});
    }

    void setEnterEnabled(bool on) { enterGameBtn_.setEnabled(on); }
    void setEnterTouchable(bool on) { enterGameBtn_.setTouchEnabled(on); }

    // The dialogs are widgets on the screen's root, centred in the window.
    void place(const host::ui::Node& panel, int z) {
        const host::Size win = host::director().getWinSize();
        const host::Size size = panel.getSize();
        host::ui::Node p(panel);
        p.setAnchorPoint({0, 0});
        // The anchor is the panel's lower-left corner, so half the space left over goes on each
        // side: a 400 wide panel in a 960 wide window starts at x 280.
        p.setPosition((win.width - size.width) / 2, (win.height - size.height) / 2);
        root().addChild(p, z);
    }

    void openUpdateUi() {
        closeUpdateUi();
        updateUi_ = UpdateVersionUi::create();
        place(updateUi_->panel(), kUpdateUiZ);
        onTap(updateUi_->okBtn(), [this] {
            if (updateUi_) updateUi_->doUpdate();
        });
        LoginPanel& state = LoginPanel::instance();
        // The version and size may have been read before the dialog was opened, so it starts from
        // the kept values.
        updateUi_->updateTargetVersionTx(state.cachedVerStr);
        updateUi_->updateSizeInfo(state.cachedVerSize);
        // Closing the dialog does not undo this; bringUpUpdateUiIfNecessary makes Enter touchable
        // again.
        setEnterTouchable(false);
    }

    void closeUpdateUi() {
        if (updateUi_) updateUi_->release();
        updateUi_.reset();
    }

    void openForceUpdateUi() {
        if (forceUpdateUi_) forceUpdateUi_->release();
        forceUpdateUi_ = ForceUpdateVerUi::create();
        place(forceUpdateUi_->panel(), kForceUpdateUiZ);
        onTap(forceUpdateUi_->okBtn(), [this] {
            if (forceUpdateUi_) forceUpdateUi_->doExit();
        });
        setEnterTouchable(false);
    }

    [[nodiscard]] UpdateVersionUi* updateUi() const { return updateUi_.get(); }

private:
    void onInit() override {
        background_ = bind<host::ui::ImageView>("create_bg_img");
        picture_ = bind<host::ui::ImageView>("create_bg_img/create_img");
        logo_ = bind<host::ui::ImageView>("create_bg_img/logo_ico");
        serverBar_ = bind<host::ui::ImageView>("create_bg_img/qu_bg_ico");
        serNameTx_ = bind<host::ui::Label>("create_bg_img/serve_tx");
        versionTx_ = bind<host::ui::Label>("create_bg_img/version_tx");
        enterGameBtn_ = bind<host::ui::Button>("create_bg_img/enter_game_btn");
        barFrame_ = bind<host::ui::ImageView>("create_bg_img/exp_bg_ico");
        bar_ = bind<host::ui::LoadingBar>("exp_bg_ico/exp_bar");
        barTx_ = bind<host::ui::Label>("exp_bg_ico/exp_tx");
        tipsTx_ = bind<host::ui::Label>("exp_bg_ico/tips_tx");

        GameController::addButtonSound(enterGameBtn_.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(enterGameBtn_, [] { LoginPanel::doEnterGame(); });
        serverBar_.setTouchEnabled(true);
        onTap(serverBar_, [] { LoginPanel::doSelectServer(); });
        setServerName(PlayerCoreData::getServerName());
        barFrame_.setVisible(false);
        fitWindow();
        host::sound().StopGameBGM();
        versionTx_.setText("");
        versionTx_.setVisible(true);
        versionTx_.setAnchorPoint({1, 0});
        // After fitWindow, because the window point is converted through the background, which
        // that call moves. The anchor is the text's lower-right corner, so a longer version grows
        // to the left.
        placeAtWindowPoint(versionTx_, {host::director().getWinSize().width - kEdge, kEdge});
        host::globalData().SetName(host::kv().getStringForKey("userID"));
    }

    // The server may have changed since the screen was built, so the name is set again on showing.
    void onShow() override { setServerName(PlayerCoreData::getServerName()); }

    void onDestroy() override {
        closeUpdateUi();
        if (forceUpdateUi_) forceUpdateUi_->release();
        forceUpdateUi_.reset();
        // The module may be gone before its screen, and instance() raises then. The kept values
        // are cleared so that the next screen does not start with an earlier check's version and
        // size.
        if (ModuleState<LoginPanel>::exists()) {
            LoginPanel& state = LoginPanel::instance();
            state.cachedVerStr.clear();
            state.cachedVerSize = 0;
        }
    }

    // The background at the window's centre, the logo 10 px in from the top-left corner and the
    // picture filling the window's height; the two particle effects over the picture.
    void fitWindow() {
        const host::Size win = host::director().getWinSize();
        background_.setAnchorPoint({0.5, 0.5});
        background_.setPosition(win.width / 2, win.height / 2);
        const host::Size bg = background_.getSize();
        const host::Size logo = logo_.getSize();
        logo_.setAnchorPoint({0.5, 0.5});
        // Positions count from the background's lower-left corner, and its centre is the window's.
        // With a 960x640 window, a 1200x700 background and a 200x100 logo this gives (230, 610):
        // the logo's left edge is at 130 and the window's at 120, its top at 660 and the window's
        // at 670.
        logo_.setPosition(bg.width / 2 - (win.width - logo.width) / 2 + kEdge,
                          bg.height / 2 + (win.height - logo.height) / 2 - kEdge);
        const host::Size pic = picture_.getSize();
        // One scale for both directions keeps the picture's proportions, and a picture without
        // height is left unscaled, as the division would fail. This comes before the particles,
        // whose places are converted through the scaled picture.
        if (pic.height > 0) picture_.setScale(win.height / pic.height);
        addParticle("particles/login/login_1.plist", {win.width / 2 - 242, 89});
        addParticle("particles/login/login_2.plist", {win.width / 2 + 284, 107});
    }

    void addParticle(const std::string& plist, host::Point windowPoint) {
        host::WidgetPtr particle = host::effects().createParticle(plist);
        // An effect that could not be created is left out and the screen is built without it.
        if (!particle) return;
        host::EffectNode(host::Widget(particle)).setAutoRemoveOnFinish(false);
        host::ui::Node node{host::Widget(particle)};
        // Added first, since placeAtWindowPoint converts through the node's parent.
        picture_.addChild(node);
        placeAtWindowPoint(node, windowPoint);
    }

    static void placeAtWindowPoint(host::ui::Node node, host::Point windowPoint) {
        const host::Point local = node.widget().getParent().convertToNodeSpace(windowPoint);
        node.setPosition(local.x, local.y);
    }

    host::ui::ImageView background_, picture_, logo_, serverBar_, barFrame_;
    host::ui::Label serNameTx_, versionTx_, barTx_, tipsTx_;
    host::ui::Button enterGameBtn_;
    host::ui::LoadingBar bar_;
    std::unique_ptr<UpdateVersionUi> updateUi_;
    std::unique_ptr<ForceUpdateVerUi> forceUpdateUi_;
};

namespace {

// The login screen shown now, or null: the entries below act on it when there is one.
std::shared_ptr<LoginScreen> openScreen() { return LoginScreen::current(); }

}  // namespace

void LoginPanel::load() {
    ModuleState<LoginPanel>::create();
}

LoginPanel& LoginPanel::instance() { return ModuleState<LoginPanel>::instance(); }

void LoginPanel::show() {
    instance();  // raises when the module is not loaded, before anything is built
    LoginScreen::open();
}

void LoginPanel::hide() {
    if (auto s = openScreen()) UiMan::hide(s->sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
}

void LoginPanel::setServerName(const std::string& name) {
    if (auto s = openScreen()) s->setServerName(name);
}

void LoginPanel::showLoginBar() {
    if (auto s = openScreen()) s->showLoginBar();
}

void LoginPanel::hideLoginBar() {
    if (auto s = openScreen()) s->hideLoginBar();
}

void LoginPanel::setPercent(double percent) {
    if (auto s = openScreen()) s->setPercent(percent);
}

void LoginPanel::setTips(const std::string& text) {
    if (auto s = openScreen()) s->setTips(text);
}

double LoginPanel::getPercent() {
    auto s = openScreen();
    return s ? s->percent() : 0;
}

void LoginPanel::updateCurrentVersionLabel() {
    if (auto s = openScreen()) s->updateCurrentVersionLabel();
}

// Locks Enter when the server status is 0 or less, unless the white flag is 1: status 0 with flag
// 0 locks it, status 0 with flag 1 does not. It sets enabled and not touchable, so it leaves alone
// the block an update dialog puts on Enter.
void LoginPanel::isMaintenance() {
    auto s = openScreen();
    if (!s) return;
    const bool locked = PlayerCoreData::getServerStatus() <= 0 && host::globalData().getWhiteFlag() != 1;
    s->setEnterEnabled(!locked);
}

void LoginPanel::checkDynamicUpdate() {
    LoginPanel& state = instance();
    if (!state.isFirstShown) return;
    // Cleared before the check starts, so later calls do nothing until the module is loaded
    // afresh.
    state.isFirstShown = false;
    bringUpUpdateUiIfNecessary(false);
}

void LoginPanel::bringUpUpdateUiIfNecessary(bool force) {
    instance().forceUpdate = force;
    // The loading cover goes up only if a check really began, since onCheckVersionUpdateFinished
    // is what takes it down.
    if (host::login().StartCheckUpdateVersion()) host::loading().Start(true);
    if (auto s = openScreen()) s->setEnterTouchable(true);
}

void LoginPanel::onVersionRead(const std::string& version) {
    if (auto s = openScreen(); s && s->updateUi()) s->updateUi()->updateTargetVersionTx(version);
    // Kept as well for a dialog opened later.
    instance().cachedVerStr = version;
}

void LoginPanel::onSizeRead(double size) {
    if (auto s = openScreen(); s && s->updateUi()) s->updateUi()->updateSizeInfo(size);
    instance().cachedVerSize = size;
}

// Progress is not kept: with no dialog open the report is dropped.
void LoginPanel::onProgress(double percent) {
    if (auto s = openScreen(); s && s->updateUi()) s->updateUi()->updateProgress(percent);
}

// The size has to be reported before this call, as it decides between a silent update and the
// dialog. An outdated base goes first, even when no new version is reported. A size equal to the
// limit opens the dialog, and so does any size when the check was forced.
void LoginPanel::onCheckVersionUpdateFinished(bool newVersion) {
    host::loading().Halt();
    updateCurrentVersionLabel();
    if (host::login().IsBaseOutOfDate()) return showForceUpdateUi();
    if (!newVersion) return;
    const LoginPanel& state = instance();
    if (!state.forceUpdate && state.cachedVerSize < static_cast<double>(kSilentUpdateLimit)) {
        host::login().StartUpdatingVersionForNow(true, false);
    } else {
        showUpdateUi();
    }
}

void LoginPanel::showUpdateUi() {
    if (auto s = openScreen()) s->openUpdateUi();
}

void LoginPanel::shutdownUpdateUi() {
    if (auto s = openScreen()) s->closeUpdateUi();
    // The version is read again, since an update may just have changed it.
    updateCurrentVersionLabel();
}

void LoginPanel::showForceUpdateUi() {
    if (auto s = openScreen()) s->openForceUpdateUi();
}

void LoginPanel::doEnterGame() {
    loginMgr_enterGame();
    // Stored as soon as the entry begins; loginMgr_showMainScene writes it again once the loading
    // is over.
    host::kv().setStringForKey("lastServerName", PlayerCoreData::getServerName());
}

void LoginPanel::doSelectServer() { loginMgr_showSelectServerPanel(); }

}  // namespace vestrano
