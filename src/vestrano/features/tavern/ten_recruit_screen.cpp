/*
 * Runs the ten-card reveal as a chain: startPlayAnimation locks the buttons, updateAllRoles fills
 * the cards from rolesData_, and playItemEffect lands them one by one until it unlocks the
 * buttons. A first reveal fills hidden cards at once, while a repeat draw replaces rolesData_ and
 * goes through a fade of the old cards first. The same rolesData_ decides what a dismissal sends
 * and whether it asks for confirmation, so it must hold the heroes on show.
 */
#include "vestrano/features/tavern/ten_recruit_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "host/actions.h"
#include "host/audio.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/tavern/tavern_commands.h"
#include "vestrano/features/tavern/tavern_screen.h"

namespace vestrano {

namespace {

constexpr int kGlowTag = 101;
constexpr double kFadeOut = 0.4;  // a repeat reveal's fade of the old cards
constexpr double kLand = 0.15;    // one card's landing

// A hero without a role row counts as not red.
bool isRed(std::int64_t rid) {
    const RowPtr row = Role::getDataById(static_cast<double>(rid));
    return row && row->get("Quantity") == "red";
}

class TenSolicitScreen : public Screen<TenSolicitScreen, TavernTenSolicitPanel> {
public:
    // Its draws are the tavern's: one `temple` at a time across the tavern and its result screens.
    static constexpr ScreenDecl kScreen{TavernTenSolicitPanel::kScreenName, "panel/tavern_solicit_cash_panel.json",
                                      "tavern_solicit_cash_bg_img", "tavern_solicit_cash_img", ZUQ_SHOW::SMART, 0,
                                      ZUQ_HIDE::SMART_HIDE, true, false, TavernMainPanel::kModulePath};

    explicit TenSolicitScreen(std::vector<std::int64_t> heroes) : rolesData_(std::move(heroes)) {}

private:
    // The widgets of one card slot. cards_[0] is bound to result_role_bg_1 and so on, while
    // updateCard and playItemEffect take card numbers from 1.
    struct Card {
        host::ui::ImageView bg, profession, picture;
        host::ui::Node panel;
        host::ui::Label name;
    };

    void onInit() override {
        const std::string at = "tavern_solicit_cash_img/";
        close_ = bind<host::ui::Button>(at + "close_btn");
        kill_ = bind<host::ui::Button>(at + "kill_btn");
        continue_ = bind<host::ui::Button>(at + "continue_btn");
        onTap(close_, [this] { close(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(kill_, [this] { doAllKill(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(continue_, [this] { doContinue(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (int i = 0; i < TavernTenSolicitPanel::kCards; ++i) {
            const std::string card = at + "result_pl/result_role_bg_" + std::to_string(i + 1);
            cards_[i] = {bind<host::ui::ImageView>(card), bind<host::ui::ImageView>(card + "/profession_image"),
                         bind<host::ui::ImageView>(card + "/role_img"), bind<host::ui::Node>(card + "/role_panel"),
                         bind<host::ui::Label>(card + "/name_label")};
        }
        // Comes after the binding loop because it touches all ten cards and the three buttons.
        startPlayAnimation();
    }

    void startPlayAnimation() {
        // The glow has to exist before updateCard runs, which looks it up by tag to show or hide
        // it.
        for (Card& card : cards_) addGlow(card);
        unLockPanel(false);
        if (!isContinue_) {
            // The cards start invisible so that a slot shows nothing until its landing fades it
            // in.
            for (Card& card : cards_) card.bg.setOpacity(0);
            updateAllRoles(TavernTenSolicitPanel::kCards);
        } else {
            for (int i = 0; i < TavernTenSolicitPanel::kCards; ++i) {
                using namespace host::actions;
                // The fades run side by side with the same length, and each reports its card
                // number at the end; updateAllRoles ignores 1 to 9. Filling waits until then so
                // that the old pictures don't change while they are still visible.
                cards_[i].bg.runAction(
                    Sequence({FadeOut(kFadeOut), CallFunc(guard([this, n = i + 1] { updateAllRoles(n); }))}));
            }
        }
        host::sound().PlayGameSound(host::GameSound::E_TAKE_ONE_CARD_EFFECT);
    }

    static void addGlow(Card& card) {
        host::Widget holder = card.panel.widget();
        // A repeat reveal comes through here again; the tag check keeps one effect per card
        // instead of stacking a new one each time.
        if (holder.getChildByTag(kGlowTag).alive()) return;
        const host::WidgetPtr node = host::effects().createUIEffect();
        holder.addChild(node, -1, kGlowTag);
        host::EffectNode glow(node);
        glow.Show("red_light", 0);
        host::Widget w = glow.widget();
        w.setAnchorPoint({0.5, 0.5});
        w.setPosition(80, 105);
        w.setScale(1.6, 2);
    }

    // Called as each card's fade ends; the tenth fills them all and starts the landing.
    void updateAllRoles(int idx) {
        if (idx < TavernTenSolicitPanel::kCards) return;
        for (int i = 1; i <= TavernTenSolicitPanel::kCards; ++i) updateCard(i);
        playItemEffect(1);
    }

    void updateCard(int idx) {
        // idx counts from 1, so with eight heroes cards 9 and 10 stop here and the read below
        // stays in bounds.
        if (static_cast<std::size_t>(idx) > rolesData_.size()) {
            cclog("condition no meet ... card " + std::to_string(idx) + " has no hero");
            return;
        }
        const std::int64_t rid = rolesData_[static_cast<std::size_t>(idx) - 1];
        const RowPtr row = Role::getDataById(static_cast<double>(rid));
        if (!row) {
            cclog("condition no meet ... hero " + std::to_string(rid) + " has no role.dat row; card " +
                  std::to_string(idx) + " is skipped");
            return;
        }
        Card& card = cards_[static_cast<std::size_t>(idx) - 1];
        const std::string quality = row->get("Quantity");
        card.bg.loadTexture("uires/ui_3rd/common/bg/tavern_solicit_" + quality + ".png");
        card.profession.loadTexture(Role::getSoldierTypeIcoUrl(row->whole("Soldier").value_or(0)));
        card.name.setText(row->get("Name"));
        card.name.setColor(GameController::getCCColor(quality));
        card.picture.loadTexture(Role::getResourceByIdAndResType(rid, RESOURCE_TYPE::BIG));
        host::Widget panel = card.panel.widget();
        panel.setClippingEnabled(true);
        // Red and other cards alike carry the glow, so a slot that held a red hero must have it
        // hidden again when the next draw puts another quality there.
        panel.getChildByTag(kGlowTag).setVisible(quality == "red");
        card.bg.setOpacity(0);
    }

    // Card n lands, then card n + 1; past the last the buttons take touches again.
    void playItemEffect(int n) {
        // The chain runs through all ten whatever updateCard did, so the buttons come back even
        // after a skipped card. Ten landings of 0.15 s make about 1.5 s, plus 0.4 s of fading on a
        // repeat.
        if (n > TavernTenSolicitPanel::kCards) return unLockPanel(true);
        using namespace host::actions;
        host::ui::ImageView& bg = cards_[static_cast<std::size_t>(n) - 1].bg;
        bg.stopAllActions();
        bg.setScale(2.5);
        bg.setOpacity(0);
        // Size and opacity run together: the card shrinks from 2.5 times to scale 1 while fading
        // in, and only the end of both starts the next card.
        bg.runAction(Sequence({Spawn({ScaleTo(kLand, 1), FadeIn(kLand)}), CallFunc(guard([this, n] { playItemEffect(n + 1); }))}));
    }

    void unLockPanel(bool enabled) {
        for (host::ui::Button* b : {&close_, &kill_, &continue_}) b->setTouchEnabled(enabled);
    }

    void doAllKill() {
        // Only a red hero whose card RoleCard still finds calls for the question; one already gone
        // does not.
        const bool red = std::any_of(rolesData_.begin(), rolesData_.end(),
                                     [](std::int64_t rid) { return RoleCard::findById(rid) && isRed(rid); });
        if (!red) return requestKillPost();
        GameController::showMessageBox(getLocalString("confirm_split"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this] { requestKillPost(); }));
    }

    void requestKillPost() {
        request(DismissTenCards(rolesData_), {.redraw = [this](const TenCardsDismissed& done) {
            // The soul prompt depends on the reply carrying an amount; the screen closes either
            // way.
            if (done.soul)
                GameController::showPrompts(formatText(getLocalString("E_STR_GAIN_SOUL_DESC"), {*done.soul}), COLOR_TYPE::GREEN);
            close();
        }});
    }

    // The previous ten stay with the player; the tavern redraws once the draw applied.
    void doContinue() {
        request(TavernRecruit(RecruitKind::CashTen), {.redraw = [this](const Recruit& recruit) {
            rolesData_ = recruit.cashTen;
            // Set before startPlayAnimation, which reads it to choose the fade; it is not reset,
            // so later repeats on this screen fade too.
            isContinue_ = true;
            startPlayAnimation();
        },
                                                     .applied = [](const Recruit&) { TavernMainPanel::redrawAfterDraw(RecruitKind::CashTen); }});
    }

    std::vector<std::int64_t> rolesData_;
    bool isContinue_ = false;
    std::array<Card, TavernTenSolicitPanel::kCards> cards_;
    host::ui::Button close_, kill_, continue_;
};

}  // namespace

void TavernTenSolicitPanel::load() { ModuleState<TavernTenSolicitPanel>::create(); }

void TavernTenSolicitPanel::show(std::vector<std::int64_t> heroes) {
    ModuleState<TavernTenSolicitPanel>::instance();  // raises when the module is not loaded
    TenSolicitScreen::open(std::move(heroes));
}

}  // namespace vestrano
