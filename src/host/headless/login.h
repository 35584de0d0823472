#pragma once
// The headless updater and login manager.
//
// Updater: StartCheckUpdateVersion answers `script().checkStarts`; when it starts, the system
// hears loginMgr_onVersionRead(version), loginMgr_onSizeRead(bytes) and
// loginMgr_onCheckVersionUpdateFinished(isNew), one per tick. StartUpdatingVersionForNow
// reports each scripted loginMgr_onProgress(p), one per tick, then loginMgr_checkUpdateUi(ok).
//
// Entering the game (StartEnteringGame) is a stand-in login that completes on the next tick:
//   1. the host fills its own state from the login data (docs/host-objects.md has the format):
//      "user", "team", "helper_team" for the player; "roles", "equips", "gems", "materials",
//      "cards", "pawns" for the object store (a second login starts the store afresh);
//   2. the object store's hooks start and announce every owned object (create hooks);
//   3. the login data goes to the user-data object, which runs the system's login processors;
//   4. the tutorial step goes to setPlayerGuideStepIDAPI(step);
//   5. loginMgr_registerLoginSchedule.
// ExitGame ends the run: it sets a flag the simulator reads.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/console.h"
#include "host/entries.h"
#include "host/json.h"
#include "host/login.h"
#include "host/trap.h"
#include "host/headless/loop.h"
#include "host/headless/objects.h"
#include "host/headless/player.h"

namespace host::headless {

struct UpdaterScript {
    bool checkStarts = false;
    std::string version = "1.0.0";
    std::int64_t size = 0;
    bool isNew = false;
    bool baseOutOfDate = false;
    std::string currentVersion = "1.0.0";
    std::vector<double> progress = {0, 50, 100};
    bool updateOk = true;
};

// The pieces of equipment of a login text, each read into its state as the reader placed its
// record (`readLoginText`) and kept beside the record it came from. The fill takes a piece's
// state from here instead of walking its record again, long after the record's pieces left the
// processor's caches; a record it finds no reading for (the section came twice, a key twice, keys
// out of order, the data changed) it reads itself. Good only with the data read with it, unchanged.
struct LoginReadings {
    std::vector<std::pair<const host::Json*, EquipState>> equips;  // in the order of the text
};

// Reads a login text as parseJsonText does, the pieces of equipment into `readings` as they come.
[[nodiscard]] host::Json readLoginText(std::string_view text, LoginReadings& readings);

// Fills the object store from login data; the store's hooks are off while it does. `readings`,
// when given, are the data's own (read with it by readLoginText).
void fillStoreFromLogin(ObjectStore& store, const host::Json& loginData, const LoginReadings* readings = nullptr);

class LoginMgr final : public host::LoginMgr {
public:
    using Deliver = std::function<void(const host::Json& loginData)>;
    LoginMgr(host::Console& console, host::Entries& entries, host::Trap& trap, Loop& loop, Player& player,
             ObjectStore& store);

    UpdaterScript& script() { return script_; }
    // The login answer the stand-in login uses, and what was read of it with it (readLoginText),
    // which the next fill uses up.
    void setLoginData(host::Json data, LoginReadings readings = {}) {
        loginData_ = std::move(data);
        readings_ = std::move(readings);
    }
    // Hands the login data to the login processors (the user-data object).
    void setDeliver(Deliver fn) { deliver_ = std::move(fn); }

    [[nodiscard]] bool exitRequested() const { return exit_; }
    [[nodiscard]] bool isLoginPanel() const { return loginPanel_; }
    [[nodiscard]] const std::string& username() const { return username_; }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return urls_; }
    [[nodiscard]] int logins() const { return logins_; }

    // host::LoginMgr
    bool StartCheckUpdateVersion() override;
    [[nodiscard]] bool IsBaseOutOfDate() const override { return script_.baseOutOfDate; }
    [[nodiscard]] std::string getCurrentGameVersion() const override { return script_.currentVersion; }
    void StartUpdatingVersionForNow(int a, int b) override;
    void SetIsLoginPanel(bool flag) override { loginPanel_ = flag; }
    void setUsername(const std::string& name) override { username_ = name; }
    void ExitGame() override;
    void StartEnteringGame() override;
    void openUrl(const std::string& url) override { urls_.push_back(url); }

private:
    void callEntry(const std::string& name, const host::Json& args);
    // Reports one per tick, in order.
    void report(std::vector<std::pair<std::string, host::Json>> calls);
    void enterGame();

    host::Console& console_;
    host::Entries& entries_;
    host::Trap& trap_;
    Loop& loop_;
    Player& player_;
    ObjectStore& store_;
    UpdaterScript script_;
    host::Json loginData_ = host::Json::object();
    LoginReadings readings_;
    Deliver deliver_;
    bool exit_ = false;
    bool loginPanel_ = false;
    bool entering_ = false;
    int logins_ = 0;
    std::string username_;
    std::vector<std::string> urls_;
};

}  // namespace host::headless
