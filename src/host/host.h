#pragma once
// The host's services, one family per header. The system reaches them only through these
// accessors; a host (the headless one, or a real one) installs itself with `install`.
#include <stdexcept>

namespace host {

class Console;
class Trap;
class Entries;
class Scheduler;
class Director;
class Device;
class KeyValueStore;
class Texts;
class Files;
class MessageMgr;
class GlobalData;
class UserDataHost;
class WindowManager;
class Prompt;
class MessageBox;
class LoadingAct;
class SoundMgr;
class Effects;
class UISvr;
class PlayerCore;
class ObjectManager;
class VxTools;
class BattlePlayer;
class MainCity;
class LoginMgr;
class Notifications;
class NewsMgr;
class Purchases;

struct Services {
    Console* console = nullptr;
    Trap* trap = nullptr;
    Entries* entries = nullptr;
    Scheduler* scheduler = nullptr;
    Director* director = nullptr;
    Device* device = nullptr;
    KeyValueStore* kv = nullptr;
    Texts* texts = nullptr;
    Files* files = nullptr;
    MessageMgr* messages = nullptr;
    GlobalData* globalData = nullptr;
    UserDataHost* userData = nullptr;
    WindowManager* windows = nullptr;
    Prompt* prompt = nullptr;
    MessageBox* messageBox = nullptr;
    LoadingAct* loading = nullptr;
    SoundMgr* sound = nullptr;
    Effects* effects = nullptr;
    UISvr* uiSvr = nullptr;
    PlayerCore* player = nullptr;
    ObjectManager* objects = nullptr;
    VxTools* vxTools = nullptr;
    BattlePlayer* battle = nullptr;
    MainCity* city = nullptr;
    LoginMgr* login = nullptr;
    Notifications* notifications = nullptr;
    NewsMgr* news = nullptr;
    Purchases* purchases = nullptr;
};

// Raised when the system asks for a service that no host has installed.
class NoHost : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Installs the services a host offers; nullptr uninstalls. The host keeps ownership.
void install(const Services* services);
[[nodiscard]] bool installed();
[[nodiscard]] const Services& services();

Console& console();
Trap& trap();
Entries& entries();
Scheduler& scheduler();
Director& director();
Device& device();
KeyValueStore& kv();
Texts& texts();
Files& files();
MessageMgr& messages();
GlobalData& globalData();
UserDataHost& userData();
WindowManager& windows();
Prompt& prompt();
MessageBox& messageBox();
LoadingAct& loading();
SoundMgr& sound();
Effects& effects();
UISvr& uiSvr();
PlayerCore& player();
ObjectManager& objects();
VxTools& vxTools();
BattlePlayer& battle();
MainCity& city();
LoginMgr& login();
Notifications& notifications();
NewsMgr& news();
Purchases& purchases();

}  // namespace host
