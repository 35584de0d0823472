#pragma once
// The headless host: every host service in memory on a virtual clock. Constructing one
// installs it (host::services() then reaches it); destroying it uninstalls it. One at a time.
#include <memory>
#include <string>
#include <vector>

#include "host/entries.h"
#include "host/host.h"
#include "host/headless/console.h"
#include "host/headless/device.h"
#include "host/headless/director.h"
#include "host/headless/files.h"
#include "host/headless/global_data.h"
#include "host/headless/guild_answerer.h"
#include "host/headless/kv_store.h"
#include "host/headless/request_channel.h"
#include "host/headless/server.h"
#include "host/headless/texts.h"
#include "host/headless/user_data.h"
#include "host/headless/battle.h"
#include "host/headless/city.h"
#include "host/headless/login.h"
#include "host/headless/news.h"
#include "host/headless/notifications.h"
#include "host/headless/objects.h"
#include "host/headless/player.h"
#include "host/headless/purchases.h"
#include "host/headless/tools.h"
#include "host/headless/loop.h"
#include "host/headless/action_runner.h"
#include "host/headless/layouts.h"
#include "host/headless/touch.h"
#include "host/headless/trap.h"
#include "host/headless/audio.h"
#include "host/headless/effects.h"
#include "host/headless/prompts.h"
#include "host/headless/ui_services.h"
#include "host/headless/window_manager.h"

namespace host::headless {

struct Options {
    // Resource packs; a later folder overlays earlier ones, so a test can bring a few tables.
    std::vector<std::string> assetDirs;
    // The key-value store's file; empty keeps it in memory.
    std::string kvFile;
};

class HeadlessHost {
public:
    explicit HeadlessHost(Options options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    [[nodiscard]] const Options& options() const { return options_; }
    Console& console() { return *console_; }
    Trap& trap() { return *trap_; }
    host::Entries& entries() { return entries_; }
    Loop& loop() { return *loop_; }
    Director& director() { return *director_; }
    Device& device() { return *device_; }

    // Advances the virtual clock.
    void advance(double seconds) { loop_->advance(seconds); }
    // Calls a host entry point by name under the trap, as the host does; the result is null
    // when the entry raised or does not exist.
    host::Json callEntry(const std::string& name, const host::Json& args = host::Json::array());

    // ---- families added by their owners below; keep each block to its own lines ----
    // [widgets]
    Layouts& layouts() { return *layouts_; }
    ActionRunner& actions() { return *actions_; }
    Touch& touch() { return *touch_; }
    // [screens]
    WindowManager& windows() { return *windows_; }
    Prompt& prompts() { return *prompt_; }
    MessageBox& messageBoxes() { return *messageBox_; }
    LoadingAct& loading() { return *loading_; }
    SoundMgr& sound() { return *sound_; }
    Effects& effects() { return *effects_; }
    UISvr& uiSvr() { return *uiSvr_; }
    // [data]
    KvStore& kvStore() { return *kv_; }
    Texts& texts() { return *texts_; }
    Files& files() { return *files_; }
    Server& server() { return *server_; }
    // The guild the stand-in server keeps (empty until a guild fixture is loaded).
    GuildAnswerer& guild() { return *guild_; }
    MessageMgr& messages() { return *messages_; }
    GlobalData& globalData() { return *globalData_; }
    UserData& userDataHost() { return *userData_; }
    ObjectStore& objectStore() { return *objects_; }
    Player& player() { return *player_; }
    Tools& vxTools() { return *vxTools_; }
    BattlePlayer& battle() { return *battle_; }
    MainCity& city() { return *city_; }
    LoginMgr& login() { return *login_; }
    Notifications& notifications() { return *notifications_; }
    NewsMgr& news() { return *news_; }
    Purchases& purchases() { return *purchases_; }

private:
    Options options_;
    host::Services services_;
    host::Entries entries_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<Trap> trap_;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<Director> director_;
    std::unique_ptr<Device> device_;
    // [widgets members]
    std::unique_ptr<Layouts> layouts_;
    std::unique_ptr<ActionRunner> actions_;  // the widgets' runtime; outlives the screens' trees
    std::unique_ptr<Touch> touch_;
    // [screens members]
    std::unique_ptr<WindowManager> windows_;
    std::unique_ptr<Prompt> prompt_;
    std::unique_ptr<MessageBox> messageBox_;
    std::unique_ptr<LoadingAct> loading_;
    std::unique_ptr<SoundMgr> sound_;
    std::unique_ptr<Effects> effects_;
    std::unique_ptr<UISvr> uiSvr_;
    // [data members]
    std::unique_ptr<KvStore> kv_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Texts> texts_;
    std::unique_ptr<GlobalData> globalData_;
    std::unique_ptr<UserData> userData_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<GuildAnswerer> guild_;
    std::unique_ptr<MessageMgr> messages_;
    std::unique_ptr<ObjectStore> objects_;  // before the player, which asks it
    std::unique_ptr<Player> player_;
    std::unique_ptr<Tools> vxTools_;
    std::unique_ptr<BattlePlayer> battle_;
    std::unique_ptr<MainCity> city_;
    std::unique_ptr<LoginMgr> login_;
    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<NewsMgr> news_;
    std::unique_ptr<Purchases> purchases_;
};

}  // namespace host::headless
