#pragma once
// The device reminders of the game: one per row of local/builtpush.dat, timed from the
// player's state (food store full, training seat free, free cash recruit back, arena reward
// paid, idle reward at its cap, free food to collect).
#include <optional>

#include "vestrano/state/game_data.h"

namespace vestrano {

struct NotificationsModule {
    static constexpr const char* kModulePath = "vestrano/helper/notifications";
    static void load() {}  // functions only; nothing to create
};

// The moment the row's reminder is due, in server seconds; none when the row gets no reminder.
std::optional<double> notificationTime(const Row& row);

// Cancels every reminder the host holds for the game, then registers one per row that has a time.
void registerAllNotifications();

}  // namespace vestrano
