/*
 * Shows the rebate's two pages of recharge targets and lets the player claim a reached one or go
 * on to recharge. OpenPayPanel::open fetches the state and passes the reply to show, which opens
 * the screen on it. The screen keeps that reply in data_ and draws everything from it and from
 * page_. Switching pages or claiming changes one of these two and then calls update, which redraws
 * the buttons, the markers and the cards without asking the server again.
 */
#include "vestrano/features/events/opening_rebate_screen.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/features/events/opening_rebate_rules.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace rb = opening_rebate;

constexpr int kPhotos = 4;  // the reward places of a card
// The height of one card's row in the list, which also sets where the first card stands and how
// many fit.
constexpr double kPitch = 173;

// One list row. The amount belongs to the page and is the same on each card; it is copied in
// because fillCard gets only its own card.
struct Card {
    rb::Target target;
    std::int64_t amount = 0;
};

class RebateScreen : public Screen<RebateScreen, OpenPayPanel> {
public:
    static constexpr ScreenDecl kScreen{OpenPayPanel::kScreenName, "panel/charge_money_panel.json", "charge_money_bg_img",
                                      "charge_money_img", ZUQ_SHOW::NORMAL};
    explicit RebateScreen(Json data) : data_(std::move(data)) {}

private:
    void onInit() override {
        const std::string root = "charge_money_img/";
        closeButton(bind<host::ui::Button>(root + "close_btn"));
        // The page must be chosen before update runs at the end of this method, as both halves of
        // update read it.
        page_ = rb::firstPage(intField(data_, "open_day"));
        // Pages count from 1 and the arrays from 0. The tap handler takes p by value, since the
        // loop variable is gone when the tap comes.
        for (int p = 1; p <= 2; ++p) {
            pages_[p - 1] = bind<host::ui::Button>(root + "page_" + std::to_string(p) + "_btn");
            marks_[p - 1] = bind<host::ui::ImageView>(root + "page_" + std::to_string(p) + "_btn/new_ico");
            onTap(pages_[p - 1], [this, p] { switchPage(p); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        time_ = bind<host::ui::Label>(root + "time_tx");
        auto view = bind<host::ui::ScrollView>(root + "card_sv");
        view.setClippingEnabled(true);
        view.setDirection(host::ScrollDirection::Vertical);
        CellList<Card>::Options grid;
        const host::Size size = view.getSize();
        // With a view 519 high, the last two values are 346 (519 - 173) and 3 (519 / 173).
        grid.grid = CellGrid{1, size.width, kPitch, 0, size.height - kPitch, clampedInt(size.height / kPitch)};
        cards_ = CellList<Card>(*this, view, {CellSource::layout(OpenPayPanel::kCellLayout)},
                                [this](Cell& cell, const Card& card, std::size_t) { fillCard(cell, card); }, grid);
        update();
    }

    void update() {
        updatePageBtn();
        updateCard();
    }

    void updatePageBtn() {
        // Without an opening time the label keeps the text it has.
        if (const std::optional<std::int64_t> opened = UserData::getOpenServerDays()) {
            const PaddedDate d = Time::paddedDate(rb::pageEnd(*opened, page_));
            time_.setText(formatText(getLocalString("E_STR_OPEN_PAY_TIME_OVER"), {d.year, d.month, d.day}));
        }
        const Json& show = field(data_, "show");
        for (int p = 1; p <= 2; ++p) {
            host::ui::Button& b = pages_[p - 1];
            // The button of the page on show takes no touch, so a tap can only ask for the other
            // page.
            b.setTouchEnabled(p != page_);
            b.setBrightStyle(p == page_ ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
            marks_[p - 1].setVisible(rb::pageMarked(show, p));
        }
    }

    void updateCard() {
        const Json& pay = field(data_, "open_pay");
        const std::int64_t amount = rb::pageAmount(field(pay, "cash"), page_);
        std::vector<Card> rows;
        for (rb::Target& t : rb::pageTargets(field(pay, "state"), page_)) rows.push_back({std::move(t), amount});
        cards_.setRows(rows);
        // The list returns to its start after each redraw, so also after a claim.
        cards_.jumpToStart();
    }

    void fillCard(Cell& cell, const Card& card) {
        const std::string b = "card_btn/";
        auto claim = cell.bind<host::ui::Button>(b + "get_award_btn");
        auto go = cell.bind<host::ui::Button>(b + "goto_btn");
        // The id is copied into the handler, since card is only a reference for the length of this
        // call.
        cell.onTap(claim, [this, id = card.target.id] { claimTarget(id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        cell.onTap(go, [] {
            // The recharge module is required first, so that it is there when its panel is shown.
            requireModule(RechargePanel::kModulePath);
            RechargePanel::show();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        const std::optional<rb::StateLook> look = rb::stateLook(card.target.state);
        // An unknown state sets no widget's visibility, and the title below gets an empty colour.
        if (look) {
            claim.setVisible(look->claim);
            go.setVisible(look->go);
            cell.bind<host::ui::ImageView>(b + "already_ico").setVisible(look->claimed);
            cell.bind<host::ui::ImageView>(b + "expired_ico").setVisible(look->expired);
        }
        const RowPtr& row = card.target.row;
        const std::int64_t param = row->whole("Param").value_or(0);
        cell.bind<host::ui::RichText>(b + "card_title_tx")
            .setText(rb::cardTitle(GameData::instance().GetTextForCfg(row->get("TargetName")), look ? look->colour : "",
                                   card.amount, param));
        // Rewards stand in one cell parted by "#". If the split gives nothing, the card shows no
        // rewards.
        const std::vector<std::string> awards = strings::split(row->get("NewReward"), "#").value_or(std::vector<std::string>{});
        // A card has four reward places, so a fifth reward and later ones are not drawn.
        for (std::size_t i = 0; i < awards.size() && i < kPhotos; ++i) {
            const Award award = UserData::getAward(awards[i]);
            const std::string photo = b + "photo_" + std::to_string(i + 1) + "_ico";
            auto frame = cell.bind<host::ui::ImageView>(photo);
            frame.loadTexture(award.frameUrl);
            cell.bind<host::ui::ImageView>(photo + "/award_ico").loadTexture(award.icon);
            // A count of 5 is drawn as X5, and an award without a count as a bare X.
            cell.bind<host::ui::Label>(photo + "/num_tx").setText(award.count ? "X" + std::to_string(*award.count) : "X");
            frame.setVisible(true);
        }
    }

    void switchPage(int page) {
        // On days 1 to 3 the player gets a prompt and page_ stays as it is.
        if (!rb::maySwitchPage(intField(data_, "open_day"))) {
            GameController::showPrompts(getLocalString("E_STR_OPEN_PAY_INFO"), COLOR_TYPE::RED);
            return;
        }
        page_ = page;
        update();
    }

    // Sends the claim and, once it succeeds, writes its outcome into data_, so the screen is right
    // without a new get_open_pay. The awards are only shown here; RewardOpenPay::apply is what
    // adds them.
    void claimTarget(std::int64_t id) {
        request(rb::RewardOpenPay(id), {.redraw =
                                            [this, id](const rb::RebateClaim& claim) {
                                                GameController::showAwardsFlowText(claim.awards, COLOR_TYPE::GREEN);
                                                Json& pay = data_["open_pay"];
                                                // The write below uses a text key and so needs
                                                // objects. The reply may hold an empty array in
                                                // place of open_pay, which is replaced here, as is a
                                                // state table of another kind.
                                                if (!pay.is_object()) pay = Json::object();
                                                if (!pay["state"].is_object()) pay["state"] = Json::object();
                                                // State 2 is claimed: after claiming target 3,
                                                // update sorts it behind the unclaimed ones and
                                                // shows its already_ico.
                                                pay["state"][std::to_string(id)] = 2;
                                                if (claim.show) data_["show"] = *claim.show;
                                                update();
                                            },
                                        .failed =
                                            [](const Reply& reply) {
                                                // Other failure codes get no prompt from this
                                                // handler.
                                                if (reply.code == rb::RewardOpenPay::kRefusedCode)
                                                    GameController::showPrompts(getLocalString("E_STR_GET_GOD_ROLE_FALIUE"),
                                                                                COLOR_TYPE::RED);
                                            }});
    }

    // The reply's data as the screen now knows it: claims change its states and markers in place.
    Json data_;
    // Either 1 or 2.
    int page_ = 1;
    std::array<host::ui::Button, 2> pages_;
    std::array<host::ui::ImageView, 2> marks_;
    host::ui::Label time_;
    CellList<Card> cards_;
};

}  // namespace

void OpenPayPanel::load() { ModuleState<OpenPayPanel>::create(); }

void OpenPayPanel::open() {
    ModuleState<OpenPayPanel>::instance();  // raises when the module is not loaded
    sendCommand(rb::GetOpenPay(), ModuleState<OpenPayPanel>::loadRef(), [](const SettledOf<rb::GetOpenPay>& settled) {
        // The screen opens only on a reply that was applied; otherwise this handler opens nothing.
        if (settled.applied()) show(settled.result->data);
    });
}

void OpenPayPanel::show(const Json& data) { RebateScreen::open(data); }

}  // namespace vestrano
