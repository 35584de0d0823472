#pragma once
// Stand-ins for operations whose modules are not built yet. Each one is called from where the
// real operation will be called, does nothing of its own (the fight force and equipment
// stand-ins answer from the host's objects and tables) and notes its call so the callers' order
// can be checked. docs/seams.md lists who calls each and which subsystem's work replaces it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "vestrano/data/game_data.h"
#include "vestrano/object/enums.h"
#include "vestrano/value.h"

namespace vestrano::seams {

// The load function of a module table entry whose module is not written yet: loads nothing.
std::function<void()> pendingModule();

// Start-up's initialisations of the stores that read their tables once.
void PlayerGuideData_init();
void LegionConfig_load();

// The hero's attribute layers, as the hero object and the player-state facade use them.
// Stand-in until the attribute layers are built: a hero's fight force is the host hero's own.
void Role_updateAttrByType(std::int64_t heroId, const std::vector<std::string>& layers);
std::int64_t Role_getFightForce(std::int64_t heroId);

// Whether a piece suits a hero (`Equip:isSuit`), as the hero object's best spare piece asks.
// Stand-in: every piece suits every hero.
bool Equip_isSuit(std::int64_t equipId, std::int64_t heroId);

// The bag's cell pool, as the pill count keeps the pill's cell in step: loading the pool
// module, and creating, refreshing ("count") and deleting a material's cell.
void BagItemPool_load();
void BagItemPool_createMaterialItem(std::int64_t materialId);
void BagItemPool_updateMaterialItem(std::int64_t materialId, const std::string& key);
void BagItemPool_deleteMaterialItem(std::int64_t materialId);

// The equipment table's row of a table id and the colour and frame of a quality
// (`Equip.getDataById`, `Equip.getColorByQuality`, `Equip.getFrameUrlByQuality`). Stand-in:
// the equips.dat row; 1 green to 5 red, white otherwise; frames for 1 to 4, empty otherwise.
RowPtr Equip_getDataById(std::int64_t tableId);
host::Color Equip_getColorByQuality(double quality);
std::string Equip_getFrameUrlByQuality(double quality);

// The tutorial hears of an event of the current step (campaign progress "BattleEnd" ...).
void PlayerGuideData_updateGoal(const std::string& key, const Json& value);

// The currency frame lays out its buttons again (their visibility depends on the level).
void updateAllFuncBtnPos_CurrencyFrame();

// The loudspeaker marquee looks for a waiting message (`loudSpeakPanel_checkNewMsg`).
void loudSpeakPanel_checkNewMsg();

// The login road's hand-off: the campaign's login claim of idle rewards
// (`DuplicateMgr:loginGetReward`) and the tutorial's first-login intro (`open` of
// `vestrano/panel/player_guide/first_login_panel`, whose close opens the city).
void DuplicateMgr_loginGetReward();
void FirstLoginPanel_open();

// The seams called since the last reset, in order: the name, then a blank and the argument
// (texts as given, values as JSON) when there is one.
const std::vector<std::string>& calls();
void reset();

}  // namespace vestrano::seams
