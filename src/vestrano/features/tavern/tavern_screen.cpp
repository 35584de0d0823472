/*
 * Runs the tavern window: three draw cards (token, cash, ten by cash) with their free times,
 * countdowns and prices, plus the player's amounts. A tap on a draw button requests a
 * TavernRecruit, whose redraw callback repaints the cards and opens the reveal. The cards keep no
 * counters of their own and read the player object at each redraw, so new counters must be stored
 * before a redraw. openTavern loads the module, then show checks the level and opens the window;
 * the static update functions act on the open window alone.
 */
#include "vestrano/features/tavern/tavern_screen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/audio.h"
#include "host/host.h"
#include "host/player.h"
#include "host/ui_services.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/tavern/ten_recruit_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kTenTitle = "uires/ui_3rd/common/function/tavern/shi_tx.png";

// Seconds until the next free draw; 0 or less means free now. With freeAt 1000 and server time 940
// the answer is 60, at 1000 it is 0. recruitIsFree subtracts the same way, so card and command
// agree.
std::int64_t secondsLeft(std::int64_t freeAt) { return subSaturated(freeAt, UserData::getServerTime()); }

double cashDrawLevel() { return getGlobalIntegerValue("CashDrawHero"); }
// Gates both cash cards, single and ten. The level itself passes: with CashDrawHero at 20, level
// 20 is open and 19 is not.
bool cashDrawOpen() { return static_cast<double>(PlayerCoreData::getPlayerLevel()) >= cashDrawLevel(); }

std::string openLevelText() { return formatText(getLocalString("E_STR_SKILL_OPEN_LV"), {cashDrawLevel()}); }

// A countdown label laid over its text label, made the first time a card needs it.
host::UICDLabel makeCountdown(host::ui::Label& holder) {
    const host::WidgetPtr node = host::UICDLabel::create();
    host::Widget parent = holder.widget();
    // As a child of the text label the countdown appears in that label's place, and hiding the
    // holder hides it too.
    parent.addChild(node, 1);
    host::UICDLabel countdown(node);
    countdown.setFontSize(holder.getFontSize());
    countdown.setFontColor(COLOR_TYPE::WHITE);
    host::Widget label = countdown.widget();
    // The holder's text area gives the countdown a box to centre its digits in; anchor and
    // position at 0 lay that box on the holder's own origin.
    const host::Size box = holder.getTextAreaSize();
    label.setSize(box);
    label.setTextHorizontalAlignment(host::HAlign::Center);
    label.setTextVerticalAlignment(host::VAlign::Center);
    label.setAnchorPoint({0, 0});
    label.setPosition(0, 0);
    return countdown;
}

// The update methods write straight to the bound widgets, so onInit has to bind them all before
// its updateAll.
class TavernScreen : public Screen<TavernScreen, TavernMainPanel> {
public:
    static constexpr ScreenDecl kScreen{TavernMainPanel::kScreenName, "panel/tavern_bg_panel.json", "tavern_bg_img",
                                      "bg_img"};

    // Draws one of three states: free times used up, free now, or waiting. With 1 of 3 used and 90
    // seconds left, the times label says 2 left, the countdown runs from 90 and the price shows;
    // when the time is up the card turns to the free text with (2/3).
    void updateLeftItem() {
        host::SelfObject* self = host::player().getSelfObject();
        if (self == nullptr) return void(cclog("selfObj must be here "));
        const std::int64_t used = self->GetTavernCommonCount();
        // No countdown starts here: with the free times used up, waiting brings no free draw while
        // the stored count stands.
        if (used >= TavernRecruit::kFreeGoldRecruits) {
            gold_.freeTips.setVisible(false);
            gold_.cd.setVisible(false);
            gold_.mark.setVisible(false);
            gold_.ico.setVisible(true);
            gold_.price.setVisible(true);
            gold_.times.setText(getLocalString("E_STR_TAVERN_NO_FREE_TIMES"));
        } else {
            const std::int64_t leftTimes = subSaturated(TavernRecruit::kFreeGoldRecruits, used);
            gold_.times.setText(formatText(getLocalString("E_STR_TAVERN_LEFT_FREE_TIMES"), {leftTimes}));
            const std::int64_t left = secondsLeft(self->GetTavernCommonFree());
            const bool free = left <= 0;
            gold_.freeTips.setVisible(free);
            gold_.cd.setVisible(!free);
            gold_.mark.setVisible(free);
            gold_.ico.setVisible(!free);
            gold_.price.setVisible(!free);
            if (free) {
                // The total in this text is a written 3, so it has to follow kFreeGoldRecruits if
                // that changes.
                gold_.freeTips.setText(getLocalString("E_STR_CUR_ROUND_FREE") + "(" + std::to_string(leftTimes) + "/3)");
            } else {
                countDown(leftCountdown_, gold_.cd, left, [this] { updateLeftItem(); });
            }
        }
    }

    void updateCenterItem() {
        if (!cashDrawOpen()) {
            cash_.openDesc.setText(openLevelText());
            cash_.openDesc.setVisible(true);
            cash_.global.setVisible(false);
            // The mark is bound under the button, not under the global image, so hiding that image
            // does not cover it.
            cash_.mark.setVisible(false);
            closeCard(cash_.card, cash_.title, cash_.button);
            return;
        }
        host::SelfObject* self = host::player().getSelfObject();
        if (self == nullptr) return void(cclog("selfObj must be here "));
        cash_.openDesc.setVisible(false);
        cash_.global.setVisible(true);
        openCard(cash_.card, cash_.title, cash_.button);
        const std::int64_t left = secondsLeft(self->GetTavernCashFree());
        const bool free = left <= 0;
        cash_.freeTips.setVisible(free);
        cash_.mark.setVisible(free);
        cash_.ico.setVisible(!free);
        cash_.cd.setVisible(!free);
        cash_.price.setVisible(!free);
        // While the draw is free these labels are hidden and keep old values; the redraw that
        // shows them also sets them.
        if (!free) {
            countDown(centerCountdown_, cash_.cd, left, [this] { updateCenterItem(); });
            cash_.price.setText(numberText(getGlobalIntegerValue("TempleCashBuyRoleOnce")));
        }
        cash_.remain.setText(guaranteeText(self->GetTavernCashRound(), self->GetTavernCashCount()));
    }

    // A ten-draw is never free, so this card has no countdown and no mark, and needs only the
    // level and the price.
    void updateRightItem() {
        if (!cashDrawOpen()) {
            ten_.openDesc.setText(openLevelText());
            ten_.openDesc.setVisible(true);
            ten_.global.setVisible(false);
            closeCard(ten_.card, ten_.title, ten_.button);
            return;
        }
        ten_.openDesc.setVisible(false);
        ten_.title.loadTexture(kTenTitle);
        ten_.price.setText(numberText(getGlobalIntegerValue("TempleCashBuyRoleTenTimes")));
        ten_.global.setVisible(true);
        openCard(ten_.card, ten_.title, ten_.button);
    }

    // Runs on show and after a draw, but not from updateAll, which repaints the three cards only.
    // A negative token count is shown as 0.
    void updateResPanel() {
        soul_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getSoulValue())));
        tokens_.setText(toWordsNumber(static_cast<double>(std::max<std::int64_t>(PlayerCoreData::getMaterialCount(TavernRecruit::kTavernToken), 0))));
        cash_tx_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getCashValue())));
    }

    void updateAll() {
        updateLeftItem();
        updateCenterItem();
        updateRightItem();
    }

private:
    // Filled by position in onInit, so the fields must stay in the order of the binds there; two
    // labels swapped would still compile and show each other's text.
    struct GoldCard {
        host::ui::Label freeTips, cd, times, price;
        host::ui::ImageView ico, mark;
    };
    // ico, remain, freeTips, cd and price are bound under the global image, so showing or hiding
    // that one image covers them; openDesc, title and button are outside it.
    struct CashCard {
        host::ui::ImageView card, title, global, ico, mark;
        host::ui::Label openDesc, remain, freeTips, cd, price;
        host::ui::Button button;
    };
    struct TenCard {
        host::ui::ImageView card, title, global;
        host::ui::Label openDesc, price;
        host::ui::Button button;
    };

    void onInit() override {
        const std::string g = "tavern_solicit_gold_img/";
        gold_ = {bind<host::ui::Label>(g + "free_tips"), bind<host::ui::Label>(g + "cd_label"),
                 bind<host::ui::Label>(g + "free_times_tips"), bind<host::ui::Label>(g + "gold_num_tx"),
                 bind<host::ui::ImageView>(g + "gold_ico"), bind<host::ui::ImageView>(g + "new_point_ico")};
        const std::string c = "tavern_solicit_cash_img/";
        const std::string cg = c + "global_bg_img/";
        cash_ = {bind<host::ui::ImageView>("tavern_solicit_cash_img"), bind<host::ui::ImageView>(c + "cash_txt_ico"),
                 bind<host::ui::ImageView>(c + "global_bg_img"), bind<host::ui::ImageView>(cg + "cash_ico"),
                 bind<host::ui::ImageView>(c + "solicit_cash_btn/new_point_ico"),
                 bind<host::ui::Label>(c + "open_desc_tx"), bind<host::ui::Label>(cg + "remain_tx"),
                 bind<host::ui::Label>(cg + "free_tips"), bind<host::ui::Label>(cg + "free_num_tx"),
                 bind<host::ui::Label>(cg + "cash_num_tx"), bind<host::ui::Button>(c + "solicit_cash_btn")};
        const std::string t = "ten_tavern_card_bg_img/";
        ten_ = {bind<host::ui::ImageView>("ten_tavern_card_bg_img"), bind<host::ui::ImageView>(t + "cash_10_txt_ico"),
                bind<host::ui::ImageView>(t + "open_global_img"), bind<host::ui::Label>(t + "open_desc_tx"),
                bind<host::ui::Label>(t + "gold_num_tx"), bind<host::ui::Button>(t + "solicit_ten_btn")};
        soul_ = bind<host::ui::Label>("res_pl/soul_tx");
        // This label takes the tavern token count (kTavernToken), not a gold amount.
        tokens_ = bind<host::ui::Label>("res_pl/gold_tx");
        cash_tx_ = bind<host::ui::Label>("res_pl/cash_tx");
        auto close = bind<host::ui::Button>("close_btn");
        auto exchange = bind<host::ui::Button>("exchange_btn");
        auto goldBtn = bind<host::ui::Button>(g + "solicit_gold_btn");
        closeButton(close);
        onTap(exchange, [] { openPieceShop(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("res_pl/buy_cash_btn"), [] { RechargePanel::show(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(goldBtn, [this] { doGoldSolicit(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(cash_.button, [this] { doCashSolicit(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(ten_.button, [this] { doTenSolicit(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        pointer(UiMan::MSG::PLAYERGUIDE_TAVERN_GOLDBTN, goldBtn);
        pointer(UiMan::MSG::PLAYERGUIDE_TAVERN_CASHBTN, cash_.button);
        pointer(UiMan::MSG::PLAYERGUIDE_TAVERN_CLOSEBTN, close);
        for (const UiMan::Msg quiet : {UiMan::MSG::PLAYERGUIDE_TAVERN_GOLD, UiMan::MSG::PLAYERGUIDE_TAVERN_CASH,
                                       UiMan::MSG::PLAYERGUIDE_TAVERN_CLOSE})
            subscribe(quiet, [](const Json&) {});
        subscribe(UiMan::MSG::TAVERN_HIDE_BTN, [exchange](const Json&) mutable { exchange.setVisible(false); });
        subscribe(UiMan::MSG::TAVERN_SHOW_BTN, [exchange](const Json&) mutable { exchange.setVisible(true); });
        guided(GuideUI::TAVERN, {GuideWidget::TAVERN_GOLD, GuideWidget::TAVERN_CASH, GuideWidget::TAVERN_CLOSE});
        updateAll();
    }

    void onShow() override { updateResPanel(); }

    void onDestroy() override {
        // Either countdown may be empty, as it is made only when its card first has to wait; an
        // empty one is skipped.
        for (host::UICDLabel* countdown : {&leftCountdown_, &centerCountdown_})
            if (*countdown) countdown->removeFromParent();
    }

    // A card's countdown, made the first time the card needs one; its end redraws the card.
    void countDown(host::UICDLabel& countdown, host::ui::Label& holder, std::int64_t seconds,
                   std::function<void()> redraw) {
        // The redraw of the first call is the one kept; later calls only set the time and drop
        // theirs. That works because each countdown belongs to one card, which passes the same
        // redraw each time.
        if (!countdown) {
            countdown = makeCountdown(holder);
            countdown.registerTimeoutHandler(guard(std::move(redraw)));
        }
        countdown.setTime(static_cast<double>(seconds));
    }

    // Switching touch off matters beyond the look: TavernRecruit::check tests the payment, not the
    // player level, so this is what keeps a tap from sending a cash draw below the level.
    static void closeCard(host::ui::ImageView& card, host::ui::ImageView& title, host::ui::Button& button) {
        card.setGrey(true);
        title.setGrey(true);
        button.setTouchEnabled(false);
        button.setBright(false);
    }
    static void openCard(host::ui::ImageView& card, host::ui::ImageView& title, host::ui::Button& button) {
        card.setGrey(false);
        title.setGrey(false);
        button.setTouchEnabled(true);
        button.setBright(true);
    }

    // The command checks the payment by the same free rules the cards are drawn by.
    void doGoldSolicit() { draw(RecruitKind::Common); }
    void doCashSolicit() { draw(RecruitKind::Cash); }
    void doTenSolicit() { draw(RecruitKind::CashTen); }

    // The command's apply stores the counters and grants the awards and the cards; the cards
    // redraw and the result screen opens only while the tavern is open (a tavern opened later
    // draws the stored counters afresh).
    void draw(RecruitKind kind) {
        // The callback captures the kind alone, not the screen, and reaches the open tavern
        // through the static redrawAfterDraw.
        request(TavernRecruit(kind), {.redraw = [kind](const Recruit& recruit) {
            TavernMainPanel::redrawAfterDraw(kind);
            host::sound().PlayGameSound(host::GameSound::E_TAKE_ONE_CARD_EFFECT);
            if (kind == RecruitKind::CashTen) {
                requireModule(TavernTenSolicitPanel::kModulePath);
                return TavernTenSolicitPanel::show(recruit.cashTen);
            }
            requireModule(PublicGainRolePanel::kModulePath);
            // The origin tells the gain panel which kind of draw to offer again. A rid of 0, the
            // default when the reply names no hero, opens nothing there.
            PublicGainRolePanel::show(recruit.rid, kind == RecruitKind::Common ? PublicGainRolePanel::FROM_TYPE::GOLD_SOLICIT
                                                                               : PublicGainRolePanel::FROM_TYPE::CASH_SOLICIT);
        }});
    }

    GoldCard gold_;
    CashCard cash_;
    TenCard ten_;
    host::ui::Label soul_, tokens_, cash_tx_;
    host::UICDLabel leftCountdown_, centerCountdown_;
};

template <class Fn>
void onOpenTavern(Fn fn) {
    // With no tavern open this does nothing, so the static update functions below may also be
    // called while it is closed.
    if (auto s = TavernScreen::current()) fn(*s);
}

}  // namespace

// Turns the stored round and count into the guarantee line. Round 2 counts up to 3, round 3 to 6,
// later rounds to 9: round 2 with count 1 gives 2 left, round 3 with count 4 gives 2, and round 5
// with count 9 gives 0, so the text for the current draw. Rounds up to 1 ignore the count.
std::string guaranteeText(std::int64_t round, std::int64_t count) {
    const auto some = [](const char* key, std::int64_t n) { return formatText(getLocalString(key), {n}); };
    if (round <= 0) return some("E_STR_SOME_TIMES_MUST_GIVE_PUPPLE_ROLE", 1);
    if (round == 1) return getLocalString("E_STR_CUR_TIMES_MUST_GIVE_PURPLE_ROLE");
    if (round == 2) {
        // A count past the limit is held at 0: 5 in round 2 reads as the current draw, not as
        // minus 2.
        const std::int64_t left = std::max<std::int64_t>(subSaturated(3, count), 0);
        return left == 0 ? getLocalString("E_STR_CUR_TIMES_MUST_GIVE_PURPLE_ROLE")
                         : some("E_STR_SOME_TIMES_MUST_GIVE_PUPPLE_ROLE", left);
    }
    const std::int64_t left = std::max<std::int64_t>(subSaturated(round == 3 ? 6 : 9, count), 0);
    return left == 0 ? getLocalString("E_STR_CUR_TIMES_MUST_GIVE_PURPLE_ROLE_ABOVE")
                     : some("E_STR_SOME_TIMES_MUST_GIVE_PUPPLE_ROLE_ABOVE", left);
}

void TavernMainPanel::load() { ModuleState<TavernMainPanel>::create(); }

void TavernMainPanel::show() {
    // A player exactly at the level gets in. Below it a red prompt names the level and the method
    // ends there: the guide is not told and no window opens.
    const double level = getGlobalIntegerValue("GetGodRoleOpenLevel");
    if (static_cast<double>(PlayerCoreData::getPlayerLevel()) < level) {
        GameController::showPrompts(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {level}), COLOR_TYPE::RED);
        return;
    }
    // The guide's module has to be loaded before the call into it, and the guide hears of the tap
    // before the window opens.
    requireModule(PlayerGuideData::kModulePath);
    PlayerGuideData::mainsceneOnClickAPI("tavern");
    open();
}

void TavernMainPanel::open() {
    ModuleState<TavernMainPanel>::instance();  // raises when the module is not loaded
    TavernScreen::open();
}

void openTavern() {
    requireModule(TavernMainPanel::kModulePath);
    TavernMainPanel::show();
}

void TavernMainPanel::updateAll() { onOpenTavern([](TavernScreen& s) { s.updateAll(); }); }
void TavernMainPanel::updateLeftItem() { onOpenTavern([](TavernScreen& s) { s.updateLeftItem(); }); }
void TavernMainPanel::updateCenterItem() { onOpenTavern([](TavernScreen& s) { s.updateCenterItem(); }); }
void TavernMainPanel::updateRightItem() { onOpenTavern([](TavernScreen& s) { s.updateRightItem(); }); }
void TavernMainPanel::updateResPanel() { onOpenTavern([](TavernScreen& s) { s.updateResPanel(); }); }

// The amounts are redrawn for every kind, since awards and costs can change them. A token draw
// then repaints its own card, a cash draw both cash cards, and a ten-draw the ten card alone:
// apply stores no counters for it, so the single cash card has nothing new to show.
void TavernMainPanel::redrawAfterDraw(RecruitKind kind) {
    updateResPanel();
    if (kind == RecruitKind::Common) return updateLeftItem();
    if (kind == RecruitKind::Cash) updateCenterItem();
    updateRightItem();
}

}  // namespace vestrano
