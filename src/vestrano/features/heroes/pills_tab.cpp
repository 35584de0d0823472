/*
 * Fills the growth tab from the hero and turns a tap on one of the two training buttons into a
 * request. The constructor binds the widgets and ends with fill, which redraw calls again. doTrain
 * checks the cap and the material first, and sends the request only when at least one training is
 * possible. The reply goes to a static function that needs just the hero's id; it shows the change
 * and sends the message that has the hub updated.
 */
#include "vestrano/features/heroes/pills_tab.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/features/heroes/growth_commands.h"
#include "vestrano/state/role.h"
#include "vestrano/state/stat_preview.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/heroes/growth_material.h"
#include "vestrano/features/heroes/training_tab.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;
// Same order as the array that statPreview returns, because fill pairs the two by index.
constexpr std::array<const char*, 4> kValueLabels{"attack_tx", "defence_tx", "mdefence_tx", "health_tx"};
const std::string kAt = "train_info_bg/";

// Captures nothing, so a message box can call it after the tab is gone.
void switchToAdvance() { UiMan::sendMessage(M::ROLEMAIN_SWITCHFUNC, {{"func", "advance"}}); }

class TrainTab final : public HubTab {
public:
    TrainTab(ScreenBase& hub, std::int64_t roleId)
        : HubTab(hub, RoleTrainPanel::kLayout, "failed to create RoleTrainPanel", roleId) {
        grouth_ = bind<host::ui::Label>(kAt + "grouth_tx");
        max_ = bind<host::ui::Label>(kAt + "max_grouth_tx");
        attackIco_ = bind<host::ui::ImageView>(kAt + "attack_bg/ico");
        attackName_ = bind<host::ui::Label>(kAt + "attack_bg/attr_tx");
        for (std::size_t i = 0; i < kValueLabels.size(); ++i) values_[i] = bind<host::ui::Label>(kAt + kValueLabels[i]);
        frame_ = bind<host::ui::ImageView>(kAt + "item_frame_bg");
        photo_ = bind<host::ui::ImageView>(kAt + "item_frame_bg/photo_ico");
        name_ = bind<host::ui::Label>(kAt + "name_tx");
        num_ = bind<host::ui::Label>(kAt + "num_tx");
        ten_ = bind<host::ui::Button>(kAt + "ten_train_btn");
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(bind<host::ui::Button>(kAt + "combine_btn"), [] {
            requireModule(RoleTrainMakePanel::kModulePath);
            RoleTrainMakePanel::show(FROM_TYPE::ROLETRAIN);
        }, click);
        onTap(bind<host::ui::Button>(kAt + "train_btn"), [this] { doTrain(false); }, click);
        onTap(ten_, [this] { doTrain(true); }, click);
        onTap(frame_, [this] {
            if (materialId_ > 0) showTipsForAward("material." + std::to_string(materialId_) + ":1");
        });
        pointer(M::PLAYERGUIDE_ROLEBU_BRINGUPTENBTN, ten_);
        fill();
    }

    void redraw() override { fill(); }

private:
    void onRelease() override {
        roleID_ = 0;
        cclog("[RoleTrainPanel release]");
    }

    void fill() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) {
            cclog("RoleTrainPanel: no hero " + std::to_string(roleID_));
            return;
        }
        // Soldier types above 3 get the magic attack icon; trainedOn passes the same test to the
        // flow text, so the two have to change together.
        const bool magic = hero->getSoldier().stype > 3;
        attackIco_.loadTexture(magic ? "uires/ui_3rd/common/image/icon_mattack.png"
                                     : "uires/ui_3rd/common/image/icon_attack.png");
        grouth_.setText(numberText(hero->getGrowth()));
        max_.setText(numberText(hero->getGrouthMax()));
        attackName_.setText(hero->getAttackName());
        const StatPreview stats = statPreview(*hero);
        for (std::size_t i = 0; i < stats.size(); ++i) values_[i].setText(std::to_string(stats[i]));

        materialId_ = hero->getGrouthMaterialId();
        const bool shown = materialId_ > 0;
        if (!shown) cclog("RoleTrainPanel: hero " + std::to_string(roleID_) + " has no growth material; its cell is hidden");
        // Set on both outcomes, since a cell hidden by an earlier fill has to come back. photo_
        // lies under frame_ in the layout and goes with it.
        for (host::ui::Node n : {host::ui::Node(frame_), host::ui::Node(name_), host::ui::Node(num_)}) n.setVisible(shown);
        if (!shown) return;
        const MaterialView m = materialView(materialId_);
        num_.setText(std::to_string(m.count) + "/1");
        name_.setText(m.name);
        photo_.loadTexture(m.icon);
    }

    void doTrain(bool ten) {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) return;
        // The cap is tested before the material, so at the cap a player without any is offered the
        // advance tab instead of the not-enough prompt.
        if (hero->getGrowth() >= hero->getGrouthMax()) {
            GameController::showMessageBox(getLocalString("E_STR_ROLETRAINMAX_TIPS"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                           switchToAdvance, getLocalString("E_STR_ADVANCE_NOW"),
                                           getLocalString("E_STR_ADVANCE_LATER"));
            return;
        }
        // Read again from the hero instead of from materialId_, which holds what the last fill
        // found. Without a material `held` is 0, so trainTimes returns 0 and the tap ends in the
        // not-enough prompt.
        const std::int64_t material = hero->getGrouthMaterialId();
        const std::int64_t held = material > 0 ? materialView(material).count : 0;
        const std::int64_t times = RoleTrainPanel::trainTimes(ten, held);
        if (times == 0) {
            GameController::showPrompts(getLocalString("E_STR_GROUTH_MATERIAL_NOT_ENOUGH"), COLOR_TYPE::RED);
            // `num` is here the number of trainings the button stands for, whatever is held;
            // trainedOn sends the same message with the hero's growth.
            UiMan::sendMessage(M::PLAYERGUIDE_GOAL_GROWTH, {{"num", ten ? 10 : 1}});
            return;
        }
        // The lambda keeps a copy of the id and not the tab, so handling the reply does not depend
        // on the tab still being there.
        const std::int64_t rid = roleID_;
        request(UpgradeGrowth(rid, times), {.redraw = [rid](const GrowthTrained& trained) { trainedOn(rid, trained); }});
    }

    // The hub's redraw fills this tab again with everything else.
    static void trainedOn(std::int64_t rid, const GrowthTrained& trained) {
        const std::optional<Role> hero = Role::findById(rid);
        if (!hero) return;
        GameController::showAttrFlowText(trained.attrsBefore, attrFlowRecord(rid), hero->getSoldier().stype > 3);
        UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, {{"isDirty", true}, {"forceUpdate", true}});
        UiMan::sendMessage(M::PLAYERGUIDE_GOAL_GROWTH, {{"num", hero->getGrowth()}});
        // Same test as in doTrain: the hero is now at the cap, and another tap on a training
        // button would get the two-button box.
        if (hero->getGrowth() >= hero->getGrouthMax())
            GameController::showMessageBox(getLocalString("E_STR_ROLE_GROUTH_MAX_NOTICE_DESC"), MESSAGE_BOX_TYPE::OK,
                                           switchToAdvance);
    }

    std::int64_t materialId_ = 0;
    host::ui::Label grouth_, max_, attackName_, name_, num_;
    host::ui::ImageView attackIco_, frame_, photo_;
    std::array<host::ui::Label, 4> values_;
    host::ui::Button ten_;
};

}  // namespace

void RoleTrainPanel::load() { ModuleState<RoleTrainPanel>::create(); }

std::unique_ptr<HubTab> RoleTrainPanel::create(ScreenBase& hub, std::int64_t roleId) {
    return std::make_unique<TrainTab>(hub, roleId);
}

// With 7 held the ten-times button gives 7, with 25 it gives 10; the single button gives 1 for
// both.
std::int64_t RoleTrainPanel::trainTimes(bool ten, std::int64_t held) {
    if (held <= 0) return 0;
    return ten ? std::min<std::int64_t>(10, held) : 1;
}

}  // namespace vestrano
