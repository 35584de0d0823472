#pragma once
// The updater and the login manager (CLoginMgr, CMainLayer, Third). The updater reports
// through the system's loginMgr_* entries on later ticks.
#include <string>

namespace host {

class LoginMgr {
public:
    virtual ~LoginMgr() = default;
    // True when a check started; its results come later through loginMgr_onVersionRead,
    // loginMgr_onSizeRead and loginMgr_onCheckVersionUpdateFinished.
    virtual bool StartCheckUpdateVersion() = 0;
    [[nodiscard]] virtual bool IsBaseOutOfDate() const = 0;
    [[nodiscard]] virtual std::string getCurrentGameVersion() const = 0;
    // Reports loginMgr_onProgress(0..100), then loginMgr_checkUpdateUi(ok).
    virtual void StartUpdatingVersionForNow(int a, int b) = 0;
    virtual void SetIsLoginPanel(bool flag) = 0;
    virtual void setUsername(const std::string& name) = 0;
    // Ends the run.
    virtual void ExitGame() = 0;
    // Enters the game on the chosen server; the host logs in, fills its state, delivers the
    // login data and then calls loginMgr_registerLoginSchedule.
    virtual void StartEnteringGame() = 0;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace host
