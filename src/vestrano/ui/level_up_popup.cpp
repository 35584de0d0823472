/*
 * Shows a level-up panel whose light image turns without end and which closes on a tap on its
 * background or its button. The static methods of LevelUpPanel are the way in: show() opens a
 * LevelUpScreen, while update() reaches the one currently open and does nothing when there is
 * none.
 */
#include "vestrano/ui/level_up_popup.h"

#include "host/actions.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class LevelUpScreen : public Screen<LevelUpScreen, LevelUpPanel> {
public:
    static constexpr ScreenDecl kScreen{"level-up-panel", "panel/levelup_panel.json", "level_up_bg_img", "level_up_bg_img"};

    void update() { notice_.setText(""); }

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("level_up_bg_img");
        notice_ = bind<host::ui::Label>("level_up_bg_img/notice_tx");
        onTap(background, [this] { close(); });
        closeButton(bind<host::ui::Button>("level_up_bg_img/know_btn"));
        // One step turns 45 degrees in 0.6 s, so a full turn takes 8 steps, or 4.8 s.
        bind<host::ui::ImageView>("light_img").runAction(host::actions::RepeatForever(host::actions::RotateBy(0.6, 45)));
        update();
    }

    host::ui::Label notice_;
};

}  // namespace

void LevelUpPanel::load() { ModuleState<LevelUpPanel>::create(); }
LevelUpPanel& LevelUpPanel::instance() { return ModuleState<LevelUpPanel>::instance(); }

void LevelUpPanel::show() {
    instance();  // raises when the module is not loaded, before anything is built
    LevelUpScreen::open();
}

void LevelUpPanel::update() {
    if (auto s = LevelUpScreen::current()) s->update();
}

}  // namespace vestrano
