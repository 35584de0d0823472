/*
 * Shows the class a hero has reached, as a stage picture and a soldier photo. show opens
 * AdvanceDisplayScreen with the hero's id, and init goes from the id to the hero, from the hero's
 * soldier type and level to the soldier row, and from that row to the two textures. Since the id
 * is all that is handed over, the hero must already hold the new class when show is called.
 */
#include "vestrano/features/heroes/advance_result_display.h"

#include <string>

#include "host/actions.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;

class AdvanceDisplayScreen : public Screen<AdvanceDisplayScreen, RoleAdvanceResultDisplayPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleAdvanceResultDisplayPanel::kScreenName,
                                        RoleAdvanceResultDisplayPanel::kLayout, "backround_bg", "backround_bg",
                                        ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};
    explicit AdvanceDisplayScreen(std::int64_t rid) : rid_(rid) {}

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("backround_bg");
        auto stage = bind<host::ui::ImageView>("stage_img");
        auto photo = bind<host::ui::ImageView>("soldier_photo_img");
        auto desc = bind<host::ui::Label>("desc_1_tx");
        // The tap is set up before the row lookup, so the screen can be closed even when that
        // lookup fails and init returns early.
        onTap(background, [this] { close(); });
        desc.runAction(act::RepeatForever(act::Sequence({act::FadeOut(1), act::FadeIn(1)})));
        // The class as the hero holds it now: after an advance, the new level.
        const std::optional<Role> hero = Role::findById(rid_);
        // An unknown hero has no branch of its own: a default Soldier goes through the same row
        // lookup.
        const Soldier soldier = hero ? hero->getSoldier() : Soldier{};
        const RowPtr row = Role::getSoldierData(double(soldier.stype), double(soldier.level));
        if (!row) {
            cclog("RoleAdvanceResultDisplayPanel: no soldier.dat row for hero " + std::to_string(rid_));
            return;
        }
        stage.loadTexture("uires/ui_3rd/common/bg/stage_" + row->get("SubStep") + ".png");
        photo.loadTexture("uires/ui_3rd/icon/" + row->get("SoldierUrl"));
    }
    std::int64_t rid_;
};

}  // namespace

void RoleAdvanceResultDisplayPanel::load() { ModuleState<RoleAdvanceResultDisplayPanel>::create(); }

void RoleAdvanceResultDisplayPanel::show(std::int64_t rid) { AdvanceDisplayScreen::open(rid); }

}  // namespace vestrano
