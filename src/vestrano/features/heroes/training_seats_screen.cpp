/*
 * Shows the training seats and carries out taps on them. The free functions at the end turn table
 * rows, the player's levels and a given server time into a SeatView; the screen class binds
 * widgets, draws those views and sends requests. Views are not kept: each redraw and each tap
 * works one out again from current data. Redraws come from a one-second timer, from
 * UPDATE_TRAINING_POS and from a successful speed-up, and go through update().
 */
#include "vestrano/features/heroes/training_seats_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/audio.h"
#include "host/city.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/heroes/training_commands.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/table_rows.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/heroes/training_hero_picker.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

// A missing row, or a column that holds no whole number, reads as 0, so a gap in the tables shows
// as a zero gain or open level instead of stopping the screen.
std::int64_t cell(const RowPtr& row, const char* column) {
    return row ? row->whole(column).value_or(0) : 0;
}

// The experience a training gives at a seat of `quality`, from the player's level row.
std::int64_t trainingExp(const RowPtr& seatRow, std::int64_t quality, std::int64_t playerLevel) {
    const std::int64_t xp = cell(tableRowOrNone("level.dat", std::to_string(playerLevel)), "TrainingXp");
    if (quality == 1) return seatExp(xp, cell(seatRow, "XpFactor1"));
    if (quality == 2) return seatExp(xp, cell(seatRow, "XpFactor2"));
    return xp;
}

struct SeatWidgets {
    host::ui::Button root;
    host::ui::ImageView gain, timeTitle, time;
    host::ui::Label exp, clock, open, vipOpen;
};

class TrainingSeatsView : public Screen<TrainingSeatsView, TrainingSeatsScreen> {
public:
    static constexpr ScreenDecl kScreen{TrainingSeatsScreen::kScreenName, TrainingSeatsScreen::kLayout, "training_bg_img", "training_bg_img"};

private:
    void onInit() override {
        for (int s = 1; s <= TrainingSeatsScreen::kSeats; ++s) bindSeat(s);
        close_ = bind<host::ui::Button>("close_button");
        closeButton(close_);
        update();
        // The clock is worked out from server time at each tick rather than counted down, so a
        // late tick cannot make it drift, and a seat turns free on the first tick after its wait
        // ends.
        every(1, [this](double) { update(); }, "seats");
        using M = UiMan::MSG;
        subscribe(M::UPDATE_TRAINING_POS, [this](const Json&) { update(); });
        pointer(M::PLAYERGUIDE_TRAINING_TRAINBTN, seats_[0].root);
        pointer(M::PLAYERGUIDE_TRAINING_CLOSEBTN, close_);
        guided(GuideUI::TRAIN, {GuideWidget::TRAIN_FIRST, GuideWidget::TRAIN_CLOSE});
    }

    void bindSeat(int s) {
        const std::string root = "select_bg" + std::to_string(s) + "_btn";
        SeatWidgets& w = seats_[static_cast<std::size_t>(s - 1)];
        w.root = bind<host::ui::Button>(root);
        w.gain = bind<host::ui::ImageView>(root + "/gain_img");
        w.exp = bind<host::ui::Label>(root + "/exp_tx");
        w.timeTitle = bind<host::ui::ImageView>(root + "/time_title_img");
        w.time = bind<host::ui::ImageView>(root + "/time_img");
        w.clock = bind<host::ui::Label>(root + "/time_label");
        w.open = bind<host::ui::Label>(root + "/open_tx");
        w.vipOpen = bind<host::ui::Label>(root + "/vip_open_tx");
        onTap(w.root, [this, s] {
            host::sound().PlayGameSound(host::GameSound::E_CHICK_EFFECT);
            select(s);
        });
    }

    [[nodiscard]] SeatView view(int s) {
        const std::optional<TrainingSeat> record = PlayerCoreData::getTrainingSeat(s);
        // update() asks for this view each second, so the flag keeps a missing record to one log
        // line per seat for this screen's lifetime.
        if (!record && !missingLogged_[static_cast<std::size_t>(s - 1)]) {
            missingLogged_[static_cast<std::size_t>(s - 1)] = true;
            cclog("training: the seat record has no seat " + std::to_string(s) + "; it is shown locked");
        }
        return seatView(s, record, PlayerCoreData::getPlayerLevel(), PlayerCoreData::getPlayerVIP(),
                        UserData::getServerTime());
    }

    void update() {
        for (int s = 1; s <= TrainingSeatsScreen::kSeats; ++s) drawSeat(seats_[static_cast<std::size_t>(s - 1)], view(s));
    }

    // Visibility is set both ways on each pass, so a seat that goes from cooling to free loses its
    // clock without any separate clean-up.
    static void drawSeat(SeatWidgets& w, const SeatView& v) {
        const bool locked = v.state == SeatState::Locked, cooling = v.state == SeatState::Cooling;
        w.root.setEnabled(!locked);
        w.open.setVisible(locked);
        w.vipOpen.setVisible(locked && v.vipLevel > 0);
        w.gain.setVisible(v.state == SeatState::Free);
        w.time.setVisible(cooling);
        w.timeTitle.setVisible(cooling);
        w.clock.setVisible(cooling);
        if (locked) {
            w.open.setText(formatText(getLocalString("E_STR_OPEN"), {v.openLevel}));
            if (v.vipLevel > 0) w.vipOpen.setText(std::string("(").append(formatText(getLocalString("E_STR_VIP_OPEN_LEVEL"), {v.vipLevel})).append(")"));
        } else if (cooling) {
            w.clock.setText(clockText(v.left));
        } else {
            w.exp.setText(std::to_string(v.exp) + getLocalString("E_STR_EXP"));
        }
    }

    void select(int s) {
        // The state is read again at the tap: if the wait ran out since the last tick, the tap
        // opens the hero picker instead of offering to end a wait that is over.
        const SeatView v = view(s);
        if (v.state == SeatState::Locked) return;
        if (v.state == SeatState::Free) {
            requireModule(TrainSelectRolePanel::kModulePath);
            TrainSelectRolePanel::show(s);
            return;
        }
        // The cost is fixed here, so the sum in the question is the sum sent, even if the wait
        // drops by an hour while the box is open.
        const std::int64_t cost = speedUpCost(v.left);
        GameController::showMessageBox(formatText(getLocalString("E_STR_SPEND_CASH_END"), {cost}), MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this, s, cost] { speedUp(s, cost); }));
    }

    void speedUp(int s, std::int64_t cost) {
        request(ClearSeat(s, cost), {.redraw =
                                         [this](const std::int64_t&) {
                                             update();
                                             host::sound().PlayGameSound(host::GameSound::E_SUCCESS_EFFECT);
                                         },
                                     .refused = [](const Refusal& no) {
                                         GameController::showMessageBox(no.text, MESSAGE_BOX_TYPE::OK_CANCEL, [] {
                                             requireModule(RechargePanel::kModulePath);
                                             RechargePanel::show();
                                         });
                                     },
                                     .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    std::array<SeatWidgets, TrainingSeatsScreen::kSeats> seats_;
    std::array<bool, TrainingSeatsScreen::kSeats> missingLogged_{};
    host::ui::Button close_;
};

}  // namespace

SeatView seatView(int seat, const std::optional<TrainingSeat>& record, std::int64_t playerLevel, std::int64_t playerVip,
                  std::int64_t now) {
    const RowPtr row = tableRowOrNone("training.dat", std::to_string(seat));
    SeatView v;
    v.openLevel = cell(row, "OpenLevel");
    if (!record || record->level == -1) return v;
    const std::optional<std::int64_t> vip = seatVipLevel(seat);
    const bool belowLevel = playerLevel < v.openLevel;
    if (vip) v.vipLevel = *vip;
    // Either condition opens a seat. With an open level of 30 and VIP 2, a level 20 player at VIP
    // 1 stays locked and is shown both, while the same player at VIP 2 goes on, as does a level 30
    // player at VIP 0.
    if (belowLevel && (!vip || playerVip < *vip)) return v;
    v.vipLevel = 0;
    // The record's time is the moment the wait ends. An absent time counts as 0, and the clamp
    // turns a negative rest into no wait: an end at 1000 with now at 940 leaves 60 seconds, with
    // now at 1200 it leaves 0.
    v.left = std::max<std::int64_t>(0, record->time.value_or(0) - now);
    v.state = v.left > 0 ? SeatState::Cooling : SeatState::Free;
    v.exp = trainingExp(row, record->level, playerLevel);
    return v;
}

std::int64_t seatExp(std::int64_t trainingXp, std::int64_t factorPercent) {
    // Division cuts toward zero, so a negative result is already rounded up and just a positive
    // remainder adds one: 7 with a factor of 10 gives 770, so 8, while -7 gives -770, so -7.
    const std::int64_t scaled = trainingXp * (100 + factorPercent);
    // Rounded up toward the next whole number, for gains below zero too.
    return scaled / 100 + (scaled % 100 > 0 ? 1 : 0);
}

std::int64_t speedUpCost(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return 0;
    // Adding 3599 before dividing rounds up to started hours: 1 and 3600 seconds both cost 2, 3601
    // seconds cost 4.
    return 2 * ((secondsLeft + 3599) / 3600);
}

std::string clockText(std::int64_t secondsLeft) {
    const std::int64_t left = secondsLeft < 0 ? 0 : secondsLeft;
    const auto two = [](std::int64_t n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); };
    // 3661 seconds become 01:01:01, and 360000 become 100:00:00, as hours are padded but not
    // wrapped into days.
    return two(left / 3600) + ":" + two(left % 3600 / 60) + ":" + two(left % 60);
}

std::optional<std::int64_t> seatVipLevel(int seat) {
    // The first match wins, so this yields the lowest level as long as vip.dat lists levels in
    // rising order.
    for (const RowPtr& row : tableRowsOrNone("vip.dat"))
        if (row && row->number("TrainSeatNum").value_or(0) >= seat) return row->whole("Vip").value_or(0);
    return std::nullopt;
}

void TrainingSeatsScreen::load() { ModuleState<TrainingSeatsScreen>::create(); }

void TrainingSeatsScreen::open() {
    requireModule(kModulePath);
    TrainingSeatsView::open();
}

void TrainingSeatsScreen::close() { TrainingSeatsView::closeAll(); }

}  // namespace vestrano
