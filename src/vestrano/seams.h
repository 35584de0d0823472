#pragma once
// Stand-ins for operations whose modules are not built yet. Each one is called from where the
// real operation will be called, does nothing of its own (the hero and item stand-ins answer
// from the host's objects and tables) and notes its call so the callers' order can be checked. docs/seams.md lists
// who calls each and which subsystem's work replaces it.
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

// A hero's image of one kind (`Role.getResourceByIdAndResType`). Stand-in: the ICON and BIG
// paths built from the role.dat row's Url, empty without a row or for other kinds.
std::string Role_getResourceByIdAndResType(std::int64_t heroId, RESOURCE_TYPE kind);

// A hero card as the head icons and the award records need it: its icon, its role.dat row's
// `Url`, its name, name colour and frame. Stand-in: the host card's icon, name and frame, the
// Url of the first role.dat row with that Id and the colour of its Quantity; none when the
// player holds no card of that id.
struct RoleCardImages {
    std::string icon;
    std::string url;
    std::string name;
    host::Color color = COLOR_TYPE::WHITE;
    std::string frameUrl;
};
std::optional<RoleCardImages> RoleCard_findById(std::int64_t id);

// An owned material or gem as the award records show it (`Material:findById`,
// `Gem:findById` with their getName, getResource, getNameColor and getFrameUrl). Stand-in:
// the host material's name, colour and icon with the frame of its material.dat Color; the
// gem.dat row's Name, Url and Color for a gem; none when the player holds no such item.
struct ItemLook {
    std::string name;
    std::string icon;
    host::Color color = COLOR_TYPE::WHITE;
    std::string frameUrl;
};
std::optional<ItemLook> Material_findById(std::int64_t id);
std::optional<ItemLook> Gem_findById(std::int64_t id);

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

// The one-ride store takes the progress of the login's activity record.
void OneRideData_setProgress(const Json& progress);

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
