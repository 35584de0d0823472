/*
 * Ties a panel whose content is all in its layout to the tutorial: building it hooks up the two
 * buttons, and showing it reports a fixed function number to the step machine. The panel keeps no
 * state of its own.
 */
#include "vestrano/features/tutorial/rob_material_screen.h"

#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class RobMaterialScreen : public Screen<RobMaterialScreen, RobMaterialPanel> {
public:
    static constexpr ScreenDecl kScreen{RobMaterialPanel::kScreenName, "panel/rob_material_panel.json", "rob_material_bg_img",
                                        "rob_material_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

private:
    // The texts and pictures are the layout's: the panel sets none.
    void onInit() override {
        closeButton(bind<host::ui::Button>("rob_material_img/main_img/experience_btn"));
        closeButton(bind<host::ui::Button>("rob_material_img/main_img/close_btn"));
    }
    // Reported on showing and not from a button, so the step's progress does not depend on how the
    // panel is closed.
    void onShow() override { PlayerGuideData::updateOpenSystem(Json(RobMaterialPanel::kFunction)); }
};

}  // namespace

void RobMaterialPanel::load() { ModuleState<RobMaterialPanel>::create(); }
RobMaterialPanel& RobMaterialPanel::instance() { return ModuleState<RobMaterialPanel>::instance(); }

void ShowRobMaterialPanel() {
    RobMaterialPanel::instance();
    RobMaterialScreen::open();
}

}  // namespace vestrano
