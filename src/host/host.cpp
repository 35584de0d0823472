/*
 * Turns one process-wide pointer to a table of services into checked references. A call such as
 * console() first passes through services(), which throws when no table is installed, then through
 * need(), which throws when that entry is null. Nothing is cached, so each call reads the table as
 * it then stands.
 */
#include "host/host.h"

#include <string>

namespace host {

namespace {
// Borrowed and unlocked: the table must outlive its installation, and install must not run while
// another thread calls an accessor.
const Services* g_services = nullptr;

// Binding a reference needs no complete type, so the forward declarations in host.h are enough
// here.
template <class T>
T& need(T* service, const char* name) {
    if (service == nullptr) throw NoHost(std::string("no host service installed: ") + name);
    return *service;
}
}  // namespace

// Replaces the whole table without merging; references handed out earlier still point at the old
// host's objects.
void install(const Services* services) { g_services = services; }

// True even when every entry is null, so an accessor may still throw NoHost.
bool installed() { return g_services != nullptr; }

const Services& services() {
    if (g_services == nullptr) throw NoHost("no host installed");
    return *g_services;
}

// With only `trap` null, console() returns and trap() throws "no host service installed: trap".
Console& console() { return need(services().console, "console"); }
Trap& trap() { return need(services().trap, "trap"); }
Entries& entries() { return need(services().entries, "entries"); }
Scheduler& scheduler() { return need(services().scheduler, "scheduler"); }
Director& director() { return need(services().director, "director"); }
Device& device() { return need(services().device, "device"); }
KeyValueStore& kv() { return need(services().kv, "kv"); }
Texts& texts() { return need(services().texts, "texts"); }
Files& files() { return need(services().files, "files"); }
MessageMgr& messages() { return need(services().messages, "messages"); }
GlobalData& globalData() { return need(services().globalData, "globalData"); }
UserDataHost& userData() { return need(services().userData, "userData"); }
WindowManager& windows() { return need(services().windows, "windows"); }
Prompt& prompt() { return need(services().prompt, "prompt"); }
MessageBox& messageBox() { return need(services().messageBox, "messageBox"); }
LoadingAct& loading() { return need(services().loading, "loading"); }
SoundMgr& sound() { return need(services().sound, "sound"); }
Effects& effects() { return need(services().effects, "effects"); }
UISvr& uiSvr() { return need(services().uiSvr, "uiSvr"); }
PlayerCore& player() { return need(services().player, "player"); }
ObjectManager& objects() { return need(services().objects, "objects"); }
VxTools& vxTools() { return need(services().vxTools, "vxTools"); }
BattlePlayer& battle() { return need(services().battle, "battle"); }
MainCity& city() { return need(services().city, "city"); }
LoginMgr& login() { return need(services().login, "login"); }
Notifications& notifications() { return need(services().notifications, "notifications"); }
NewsMgr& news() { return need(services().news, "news"); }
Purchases& purchases() { return need(services().purchases, "purchases"); }

}  // namespace host
