#pragma once
// The login manager: the loginMgr_* entries through which the host drives the road into the
// game (login screen, account dialog, server list, update reports, entering the game), and the
// loading phase that ends the road: a 0.2 s bar timer that preloads five resources a tick and
// a 3 s tip timer, then the hand-off to the first-login intro or the main city.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/scheduler.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LoginMgr {
public:
    static constexpr const char* kModulePath = "vestrano/panel/login/login_mgr";
    static constexpr double kBarInterval = 0.2;
    static constexpr double kTipInterval = 3;
    static constexpr int kLoadsPerTick = 5;

    // Registers the loginMgr_* entries and loads the login screen's module.
    static void load();
    // Stops the timers of a loading phase still running.
    static void destroy();
    static LoginMgr& instance();

    double loginPercent = 0;
    std::vector<std::string> tipsTab;
    std::size_t tipsIndex = 0;  // from 1; 0 before the first entry
    Json preLoadData = Json::array();
    std::optional<host::TimerId> scheduleId, scheduleTipsId;
    // Fixed for one loading phase.
    std::int64_t guideStep = 0;
    std::size_t preloadCount = 0;
    // The walk's place: every entry before it is finished or waits for a later tutorial step
    // (those, in list order, are met again on every tick).
    std::size_t preloadNext = 0;
    std::vector<std::size_t> preloadWaiting;
};

void loginMgr_showLoginPanel();
void loginMgr_hideLoginPanel();
void loginMgr_showInputNamePanel();
void loginMgr_hideInputNamePanel();
void loginMgr_showSelectServerPanel();
void loginMgr_hideSelectServerPanel();
void loginMgr_setServerInfo();
void loginMgr_showMainTainPanel();
void loginMgr_checkDynamicUpdate();
void loginMgr_isMaintenance();
void loginMgr_onVersionRead(const Json& version);
void loginMgr_onSizeRead(const Json& size);
void loginMgr_onCheckVersionUpdateFinished(bool isNewVersionOK);
void loginMgr_onProgress(double percent);
void loginMgr_checkUpdateUi(bool updateOK);
void loginMgr_enterGame();
void loginMgr_registerLoginSchedule();
void loginMgr_unregisterLoginSchedule();
void loginMgr_showMainScene();
// The host abandoned the entry: the bar goes, Enter and the server bar come back, and a
// loading phase that already runs stops, so nothing goes on to the city without a login.
void loginMgr_hideLoginBar();

}  // namespace vestrano
