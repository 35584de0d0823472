/*
 * Draws the sprint from a state built once per opening and patches that state as claims and
 * purchases succeed. A day or page choice goes through updateRightPanel, which fills either the
 * target list or the goods list from the state. Replies arrive later, when the player may have
 * moved to another day or page, so each handler first updates the state and then touches a list
 * row only if that row is still the one shown. Red dots are worked out from the state, so it has
 * to be patched before they are redrawn.
 */
#include "vestrano/features/events/six_days_screen.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/city.h"
#include "vestrano/features/events/daily_task_goto.h"
#include "vestrano/features/events/growth_commands.h"
#include "vestrano/features/events/growth_frame.h"
#include "vestrano/features/events/growth_target_row.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using growth::Target;
using six_days::Goods;
using six_days::kDays;
using six_days::kShopPage;
using six_days::kTargetPages;
using six_days::SprintState;

// A goods row: the goods with the shop day it was listed on.
struct GoodsRow {
    // A copy taken when the row was drawn. Its counts may be out of date by the time of a tap, so
    // a purchase reads them from the state instead.
    Goods goods;
    // Together with the place in the list, this finds the goods in the state again.
    int shopDay = 0;
    std::size_t index = 0;  // its place in the shop day's list
    bool today = false;
};

// Tables holds references only, so it is built inside the call and not kept.
SprintState stateOf(const Json& data) {
    GameData& tables = GameData::instance();
    return six_days::buildState({tables.getArrayData(six_days::kPageTable), tables.getArrayData(six_days::kTargetTable),
                                 tables.getArrayData(six_days::kShopTable)},
                                data);
}

// The frame base holds the chosen day and page, and this class adds the state and the two lists.
// The cell callbacks read the chosen day when a cell is filled, so the day must be set before rows
// are.
class SixDaysScreen : public growth::GrowthFrame<SixDaysScreen, SixDaysGrowPanel, kDays, kShopPage, kTargetPages> {
public:
    static constexpr ScreenDecl kScreen{SixDaysGrowPanel::kScreenName, "panel/six_days_grow_panel.json", "six_bg_img",
                                      "six_bg_img"};

    SixDaysScreen(SprintState state, int day, int page) : GrowthFrame(day, page), state_(std::move(state)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        bindFrame([this](int d) { chooseDay(d); }, [this](int p) { choosePage(p); });
        onTap(bind<host::ui::Button>("date_img/help_btn"), [] {
            requireModule(HelpPanel::kModulePath);
            HelpPanel::show("SixDay");
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        dayEnd_ = bind<host::ui::Label>("date_img/date_label");
        rewardEnd_ = bind<host::ui::Label>("date_img/reward_label");
        targetsPanel_ = bind<host::ui::Node>("right_bg_img/pl_1");
        shopPanel_ = bind<host::ui::Node>("right_bg_img/pl_2");
        auto targets = bind<host::ui::ListView>("right_bg_img/pl_1/item_sv");
        targets.setClippingEnabled(true);
        // The past-day flag is worked out at each fill and not stored in the row, so the same list
        // serves today and past days.
        rows_ = CellList<Target>(*this, targets, {CellSource::clone(bind<host::ui::Node>("right_bg_img/pl_1/clone_item_img"))},
                                 [this](Cell& cell, const Target& t, std::size_t) {
                                     growth::fillTargetRow(cell, t, six_days::kStyle, !state_.today(day_),
                                                           {[this](const Target& g) { goTo(g); },
                                                            [this](const Target& c) { claim(c); }});
                                 });
        goodsList_ = bind<host::ui::ListView>("right_bg_img/pl_2/item_sv");
        goodsList_.setClippingEnabled(true);
        goods_ = CellList<GoodsRow>(*this, goodsList_,
                                    {CellSource::clone(bind<host::ui::Node>("right_bg_img/pl_2/clone_item_img"))},
                                    [this](Cell& cell, const GoodsRow& g, std::size_t) { fillGoods(cell, g); });
        empty_ = bind<host::ui::Label>("right_bg_img/pl_2/empty_tx");
        empty_.setTextAreaSize({516, 300});
        empty_.setText(getLocalString("E_STR_SIXDAY_SHOP_EMPTY"));
        // Comes last because it fills both lists and the labels bound above.
        updateAll(page_);
    }

    // The full redraw, for opening and for a change of day. A page change needs only the right
    // panel.
    void updateAll(int page) {
        updateLeftPanel();
        updateRightPanel(page);
        updateBtnRedPoint(std::nullopt);
    }

    void updateLeftPanel() {
        markDays();
        // Server time keeps the dates independent of the device's clock.
        const std::int64_t now = UserData::getServerTime();
        dayEnd_.setText(formatText(getLocalString("E_STR_SIXDAY_ENDDAY_1"), {FormatArg(growth::dateOf(six_days::dayEndTime(now)))}));
        rewardEnd_.setText(formatText(getLocalString("E_STR_SIXDAY_ENDDAY_2"),
                                      {FormatArg(growth::dateOf(six_days::rewardEndTime(now, state_.period)))}));
    }

    void updateRightPanel(int page) {
        // Set before drawing, since drawTargets reads the page from the field.
        page_ = page;
        const six_days::Day* day = state_.day(day_);
        // A day has four titles, the shop's included, so tab p reads title p - 1. A day without a
        // page row gets blank tabs.
        markTabs([day](int p) { return day ? day->titles[static_cast<std::size_t>(p - 1)] : std::string(); }, true);
        const bool shop = page_ == kShopPage;
        targetsPanel_.setVisible(!shop);
        shopPanel_.setVisible(shop);
        if (shop) return drawShop();
        drawTargets();
    }

    void drawTargets() {
        std::vector<Target> rows = six_days::sortedPage(state_, day_, page_);
        rowOf_.clear();
        // The index is built before the rows are moved into the list, as the vector is empty of
        // use afterwards. A claim needs it because the shown order differs from the state's.
        for (std::size_t i = 0; i < rows.size(); ++i) rowOf_.emplace(rows[i].id, i);
        rows_.setRows(std::move(rows));
        rows_.jumpToStart();
    }

    void drawShop() {
        const int shopDay = six_days::shopDay(state_, day_);
        // Uses find and not the index operator, which would add an empty list for a shop day
        // without goods.
        const auto it = state_.shop.find(shopDay);
        const bool none = it == state_.shop.end() || it->second.empty();
        goodsList_.setVisible(!none);
        empty_.setVisible(none);
        std::vector<GoodsRow> rows;
        // The place is stored with each row, and rows are added in the same order, so place i in
        // the state is also row i on screen.
        if (!none)
            for (std::size_t i = 0; i < it->second.size(); ++i) rows.push_back({it->second[i], shopDay, i, state_.today(day_)});
        // Runs for an empty shop too, so rows of the day shown before do not stay in the list.
        goods_.setRows(std::move(rows));
        goods_.jumpToStart();
    }

    void fillGoods(Cell& cell, const GoodsRow& row) {
        const Goods& g = row.goods;
        auto name = cell.bind<host::ui::RichText>("left_name_tx");
        auto times = cell.bind<host::ui::RichText>("left_times_tx");
        auto buy = cell.bind<host::ui::Button>("buy_btn");
        // Shared goods show two lines, the player's own count above the server's. With 3 of 5 left
        // to the player and 40 of 100 in stock, they read 3/5 and 40/100.
        if (g.shared) {
            name.setText(escapeRichText(getLocalString("E_STR_LIMIT_SHOP_LOCAL_LEFT")) + "<br/>" +
                         escapeRichText(getLocalString("E_STR_LIMIT_SHOP_WORLD_LEFT")));
            times.setText(std::to_string(g.ownLeft) + "/" + std::to_string(g.personLimit) + "<br/>" + std::to_string(g.left) + "/" +
                          std::to_string(g.limit));
        } else {
            name.setText(escapeRichText(getLocalString("E_STR_LIMIT_SHOP_LOCAL_LEFT")));
            times.setText(std::to_string(g.left) + "/" + std::to_string(g.limit));
        }
        buy.setEnabled(g.buyable());
        buy.setBright(g.buyable());
        cell.bind<host::ui::Label>("award_1_img/num_tx").setText("x" + std::to_string(g.price));
        const std::string* award = g.award.empty() ? nullptr : &g.award;
        growth::fillAwardCell(cell, "award_2_img", award, six_days::kStyle.event);
        // Outside today the button and counts give way to the expired picture, whatever stock is
        // left.
        buy.setVisible(row.today);
        name.setVisible(row.today);
        times.setVisible(row.today);
        cell.bind<host::ui::ImageView>("out_time_img").setVisible(!row.today);
        // The handler captures the row by value, because the cell's reference need not outlive the
        // fill.
        if (row.today) cell.onTap(buy, [this, row] { purchase(row); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // Without a day the dots are refreshed in full; a claim passes the one day it changed.
    void updateBtnRedPoint(std::optional<int> only) {
        showDots(only, [this](int d) { return std::optional<bool>(six_days::dayDot(state_, d)); },
                 [this](int d, int p) { return six_days::pageDot(state_, d, p); });
    }

    void chooseDay(int d) {
        // A new day starts on page 1. The state's period is passed along so the frame can judge
        // the choice against today.
        if (pickDay(d, state_.period)) updateAll(1);
    }

    void choosePage(int p) {
        if (p == page_) return;
        // An empty target page answers with a prompt and the current page stays. The shop is let
        // through even when empty, because it has a label for that case.
        if (p <= kTargetPages) {
            const six_days::Day* day = state_.day(day_);
            if (day == nullptr || day->pages[static_cast<std::size_t>(p - 1)].empty()) {
                GameController::showPrompts(getLocalString("E_STR_STAY_TUNED"), COLOR_TYPE::GREEN);
                return;
            }
        }
        updateRightPanel(p);
    }

    void goTo(const Target& target) {
        close();
        daily_task::goToGrowthTarget(daily_task::GrowthEvent::SixDay, target.button.goToKey);
    }

    void claim(const Target& target) {
        // Day and page are noted at the tap, because the fields may have changed by the time the
        // reply comes.
        const int day = day_, page = page_;
        request(six_days::GetSixReward(target.id, target.hasEquipAward),
                {.redraw =
                     [this, day, page, id = target.id](const growth::Gains& gains) {
                         growth::showGains(gains);
                         // The state is patched whichever page is shown, so coming back to the
                         // page later shows the target as claimed.
                         if (six_days::Day* d = state_.day(day))
                             for (Target& t : d->pages[static_cast<std::size_t>(page - 1)])
                                 if (t.id == id) t.status = growth::kClaimed;
                         const auto at = rowOf_.find(id);
                         if (day == day_ && page == page_ && at != rowOf_.end()) {
                             // The row changes in place and is not sorted down to the claimed
                             // group, which keeps the id index right. The new order appears the
                             // next time the page is drawn.
                             Target claimed = rows_.rows()[at->second];
                             claimed.status = growth::kClaimed;
                             claimed.progress.reset();
                             rows_.changeRow(at->second, std::move(claimed));
                         }
                         updateBtnRedPoint(day);
                     },
});
    }

    // The goods as the screen holds it now, or null when its shop day's list is gone.
    Goods* heldGoods(const GoodsRow& row) {
        // Comparing the id as well as the place keeps a count from being written to different
        // goods.
        const auto it = state_.shop.find(row.shopDay);
        if (it == state_.shop.end() || row.index >= it->second.size() || it->second[row.index].id != row.goods.id) return nullptr;
        return &it->second[row.index];
    }

    void redrawGoods(const GoodsRow& row) {
        const Goods* held = heldGoods(row);
        // The shop day is compared and not the event day, since that is what decides which goods
        // are listed.
        if (held == nullptr || page_ != kShopPage || six_days::shopDay(state_, day_) != row.shopDay) return;
        if (row.index >= goods_.rows().size()) return;
        // Starts from the row on screen, so its shop day, place and today flag stay and only the
        // goods are replaced.
        GoodsRow now = goods_.rows()[row.index];
        now.goods = *held;
        goods_.changeRow(row.index, std::move(now));
    }

    void purchase(const GoodsRow& row) {
        // Price and availability come from the state, so a second purchase from the same row sees
        // what the first one left.
        const Goods* held = heldGoods(row);
        if (held == nullptr) return;
        request(six_days::BuySixDay(held->id, held->buyable(), held->price),
                {.redraw =
                     [this, row](const growth::Bought& bought) {
                         if (Goods* g = heldGoods(row)) {
                             // The server's figure replaces the stock, while the player's own
                             // allowance is counted down here. From 3/5 and 40/100, a reply with
                             // 39 remaining gives 2/5 and 39/100. Without a figure the stock stays
                             // as it was.
                             if (bought.remain) g->left = *bought.remain;
                             if (g->shared) g->ownLeft = subSaturated(g->ownLeft, 1);
                         }
                         redrawGoods(row);
                         if (bought.gains.awards) GameController::showAwardsFlowText(*bought.gains.awards, COLOR_TYPE::GREEN);
                     },
                 .failed =
                     [this, row](const Reply& reply) {
                         // Only a readable sold-out reply is handled here. It may carry the real
                         // remaining stock, which is stored before the row is redrawn, so the
                         // button can turn off.
                         if (reply.malformed || reply.code != growth::kSoldOutCode) return;
                         if (Goods* g = heldGoods(row))
                             if (const std::optional<std::int64_t> left = wholeNumber(field(reply.data, "remain_num"))) g->left = *left;
                         redrawGoods(row);
                         GameController::showPrompts(getLocalString("E_STR_SEVEN_DAYS_SELL_OUT_DESC"), COLOR_TYPE::RED);
                     },
                 .refused =
                     [](const Refusal& no) {
                         // Too little cash leads to the recharge offer in place of a red prompt.
                         if (no.textKey == growth::kShortOfCash) return RechargePanel::offer();
                         GameController::showPrompts(no.text, COLOR_TYPE::RED);
                     },
                 .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    // Patched by replies for as long as the screen lives; the next opening builds a new one.
    SprintState state_;
    host::ui::Label dayEnd_, rewardEnd_;
    host::ui::Node targetsPanel_, shopPanel_;
    CellList<Target> rows_;
    // Covers only the target page drawn last, so it is used only after checking that the claim's
    // day and page are still shown.
    std::unordered_map<std::int64_t, std::size_t> rowOf_;  // a target's row in the list, by id
    host::ui::ListView goodsList_;
    CellList<GoodsRow> goods_;
    host::ui::Label empty_;
};

}  // namespace

void SixDaysGrowPanel::load() { ModuleState<SixDaysGrowPanel>::create(); }

void SixDaysGrowPanel::show(std::optional<int> defaultDay, std::optional<int> defaultPage) {
    // The defaults are captured by value because the reply arrives after this call has returned.
    growth::fetchAndOpen<SixDaysGrowPanel>(six_days::GetSixDay(), [defaultDay, defaultPage](const auto& result) {
        open(result, defaultDay, defaultPage);
    });
}

void SixDaysGrowPanel::open(const Json& data, std::optional<int> defaultDay, std::optional<int> defaultPage) {
    SprintState state = stateOf(data);
    // The state must exist first, since without a requested day the opening day comes from its
    // period.
    const int day = six_days::openingDay(state, defaultDay);
    const int page = defaultPage.value_or(1);
    // A page outside 1..4 opens page 1, so a request for page 5 lands on the first target page.
    SixDaysScreen::open(std::move(state), day, page >= 1 && page <= kShopPage ? page : 1);
}

}  // namespace vestrano
