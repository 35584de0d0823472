/*
 * Shows a panel with sample content: two countdowns started from a fixed time, an empty dialog
 * text and an award list that grows by one fixed row with each tap on its button. The screen
 * builds all of this when it opens and takes nothing from the patrol's store or the server. The
 * panel's static methods create its module state and open or close the screen.
 */
#include <string>

#include "host/ui_services.h"
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_hook {

// One row of the award list. The quality picks both the frame picture and the name's colour; the
// icon is a full texture path.
struct DummyAward {
    std::string quality, name, corner, icon;
};

class HookScreen : public Screen<HookScreen, PatrolHookPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolHookPanel::kScreenName, "panel/patrol_hook_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto dialog = bind<host::ui::Label>("dialog_label");
        dialog.setTextAreaSize({140, 100});
        dialog.setText("");
        for (const char* holder : {"right_bg_panel/next_award_label", "right_bg_panel/patrol_label"}) {
            const host::WidgetPtr node = host::UICDLabel::create();
            // The layout's label serves as the holder, and the countdown made in code becomes its
            // child.
            host::Widget(bind<host::ui::Label>(holder).widget()).addChild(node, 1);
            host::UICDLabel countdown(node);
            countdown.setFontSize(22);
            countdown.setFontColor(COLOR_TYPE::GREEN);
            countdown.setTime(99999);
            countdown.registerTimeoutHandler(guard([] {}));
        }
        auto messages = bind<host::ui::ListView>("right_bg_panel/info_sv");
        messages.setClippingEnabled(true);
        auto awards = bind<host::ui::ListView>("paper_img/award_sv");
        awards.setClippingEnabled(true);
        // The cells are copies of a picture in this panel's own layout, not of a separate cell
        // file. No rows are set here, so the list starts empty.
        awards_ = CellList<DummyAward>(*this, awards, {CellSource::clone(bind<host::ui::ImageView>("paper_img/award_img"))},
                                       [](Cell& cell, const DummyAward& a, std::size_t) {
                                           // The copied node is itself the image view, so the
                                           // frame goes on the cell's root; quality blue loads
                                           // frame_blue.png.
                                           host::ui::as<host::ui::ImageView>(cell.node().widget())
                                               .loadTexture("uires/ui_3rd/common/bg/frame_" + a.quality + ".png");
                                           cell.bind<host::ui::RichText>("name_label")
                                               .setText("<font color=" + GameController::getQualityColorCode(a.quality) + ">" +
                                                        escapeRichText(a.name) + "</font>");
                                           cell.bind<host::ui::Label>("corner_label").setText(a.corner);
                                           cell.bind<host::ui::ImageView>("icon_img").loadTexture(a.icon);
                                       });
        // Each tap adds one more sample award; they stay for as long as the screen is open.
        onTap(bind<host::ui::Button>("get_btn"), [this] {
            awards_.appendRows(std::vector<DummyAward>{{"blue", "item", "1", "uires/ui_3rd/icon/default_icon.png"}});
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    CellList<DummyAward> awards_;
};

}  // namespace patrol_hook

// Unlike PatrolMainPanel::load(), this creates the panel's own state and leaves the patrol's store
// alone.
void PatrolHookPanel::load() { ModuleState<PatrolHookPanel>::create(); }
void PatrolHookPanel::open() { patrol_hook::HookScreen::open(); }
void PatrolHookPanel::close() { patrol_hook::HookScreen::closeAll(); }

}  // namespace vestrano
