#pragma once
// Local reminders (CNotificationHelper).
#include <cstdint>
#include <string>

namespace host {

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void cancelAllNotifications() = 0;
    // `time` in device seconds; kept as given. A repeated id replaces the earlier one.
    virtual void registerNotification(std::int64_t id, const std::string& title, const std::string& text,
                                      double time) = 0;
};

}  // namespace host
