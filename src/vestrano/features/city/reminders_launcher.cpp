/*
 * Loading does all the work: the helper is required first, then the reminders are registered.
 */
#include "vestrano/features/city/reminders_launcher.h"

#include "vestrano/features/city/reminders.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void RunNotification::load() {
    requireModule(NotificationsModule::kModulePath);
    registerAllNotifications();
}

}  // namespace vestrano
