/*
 * Shows the patrol select panel as a screen and gives the rest of the program three static calls
 * to load its module, open it and close it; the screen itself only wires its buttons when it is
 * built.
 */
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_select {

class SelectScreen : public Screen<SelectScreen, PatrolSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolSelectPanel::kScreenName, "panel/patrol_select_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

private:
    void onInit() override {
        // The three difficulties take their taps and choose nothing.
        for (const char* name : {"putong_btn", "zhongji_btn", "gaoji_btn"})
            onTap(bind<host::ui::Button>(name), [] {}, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("confirm_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
    }
};

}  // namespace patrol_select

void PatrolSelectPanel::load() { ModuleState<PatrolSelectPanel>::create(); }
// No handle to the screen is kept here: both calls go through the screen class's own statics, so
// callers never hold one.
void PatrolSelectPanel::open() { patrol_select::SelectScreen::open(); }
void PatrolSelectPanel::close() { patrol_select::SelectScreen::closeAll(); }

}  // namespace vestrano
