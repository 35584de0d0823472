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

// Screens the main city's frames open, each noted with its argument when it has one.
// Currency frame: the food shortcut and the event row.
void FarmPanel_open();
void SevenDaysGrowPanel_show();
void SixDaysGrowPanel_show();
void RechargeGiftPanel_show();
void SecretRoomMgr_sendGetJoinListRequest();
// Left-bottom tray.

// The chat drawer's calls into what is not built yet.
// The secret room's main request for a player (`SecretRoomMgr:sendMainRequest`); `onReply`
// gets the reply's data. Stand-in: notes the uid; no reply comes.
void SecretRoomMgr_sendMainRequest(std::int64_t uid, std::function<void(const Json& data)> onReply);
// The room screen for a reply's data and the players to visit (`SecretRoomDetailsPanel:show`).
void SecretRoomDetailsPanel_show(const Json& data, const std::vector<std::int64_t>& uids);

// Where the defeat screen's return leads that is not built yet: the secret room entered again
// (`SecretRoomMgr:enter`: its open level, its request, its screen).
void SecretRoomMgr_enter();

// The widget the tutorial's pointer fetches from a screen not built yet: the protect-the-prince
// screen's protect button (`ProtectPrincePanel.protectBtn`). It gives no widget, so no pointer opens.
host::Widget ProtectPrincePanel_protectBtn();

// The activity hall's entries whose activities are not built yet: protect the prince
// (`ProtectPrincePanel.enter`), the hero stories (`RoleStoryMainPanel.enter`), the patrol
// (`ShowPatrolMainPanel`), the fortune god (`GetGoldPanel:open`) and the opening recharge rebate
// (`OpenPayPanel:open`).
void ProtectPrincePanel_enter();
void RoleStoryMainPanel_enter();
void ShowPatrolMainPanel();
void GetGoldPanel_open();
void OpenPayPanel_open();

// The mercenaries, from the my-guild screen's leave box shown while a hero is hired out and
// from the guild's activity hall (`openEmployPanel`).
void openEmployPanel();
// The guild activity hall's entry not built yet: the trial (`openShiLianPanel`).
void openShiLianPanel();

// The guild war's screens that the war controller opens and refreshes, one seam a screen: the
// operation (`show`, `update`, `updateCity`, `close`, `bought`, `closeGoods`) and what it is
// given. Each notes `<screen>:<op>`; none opens anything, so none counts as open.
void LegionWarLookCityPanel(const std::string& op, const Json& data = {});
void LegionWarChallengePanel(const std::string& op, const Json& data = {});
void LegionWarReportPanel(const std::string& op, const Json& data = {});
void LegionWarResultPanel(const std::string& op, const Json& data = {});
void LegionWarRulePanel(const std::string& op);
void LegionWarShopPanel(const std::string& op, const Json& data = {});

// The main city: the seven-day sale advert (`SevenDaysADPanel:show`).
void SevenDaysADPanel_show();
// The formation screen: the guild trial's hire picker (`EmOpenShiLianPanel`).
void EmOpenShiLianPanel();

// The where-to-get popup's place not built yet: the hero-story map at a battle
// (`RoleStoryMainPanel.showScene`).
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
