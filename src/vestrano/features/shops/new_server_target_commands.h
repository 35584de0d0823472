#pragma once
// The new-server targets: for each of the first days of an account, three targets with a reward
// each and a VIP reward, claimed once the server counts them reached. The client works out the
// day windows, the day the screen opens on, the VIP gate and the reminder; the server keeps the
// rest.
#include <array>
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// The statuses of the event: 1 taken, 0 claimable (a VIP reward: once the VIP level is reached),
// anything else (or none) not yet.
struct TargetStatuses {
    static constexpr int kDays = 6;
    static constexpr int kTargets = 3;                        // a day's targets
    std::array<std::optional<double>, kDays * kTargets> all;  // target k of day d at (d - 1) * 3 + k - 1
    std::array<std::optional<double>, kDays> vip;             // day d at d - 1
};

class GiftsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/gifts_panel";
    static constexpr const char* kScreenName = "gifts-panel-vst";
    static constexpr const char* kTable = "alltarget.dat";
    static constexpr std::int64_t kDay = 86400;
    // Reads AllTargetOpenDays, held to the six days the screen has.
    static void load();
    static GiftsPanel& instance();

    // The start of day 1: the last local midnight at or before the account's creation.
    static std::int64_t firstDayStart();
    // The day the screen opens on: today's event day, or the last one outside the window.
    static int currentDay();
    // True while the event runs (to the end of AllTargetReserveDays, that instant included).
    static bool isOpen();
    // Every status to -1 (none), then a fetch; nothing is drawn.
    static void resetStatusLists();

    int openDays = 0;
    TargetStatuses statuses;
};

// get_all_target of activity: the statuses of every day.
class GetAllTarget : public Command<GetAllTarget, TargetStatuses> {
public:
    static constexpr CommandInfo kInfo{"get_all_target", "activity", GiftsPanel::kModulePath, "activity.get_all_target", true};
    GetAllTarget();
    [[nodiscard]] std::optional<TargetStatuses> read(const Json& data) const;
    void apply(const TargetStatuses& statuses) const;
};

// get_all_target_rewards of activity: the reward of one target (type 1 to 3) or the VIP reward
// (type 0) of a day.
class GetAllTargetRewards : public Command<GetAllTargetRewards, AwardList> {
public:
    static constexpr CommandInfo kInfo{"get_all_target_rewards", "activity", GiftsPanel::kModulePath, "activity.get_all_target_rewards"};
    GetAllTargetRewards(int day, int type);
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;
};

}  // namespace vestrano
