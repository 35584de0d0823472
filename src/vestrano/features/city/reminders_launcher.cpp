#include "vestrano/launchers/runnotification.h"

#include "vestrano/helper/notifications.h"
#include "vestrano/requiring.h"

namespace vestrano {

void RunNotification::load() {
    requireModule(NotificationsModule::kModulePath);
    registerAllNotifications();
}

}  // namespace vestrano
