#pragma once
// The training hall ("training-bg-panel-in-vst"): five seats, each locked, free (a tap picks a
// hero to train, who gains the seat's experience at once) or cooling down (a clock, and a tap
// offers to end the wait for cash). The seats are drawn again every second and after each
// change.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/state/player_core_data.h"

namespace vestrano {

class TrainingSeatsScreen {
public:
    static constexpr const char* kModulePath = "vestrano/panel/training/training_panel";
    static constexpr const char* kScreenName = "training-bg-panel-in-vst";
    static constexpr const char* kLayout = "panel/training_bg_panel.json";
    static constexpr int kSeats = 5;

    static void load();
    // Loads the module when it is not, then builds and shows the seat screen; nothing while one
    // is shown. The city's training building and the defeat screen's "RoleTrain" open it so.
    static void open();
    // Ends the open seat screen.
    static void close();
};

enum class SeatState { Locked, Free, Cooling };

// What one seat shows.
struct SeatView {
    SeatState state = SeatState::Locked;
    std::int64_t exp = 0;        // the experience one training gives here
    std::int64_t openLevel = 0;  // the player level that opens it
    std::int64_t vipLevel = 0;   // the VIP level that opens it; 0: the locked seat names none
    std::int64_t left = 0;       // seconds of the wait (cooling)
};

// The seat as the player's level, VIP level and the server's clock find it. A seat the record
// lacks, or one the server holds closed (level -1), is locked without a VIP text; so is one
// that no VIP level opens, while the player is below its open level.
SeatView seatView(int seat, const std::optional<TrainingSeat>& record, std::int64_t playerLevel, std::int64_t playerVip,
                  std::int64_t now);
// Experience of a seat whose quality adds `factorPercent`: TrainingXp x (100 + factor) / 100,
// rounded up in whole numbers.
std::int64_t seatExp(std::int64_t trainingXp, std::int64_t factorPercent);
// 2 cash for every started hour of the wait.
std::int64_t speedUpCost(std::int64_t secondsLeft);
// "hh:mm:ss", the hours with as many digits as they need.
std::string clockText(std::int64_t secondsLeft);
// The lowest VIP level whose TrainSeatNum reaches the seat; none when no level does.
std::optional<std::int64_t> seatVipLevel(int seat);

}  // namespace vestrano
