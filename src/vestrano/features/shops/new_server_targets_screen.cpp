/*
 * Draws the new-server targets and works out the event's calendar from the account's creation time
 * and the server time. Opening the screen clears the statuses, asks for new ones and draws the
 * current day at once; the reply then redraws the right side. A claim fetches the statuses again
 * after it succeeds. The screen keeps only the selected day and the reminder flag, while statuses
 * and the number of open days live in the shared GiftsPanel, which load() has to create first.
 */
#include "vestrano/features/shops/new_server_targets_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/effects.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/item_tip.h"

namespace vestrano {

namespace {

constexpr int kTargets = TargetStatuses::kTargets;
// Only this moment's offset within a day matters: firstDayStart() takes the distance to it modulo
// kDay, so it must be a midnight.
constexpr const char* kReference = "2014:5:22:0:0:0";

std::string keyOf(const char* prefix, int n) { return prefix + std::to_string(n); }

// A table value put into a target text: its number when it is one, else the text.
FormatArg valueArg(const std::string& text) {
    if (const std::optional<double> n = toNumber(text)) return FormatArg(*n);
    return FormatArg(text);
}

// Rows are found by position, not by a key: day 1 is row 0. Days outside the table give null,
// which callers test before they use the row.
RowPtr dayRow(int day) {
    const Rows& rows = GameData::instance().getArrayData(GiftsPanel::kTable);
    if (day < 1 || day > static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(day - 1)];
}

// One reward card: the VIP card or a target card.
struct Card {
    host::ui::Label info, number;
    host::ui::ImageView frame, reward;
    host::ui::Button receive;
};

// No status is stored in the cards. Each redraw reads GiftsPanel::statuses, so a change to that
// table shows once drawRightSide() runs.
class GiftsScreen : public Screen<GiftsScreen, GiftsPanel> {
public:
    static constexpr ScreenDecl kScreen{GiftsPanel::kScreenName, "panel/gifts_panel.json", "gifts_bg_img", "gifts_img",
                                      ZUQ_SHOW::SMART, 0, ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

private:
    // Widgets are bound first because the later steps use them. The statuses are reset before
    // drawDays(), so the first drawing shows no reward as claimable from an earlier opening.
    void onInit() override {
        bindWidgets();
        placeCountdown();
        for (Card* card : {&vip_, &targets_[0], &targets_[1], &targets_[2]}) addLight(card->frame);
        fetchStatuses();
        drawDays();
        bindTaps();
        // Armed for the first status reply, which uses it up in statusStep().
        firstOpening_ = true;
    }

    void bindWidgets() {
        close_ = bind<host::ui::Button>("close_btn");
        for (int d = 1; d <= TargetStatuses::kDays; ++d) days_[d - 1] = bind<host::ui::Button>("day_" + std::to_string(d) + "_btn");
        dayIcon_ = bind<host::ui::ImageView>("right_bg_img/liangtiao_img/day_txt_ico");
        titleIcon_ = bind<host::ui::ImageView>("right_bg_img/liangtiao_img/info_2_txt_ico");
        dayText_ = bind<host::ui::Label>("right_bg_img/info_tx");
        timeText_ = bind<host::ui::Label>("right_bg_img/time_pl/time_tx");
        vipLevel_ = bind<host::ui::ImageView>("right_bg_img/vip_card_pl/lv_ico");
        vip_ = card("right_bg_img/vip_card_pl/");
        for (int k = 1; k <= kTargets; ++k) targets_[k - 1] = card("right_bg_img/card_" + std::to_string(k) + "_pl/");
    }

    // The path must end in a slash, since the widget names are appended to it directly.
    Card card(const std::string& at) {
        return {bind<host::ui::Label>(at + "info_tx"), bind<host::ui::Label>(at + "number_tx"),
                bind<host::ui::ImageView>(at + "frame_img"), bind<host::ui::ImageView>(at + "reward_img"),
                bind<host::ui::Button>(at + "receive_btn")};
    }

    void placeCountdown() {
        const host::WidgetPtr node = host::UICDLabel::create();
        host::Widget holder = timeText_.widget();
        holder.addChild(node, 1);
        countdown_ = host::UICDLabel(node);
        countdown_.setFontSize(26);
        // When the countdown runs out the line is worked out again, so a day that has ended
        // changes to the expired text without a tap.
        countdown_.registerTimeoutHandler(guard([this] { drawTimeLine(); }));
    }

    static void addLight(host::ui::ImageView& frame) {
        const host::WidgetPtr node = host::effects().createUIEffect();
        host::Widget holder = frame.widget();
        holder.addChild(node, 1);
        host::EffectNode light(node);
        light.Show("yellow_light", 0);
        host::Widget w = light.widget();
        w.setScale(0.8);
        w.setPosition(frame.getSize().width / 2, frame.getSize().height / 2);
    }

    void bindTaps() {
        onTap(close_, [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Only open days get a handler; drawDays() hides the other tabs.
        for (int d = 1; d <= openDays(); ++d) onTap(days_[d - 1], [this, d] { selectDay(d); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (int k = 1; k <= kTargets; ++k) onTap(targets_[k - 1].receive, [this, k] { claim(k); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(vip_.receive, [this] { claim(0); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(vip_.frame, [this] { showTip("Award0"); });
        // The string made by keyOf() lives until showTip() returns, so the pointer stays valid for
        // the whole call.
        for (int k = 1; k <= kTargets; ++k) onTap(targets_[k - 1].frame, [this, k] { showTip(keyOf("Award", k).c_str()); });
    }

    static int openDays() { return GiftsPanel::instance().openDays; }

    void fetchStatuses() {
        GiftsPanel::resetStatusLists();
        request(GetAllTarget(), {.redraw = [this](const TargetStatuses&) { statusStep(); }});
    }

    // Days without a table row are left out of the column.
    void drawDays() {
        for (int d = 1; d <= TargetStatuses::kDays; ++d) {
            host::ui::Button& day = days_[d - 1];
            day.setVisible(d <= openDays() && dayRow(d) != nullptr);
            day.setTitleText(getLocalString(keyOf("E_STR_GIFTS_DAY_BTN_DESC_", d)));
        }
        // The table may hold fewer rows than there are open days. With 6 open days and 5 rows, day
        // 6 steps back to 5; with no rows, day reaches 0 and nothing is selected.
        int day = GiftsPanel::currentDay();
        while (day >= 1 && !dayRow(day)) --day;
        if (day >= 1) selectDay(day);
    }

    void selectDay(int day) {
        selected_ = day;
        for (int d = 1; d <= TargetStatuses::kDays; ++d) {
            days_[d - 1].setBrightStyle(d == day ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
            // The shown day's own tab takes no touch, so it cannot be selected twice in a row.
            days_[d - 1].setTouchEnabled(d != day);
        }
        drawRightSide();
    }

    void drawRightSide() {
        RowPtr row = dayRow(selected_);
        // Also covers selected_ being 0, before any day is chosen: the status index below would
        // otherwise be negative.
        if (!row) return;
        const std::string v = std::to_string(selected_);
        dayIcon_.loadTexture("uires/ui_2nd/com/panel/open_service_activities/" + v + ".png");
        titleIcon_.loadTexture("uires/ui_2nd/com/panel/open_service_activities/0" + v + ".png");
        dayText_.setText(getLocalString(keyOf("E_STR_GIFTS_DAY_DESC_", selected_)));
        drawVipCard(*row);
        for (int k = 1; k <= kTargets; ++k) drawTargetCard(*row, k);
        drawTimeLine();
    }

    static void drawReward(Card& card, const std::string& awardText) {
        const Award award = UserData::getAward(awardText);
        card.reward.loadTexture(award.icon);
        card.frame.loadTexture(award.frameUrl);
        card.number.setText(toWordsNumber(static_cast<double>(award.count.value_or(0))));
    }

    // 1 taken; claimable; anything else not yet.
    static void drawButton(host::ui::Button& button, std::optional<double> status, bool claimable) {
        // An empty optional equals neither 0 nor 1, so a missing status ends up grey with the
        // not-yet text, just as -1 does.
        const bool taken = status == std::optional<double>(1);
        const bool open = !taken && claimable;
        button.setGrey(!open);
        button.setTouchEnabled(open);
        button.setTitleText(getLocalString(taken ? "E_STR_ARENA_GOT_REWARD" : open ? "E_STR_ARENA_CAN_GET" : "E_STR_GIFTS_DAY_BTN_DESC_7"));
    }

    void drawVipCard(const Row& row) {
        // A row without a number here counts as level 0.
        const double needed = row.number("VipTarget").value_or(0);
        vipLevel_.loadTexture("uires/ui_2nd/com/panel/vip/" + numberText(needed) + ".png");
        drawReward(vip_, row.get("Award0"));
        vip_.info.setText(formatText(getLocalString("E_STR_GIFTS_VIP_DESC"), {valueArg(row.get("VipTarget"))}));
        const std::optional<double> status = GiftsPanel::instance().statuses.vip[static_cast<std::size_t>(selected_ - 1)];
        // Both conditions are needed: with status 0 and a needed level of 3, a player at VIP 2
        // still sees a grey button.
        drawButton(vip_.receive, status,
                   status == std::optional<double>(0) && static_cast<double>(PlayerCoreData::getPlayerVIP()) >= needed);
    }

    void drawTargetCard(const Row& row, int k) {
        Card& card = targets_[k - 1];
        std::vector<FormatArg> values{valueArg(row.get(keyOf("Target", k)))};
        // The texts of days 4 and 5 are given two values: target 2 of day 4 passes Target2, then
        // Param2.
        if (selected_ == 4 || selected_ == 5) values.push_back(valueArg(row.get(keyOf("Param", k))));
        card.info.setText(formatText(getLocalString(keyOf("E_STR_GIFTS_TARGET_DESC_", selected_)), values));
        drawReward(card, row.get(keyOf("Award", k)));
        // For day 4, target 2 the slot is (4 - 1) * 3 + 2 - 1 = 10, the same layout that
        // GetAllTarget::read() fills.
        const std::optional<double> status = GiftsPanel::instance().statuses.all[static_cast<std::size_t>((selected_ - 1) * kTargets + k - 1)];
        drawButton(card.receive, status, status == std::optional<double>(0));
    }

    void drawTimeLine() {
        // The window includes its start and excludes its end. Day 3 runs from 172800 up to, but
        // not including, 259200 seconds after the first day's start; at 259200 it is already out
        // of time.
        const std::int64_t start = GiftsPanel::firstDayStart() + GiftsPanel::kDay * (selected_ - 1);
        const std::int64_t end = start + GiftsPanel::kDay;
        const std::int64_t now = UserData::getServerTime();
        if (now >= start && now < end) {
            // The text is emptied and the label kept, because the countdown is a child of this
            // label.
            timeText_.setText("");
            countdown_.setVisible(true);
            countdown_.setTime(static_cast<double>(end - now));
            return;
        }
        countdown_.setVisible(false);
        timeText_.setText(getLocalString(now < start ? "E_STR_NOT_OPEN_BOSS" : "E_STR_ACCPAY_REWARD_OUT_OF_TIME"));
    }

    void showTip(const char* column) {
        if (RowPtr row = dayRow(selected_)) showTipsForAward(row->get(column));
    }

    // Runs on every status reply of the screen, including the fetch after a claim, so the flag
    // keeps the reminder to the first one.
    void statusStep() {
        drawRightSide();
        if (!firstOpening_) return;
        firstOpening_ = false;
        remind();
    }

    // A reached target of an earlier day not yet taken: said once per opening.
    void remind() const {
        const TargetStatuses& s = GiftsPanel::instance().statuses;
        // Looks only at days before the selected one, and only at targets, not VIP rewards. With
        // day 3 selected, it checks slots 0 to 5 and stops at the first 0, so one box appears
        // however many rewards wait.
        for (int d = 1; d < selected_; ++d)
            for (int k = 1; k <= kTargets; ++k)
                if (s.all[static_cast<std::size_t>((d - 1) * kTargets + k - 1)] == std::optional<double>(0)) {
                    GameController::showMessageBox(getLocalString("E_STR_GIFTS_REMINDER_DESC"), MESSAGE_BOX_TYPE::OK);
                    return;
                }
    }

    void claim(int type) {
        request(GetAllTargetRewards(selected_, type), {.redraw = [this](const AwardList&) {
                                                           // The claimed status is not set here; the button
                                                           // changes when the new fetch is answered and drawn.
                                                           fetchStatuses();
                                                           GameController::showPrompts(getLocalString("E_STR_REWARD_SUCCEED"), COLOR_TYPE::GREEN);
                                                       }});
    }

    host::ui::Button close_;
    std::array<host::ui::Button, TargetStatuses::kDays> days_;
    host::ui::ImageView dayIcon_, titleIcon_, vipLevel_;
    host::ui::Label dayText_, timeText_;
    host::UICDLabel countdown_;
    Card vip_;
    std::array<Card, kTargets> targets_;
    // 0 until a day is selected; days count from 1.
    int selected_ = 0;
    bool firstOpening_ = false;
};

}  // namespace

void GiftsPanel::load() {
    GiftsPanel& state = ModuleState<GiftsPanel>::create();
    const double days = getGlobalIntegerValue("AllTargetOpenDays");
    // The status arrays have room for six days and loops run up to openDays, so a configured 9 has
    // to become 6 and a negative value 0.
    state.openDays = clampedInt(std::clamp(days, 0.0, static_cast<double>(TargetStatuses::kDays)));
    if (days != state.openDays) cclog("gifts: AllTargetOpenDays " + numberText(days) + " held to " + std::to_string(state.openDays));
}

GiftsPanel& GiftsPanel::instance() { return ModuleState<GiftsPanel>::instance(); }

std::int64_t GiftsPanel::firstDayStart() {
    const std::int64_t created = PlayerCoreData::getCreatePlayerTime();
    const std::int64_t reference = UserData::convertTime(1, kReference);
    // C++ remainders take the sign of the dividend, so an account created before the reference
    // needs the correction below. Created 1000 seconds before it, the remainder is -1000, past
    // becomes 85400, and the result is the midnight 86400 seconds before the reference.
    std::int64_t past = (created - reference) % kDay;
    if (past < 0) past += kDay;
    return created - past;
}

int GiftsPanel::currentDay() {
    const std::int64_t elapsed = UserData::getServerTime() - firstDayStart();
    // Rounds down for negative times too. 90000 seconds in gives 1 + 1 = day 2; one second before
    // the start gives -1 + 1 = 0, which falls outside the window, where plain division would give
    // day 1.
    const std::int64_t day = (elapsed >= 0 ? elapsed / kDay : -((-elapsed + kDay - 1) / kDay)) + 1;
    const int last = instance().openDays;
    return day < 1 || day > last ? last : static_cast<int>(day);
}

bool GiftsPanel::isOpen() {
    const double reserve = getGlobalIntegerValue("AllTargetReserveDays");
    // The reserve days count from the first day's start, not from the last open day. With 6 open
    // days and 8 reserve days, the event stays open for two days after the last target window.
    return static_cast<double>(UserData::getServerTime()) <= static_cast<double>(firstDayStart()) + kDay * reserve;
}

void GiftsPanel::resetStatusLists() {
    TargetStatuses& s = instance().statuses;
    s.all.fill(-1.0);
    // Later days are never filled by GetAllTarget::apply(), so their VIP statuses stay none.
    for (int d = 1; d <= instance().openDays; ++d) s.vip[static_cast<std::size_t>(d - 1)] = -1.0;
}

void genGiftsPanel() { GiftsScreen::open(); }

bool genGiftsIsOpen() { return GiftsPanel::isOpen(); }

void updateAllStatusForCurrency() {
    GiftsPanel::resetStatusLists();
    // No redraw is passed, so the reply only updates the table through GetAllTarget::apply().
    sendCommand(GetAllTarget(), ModuleState<GiftsPanel>::loadRef());
}

}  // namespace vestrano
