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

#include "vestrano/data/game_data.h"
#include "vestrano/value.h"

namespace vestrano::seams {

// The load function of a module table entry whose module is not written yet: loads nothing.
std::function<void()> pendingModule();

// Start-up's initialisations of the stores that read their tables once.
void PlayerGuideData_init();
void BattleTalk_init();
void LegionConfig_load();
void LoadingText_init();

// The store operations the login-data processors hand their key's value to: JSON text for the
// first one, the decoded value for the rest.
void DuplicateData_setDuplicateData(const std::string& text);
void RankData_setMyData(const Json& value);
void MineData_parseLoginData(const Json& value);

// The hero's attribute layers, as the hero object and the player-state facade use them.
// Stand-in until the attribute layers are built: a hero's fight force is the host hero's own.
void Role_updateAttrByType(std::int64_t heroId, const std::vector<std::string>& layers);
std::int64_t Role_getFightForce(std::int64_t heroId);

// The equipment object as the hero object uses it. Stand-ins until it is built: the row is the
// equips.dat row keyed by the table id, and every piece suits every hero.
RowPtr Equip_getDataById(std::int64_t tableId);
bool Equip_isSuit(std::int64_t equipId, std::int64_t heroId);

// The bag's cell pool, as the pill count keeps the pill's cell in step: loading the pool
// module, and creating, refreshing ("count") and deleting a material's cell.
void BagItemPool_load();
void BagItemPool_createMaterialItem(std::int64_t materialId);
void BagItemPool_updateMaterialItem(std::int64_t materialId, const std::string& key);
void BagItemPool_deleteMaterialItem(std::int64_t materialId);

// The currency frame lays out its buttons again (their visibility depends on the level).
void updateAllFuncBtnPos_CurrencyFrame();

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
