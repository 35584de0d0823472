/*
 * Runs the envelope draw from opening to pop-up. ShowRedBagPanel asks for the envelope state and
 * opens the screen only when that reply was applied. A tap then goes through draw, whose answer
 * reaches afterDraw; that picks the pop-up and either starts the timed chase or goes straight to
 * the end step. While a chase runs, chasing_ and the disabled open buttons keep a second draw from
 * starting, and both endStep and onHide must undo that lock. Prizes and prices live in the
 * module's state, so the screens of one load share them.
 */
#include "vestrano/features/guild/red_envelope_screen.h"

#include "vestrano/features/guild/red_envelope_store.h"

#include <string>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/guild/red_envelope_awards.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;

// Seconds: the tip bubble stands for 3, fades for 1 and is hidden after 4 in all.
constexpr double kTipStays = 3;
constexpr double kTipFades = 1;
constexpr double kLightScale = 0.9;
constexpr int kLightZ = 100;

// The two looks below fill this by position, and four of the five fields are plain strings, so a
// changed field order would still compile and swap pictures with texts.
struct ModeLook {
    const char* title;
    const char* currency;
    double currencyScale;
    const char* tip1;
    const char* tip2;
};
constexpr ModeLook kGuildLook{"uires/ui_3rd/common/font/juntuanhongbao.png", "uires/ui_3rd/icon/item/item27.png", 0.6,
                              "E_STR_RED_BAG_TIPS_INFO_1", "E_STR_RED_BAG_TIPS_INFO_2"};
constexpr ModeLook kCashLook{"uires/ui_3rd/common/font/yunbaohongbao.png", "uires/ui_3rd/icon/res/cash.png", 1,
                             "E_STR_RED_BAG_TIPS_INFO_3", "E_STR_RED_BAG_TIPS_INFO_4"};

struct PrizeCell {
    AwardCellWidgets award;
    host::EffectNode light;
};

class RedEnvelopeScreen : public Screen<RedEnvelopeScreen, RedBagPanel> {
public:
    static constexpr ScreenDecl kScreen{RedBagPanel::kScreenName, RedBagPanel::kLayout, "red_bag_bg_img", "red_bag_img"};
    explicit RedEnvelopeScreen(RED_BAG_ENTER_TYPE mode) : mode_(mode) {}

private:
    // Every mode other than CASH is drawn as the guild mode, the same split RedBagPanel::prizes
    // makes.
    [[nodiscard]] bool cashMode() const { return mode_ == RED_BAG_ENTER_TYPE::CASH; }

    void onInit() override {
        const ModeLook& look = cashMode() ? kCashLook : kGuildLook;
        const std::string top = "red_bag_img/";
        const std::string main = top + "main_bg_img/";
        bind<host::ui::ImageView>(top + "title_ico").loadTexture(look.title);
        auto currency = bind<host::ui::ImageView>(top + "red_bag_title_ico");
        currency.loadTexture(look.currency);
        currency.setScale(look.currencyScale);
        count_ = bind<host::ui::Label>(top + "red_bag_num_tx");
        closeButton(bind<host::ui::Button>(top + "close_btn"));

        const PrizeCells& prizes = RedBagPanel::prizes(mode_);
        for (int i = 1; i <= kEnvelopeCells; ++i) {
            auto frame = bind<host::ui::ImageView>(main + "award_bg_img/photo_" + std::to_string(i) + "_ico");
            PrizeCell& cell = cells_[static_cast<std::size_t>(i - 1)];
            cell.award = {frame, bind<host::ui::ImageView>(frame, "award_ico"), bind<host::ui::Label>(frame, "number_tx")};
            // A cell without a prize gets neither content nor a tap handler, but it still gets a
            // light, because the chase passes over all six cells.
            if (const std::optional<std::string>& prize = prizes[static_cast<std::size_t>(i - 1)]) {
                fillAwardCell(cell.award, UserData::getAward(*prize));
                onTap(frame, awardTipAction(*prize));
            }
            cell.light = makeLight(frame);
        }

        auto guildPanel = bind<host::ui::Node>(main + "free_pl");
        auto cashPanel = bind<host::ui::Node>(main + "cash_pl");
        guildPanel.setVisible(!cashMode());
        cashPanel.setVisible(cashMode());
        if (cashMode()) {
            // b is the shared index of a label, its button, kCashRounds and price(): b = 1 is
            // "cash_info_2_tx", ten envelopes and the second price key.
            for (std::size_t b = 0; b < RedBagPanel::kCashRounds.size(); ++b) {
                const std::string n = std::to_string(b + 1);
                prices_[b] = bind<host::ui::Label>(main + "cash_pl/cash_info_" + n + "_tx");
                auto button = bind<host::ui::Button>(main + "cash_pl/cash_open_" + n + "_btn");
                onTap(button, [this, b] { openWithCash(b); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
                openButtons_.push_back(button);
            }
        } else {
            const std::pair<const char*, std::int64_t> buttons[] = {{"open_btn", 1}, {"open_ten_btn", 10}};
            for (const auto& [name, round] : buttons) {
                auto button = bind<host::ui::Button>(main + "free_pl/" + name);
                // The init capture copies the number out of the structured binding, which refers
                // into the local buttons array; a tap comes after that array is gone.
                onTap(button, [this, round = round] { openWithItems(round); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
                openButtons_.push_back(button);
            }
        }

        const std::string tip = main + "red_bag_ico/tips_img/";
        bind<host::ui::Label>(tip + "info_1_tx").setText(getLocalString(look.tip1));
        bind<host::ui::Label>(tip + "info_2_tx").setText(getLocalString(look.tip2));
        auto bubble = bind<host::ui::ImageView>(main + "red_bag_ico/tips_img");
        bubble.runAction(act::Sequence({act::DelayTime(kTipStays), act::FadeOut(kTipFades), act::Hide()}));
        // Has to follow the binding above, since it writes to count_ and, in the cash mode, to
        // prices_.
        drawTitle();
    }

    // The cell's light: hidden, centred over the cell, above its content.
    static host::EffectNode makeLight(const host::ui::ImageView& frame) {
        const host::WidgetPtr node = host::effects().createUIEffect();
        host::Widget holder = frame.widget();
        holder.addChild(node, kLightZ);
        host::EffectNode light(node);
        light.Show("yellow_light", 0);
        host::Widget w = light.widget();
        w.setScale(kLightScale);
        w.setPosition(frame.getSize().width / 2, frame.getSize().height / 2);
        w.setVisible(false);
        return light;
    }

    // Called when the screen is set up and again in the end step, so during a chase the title
    // still shows the amount from before the draw.
    void drawTitle() {
        if (!cashMode()) {
            count_.setText(std::to_string(PlayerCoreData::getMaterialCount(kRedEnvelopeItem)));
            return;
        }
        count_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getCashValue())));
        for (std::size_t b = 0; b < prices_.size(); ++b) {
            // freeOpen at 0 means the free opening is still to be had. openWithCash makes the same
            // test, and the two must agree, or the label would promise another price than the tap
            // pays.
            if (b == 0 && RedBagPanel::envelopes().freeOpen == 0) prices_[b].setText(getLocalString("E_STR_CUR_ROUND_FREE"));
            else prices_[b].setText(formatText(getLocalString("E_STR_RED_BAG_INFO_2"), {FormatArg(RedBagPanel::price(b))}));
        }
    }

    void openWithItems(std::int64_t round) { draw(EnvelopeOpen(round, "free")); }

    void openWithCash(std::size_t button) {
        // The free opening is a command of its own and carries no price; the other taps send the
        // round count with the price of the same index.
        if (button == 0 && RedBagPanel::envelopes().freeOpen == 0) return draw(EnvelopeFreeOpen());
        draw(EnvelopeOpen(RedBagPanel::kCashRounds[button], "cash", RedBagPanel::price(button)));
    }

    // A template because the free and the paid opening are different command types that share one
    // answer, EnvelopeDraw.
    template <class Cmd>
    void draw(Cmd cmd) {
        if (chasing_) return;
        request(std::move(cmd), {.redraw = [this](const EnvelopeDraw& won) { afterDraw(won); },
                                 .refused = [](const Refusal& no) {
                                     // Being short of cash leads to the recharge offer instead of
                                     // a prompt; another refusal is shown in red, or passes
                                     // silently when it has no text.
                                     if (no.textKey == kShortOfCash)
                                         RechargePanel::offer();
                                     else if (!no.text.empty())
                                         GameController::showPrompts(no.text, COLOR_TYPE::RED);
                                 }});
    }

    void afterDraw(const EnvelopeDraw& won) {
        // price(0) is the price of a single envelope, as kCashRounds[0] is 1, whichever button was
        // tapped.
        const DrawPopup popup = popupOf(won, RedBagPanel::price(0));
        // The awards are copied into the closure because the end step can run seconds after the
        // reply `won` refers to was handled.
        auto end = [this, popup, awards = won.awards] { endStep(popup, awards); };
        // Without a usable stop cell the awards are still named: the end step runs at once, and
        // its unlocking changes nothing as no lock was taken.
        if (!isStopCell(won.pos)) {
            cclog("red envelopes: the draw names no cell from 1 to " + std::to_string(kEnvelopeCells) + "; no chase");
            return end();
        }
        chase(static_cast<int>(*won.pos), std::move(end));
    }

    // One timed sequence on the first cell's light: all lights off, two fast turns, the slow
    // third up to the stop cell, whose light stays on; 0.3 s later the end step. The open
    // buttons take no taps from its start to its end step.
    void chase(int pos, std::function<void()> end) {
        lock(true);
        // Clears the light an earlier chase left on, at its stop cell or wherever onHide broke it
        // off.
        for (PrizeCell& cell : cells_) host::Widget(cell.light.widget()).setVisible(false);
        std::vector<host::ActionPtr> steps;
        // Cells are counted from 1 here, as in the reply, and become array indexes only inside the
        // callback.
        auto light = [this](int cell, bool on) {
            return act::CallFunc(guard([this, cell, on] { host::Widget(cells_[static_cast<std::size_t>(cell - 1)].light.widget()).setVisible(on); }));
        };
        // Two turns of six cells at 0.2 s take 2.4 s. With pos = 3 the slow part adds 0.3 s for
        // each of cells 1, 2 and 3, so the end step comes at 3.3 s, which is what chaseSeconds(3)
        // gives.
        for (int turn = 0; turn < kFastTurns; ++turn)
            for (int c = 1; c <= kEnvelopeCells; ++c) {
                steps.push_back(light(c, true));
                steps.push_back(act::DelayTime(kFastStep));
                steps.push_back(light(c, false));
            }
        // Stops short of pos, because the stop cell is lit below without a step that turns it off;
        // for pos = 1 this loop adds nothing.
        for (int c = 1; c < pos; ++c) {
            steps.push_back(light(c, true));
            steps.push_back(act::DelayTime(kSlowStep));
            steps.push_back(light(c, false));
        }
        steps.push_back(light(pos, true));
        steps.push_back(act::DelayTime(kSlowStep));
        steps.push_back(act::CallFunc(guard(std::move(end))));
        // One node carries the sequence for all six lights, so stopping that node's actions stops
        // the whole chase. onHide relies on it being cells_[0].
        host::Widget(cells_[0].light.widget()).runAction(act::Sequence(std::move(steps)));
    }

    // Hidden mid-chase: the chase ends here, without its end step (the awards are the player's).
    void onHide() override {
        if (!chasing_) return;
        host::Widget(cells_[0].light.widget()).stopAllActions();
        // The end step that would have unlocked the buttons was just stopped with the sequence, so
        // it has to happen here, or they would stay dead.
        lock(false);
    }

    // The pop-up's module is required before the call into it. Unlocking comes last, so no new
    // draw can start until the pop-up is requested and the title redrawn.
    void endStep(DrawPopup popup, const AwardList& awards) {
        if (popup == DrawPopup::Several) {
            requireModule(RedBagMoreAwardPanel::kModulePath);
            redbagMoreAwardPanel(awards);
        } else {
            requireModule(RedBagAwardPanel::kModulePath);
            redbagAwardPanel(singleAwardOf(awards), RED_AWARD_OPEN_TYPE::REDBAG);
        }
        drawTitle();
        lock(false);
    }

    // The flag and the buttons change together: draw and onHide read the flag, while the buttons
    // refuse the touch itself.
    void lock(bool on) {
        chasing_ = on;
        for (host::ui::Button& button : openButtons_) button.setTouchEnabled(!on);
    }

    RED_BAG_ENTER_TYPE mode_;
    bool chasing_ = false;
    host::ui::Label count_;
    std::array<PrizeCell, kEnvelopeCells> cells_;
    // Bound in the cash mode only; the guild mode must not write to them, hence the early return
    // in drawTitle.
    std::array<host::ui::Label, 3> prices_;
    // Two buttons in the guild mode, three in the cash mode; filled once in onInit and used by
    // lock.
    std::vector<host::ui::Button> openButtons_;
};

}  // namespace

// Creates the module's state and the store together, and destroy drops both, so cached prizes and
// prices last for one load.
void RedBagPanel::load() {
    ModuleState<RedBagPanel>::create();
    RedEnvelopeStore::load();
}
void RedBagPanel::destroy() {
    ModuleState<RedBagPanel>::destroy();
    RedEnvelopeStore::destroy();
}
RedBagPanel& RedBagPanel::instance() { return ModuleState<RedBagPanel>::instance(); }
EnvelopeState& RedBagPanel::envelopes() { return RedEnvelopeStore::envelopes(); }

const PrizeCells& RedBagPanel::prizes(RED_BAG_ENTER_TYPE mode) {
    RedBagPanel& m = instance();
    // Both rows are read on the first call, whichever mode asks; the order here must match the
    // index below, guild 0 and cash 1.
    if (!m.prizeRows) m.prizeRows = std::array<PrizeCells, 2>{prizeCells(kGuildPrizes), prizeCells(kCashPrizes)};
    return (*m.prizeRows)[mode == RED_BAG_ENTER_TYPE::CASH ? 1 : 0];
}

std::int64_t RedBagPanel::price(std::size_t button) {
    RedBagPanel& m = instance();
    // All three prices are read together, so a later change of the table is not seen until the
    // next load.
    if (!m.prices) {
        std::array<std::int64_t, 3> read{};
        for (std::size_t b = 0; b < read.size(); ++b) read[b] = clampedAmount(getGlobalIntegerValue(kPriceKeys[b], 0));
        m.prices = read;
    }
    // A button past the last one costs 0 instead of reading outside the array: price(3) gives 0.
    return button < m.prices->size() ? (*m.prices)[button] : 0;
}

void RedBagPanel::show(RED_BAG_ENTER_TYPE mode) { RedEnvelopeScreen::open(mode); }
void RedBagPanel::close() { RedEnvelopeScreen::closeAll(); }

void ShowRedBagPanel(RED_BAG_ENTER_TYPE mode) {
    // Kept before the request goes out, so it names the mode last asked for even if no screen
    // opens. The callback holds its own copy, which a later call cannot change.
    RedBagPanel::instance().mode = mode;
    sendCommand(EnvelopeGet(), ModuleState<RedBagPanel>::loadRef(), [mode](const SettledOf<EnvelopeGet>& settled) {
        if (settled.applied()) RedBagPanel::show(mode);
    });
}

}  // namespace vestrano
