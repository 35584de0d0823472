#pragma once
// Stand-ins for operations whose modules are not built yet. Each one is called from where the
// real operation will be called, does nothing of its own (the login date is the exception:
// it is real; the hero stand-ins answer from the host's objects) and notes its call so the
// callers' order can be checked. docs/seams.md lists
// who calls each and which subsystem's work replaces it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/value.h"

namespace vestrano::seams {

// The load function of a module table entry whose module is not written yet: loads nothing.
std::function<void()> pendingModule();

// Start-up's initialisations of the stores that read their tables once.
void PlayerGuideData_init();
void PatrolData_init();
void LegionConfig_load();
void RoleStoryData_init();

// The store operations the login-data processors hand their key's decoded value to.
void DragonData_setData(const Json& value);
void ProtectData_setData(const Json& value);
void ShopRoleData_setData(const Json& value);
void RoleStoryData_parseData(const Json& value);

// The hero wrappers and their attribute model, as the player-state facade uses them.
// Stand-ins until the hero roster is built: the owned heroes are the host's, in the host's
// order, and a hero's fight force is the host hero's own.
std::vector<std::int64_t> Role_getRolesWithSort();
void Role_updateAttrByType(std::int64_t heroId, const std::vector<std::string>& layers);
std::int64_t Role_getFightForce(std::int64_t heroId);

// A hero card as the head icons need it: its icon and its role.dat row's `Url`. Stand-in:
// the host card's icon and the Url of the first role.dat row with that Id; none when the
// player holds no card of that id.
struct RoleCardImages {
    std::string icon;
    std::string url;
};
std::optional<RoleCardImages> RoleCard_findById(std::int64_t id);

// The tutorial hears of an event of the current step (campaign progress "BattleEnd" ...).
void PlayerGuideData_updateGoal(const std::string& key, const Json& value);

// The cell of a VIP level's vip.dat row as a number. Stand-in: the row keyed by the level's
// text; 0 (and the column name with " does not exist" logged) when the row or cell is missing
// or not a number.
double loadVipProfileInt(std::int64_t vipLevel, const std::string& column);

// A hero's image path of one resource kind (RESOURCE_TYPE value). Stand-in gives the empty text.
std::string Role_getResourceByIdAndResType(std::int64_t heroId, int resourceType);

// The currency frame lays out its buttons again (their visibility depends on the level).
void updateAllFuncBtnPos_CurrencyFrame();

// The one-ride store takes the progress of the login's activity record.
void OneRideData_setProgress(const Json& progress);

// Today's login day number: the eight digits year, month, day of the game day (it begins at
// 05:00 in the device's zone) of the server clock, or 19700101 while that clock is in 1970.
std::int64_t PlayerCoreData_getCurrentDateDigital();
// Stores it under "UniqueLoginDateDigitals".
void PlayerCoreData_markLoginDateDigital();

// The seams called since the last reset, in order: the name, then a blank and the argument
// (texts as given, values as JSON) when there is one.
const std::vector<std::string>& calls();
void reset();

}  // namespace vestrano::seams
