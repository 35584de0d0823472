/*
 * Keeps reminders in memory, judging each time once at registration; cancelling moves the whole
 * set aside.
 */
#include "host/headless/notifications.h"

#include <cmath>

#include "host/device.h"
#include "host/host.h"

namespace host::headless {

void Notifications::cancelAllNotifications() {
    cancelled_ = std::move(reminders_);
    // A moved-from map is valid but not guaranteed empty.
    reminders_.clear();
    ++cancels_;
}

void Notifications::registerNotification(std::int64_t id, const std::string& title, const std::string& text,
                                         double time) {
    Reminder r{id, title, text, time, std::floor(time) != time, false};
    // Without an installed device clock, past stays false; a time equal to now is not past.
    if (host::installed() && host::services().device != nullptr) r.past = time < double(host::device().now());
    reminders_[id] = std::move(r);
}

}  // namespace host::headless
