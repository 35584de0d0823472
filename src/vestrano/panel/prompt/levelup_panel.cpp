/*
 * Shows the level-up pop-up and keeps its root widget in module state, where the static update can
 * reach it: onInit stores the root, update writes through it, and onDestroy clears it.
 */
#include "vestrano/panel/prompt/levelup_panel.h"

#include "host/actions.h"
#include "vestrano/module.h"
#include "vestrano/panel/screen.h"

namespace vestrano {

namespace {

class LevelUpScreen : public Screen<LevelUpScreen, LevelUpPanel> {
public:
    static constexpr ScreenDecl kScreen{"level-up-panel", "panel/levelup_panel.json", "level_up_bg_img", "level_up_bg_img"};

private:
    void onInit() override {
        // Must come before the update call below, which returns without doing anything while the
        // root is empty.
        LevelUpPanel::instance().root = root().widget();
        auto background = bind<host::ui::ImageView>("level_up_bg_img");
        onTap(background, [this] { close(); });
        closeButton(bind<host::ui::Button>("level_up_bg_img/know_btn"));
        // Turns 45 degrees every 0.6 seconds without end, so a full circle takes 4.8 seconds.
        bind<host::ui::ImageView>("light_img").runAction(host::actions::RepeatForever(host::actions::RotateBy(0.6, 45)));
        LevelUpPanel::update();
    }
    void onDestroy() override { LevelUpPanel::release(); }
};

}  // namespace

void LevelUpPanel::load() { ModuleState<LevelUpPanel>::create(); }
LevelUpPanel& LevelUpPanel::instance() { return ModuleState<LevelUpPanel>::instance(); }

void LevelUpPanel::show() {
    instance();  // raises when the module is not loaded, before anything is built
    LevelUpScreen::open();
}

void LevelUpPanel::update() {
    host::Widget root = instance().root;
    // With no screen open the root is empty and there is no label to write to.
    if (!root) return;
    host::ui::Label(root.requireChild("level_up_bg_img").requireChild("notice_tx", host::WidgetKind::Label)).setText("");
}

void LevelUpPanel::release() { instance().root = {}; }

}  // namespace vestrano
