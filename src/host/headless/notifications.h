#pragma once
// The headless reminder helper: reminders kept as given, one per id (a repeated id replaces).
// A fractional time or one already past on the device clock is flagged, not refused. What the
// latest cancel removed stays readable until the next cancel.
#include <cstdint>
#include <map>
#include <string>

#include "host/notifications.h"

namespace host::headless {

struct Reminder {
    std::int64_t id = 0;
    std::string title, text;
    double time = 0;
    bool fractional = false;
    bool past = false;
};

class Notifications final : public host::Notifications {
public:
    void cancelAllNotifications() override;
    void registerNotification(std::int64_t id, const std::string& title, const std::string& text,
                              double time) override;

    [[nodiscard]] const std::map<std::int64_t, Reminder>& scheduled() const { return reminders_; }
    [[nodiscard]] int cancelCount() const { return cancels_; }
    [[nodiscard]] const std::map<std::int64_t, Reminder>& lastCancelled() const { return cancelled_; }

private:
    std::map<std::int64_t, Reminder> reminders_;
    std::map<std::int64_t, Reminder> cancelled_;
    int cancels_ = 0;
};

}  // namespace host::headless
