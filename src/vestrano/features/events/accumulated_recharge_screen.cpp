/*
 * Fetches the gift's state from the server and shows one tier's heroes with the button that fits.
 * show() sends the request, and the screen opens from the reply's callback. The reply is held in
 * pay_, and update() derives what is visible from it and from cash_. After a claim, the choice
 * screen calls updateEx(), which marks the tier in that held copy, so the redraw needs no second
 * request.
 */
#include "vestrano/features/events/accumulated_recharge_screen.h"

#include <string>
#include <utility>

#include "host/entries.h"
#include "vestrano/features/events/accumulated_recharge_choice_screen.h"
#include "vestrano/features/events/accumulated_recharge_rules.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ar = accumulated_recharge;

struct TierWidgets {
    host::ui::ImageView content;
    host::ui::Label names[2];
};

class GiftScreen : public Screen<GiftScreen, RechargeGiftPanel> {
public:
    static constexpr ScreenDecl kScreen{RechargeGiftPanel::kScreenName, "panel/recharge_gift_panel.json", "backround_bg",
                                      "backround_bg_img"};
    // The amount is taken from pay_ and not from the parameter, which has been moved from by then.
    explicit GiftScreen(Json pay) : pay_(std::move(pay)), cash_(ar::cashOf(pay_)) {}

    void markClaimed(std::int64_t tier) {
        Json got = field(pay_, "got");
        if (!got.is_object()) {  // a list form becomes the keyed form
            // A list with only tier 1 marked becomes an object with the single key "1"; unclaimed
            // tiers get no key, and an absent `got` becomes an empty object. The text key set
            // below needs this form.
            Json keyed = Json::object();
            for (std::int64_t t = 1; t <= ar::tierCount(); ++t)
                if (ar::isClaimed(got, t)) keyed[std::to_string(t)] = 1;
            got = keyed;
        }
        got[std::to_string(tier)] = 1;
        pay_["got"] = got;
        // With tier 2 reached, marking tier 1 brings up the second tier's heroes and the claim
        // button; with only tier 1 reached, the same heroes come with the recharge button.
        update();
    }

private:
    void onInit() override {
        const std::string root = "backround_bg_img/";
        onTap(bind<host::ui::Button>(root + "close_btn"), [this] { close(); });
        recharge_ = bind<host::ui::Button>(root + "recharge_btn");
        onTap(recharge_, [this] {
            // This screen closes before the recharge panel is shown, and nothing after this call
            // uses `this`.
            close();
            requireModule(RechargePanel::kModulePath);
            RechargePanel::show();
        });
        claim_ = bind<host::ui::Button>(root + "get_btn");
        onTap(claim_, [this] { openChoice(); });
        tiers_[0] = bindTier(root + "30_content_img", 1);
        tiers_[1] = bindTier(root + "60_content_img", 2);

        auto end = bind<host::ui::Label>(root + "activity_end_time_tx");
        end.setAnchorPoint({0, 0.5});
        // Without a window the label keeps the text it has from the layout.
        if (const std::optional<ar::Window> w = ar::window()) {
            const LocalDate d = Time::localDate(w->end);
            end.setText(formatText(getLocalString("E_STR_DATE_DESC"), {d.year, d.month, d.day, d.hour()}));
        }
        bind<host::ui::Label>(root + "payed_num_tx")
            .setText(formatText(getLocalString("E_STR_RECHARGE_NUM_DESC"), {ar::shownCash(cash_)}));
        update();
    }

    // A tier's content widget, with its heroes' names written and its pictures clipped.
    TierWidgets bindTier(const std::string& content, int tier) const {
        TierWidgets t;
        t.content = bind<host::ui::ImageView>(content);
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            t.names[i] = bind<host::ui::Label>(content + "/name_" + n + "_tx");
            t.names[i].setTextAreaSize({22, 0});
            // Tiers count from 1 and the table's rows from 0, so tier 2 reads the row with heroes
            // 241 and 240.
            t.names[i].setText(ar::heroName(ar::kTierHeroes[tier - 1][i]));
            host::Widget photo = bind<host::ui::Node>(content + "/photo_" + n + "_pl").widget();
            photo.setClippingEnabled(true);
        }
        return t;
    }

    void update() {
        const Json& got = field(pay_, "got");
        const std::optional<ar::GiftView> view =
            ar::giftView(ar::reachedTier(cash_), ar::isClaimed(got, 1), ar::isClaimed(got, 2));
        // A reached tier above 2 changes nothing here; on the first draw the visibility set in the
        // layout stays.
        if (!view) return;
        tiers_[0].content.setVisible(view->content == 1);
        tiers_[1].content.setVisible(view->content == 2);
        recharge_.setVisible(view->recharge);
        claim_.setVisible(view->claim);
    }

    void openChoice() {
        const std::int64_t next = ar::nextTier(field(pay_, "got"));
        // Once both tiers of a two-row table are claimed, next is 3 and the tap opens nothing.
        if (next < 1 || next > ar::tierCount()) return;
        requireModule(RechargeGiftSelectPanel::kModulePath);
        RechargeGiftSelectPanel::show(next);
    }

    // Must stay declared before cash_: members are initialised in the order of their declaration,
    // and cash_ is computed from pay_.
    Json pay_;
    std::int64_t cash_;  // read once: a cash that is no number is logged once
    host::ui::Button recharge_, claim_;
    TierWidgets tiers_[2];
};

}  // namespace

void RechargeGiftPanel::load() { ModuleState<RechargeGiftPanel>::create(); }

void RechargeGiftPanel::show() {
    ModuleState<RechargeGiftPanel>::instance();  // raises when the module is not loaded
    sendCommand(ar::GetAccumulatePay(), ModuleState<RechargeGiftPanel>::loadRef(),
                [](const SettledOf<ar::GetAccumulatePay>& settled) {
                    if (settled.applied()) {
                        open(settled.result->accumulatePay);
                        return;
                    }
                    const char* relayout = "updateAllFuncBtnPos_CurrencyFrame";
                    // The call is skipped when no entry of that name is registered.
                    if (host::entries().has(relayout)) host::entries().call(relayout);
                });
}

void RechargeGiftPanel::open(const Json& accumulatePay) { GiftScreen::open(accumulatePay); }

void RechargeGiftPanel::updateEx(std::int64_t gotId) {
    // With no gift screen open there is nothing to mark; the next show() asks the server for the
    // state anew.
    if (auto s = GiftScreen::current()) s->markClaimed(gotId);
}

}  // namespace vestrano
