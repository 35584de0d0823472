#pragma once
// The login screen: the server bar, Enter, the client version and, while the game is being
// entered, the loading bar and its tip line. It also makes the update decision after each
// version check of the host's updater: nothing, a silent update, the update dialog or the
// forced-update notice.
#include <cstdint>
#include <string>

namespace vestrano {

class LoginPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/login/login_panel";
    static constexpr const char* kScreenName = "login-panel-for-vst";
    // A newer version of this size or more asks the player before it downloads.
    static constexpr std::int64_t kSilentUpdateLimit = 1024 * 1024;
    static constexpr double kNameDelay = 0.2;
    static constexpr double kBarMove = 0.15;

    static void load();
    static LoginPanel& instance();

    static void show();
    static void hide();
    static void setServerName(const std::string& name);
    static void showLoginBar();
    static void hideLoginBar();
    static void setPercent(double percent);
    static void setTips(const std::string& text);
    // The loading bar's current value (0 with no screen).
    static double getPercent();
    static void updateCurrentVersionLabel();
    static void isMaintenance();

    static void checkDynamicUpdate();
    static void bringUpUpdateUiIfNecessary(bool force);
    static void onVersionRead(const std::string& version);
    static void onSizeRead(double size);
    static void onProgress(double percent);
    static void onCheckVersionUpdateFinished(bool newVersion);
    static void showUpdateUi();
    static void shutdownUpdateUi();
    static void showForceUpdateUi();

    static void doEnterGame();
    static void doSelectServer();

    // Live for the module's load: the first version check runs once per start-up.
    bool isFirstShown = true;
    bool forceUpdate = false;
    // The last reports of the updater; forgotten when the screen goes.
    std::string cachedVerStr;
    double cachedVerSize = 0;
};

}  // namespace vestrano
