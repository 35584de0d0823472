#pragma once
// Stand-ins for operations whose modules are not built yet. Each one is called from where the
// real operation will be called, does nothing of its own and notes its call, with the module
// that replaces it, so the callers' order can be checked and a seam left after its module is
// built fails the tests. docs/seams.md lists who calls each and which subsystem's work replaces it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "host/widget.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano::seams {

// The load function of a module table entry whose module is not written yet: loads nothing.
std::function<void()> pendingModule();

// The activity prompt's four activity-state queries ("protection", "card", "pawn",
// "business"): whether that activity runs now. Stand-in gives false, or what
// setActivityActive set since the last reset; notes `<key>:isActive`.
bool activityIsActive(const std::string& key);
void setActivityActive(const std::string& key, bool active);

// The monthly sign-in is entered (`New_SignIn.enter`), after the notice board at login.
void New_SignIn_enter();

// Screens the main city's frames open, each noted with its argument when it has one.
// Currency frame: the event row.
void DailyTaskPanel_show();
void SevenDaysGrowPanel_show();
void SixDaysGrowPanel_show();
void FirstPayPanel_show();
void SecretRoomMgr_sendGetJoinListRequest();
// Left-bottom tray.

// The chat drawer's calls into what is not built yet.
// The secret room's main request for a player (`SecretRoomMgr:sendMainRequest`); `onReply`
// gets the reply's data. Stand-in: notes the uid; no reply comes.
void SecretRoomMgr_sendMainRequest(std::int64_t uid, std::function<void(const Json& data)> onReply);
// The room screen for a reply's data and the players to visit (`SecretRoomDetailsPanel:show`).
void SecretRoomDetailsPanel_show(const Json& data, const std::vector<std::int64_t>& uids);
// The guild's gold tree (`openGoldTreePanel`).
void openGoldTreePanel();

// Where the defeat screen's return leads that is not built yet: the secret room entered again
// (`SecretRoomMgr:enter`: its open level, its request, its screen).
void SecretRoomMgr_enter();

// The arena's screens of the honour shop, the ranking list and the daily reward: the shop on
// the goods of `get_arena_reward` (`RankHonorShopPanel:show`), the ranking list opened on a
// page of `get_ranks` or redrawn with it (`RankListPanel:show`, `RankListPanel:updateEx`), the
// daily reward pop-up (`RankGetRewardPanel:show`). Each notes its name (and the page).
void RankHonorShopPanel_show(const Json& data);
void RankListPanel_show(const Json& data, std::int64_t page);
void RankListPanel_updateEx(const Json& data, std::int64_t page);
void RankRewardPanel_show();

// The widget the tutorial's pointer fetches from a screen not built yet: the protect-the-prince
// screen's protect button (`ProtectPrincePanel.protectBtn`). It gives no widget, so no pointer opens.
host::Widget ProtectPrincePanel_protectBtn();

// The activity hall's entries whose activities are not built yet: protect the prince
// (`ProtectPrincePanel.enter`), the hero stories (`RoleStoryMainPanel.enter`) and the patrol
// (`ShowPatrolMainPanel`).
void ProtectPrincePanel_enter();
void RoleStoryMainPanel_enter();
void ShowPatrolMainPanel();

// The my-guild screen's ways on: the guild's activity hall (`LegionActivityHallPanel:show`),
// the guild war (`LegionWar:open`: the opening-day test, then the war state and its screen),
// and the mercenaries, from the leave box shown while a hero is hired out (`openEmployPanel`).
void LegionActivityHallPanel_show();
void LegionWar_open();
void openEmployPanel();

// The main city: the seven-day sale advert (`SevenDaysADPanel:show`).
void SevenDaysADPanel_show();
// The formation screen: the guild trial's hire picker (`EmOpenShiLianPanel`).
void EmOpenShiLianPanel();

// The where-to-get popup's places not built yet: the red-envelope draw in a mode
// (`ShowRedBagPanel`, 1 the cash mode) and the hero-story map at a battle
// (`RoleStoryMainPanel.showScene`).
void ShowRedBagPanel(int enterType);
void RoleStoryMainPanel_showScene(std::int64_t battleId);


// The seams called since the last reset, in order: the name, then a blank and the argument
// (texts as given, values as JSON) when there is one.
const std::vector<std::string>& calls();
// How many of the calls since the last reset the record has let go: `calls()` keeps a window
// of the newest.
std::size_t dropped();
// How many resets there have been, so a reader can tell a new record from the one it read.
std::size_t resets();
void reset();

// Each seam called since the last reset, by name, with the module path that replaces it.
const std::map<std::string, std::string>& calledSeams();
// The seams called although the module that replaces them is built (in `table` and not a
// pending entry): the caller should call the module. Tests fail on any.
std::vector<std::string> staleSeams(const ModuleTable& table);

}  // namespace vestrano::seams
