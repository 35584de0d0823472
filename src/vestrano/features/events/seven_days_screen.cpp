/*
 * Draws the seven-day event from one fetched EventState and sends its claims and purchases. show()
 * fetches the state and open() builds a screen holding its own copy; onInit() binds the widgets
 * once and then draws. After that a new day redraws everything, a new page just the right side,
 * and a reply patches state_ before the parts it touches are redrawn. A reply may come after the
 * player has moved on, so its handlers carry the day (and for a claim the page) it was sent for,
 * and redraw the row or the sale only if that is still selected.
 */
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/events/seven_days_screen.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vestrano/features/events/daily_task_goto.h"
#include "vestrano/features/events/growth_commands.h"
#include "vestrano/features/events/growth_frame.h"
#include "vestrano/features/events/growth_target_row.h"
#include "vestrano/features/events/seven_days_help_screen.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using growth::Target;
using seven_days::EventState;
using seven_days::kDays;
using seven_days::kSalePage;
using seven_days::kTargetPages;

// The frame takes this class as a template argument and brings day_, page_ and the shared handling
// of day buttons, tabs, dots and requests. What is added here is the target list, the sale and the
// event's own state.
class SevenDaysScreen : public growth::GrowthFrame<SevenDaysScreen, SevenDaysGrowPanel, kDays, kSalePage, kTargetPages> {
public:
    static constexpr ScreenDecl kScreen{SevenDaysGrowPanel::kScreenName, "panel/seven_days_grow_panel.json", "seven_bg_img",
                                      "seven_bg_img"};

    SevenDaysScreen(EventState state, int day, int page) : GrowthFrame(day, page), state_(std::move(state)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        bindFrame([this](int d) { chooseDay(d); }, [this](int p) { choosePage(p); });
        onTap(bind<host::ui::Button>("date_img/day_7_btn/help_btn"), [] {
            requireModule(SevenDaysHelpPanel::kModulePath);
            SevenDaysHelpPanel::show();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        endDate_ = bind<host::ui::Label>("date_img/date_label");
        targetsPanel_ = bind<host::ui::Node>("right_bg_img/pl_1");
        salePanel_ = bind<host::ui::Node>("right_bg_img/pl_2");
        auto list = bind<host::ui::ListView>("right_bg_img/pl_1/item_sv");
        list.setClippingEnabled(true);
        // The fill callback reads state_.over() when a cell is filled, not when the list is made,
        // and sends the row's button to goTo() or claim().
        rows_ = CellList<Target>(*this, list, {CellSource::clone(bind<host::ui::Node>("right_bg_img/clone_item_img"))},
                                 [this](Cell& cell, const Target& t, std::size_t) {
                                     growth::fillTargetRow(cell, t, seven_days::kStyle, state_.over(),
                                                           {[this](const Target& g) { goTo(g); },
                                                            [this](const Target& c) { claim(c); }});
                                 });
        const std::string sale = "right_bg_img/pl_2/";
        saleFrame_ = bind<host::ui::ImageView>(sale + "frame_img");
        salePhoto_ = bind<host::ui::ImageView>(sale + "frame_img/photo_img");
        saleName_ = bind<host::ui::Label>(sale + "frame_img/name_tx");
        saleNum_ = bind<host::ui::Label>(sale + "frame_img/num_tx");
        saleInfo_ = bind<host::ui::Node>(sale + "info_pl");
        saleBought_ = bind<host::ui::ImageView>(sale + "already_buy_img");
        oldPrice_ = bind<host::ui::Label>(sale + "origin_pirce_value_tx");
        newPrice_ = bind<host::ui::Label>(sale + "new_pirce_value_tx");
        limit_ = bind<host::ui::Label>(sale + "limit_buy_tx");
        buy_ = bind<host::ui::Button>(sale + "buy_btn");
        saleFrame_.setTouchEnabled(true);
        // The table row is looked up at the tap, so the tip belongs to the day selected then, not
        // to the day the screen opened on. A day without a row gives no tip.
        onTap(saleFrame_, [this] {
            const RowPtr row = dayRow();
            if (!row) return;
            requireModule(ItemTips::kModulePath);
            showTipsForAward(row->get("Award"));
        });
        onTap(buy_, [this] { buy(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The first draw comes last because the update methods write to the widgets and the list
        // bound above. page_ still holds the page given to the constructor.
        updateAll(page_);
    }

    [[nodiscard]] RowPtr dayRow() const {
        return GameData::instance().findRow(seven_days::kPageTable, std::to_string(day_));
    }
    // The selected day can be drawn: the event has begun and the server sent the day.
    [[nodiscard]] bool dayShown() const { return state_.openDay >= 1 && state_.day(day_) != nullptr; }

    void updateAll(int page) {
        updateLeftPanel();
        updateRightPanel(page);
        updateBtnRedPoint(std::nullopt);
    }

    void updateLeftPanel() {
        markDays();
        const auto duration = clampedAmount(getGlobalIntegerValue("SevenDayDuration", 0));
        // The end is worked out from the server's time, the event's length and its current day;
        // the device's clock is not an input.
        const std::int64_t end = seven_days::endTime(UserData::getServerTime(), duration, state_.openDay);
        endDate_.setText(formatText(getLocalString("E_STR_SEVEN_DAYS_END"), {FormatArg(growth::dateOf(end))}));
    }

    void updateRightPanel(int page) {
        // drawTargets() and the reply handlers read page_, so it is set before anything is drawn.
        page_ = page;
        const RowPtr row = dayRow();
        // The captions come from the columns PageName1, PageName2 and so on of the day's row;
        // without a row they are empty texts.
        markTabs([&row](int p) { return row ? row->get("PageName" + std::to_string(p)) : std::string(); }, false);
        const bool sale = page_ == kSalePage;
        targetsPanel_.setVisible(!sale);
        salePanel_.setVisible(sale);
        if (!dayShown()) {
            cclog("SevenDaysGrowPanel: day " + std::to_string(day_) + " has no state (event day " + std::to_string(state_.openDay) +
                  "): nothing shown");
            // The list is emptied so that the rows of the day shown before do not stay under the
            // newly chosen day. The sale panel is hidden as well, since it may have been made
            // visible just above.
            rows_.setRows(std::vector<Target>{});
            salePanel_.setVisible(false);
            return;
        }
        if (sale) return drawSale();
        drawTargets();
    }

    void drawTargets() {
        std::vector<Target> rows = seven_days::pageTargets(state_, day_, page_, dayRow(), GameData::instance().getMapData(seven_days::kTargetTable));
        // emplace() does not overwrite, so old entries must go first or a claim could change the
        // wrong row. The indexes are taken before the rows are moved into the list, and position i
        // in rowOf_ is position i in rows_. If an id came twice, the first row would keep it.
        rowOf_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) rowOf_.emplace(rows[i].idText, i);
        rows_.setRows(std::move(rows));
        rows_.jumpToStart();
    }

    void drawSale() {
        const RowPtr row = dayRow();
        const seven_days::DayState* d = state_.day(day_);
        // The sale needs the table row for its award and price, the day's state, and a sale in
        // that state. If one is absent, the panel that updateRightPanel() has just shown is hidden
        // again.
        if (!row || d == nullptr || !d->sale) {
            cclog("SevenDaysGrowPanel: day " + std::to_string(day_) + " has no sale");
            salePanel_.setVisible(false);
            return;
        }
        const seven_days::Sale& sale = *d->sale;
        const std::string award = row->get("Award");
        // An award text that does not parse hides just the award's frame; price, limit and buy
        // button are still drawn. setVisible(true) undoes the hiding left by another day.
        if (growth::awardParses(award)) {
            const Award shown = UserData::getAward(award);
            saleFrame_.setVisible(true);
            saleFrame_.loadTexture(shown.frameUrl);
            salePhoto_.loadTexture(shown.icon);
            saleNum_.setText("x" + std::to_string(shown.count.value_or(0)));
            saleName_.setText(shown.name);
            saleName_.setColor(shown.color);
        } else {
            cclog("SevenDaysGrowPanel: the sale's award '" + award + "' cannot be read; its cell is hidden");
            saleFrame_.setVisible(false);
        }
        // The table holds only the half price, and the old price is twice that: a CashHalfPrice of
        // 30 shows 60 and 30, a missing one shows 0 and 0. mulSaturated() keeps a huge value from
        // wrapping round when doubled.
        const std::int64_t half = row->whole("CashHalfPrice").value_or(0);
        oldPrice_.setText(std::to_string(mulSaturated(half, 2)));
        newPrice_.setText(std::to_string(half));
        limit_.setText(formatText(getLocalString("E_STR_SEVEN_DAYS_LIMIT_BUY_DESC"),
                                  {FormatArg(row->whole("BuyNumLimit").value_or(0)), FormatArg(sale.remain)}));
        // All three widgets are set for both cases because they are reused for every day: a bought
        // sale on one day must not leave the button hidden on the next.
        const bool bought = sale.buy > 0;
        saleInfo_.setVisible(!bought);
        buy_.setVisible(!bought);
        saleBought_.setVisible(bought);
    }

    // The dots are computed from state_, so a patch to the state has to come before this call.
    // updateAll() passes no day; claim() passes the one day it changed.
    void updateBtnRedPoint(std::optional<int> only) {
        showDots(only, [this](int d) { return seven_days::dayDot(state_, d); },
                 [this](int d, int p) { return seven_days::pageDot(state_, d, p); });
    }

    void chooseDay(int d) {
        // Nothing is redrawn unless pickDay() accepts the day. A new day starts on page 1,
        // whichever page was open before.
        if (pickDay(d, state_.openDay)) updateAll(1);
    }

    void choosePage(int p) {
        // A tap on the open tab is ignored, as a redraw would throw the target list back to its
        // start.
        if (p == page_) return;
        updateRightPanel(p);
    }

    void goTo(const Target& target) {
        close();
        daily_task::goToGrowthTarget(daily_task::GrowthEvent::SevenDay, target.button.goToKey);
    }

    void claim(const Target& target) {
        const int day = day_, page = page_;
        request(seven_days::GetSevenReward(day, page, target.id, target.hasEquipAward),
                {.redraw =
                     [this, day, page, id = target.idText](const growth::Gains& gains) {
                         growth::showGains(gains);
                         // The state is patched even if another page is open by now, so coming
                         // back shows the claim. Pages count from 1 and the array from 0: a claim
                         // on page 2 writes pages[1].
                         if (seven_days::DayState* d = state_.day(day)) d->pages[static_cast<std::size_t>(page - 1)][id] = growth::kClaimed;
                         const auto at = rowOf_.find(id);
                         // rowOf_ describes the page drawn now, so its index is used only when
                         // both day and page still match. Changing the one row avoids
                         // drawTargets(), which would jump to the start of the list.
                         if (day == day_ && page == page_ && at != rowOf_.end()) {
                             Target claimed = rows_.rows()[at->second];
                             claimed.status = growth::kClaimed;
                             claimed.progress.reset();
                             rows_.changeRow(at->second, std::move(claimed));
                         }
                         // The claimed day may not be the selected one any more, but its dots can
                         // still change with the claim, so it is named here.
                         updateBtnRedPoint(day);
                     },
});
    }

    void buy() {
        const RowPtr row = dayRow();
        seven_days::DayState* d = state_.day(day_);
        if (!row || d == nullptr || !d->sale) return;
        const int day = day_;
        // The request carries the remaining count and the price the screen holds. The handlers
        // below find the day again by number and so keep no pointer into state_ while waiting.
        request(seven_days::BuySevenDay(day, d->sale->remain, row->whole("CashHalfPrice").value_or(0)),
                {.redraw =
                     [this, day](const growth::Bought& bought) {
                         if (bought.gains.awards) GameController::showAwardsFlowText(*bought.gains.awards, COLOR_TYPE::GREEN);
                         if (seven_days::DayState* s = state_.day(day); s && s->sale) {
                             // The remaining count changes only if the reply brings one. Any `buy`
                             // above 0 makes drawSale() show the sale as bought.
                             if (bought.remain) s->sale->remain = *bought.remain;
                             s->sale->buy = 1;
                         }
                         if (day == day_ && page_ == kSalePage) drawSale();
                     },
                 .failed =
                     [this, day](const Reply& reply) {
                         // Only the sold-out code is handled here. The count is taken from
                         // remain_num, or 0 when that is absent or not whole, and `buy` is left
                         // alone because nothing was bought.
                         if (reply.malformed || reply.code != growth::kSoldOutCode) return;
                         if (seven_days::DayState* s = state_.day(day); s && s->sale)
                             s->sale->remain = wholeNumber(field(reply.data, "remain_num")).value_or(0);
                         GameController::showPrompts(getLocalString("E_STR_SEVEN_DAYS_SELL_OUT_DESC"), COLOR_TYPE::RED);
                         if (day == day_ && page_ == kSalePage) drawSale();
                     },
                 .refused =
                     [](const Refusal& no) {
                         // Too little cash leads to the recharge offer; a refusal for another
                         // reason shows its own text.
                         if (no.textKey == growth::kShortOfCash) return RechargePanel::offer();
                         GameController::showPrompts(no.text, COLOR_TYPE::RED);
                     }});
    }

    // The screen's own copy: replies patch it and redraws read it, without fetching the state
    // again.
    EventState state_;
    host::ui::Label endDate_;
    host::ui::Node targetsPanel_, salePanel_;
    CellList<Target> rows_;
    std::unordered_map<std::string, std::size_t> rowOf_;  // a target's row in the list, by id
    host::ui::ImageView saleFrame_, salePhoto_, saleBought_;
    host::ui::Label saleName_, saleNum_, oldPrice_, newPrice_, limit_;
    host::ui::Node saleInfo_;
    host::ui::Button buy_;
};

}  // namespace

void SevenDaysGrowPanel::load() { ModuleState<SevenDaysGrowPanel>::create(); }

void SevenDaysGrowPanel::show(std::optional<int> defaultDay, std::optional<int> defaultPage) {
    // The defaults are captured by value, since the reply arrives after show() has returned.
    growth::fetchAndOpen<SevenDaysGrowPanel>(seven_days::GetSevenDay(), [defaultDay, defaultPage](const auto& result) {
        open(result.state, defaultDay, defaultPage);
    });
}

void SevenDaysGrowPanel::open(const EventState& state, std::optional<int> defaultDay, std::optional<int> defaultPage) {
    const int page = defaultPage.value_or(1);
    // A page out of range falls back to 1: with the sale as page 4, both 0 and 5 open page 1.
    SevenDaysScreen::open(state, seven_days::openingDay(state, defaultDay), page >= 1 && page <= kSalePage ? page : 1);
}

}  // namespace vestrano
