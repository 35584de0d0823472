#pragma once
// The launcher the host runs whenever it wants the device reminders renewed: it loads the
// reminder helper and registers every reminder afresh.
namespace vestrano {

struct RunNotification {
    static constexpr const char* kModulePath = "vestrano/launchers/runnotification";
    static void load();
};

}  // namespace vestrano
