/*
 * Drives the way from the login screen into the game through functions that the host calls by name
 * and that share one LoginMgr state. Screen work goes to LoginPanel and the other panels. Entering
 * has two halves: loginMgr_enterGame resets the progress, tips and preload list and tells the host
 * to start, and loginMgr_registerLoginSchedule then starts the timers that walk that list. Once
 * the progress is full, both as counted and as drawn, the bar timer stops both timers and opens
 * the first-login intro or the main city.
 */
#include "vestrano/features/login/login_manager.h"

#include <algorithm>

#include "host/city.h"
#include "host/effects.h"
#include "host/entries.h"
#include "host/global_data.h"
#include "host/host.h"
#include "host/kv_store.h"
#include "host/login.h"
#include "host/audio.h"
#include "vestrano/features/login/loading_text.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/chat/chat.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/login/account_name_screen.h"
#include "vestrano/features/login/login_screen.h"
#include "vestrano/features/login/server_list_screen.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/login/update_notice_screen.h"
#include "vestrano/features/login/preload.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano {

namespace {

constexpr double kBarStart = 5;
// Ties the bar to the loading: the 90 points are those between 5 and 95 and the 5 is
// kLoadsPerTick, so a change to any of them has to be made here too. With 100 entries a tick adds
// 4.5 points, and 20 ticks both load the list and bring the bar from 5 to 95.
constexpr double kBarSpread = 450;  // 90 points over n / 5 ticks
constexpr double kBarLoadingTop = 95;
// Has to lie above kBarLoadingTop, so that the next tick takes the last branch of barTick and
// fills the bar instead of walking the list again.
constexpr double kBarCap = 96;
constexpr double kBarEmptyStep = 30;
constexpr double kBarFull = 100;

const Json& arg(const Json& args, std::size_t i) {
    static const Json none;
    return args.is_array() && args.size() > i ? args[i] : none;
}

bool flagArg(const Json& args) {
    const Json& v = arg(args, 0);
    if (v.is_boolean()) return v.get<bool>();
    return jsonNumber(v).value_or(0) != 0;
}

// "1" is full volume, "0" silence: the stored text read as a number, written "1" when empty.
double storedVolume(const char* key) {
    if (host::kv().getStringForKey(key).empty()) host::kv().setStringForKey(key, "1");
    // Text that is not a number reads as 0, which is silence.
    return toNumber(host::kv().getStringForKey(key)).value_or(0);
}

void chooseServer(const ServerRecord& record) {
    host::globalData().SetGateWayUrl(record.url);
    host::globalData().SetServerID(static_cast<int>(record.id));
    LoginPanel::setServerName(record.name);
}

void loadEntry(Json& entry) {
    const std::string key = strField(entry, "key");
    const std::string name = strField(entry, "name");
    if (key == "image") host::effects().addImage(name);
    else if (key == "json") host::effects().getXNodeFromPath(name);
    else if (key == "animation") host::effects().GetAnimation(name, false, true);
    // Set for an unknown key as well, so that such an entry is passed over from then on instead of
    // being tried again.
    entry["finished"] = true;
}

// Loads up to five unfinished entries in list order; type-0 entries wait while the tutorial
// step is past 1 (they are logged each time they are met and do not count). A tick starts where
// the last one stopped, meeting the waiting entries before it first, so a long list costs each
// tick only its waiting entries and its five loads.
void logWaiting(const Json& entry) { cclog("[[" + strField(entry, "name") + "  NO NEED LOAD ]]"); }

void preloadStep(LoginMgr& self) {
    for (std::size_t i : self.preloadWaiting) logWaiting(self.preLoadData[i]);
    int loaded = 0;
    for (; self.preloadNext < self.preLoadData.size(); ++self.preloadNext) {
        Json& entry = self.preLoadData[self.preloadNext];
        if (field(entry, "finished") == Json(true)) continue;
        // An entry without a loadtype counts as 1 and is loaded at any tutorial step. The place
        // moves past a waiting entry, so its index is kept in preloadWaiting.
        if (intField(entry, "loadtype", 1) == 0 && self.guideStep > 1) {
            logWaiting(entry);
            self.preloadWaiting.push_back(self.preloadNext);
            continue;
        }
        loadEntry(entry);
        if (++loaded >= LoginMgr::kLoadsPerTick) {
            // The break skips the loop's own increment, so the place is moved past the entry just
            // loaded here.
            ++self.preloadNext;
            break;
        }
    }
}

// The progress is kept in the manager and carries over between ticks. With 7 entries a loading
// tick adds about 64.3 points: the bar goes 5, 69.3, then 133.6 held to 96, then 100, and the two
// middle ticks load 5 and 2 entries.
void barTick() {
    LoginMgr& self = LoginMgr::instance();
    double& p = self.loginPercent;
    if (p < kBarStart) {
        p += kBarStart;
    } else if (p <= kBarLoadingTop) {
        if (self.preloadCount > 0) {
            preloadStep(self);
            p += kBarSpread / static_cast<double>(self.preloadCount);
            if (p > kBarLoadingTop) p = kBarCap;
        } else {
            // With nothing to preload the bar still moves in steps: 5, 35, 65, 95, 100.
            p = std::min(p + kBarEmptyStep, kBarFull);
        }
    } else {
        p = kBarFull;
    }
    LoginPanel::setPercent(p);
    // The drawn bar trails the counted progress while its move runs, so the hand-off waits for a
    // tick on which both are full. With no login screen open getPercent gives 0 and the hand-off
    // does not happen.
    if (p >= kBarFull && LoginPanel::getPercent() >= kBarFull) {
        // Stopped first, so that no further tick can open the main scene a second time.
        loginMgr_unregisterLoginSchedule();
        loginMgr_showMainScene();
    }
}

// The index counts from 1 and loginMgr_enterGame has already shown the first tip, so with 3 tips
// the ticks show 2, 3, 1. With an empty list the index stays at 1, past the end, and nothing is
// shown.
void tipTick() {
    LoginMgr& self = LoginMgr::instance();
    ++self.tipsIndex;
    if (self.tipsIndex > self.tipsTab.size()) self.tipsIndex = 1;
    if (self.tipsIndex <= self.tipsTab.size()) LoginPanel::setTips(self.tipsTab[self.tipsIndex - 1]);
}

void registerEntries() {
    host::Entries& e = host::entries();
    auto none = [](void (*fn)()) { return [fn](const Json&) { fn(); return Json(); }; };
    e.add("loginMgr_showLoginPanel", none(loginMgr_showLoginPanel));
    e.add("loginMgr_hideLoginPanel", none(loginMgr_hideLoginPanel));
    e.add("loginMgr_showInputNamePanel", none(loginMgr_showInputNamePanel));
    e.add("loginMgr_hideInputNamePanel", none(loginMgr_hideInputNamePanel));
    e.add("loginMgr_showSelectServerPanel", none(loginMgr_showSelectServerPanel));
    e.add("loginMgr_hideSelectServerPanel", none(loginMgr_hideSelectServerPanel));
    e.add("loginMgr_setServerInfo", none(loginMgr_setServerInfo));
    e.add("loginMgr_showMainTainPanel", none(loginMgr_showMainTainPanel));
    e.add("loginMgr_checkDynamicUpdate", none(loginMgr_checkDynamicUpdate));
    e.add("loginMgr_isMaintenance", none(loginMgr_isMaintenance));
    e.add("loginMgr_enterGame", none(loginMgr_enterGame));
    e.add("loginMgr_registerLoginSchedule", none(loginMgr_registerLoginSchedule));
    e.add("loginMgr_unregisterLoginSchedule", none(loginMgr_unregisterLoginSchedule));
    e.add("loginMgr_showMainScene", none(loginMgr_showMainScene));
    e.add("loginMgr_hideLoginBar", none(loginMgr_hideLoginBar));
    e.add("loginMgr_onVersionRead", [](const Json& a) { loginMgr_onVersionRead(arg(a, 0)); return Json(); });
    e.add("loginMgr_onSizeRead", [](const Json& a) { loginMgr_onSizeRead(arg(a, 0)); return Json(); });
    e.add("loginMgr_onCheckVersionUpdateFinished", [](const Json& a) {
        loginMgr_onCheckVersionUpdateFinished(flagArg(a));
        return Json();
    });
    e.add("loginMgr_onProgress", [](const Json& a) {
        loginMgr_onProgress(jsonNumber(arg(a, 0)).value_or(0));
        return Json();
    });
    e.add("loginMgr_checkUpdateUi", [](const Json& a) { loginMgr_checkUpdateUi(flagArg(a)); return Json(); });
}

}  // namespace

void LoginMgr::load() {
    ModuleState<LoginMgr>::create();
    registerEntries();
    // Afresh with every load of the manager: a new start-up checks for updates again.
    requireModules({LoginPanel::kModulePath});
}

void LoginMgr::destroy() {
    // Stopping the timers needs the state that holds their ids, so it comes before the state goes
    // and is skipped when there is none.
    if (ModuleState<LoginMgr>::exists()) loginMgr_unregisterLoginSchedule();
    ModuleState<LoginMgr>::destroy();
}

LoginMgr& LoginMgr::instance() { return ModuleState<LoginMgr>::instance(); }

void loginMgr_showLoginPanel() {
    GameController::setBGMVolume(storedVolume("music"));
    GameController::setSoundVolume(storedVolume("sound"));
    LoginPanel::show();
    host::login().SetIsLoginPanel(true);
}

void loginMgr_hideLoginPanel() {
    LoginPanel::hide();
    host::login().SetIsLoginPanel(false);
}

void loginMgr_showInputNamePanel() {
    requireModule(InputNamePanel::kModulePath);
    InputNamePanel::show();
}

void loginMgr_hideInputNamePanel() {
    if (isModuleLoaded(InputNamePanel::kModulePath)) InputNamePanel::hide();
}

void loginMgr_showSelectServerPanel() {
    requireModule(SelectServerPanel::kModulePath);
    SelectServerPanel::show();
}

void loginMgr_hideSelectServerPanel() {
    if (isModuleLoaded(SelectServerPanel::kModulePath)) SelectServerPanel::hide();
}

// The server chosen last, else the last of the list (the highest id), which is then stored.
// Every record of the stored id is applied, so of two with one id the later wins.
void loginMgr_setServerInfo() {
    const std::vector<ServerRecord> servers = PlayerCoreData::getServerMap();
    const std::int64_t stored = host::kv().getIntegerForKey("serverID");
    bool matched = false;
    for (const ServerRecord& record : servers) {
        if (record.id != stored) continue;
        chooseServer(record);
        matched = true;
    }
    // With 1, 2, 4 in the list and 3 stored nothing matches, so 4 is chosen and stored. An empty
    // list leaves the current choice and the stored id alone.
    if (matched || servers.empty()) return;
    const ServerRecord& last = servers.back();
    chooseServer(last);
    host::kv().setIntegerForKey("serverID", last.id);
}

void loginMgr_showMainTainPanel() {
    const std::string notice = host::globalData().getNoticeContent();
    if (notice.empty()) return;
    requireModule(UpdateNoticePanel::kModulePath);
    genUpdateNoticePanel(notice);
}

void loginMgr_checkDynamicUpdate() { LoginPanel::checkDynamicUpdate(); }
void loginMgr_isMaintenance() { LoginPanel::isMaintenance(); }

void loginMgr_onVersionRead(const Json& version) { LoginPanel::onVersionRead(version.is_null() ? "" : textOf(version)); }
void loginMgr_onSizeRead(const Json& size) { LoginPanel::onSizeRead(jsonNumber(size).value_or(0)); }
void loginMgr_onCheckVersionUpdateFinished(bool isNewVersionOK) { LoginPanel::onCheckVersionUpdateFinished(isNewVersionOK); }
void loginMgr_onProgress(double percent) { LoginPanel::onProgress(percent); }

// The dialog closes on either result. Success starts another check with force set, so a further
// new version is offered in the dialog whatever its size; failure shows a message whose OK opens
// the dialog anew.
void loginMgr_checkUpdateUi(bool updateOK) {
    LoginPanel::shutdownUpdateUi();
    if (updateOK) return LoginPanel::bringUpUpdateUiIfNecessary(true);
    GameController::showMessageBox(getLocalString("E_STR_PLEASE_RE_UPDATE"), MESSAGE_BOX_TYPE::OK,
                                   [] { LoginPanel::showUpdateUi(); });
}

void loginMgr_enterGame() {
    LoginMgr& self = LoginMgr::instance();
    self.loginPercent = 0;
    self.tipsIndex = 1;
    self.tipsTab.clear();
    for (const Json& tip : genLoadingTextTipsMap())
        if (tip.is_string()) self.tipsTab.push_back(tip.get<std::string>());
    self.preLoadData = genPreLoadDataMap();
    if (!self.tipsTab.empty()) LoginPanel::setTips(self.tipsTab.front());
    LoginPanel::showLoginBar();
    host::login().StartEnteringGame();
}

void loginMgr_registerLoginSchedule() {
    // Without this a second call would overwrite the ids of timers still running, and they could
    // no longer be stopped.
    loginMgr_unregisterLoginSchedule();
    // The host calls this once the login data is in: that data holds whatever a purchase that
    // timed out did on the server, so its held key is free again.
    UiMan::freeLateHolds();
    LoginMgr& self = LoginMgr::instance();
    self.guideStep = PlayerCoreData::getGuideStepID();
    // barTick indexes by position and divides by the count, so anything but a list becomes an
    // empty one, which takes the branch without preloading.
    if (!self.preLoadData.is_array()) self.preLoadData = Json::array();
    self.preloadCount = self.preLoadData.size();
    self.preloadNext = 0;
    self.preloadWaiting.clear();
    // The callbacks hold this reference to the present load of the module and do nothing once it
    // is gone, since both ticks reach for the module's state.
    const LifeRef load = ModuleState<LoginMgr>::loadRef();
    self.scheduleId = host::scheduler().schedule([load](double) { if (load.alive()) barTick(); },
                                                 LoginMgr::kBarInterval, false, "login bar");
    self.scheduleTipsId = host::scheduler().schedule([load](double) { if (load.alive()) tipTick(); },
                                                     LoginMgr::kTipInterval, false, "login tips");
}

void loginMgr_unregisterLoginSchedule() {
    LoginMgr& self = LoginMgr::instance();
    for (auto* id : {&self.scheduleId, &self.scheduleTipsId}) {
        if (*id) host::scheduler().unschedule(**id);
        id->reset();
    }
}

void loginMgr_showMainScene() {
    host::kv().setStringForKey("lastServerName", PlayerCoreData::getServerName());
    const bool firstLogin = UserData::getDailyMarks().firstLogin;
    const std::int64_t step = PlayerCoreData::getGuideStepID();
    // The intro takes the place of the city: none of the city steps below runs on a first login.
    // On both paths the login screen is hidden last, after the next one has been opened.
    if (firstLogin) {
        requireModule(FirstLoginPanel::kModulePath);
        FirstLoginPanel::open();
        loginMgr_hideLoginPanel();
        return;
    }
    host::city().OpenMainCity();
    host::city().UpdateMainCityFunctionOpened();
    NewsManager::launchNews();
    requireModule(DuplicateMgr::kModulePath);
    DuplicateMgr::loginGetReward();
    if (step > 1) host::sound().PlayGameBGM(host::Bgm::E_CITY_BGM);
    loginMgr_hideLoginPanel();
}

void loginMgr_hideLoginBar() {
    loginMgr_unregisterLoginSchedule();
    LoginPanel::hideLoginBar();
}

}  // namespace vestrano
