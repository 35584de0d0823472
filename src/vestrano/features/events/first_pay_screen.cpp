/*
 * Opens the gift screen on the player's state and carries out the claim. A tap on the entry button
 * reaches show, which asks the server for the state, and only a state below 2 goes on to open. The
 * screen keeps that number to choose what it shows at start, and after a claim it switches its own
 * widgets instead of asking again. The in-flight mark and the module's load reference guard the
 * time between request and answer.
 */
#include "vestrano/features/events/first_pay_screen.h"

#include <array>
#include <string>
#include <vector>

#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/city/city.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/claim_prompts.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using first_pay::Gift;

// What the three cells show; the claim gives what the server returns.
constexpr std::array<const char*, 3> kGift{"equip.4030201:1", "material.6:200", "user.soul:200"};
constexpr int kFlareTag = 2015;

class FirstPayScreen : public Screen<FirstPayScreen, FirstPayPanel> {
public:
    static constexpr ScreenDecl kScreen{FirstPayPanel::kScreenName, "panel/first_pay_panel.json", "backround_bg",
                                      "backround_bg_img"};

    explicit FirstPayScreen(std::int64_t firstPay) : firstPay_(firstPay) {}

private:
    void onInit() override {
        const std::string box = "backround_bg_img/";
        closeButton(bind<host::ui::Button>(box + "close_btn"));
        auto recharge = bind<host::ui::Button>(box + "recharge_btn");
        get_ = bind<host::ui::Button>(box + "get_btn");
        notice_ = bind<host::ui::ImageView>(box + "get_notice_img");
        onTap(recharge, [this] {
            // Nothing after close() uses a member of this screen; the recharge panel is reached
            // through static calls alone.
            close();
            requireModule(RechargePanel::kModulePath);
            RechargePanel::show();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(get_, [this] { claim(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The widgets count from 1 and the array from 0: index 0 fills item_1_img with
        // "equip.4030201:1", index 2 fills item_3_img with "user.soul:200".
        for (std::size_t i = 0; i < kGift.size(); ++i) {
            auto cell = bind<host::ui::ImageView>(box + "item_" + std::to_string(i + 1) + "_img");
            cell.setTouchEnabled(true);
            onTap(cell, awardTipAction(kGift[i]));
        }
        addFlare(bind<host::ui::ImageView>(box + "item_1_img/photo_img"));
        // The three tests split the whole numbers without gap or overlap, so one of the three
        // widgets shows: 0 gives the recharge button, 1 the claim, 2 or more the notice. Keep them
        // in step if a state is added.
        recharge.setVisible(firstPay_ <= 0);
        get_.setVisible(firstPay_ == 1);
        notice_.setVisible(firstPay_ >= 2);
    }

    static void addFlare(const host::ui::ImageView& icon) {
        host::Widget node = icon.widget();
        // The tag marks an icon that already has its flare, so a second call adds no other on top.
        if (node.getChildByTag(kFlareTag)) return;
        host::WidgetPtr made = host::effects().createParticle("particles/icon_flare/icon_flare.plist");
        host::EffectNode flare{host::Widget(made)};
        flare.setAutoRemoveOnFinish(false);
        host::Widget w = flare.widget();
        // Half the icon's width and height puts the flare at its centre, in the icon's own
        // coordinates.
        const host::Size size = icon.getSize();
        w.setPosition(size.width / 2, size.height / 2);
        node.addChild(w, 0, kFlareTag);
    }

    void claim() {
        request(first_pay::GetFirstPayReward(),
                {.redraw = [this](const Gift& gift) {
                     // A gift without awards still goes through the prompts, with an empty list
                     // beside the equipment ids.
                     showClaimPrompts(claimPromptLines(gift.awards.value_or(AwardList{}), gift.equip.ids));
                     get_.setVisible(false);
                     notice_.setVisible(true);
                 },
                 .failed = [](const Reply&) { cclog("FirstPayPanel: the claim was refused; nothing changed"); },
                 .applied = [](const Gift&) { updateAllFuncBtnPos_CurrencyFrame(); }});
    }

    std::int64_t firstPay_;
    host::ui::Button get_;
    host::ui::ImageView notice_;
};

}  // namespace

void FirstPayPanel::load() { ModuleState<FirstPayPanel>::create(); }
FirstPayPanel& FirstPayPanel::instance() { return ModuleState<FirstPayPanel>::instance(); }

void FirstPayPanel::show() {
    instance();  // raises when the module is not loaded, before anything is sent
    const char* key = first_pay::GetFirstPay::kInfo.inFlightKey;
    // A second tap while the first request is unanswered ends here. The callback clears the mark
    // before any of its early returns; otherwise one failed answer would leave the button without
    // effect.
    if (!UiMan::markInFlight(kModulePath, key)) return;
    const LifeRef load = ModuleState<FirstPayPanel>::loadRef();
    sendCommand(first_pay::GetFirstPay(), UiMan::systemRef(), [key, load](const SettledOf<first_pay::GetFirstPay>& settled) {
        UiMan::clearInFlight(kModulePath, key);
        if (!settled.applied()) {
            cclog("FirstPayPanel: get_first_pay was not answered with a state; nothing opens");
            return;
        }
        // The request is tied to systemRef and not to this load, so the callback has to check for
        // itself that the module it was sent from is still loaded.
        if (!load.alive()) return;
        if (*settled.result >= 2) {
            GameController::showPrompts(getLocalString("E_STR_ARENA_GOT_REWARD"), COLOR_TYPE::RED);
            return;
        }
        open(*settled.result);
    });
}

void FirstPayPanel::open(std::int64_t firstPay) { FirstPayScreen::open(firstPay); }

}  // namespace vestrano
