#pragma once
// Stand-ins for operations whose modules are not built yet. Each one is called from where the
// real operation will be called, does nothing of its own and notes its call so the callers'
// order can be checked. docs/seams.md lists who calls each and which subsystem's work replaces it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "vestrano/data/game_data.h"
#include "vestrano/object/enums.h"
#include "vestrano/value.h"

namespace vestrano {
class SlayFieldScreen;
}

namespace vestrano::seams {

// The load function of a module table entry whose module is not written yet: loads nothing.
std::function<void()> pendingModule();

// Start-up's initialisations of the stores that read their tables once.
void PlayerGuideData_init();
void LegionConfig_load();

// The bag's cell pool, as the pill count keeps the pill's cell in step: loading the pool
// module, and creating, refreshing ("count") and deleting a material's cell.
void BagItemPool_load();
void BagItemPool_createMaterialItem(std::int64_t materialId);
void BagItemPool_updateMaterialItem(std::int64_t materialId, const std::string& key);
void BagItemPool_deleteMaterialItem(std::int64_t materialId);
// An equipment piece's bag cell redraws what `key` names ("wStar": its star and sparkle).
void BagItemPool_updateEquipItem(std::int64_t equipId, const std::string& key);

// The tutorial hears of an event of the current step (campaign progress "BattleEnd" ...).
void PlayerGuideData_updateGoal(const std::string& key, const Json& value);

// The currency frame lays out its buttons again (their visibility depends on the level).
void updateAllFuncBtnPos_CurrencyFrame();

// The loudspeaker marquee looks for a waiting message (`loudSpeakPanel_checkNewMsg`).
void loudSpeakPanel_checkNewMsg();

// The battlefield screen the battle manager plays a report on (`SlayFieldPanel.create`).
// Stand-in: a screen that shows nothing, notes each call ("SlayFieldPanel:playBattle" with
// the report's round and turn counts), keeps the report it was given, has no units and
// no current turn.
std::shared_ptr<SlayFieldScreen> SlayFieldPanel_create();
// The result screens the battle manager opens (`BattleVictoryPanel.show(from)`,
// `BattleFailedPanel.show()`).
void BattleVictoryPanel_show(int from);
void BattleFailedPanel_show();

// The seams called since the last reset, in order: the name, then a blank and the argument
// (texts as given, values as JSON) when there is one.
const std::vector<std::string>& calls();
void reset();

}  // namespace vestrano::seams
