/*
 * Shows one patrol place's text from the occupation table beside a pulsing button that leads on to
 * the role list. The place id passes from the panel's open into the screen's constructor and waits
 * in id_ until onInit looks up the row. Closing goes through closeAll of the same screen class, so
 * the caller needs no handle to the screen.
 */
#include "host/actions.h"
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_add_role {

class AddRoleScreen : public Screen<AddRoleScreen, PatrolAddRolePanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolAddRolePanel::kScreenName, "panel/patrol_add_role_panel.json", "grey_bg_img",
                                      "grey_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE};
    explicit AddRoleScreen(std::int64_t id) : id_(id) {}

private:
    void onInit() override {
        using namespace host::actions;
        closeButton(bind<host::ui::Button>("close_btn"));
        auto add = bind<host::ui::Button>("add_btn");
        onTap(add, [] {
            requireModule(PatrolRoleListPanel::kModulePath);
            PatrolRoleListPanel::open();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Starts invisible, so the endless sequence below begins with a real fade-in instead of a
        // jump from full opacity.
        add.setOpacity(0);
        add.runAction(RepeatForever(Sequence({FadeIn(1), FadeOut(1.2)})));
        auto info = bind<host::ui::Label>("right_bg_panel/info_label");
        info.setTextAreaSize({400, 300});
        const RowPtr row = GameData::instance().findRow(kOccupationTable, std::to_string(id_));
        if (!row) cclog("patrol places: occupation.dat has no place %d", id_);
        // A missing row doesn't stop the screen: the label then gets the indent alone.
        info.setText("       " + (row ? row->get("Content1") : std::string()));
    }

    std::int64_t id_;
};

}  // namespace patrol_add_role

void PatrolAddRolePanel::load() { ModuleState<PatrolAddRolePanel>::create(); }
void PatrolAddRolePanel::open(std::int64_t occupationId) { patrol_add_role::AddRoleScreen::open(occupationId); }
void PatrolAddRolePanel::close() { patrol_add_role::AddRoleScreen::closeAll(); }

}  // namespace vestrano
