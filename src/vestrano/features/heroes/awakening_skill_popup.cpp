/*
 * Shows the awakening skill as closed and lists the material it would take, using the same
 * awakeCost lookup as the awakening popup. Everything is set once in onInit; there is no request
 * and no redraw.
 */
#include "vestrano/features/heroes/awakening_skill_popup.h"

#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/awakening_tab.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class StudySkillScreen : public Screen<StudySkillScreen, RoleAwakeStudySkillPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleAwakeStudySkillPanel::kScreenName, RoleAwakeStudySkillPanel::kLayout,
                                      "awake_bg_img", "awake_bg_img"};
    explicit StudySkillScreen(std::int64_t rid) : roleID_(rid) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        // No request learns the awakening skill: the button only shows the way is shut.
        host::ui::Button study = bind<host::ui::Button>("study_btn");
        study.setEnabled(false);
        // The caption is a separate image on the button, so it is greyed by its own call.
        host::Widget caption = bind<host::ui::ImageView>("study_btn/btn_font_ico").widget();
        caption.setGrey(true);
        bind<host::ui::ImageView>("no_open_skill_img").setVisible(true);
        bind<host::ui::ImageView>("skill_img").setVisible(false);
        const std::string frame = "bottom_img/role_frame_bg_img/";
        const std::optional<AwakeCost> cost = awakeCost(roleID_);
        // Without a cost record the name, icon and count keep what the layout gives them, while
        // the disabled button and the pictures are already set.
        if (!cost) return;
        bind<host::ui::Label>(frame + "name_tx").setText(cost->name);
        bind<host::ui::ImageView>(frame + "photo").loadTexture(cost->icon);
        // The need first, then the count held.
        host::ui::Label num = bind<host::ui::Label>(frame + "num_tx");
        // A need of 30 with 12 held reads "30/12" in red, the reverse order of the awakening
        // popup's count. Holding exactly the need is green.
        num.setText(std::to_string(cost->skillNeed) + "/" + std::to_string(cost->held));
        num.setColor(cost->held >= cost->skillNeed ? COLOR_TYPE::GREEN : COLOR_TYPE::RED);
    }

    std::int64_t roleID_;
};

}  // namespace

void RoleAwakeStudySkillPanel::load() { ModuleState<RoleAwakeStudySkillPanel>::create(); }

void RoleAwakeStudySkillPanel::show(std::int64_t rid) { StudySkillScreen::open(rid); }

}  // namespace vestrano
