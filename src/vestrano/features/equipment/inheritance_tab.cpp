/*
 * Shows a god piece beside a chosen target, with the stats and the price, and sends the
 * inheritance request. Everything visible is drawn by update() from two ids, the source held by
 * the base tab and the target in selectEquipID_; pieces are looked up afresh each time and never
 * stored. The picker changes the target, the inherit button checks gold and sends, and a
 * successful reply clears the target before the follow-up messages go out. Those messages may
 * release the tab, so they work on a copy of its ids.
 */
#include "vestrano/features/equipment/inheritance_tab.h"

#include <optional>
#include <string>

#include "host/city.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/god_equip_commands.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/ui/god_stat_text.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

constexpr const char* kNoTargetFrame = "uires/ui_3rd/common/bg/gird_3.png";
constexpr const char* kClickSelect = "uires/ui_3rd/common/image/click_select.png";

// What the success steps act on, kept before the send: the tab may be released while they run.
struct Kept {
    std::int64_t source = 0, target = 0, hero = 0;
    std::string from;
};

class InheritTab final : public HubTab {
public:
    // Binds every widget before the closing update(), which writes to nearly all of them. The
    // target frame is an image, not a button, so touch is switched on for it before its tap opens
    // the picker.
    InheritTab(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId, std::string from)
        : HubTab(owner, EquipGodInheritPanel::kLayout, "failed to create EquipGodInheritPanel", roleId, equipId),
          fromType_(std::move(from)) {
        defaultOne_ = bind<host::ui::Label>("equip_god_inherit_img/default_one_ta");
        defaultTwo_ = bind<host::ui::Label>("equip_god_inherit_img/default_two_ta");
        info_ = bind<host::ui::Node>("equip_god_inherit_img/info_bg_img");
        origin_ = bindFrame("info_bg_img/origin_equip_frame");
        target_ = bindFrame("info_bg_img/target_equip_frame");
        attr_ = bind<host::ui::RichText>("info_bg_img/inherit_attr_tx");
        gold_ = bind<host::ui::Label>("info_bg_img/gold_tx");
        inherit_ = bind<host::ui::Button>("info_bg_img/inherit_btn");
        target_.frame.setTouchEnabled(true);
        onTap(target_.frame, [this] { doSelect(); });
        onTap(bind<host::ui::Button>("equip_god_inherit_img/return_btn"),
              [] { UiMan::sendMessage(M::ROLEBUILDING_GOBACK); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(inherit_, [this] { onInheritTapped(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        update();
    }

    // The target was chosen for the former source, so it must not carry over to a new one. Nothing
    // is drawn here; the change shows at the next update().
    void retarget() override {
        selectEquipID_ = 0;
    }
    void redraw() override { update(); }

private:
    struct Frame {
        host::ui::ImageView frame, photo;
        host::ui::Label level, strengthen;
    };

    // The children are found by extending the frame's own path: "info_bg_img/origin_equip_frame"
    // leads to "info_bg_img/origin_equip_frame/photo_ico". Both frames therefore need the same
    // four parts in the layout.
    Frame bindFrame(const std::string& path) {
        return {bind<host::ui::ImageView>(path), bind<host::ui::ImageView>(path + "/photo_ico"),
                bind<host::ui::Label>(path + "/level_tx"), bind<host::ui::Label>(path + "/strengthen_tx")};
    }

    // With the ids at 0, an update() after this point finds no source and no target and stops at
    // the first default label.
    void onRelease() override {
        equipID_ = 0;
        roleID_ = 0;
        selectEquipID_ = 0;
        fromType_.clear();
        cclog("[EquipGodInheritPanel release]");
    }

    static void drawFrame(Frame& f, const Equip& piece) {
        f.frame.loadTexture(piece.getFrameUrl());
        f.photo.loadTexture(piece.getResource());
        showGodFlare(f.photo.widget(), piece.getGodID() > 0);
        f.level.setText("Lv" + std::to_string(piece.getLevel()));
        f.strengthen.setText("");
    }

    // Exactly one of three views is visible: the first default label without a source, the second
    // for a source whose god id is 0 or less, and the info block for a god piece. Only the last
    // goes on to draw frames, stats and price.
    void update() {
        const std::optional<Equip> source = equipID_ > 0 ? Equip::findById(equipID_) : std::nullopt;
        const bool god = source && source->getGodID() > 0;
        defaultOne_.setVisible(!source);
        defaultTwo_.setVisible(source && !god);
        info_.setVisible(god);
        if (!god) return;
        drawFrame(origin_, *source);
        const std::optional<Equip> target = selectEquipID_ > 0 ? Equip::findById(selectEquipID_) : std::nullopt;
        if (target) {
            drawFrame(target_, *target);
        } else {
            // Undoes everything drawFrame() writes. The widgets are reused between choices, so a
            // part left out here would keep the former target's picture, level or sparkle.
            target_.frame.loadTexture(kNoTargetFrame);
            target_.photo.loadTexture(kClickSelect);
            showGodFlare(target_.photo.widget(), false);
            target_.level.setText("");
            target_.strengthen.setText("");
        }
        // The stats depend on the source and its hero, not on the target, so they are shown before
        // any target is chosen.
        attr_.setText(inRed(godStatText(source->getGodID(), godHeroMultiplier(*source, roleID_))));
        if (target) {
            const std::int64_t price = inheritPrice(*source, *target);
            const std::int64_t have = PlayerCoreData::getGoldValue();
            gold_.setText(formatText(getLocalString("E_STR_EQUIP_NEED_GOLD_DESC"),
                                     {toWordsNumber(double(price)), toWordsNumber(double(have))}));
            // Equal amounts count as enough, in step with onInheritTapped(): a price of 300 with
            // 300 gold is white and goes through, with 299 it is red and leads to the purchase
            // prompt.
            gold_.setColor(have >= price ? COLOR_TYPE::WHITE : COLOR_TYPE::RED);
        } else {
            gold_.setText("");
        }
        // Only a missing target disables the button. A shortage of gold leaves it enabled, since
        // the tap is what offers the purchase.
        inherit_.setEnabled(target.has_value());
    }

    void doSelect() {
        const std::optional<Equip> source = Equip::findById(equipID_);
        if (!source) return;
        // The guarded callback takes no arguments, so the picker's answer travels through this
        // shared value. The picker's lambda must fill it before calling take(), and both lambdas
        // keep it alive after doSelect() has returned.
        auto picked = std::make_shared<Json>();
        auto take = guard([this, picked] {
            const bool cancel = field(*picked, "isCancel") == Json(true);
            // Cancelling drops an earlier choice instead of keeping it. An answer whose eid is
            // absent or not a whole number also ends as 0, which means no target.
            selectEquipID_ = cancel ? 0 : wholeNumber(field(*picked, "eid")).value_or(0);
            cclog("selectEquipID = " + std::to_string(selectEquipID_));
            update();
        });
        // Holds the present target, so the picker receives a list of one id, or an empty one when
        // nothing is chosen yet.
        std::vector<std::int64_t> current;
        if (selectEquipID_ > 0) current.push_back(selectEquipID_);
        requireModule(EquipSelectPanel::kModulePath);
        EquipSelectPanel::show(roleID_, source->getType(), equipID_, current, EquipSelectPanel::INHERIT,
                               [picked, take](const Json& result) {
                                   *picked = result;
                                   take();
                               });
    }

    void onInheritTapped() {
        // Both pieces are looked up again because either may have gone since the last draw; the
        // tap then does nothing. The price is worked out from these fresh pieces too.
        const std::optional<Equip> source = Equip::findById(equipID_);
        const std::optional<Equip> target = selectEquipID_ > 0 ? Equip::findById(selectEquipID_) : std::nullopt;
        if (!source || !target) return;
        if (inheritPrice(*source, *target) > PlayerCoreData::getGoldValue()) {
            auto redraw = guard([this] { update(); });
            GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, [redraw] { genBuyGoldPanel(redraw); });
            return;
        }
        doInherit();
    }

    void doInherit() {
        // Copied before the request, as the ids in the tab may be cleared by the time the success
        // steps run.
        const Kept kept{equipID_, selectEquipID_, roleID_, fromType_};
        // The selection is cleared first, while the tab is still there to be written to. From
        // inherited() on, the steps use only the copy.
        request(GodInherit(kept.source, kept.target, kept.hero), {.redraw = [this, kept](const Inherited&) {
                    // The tab is alive here; after the first message it may not be.
                    selectEquipID_ = 0;
                    inherited(kept);
                },
                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    // The success steps, on what was kept: nothing of the tab is touched.
    static void inherited(const Kept& kept) {
        GameController::showPrompts(getLocalString("E_STR_EQUIP_INHERIT_SUCC"), COLOR_TYPE::GREEN);
        UiMan::sendMessage(M::UPDATE_EQUIP_BAG);
        UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}, {"forceUpdate", true}});
        host::city().UpdateMainCity();
        UiMan::sendMessage(M::ROLEBUILDING_GOBACK);
        if (kept.from == EquipGodInheritPanel::kFromHub) {
            // Looked up after the inheritance, because the picker needs the source's slot. If the
            // piece is gone no picker opens, but the messages above have already been sent.
            const std::optional<Equip> source = Equip::findById(kept.source);
            if (!source) return;
            requireModule(EquipSelectPanel::kModulePath);
            EquipSelectPanel::show(kept.hero, source->getType(), kept.source);
        } else if (kept.from == EquipGodInheritPanel::kFromBag) {
            requireModule(EquipmentInfoScreen::kModulePath);
            EquipmentInfoScreen::close();
        }
    }

    std::string fromType_;
    // 0 stands for no target chosen; the lookups of the target skip any id that is not above 0.
    std::int64_t selectEquipID_ = 0;
    host::ui::Label defaultOne_, defaultTwo_, gold_;
    host::ui::Node info_;
    Frame origin_, target_;
    host::ui::RichText attr_;
    host::ui::Button inherit_;
};

}  // namespace

void EquipGodInheritPanel::load() { ModuleState<EquipGodInheritPanel>::create(); }

std::unique_ptr<HubTab> EquipGodInheritPanel::create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId,
                                                     const std::string& from) {
    return std::make_unique<InheritTab>(owner, equipId, roleId, from);
}

std::unique_ptr<HubTab> EquipGodInheritPanel::createInHub(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId) {
    return create(owner, equipId, roleId, kFromHub);
}

}  // namespace vestrano
