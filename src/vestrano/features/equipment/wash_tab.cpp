/*
 * Shows one item and sends the request that rerolls its extra stats. The item is held as an id and
 * looked up again on each redraw and each tap, so a piece that has left the store leads to the
 * empty view or to no action. A tap on the wash button passes a gold check before it reaches
 * doWash(). Once a wash succeeds, the tab tells the other screens over the UiMan bus and redraws
 * itself from the store. The return button only sends a bus message.
 */
#include "vestrano/features/equipment/wash_tab.h"

#include <optional>
#include <string>

#include "host/city.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/equipment/equip_item_view.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

class WashTab final : public HubTab {
public:
    WashTab(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId)
        : HubTab(owner, EquipWashPanel::kLayout, "failed to create EquipWashPanel", roleId, equipId) {
        cclog("create self.equipID = " + std::to_string(equipID_));
        returnBtn_ = bind<host::ui::Button>("equip_wash_img/return_btn");
        bottom_ = bind<host::ui::Node>("equip_wash_img/bottom_pl");
        wash_ = bind<host::ui::Button>("bottom_pl/wash_btn");
        default_ = bind<host::ui::Label>("equip_wash_img/default_ta");
        frame_ = bind<host::ui::ImageView>("cur_info_img/equip_frame_img");
        photo_ = bind<host::ui::ImageView>("cur_info_img/equip_frame_img/photo_ico");
        info_ = bind<host::ui::RichText>("cur_info_img/info_tx");
        force_ = bind<host::ui::Label>("cur_info_img/equip_fight_force_tx");
        base_ = bind<host::ui::Label>("cur_info_img/base_stat_tx");
        extra_ = bind<host::ui::RichText>("cur_info_img/extra_attr_tx");
        condition_ = bind<host::ui::Label>("bottom_pl/condition_tx");
        onTap(returnBtn_, [] { doReturnBack(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(wash_, [this] { onWashTapped(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // update() writes to the widgets bound above, so it has to come after the binds.
        update();
        pointer(M::PLAYERGUIDE_XILIAN_DOXILIANEBTN, wash_);
        pointer(M::PLAYERGUIDE_XILIAN_CLOSEBTN, returnBtn_);
        // The tutorial's own wash goes without the gold check: its step moves on only once the wash is sent.
        subscribe(M::PLAYERGUIDE_XILIAN_DOXILIANE, [this](const Json&) { doWash(); });
        subscribe(M::PLAYERGUIDE_XILIAN_CLOSE, [](const Json&) { doReturnBack(); });
    }

    void retarget() override {
        cclog("updateByRoleId self.equipID = " + std::to_string(equipID_));
    }
    void redraw() override { update(); }

private:
    void onRelease() override {
        // Copied before the reset so that the log still names the item. With equipID_ at 0, a
        // later update() shows the empty view and doWash() sends nothing.
        const std::int64_t cleared = equipID_;
        equipID_ = 0;
        roleID_ = 0;
        cclog("release self.equipID = " + std::to_string(cleared));
        cclog("[EquipWashPanel release]");
    }

    static void doReturnBack() { UiMan::sendMessage(M::ROLEBUILDING_GOBACK); }

    void showEmpty() {
        bottom_.setVisible(false);
        default_.setVisible(true);
    }

    // Picks the empty view or the item view. Both paths set bottom_ as well as default_, so a
    // redraw can switch the tab in either direction.
    void update() {
        if (equipID_ <= 0) return showEmpty();
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!piece) {
            // Sold, smelted or eaten since the tab was given it.
            cclog("EquipWashPanel: no find equipObj " + std::to_string(equipID_));
            return showEmpty();
        }
        bottom_.setVisible(true);
        default_.setVisible(false);
        drawItemFrame(frame_, photo_, *piece);
        info_.setText(itemTitle(*piece));
        force_.setText(itemFightForce(*piece));
        base_.setText(itemBaseStat(*piece));
        extra_.setText("<font color=" + GameController::getQualityColorCode(piece->getQuality()) + ">" + extraStatLines(*piece) +
                       "</font><br/>");
        drawCondition(*piece);
    }

    void drawCondition(const Equip& piece) {
        const std::int64_t price = washPrice(piece);
        const std::int64_t gold = PlayerCoreData::getGoldValue();
        condition_.setText(formatText(getLocalString("E_STR_EQUIP_NEED_GOLD_DESC"),
                                      {toWordsNumber(double(price)), toWordsNumber(double(gold))}));
        // Having exactly the price counts as enough: with a price of 500, 500 gold shows white and
        // 499 shows red. The test in onWashTapped() draws the same line.
        condition_.setColor(gold >= price ? COLOR_TYPE::WHITE : COLOR_TYPE::RED);
    }

    void onWashTapped() {
        // Looked up again because the piece may have gone since the last draw; the tap then does
        // nothing.
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!piece) return;
        if (washPrice(*piece) > PlayerCoreData::getGoldValue()) {
            // This callback captures `this` and is handed on to the gold-buying panel, so it can
            // run well after the tap. It redraws the tab, and with it the gold line, but does not
            // resume the wash: that takes another tap.
            auto redraw = guard([this] { update(); });
            GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, [redraw] { genBuyGoldPanel(redraw); });
            return;
        }
        doWash();
    }

    void doWash() {
        if (equipID_ <= 0) return;
        // The callback keeps its own copy of the id, so the update message names the piece that
        // was washed even if equipID_ has changed by the time the reply comes.
        const std::int64_t eid = equipID_;
        request(WashEquip(eid, roleID_), {.redraw = [this, eid](const Washed&) {
                    GameController::showPrompts(getLocalString("E_STR_EQUIP_WASH_SUCC"), COLOR_TYPE::GREEN);
                    UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", eid}});
                    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}, {"forceUpdate", true}});
                    update();
                    // Sent last, once the tab has been redrawn from the store.
                    UiMan::sendMessage(M::PLAYERGUIDE_GOAL_EQUIPWASH);
                },
                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    host::ui::Button returnBtn_, wash_;
    host::ui::Node bottom_;
    host::ui::Label default_, force_, base_, condition_;
    host::ui::ImageView frame_, photo_;
    host::ui::RichText info_, extra_;
};

}  // namespace

void EquipWashPanel::load() { ModuleState<EquipWashPanel>::create(); }

std::unique_ptr<HubTab> EquipWashPanel::create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId) {
    return std::make_unique<WashTab>(owner, equipId, roleId);
}

}  // namespace vestrano
