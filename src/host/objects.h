#pragma once
// The host's object store (CVXObjectManager), its tools (VX_TOOLS) and the item objects it
// keeps: heroes, equipment, gems, materials, hero cards and goods.
//
// Objects are shared: the store holds them while they are owned, and a caller that keeps one
// after it left the store (deleted, used up, renamed) holds a detached object whose changes
// reach nobody. Changes to an owned object reach the system's pools through the store's
// hooks (createEquipItemAPI, updateEquipItemAPI, ...), run after the change.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"

namespace host {

enum ObjectType : int {
    OBJECT_TYPE_EQUIP = 1,
    OBJECT_TYPE_GEM = 2,
    OBJECT_TYPE_MATERIAL = 3,
    OBJECT_TYPE_ROLE = 4,
    OBJECT_TYPE_ROLE_CARD = 5,
};

// Equipment slots by their EQUIP_TYPE texts: "hat", "weapon", "belt", "armor", "shoes", "hufu".
// Resource kinds for icons.
enum ResourceType : int {
    E_RESOURCE_TYPE_ICON = 1,
    E_RESOURCE_TYPE_IMAGE = 2,
};

class RoleObject {
public:
    virtual ~RoleObject() = default;
    [[nodiscard]] virtual std::int64_t GetID() const = 0;
    [[nodiscard]] virtual std::string GetRoleName() const = 0;
    [[nodiscard]] virtual Color GetRoleNameColor() const = 0;
    [[nodiscard]] virtual std::int64_t GetRoleLevel() const = 0;
    virtual void SetLevel(std::int64_t level) = 0;
    [[nodiscard]] virtual std::int64_t GetCurrExp() const = 0;
    virtual void SetExp(std::int64_t exp) = 0;
    [[nodiscard]] virtual std::int64_t GetGodLevel() const = 0;
    virtual void SetGodLevel(std::int64_t level) = 0;
    [[nodiscard]] virtual std::int64_t GetStrengthLv() const = 0;
    virtual void SetStrengthLv(std::int64_t level) = 0;
    [[nodiscard]] virtual std::int64_t GetSoulLevel() const = 0;
    [[nodiscard]] virtual double GetGrowth() const = 0;
    virtual void SetGrowth(double growth) = 0;
    [[nodiscard]] virtual std::int64_t GetRoleSoldierLevel() const = 0;
    virtual void SetSoldierLevel(std::int64_t level) = 0;
    [[nodiscard]] virtual std::int64_t GetCurrActiveSkill() const = 0;
    virtual void SetActiveSkill(std::int64_t skillId) = 0;
    [[nodiscard]] virtual std::int64_t GetCurrSkillLevel(std::int64_t skillId) const = 0;
    [[nodiscard]] virtual std::int64_t GetSkillOpenLevel(std::int64_t skillId) const = 0;
    // Whether the hero stands in the stored formation.
    [[nodiscard]] virtual bool IsAssigned() const = 0;
    // 0 for an empty slot; the setter records the id on the hero only.
    [[nodiscard]] virtual std::int64_t getEquipIdByType(const std::string& slot) const = 0;
    virtual void setEquipIdByType(const std::string& slot, std::int64_t equipId) = 0;
    // Base values with the worn items' shares.
    [[nodiscard]] virtual double calcAttack() const = 0;
    [[nodiscard]] virtual double calcDefence() const = 0;
    [[nodiscard]] virtual double calcMDefence() const = 0;
    [[nodiscard]] virtual double calcHealth() const = 0;
    [[nodiscard]] virtual double calcMiss() const = 0;
    [[nodiscard]] virtual double calcCritDamage() const = 0;
    [[nodiscard]] virtual double calcBlock() const = 0;
    [[nodiscard]] virtual double calcHit() const = 0;
    [[nodiscard]] virtual double calcUnblock() const = 0;
    [[nodiscard]] virtual double calcFortitude() const = 0;
    [[nodiscard]] virtual double calcPower() const = 0;
    // The eleven values above at once, in their order (attack, defence, mdefence, health, miss,
    // critdamage, block, hit, unblock, fortitude, power), each the same figure its own call gives.
    // A host that can ask for a worn item's shares of every attribute in one go overrides it: the
    // system reads a hero's base values through this one call.
    using BaseValues = std::array<double, 11>;
    [[nodiscard]] virtual BaseValues calcBaseValues() const {
        return {calcAttack(), calcDefence(), calcMDefence(), calcHealth(),    calcMiss(),  calcCritDamage(),
                calcBlock(),  calcHit(),     calcUnblock(),  calcFortitude(), calcPower()};
    }
    [[nodiscard]] virtual std::int64_t GetFightForce() const = 0;
};

class EquipObject {
public:
    virtual ~EquipObject() = default;
    [[nodiscard]] virtual std::int64_t GetID() const = 0;
    [[nodiscard]] virtual std::int64_t GetTableID() const = 0;
    virtual void SetTableID(std::int64_t id) = 0;
    [[nodiscard]] virtual std::int64_t GetAttrID() const = 0;
    virtual void SetAttrID(std::int64_t id) = 0;
    // Holes 1..4; 0 for an empty hole or a hole out of range.
    [[nodiscard]] virtual std::int64_t getGemIdByPos(int hole) const = 0;
    virtual void setGemIdByPos(int hole, std::int64_t gemId) = 0;
    // {"1": gem id, ..., "4": gem id}, 0 for empty holes.
    [[nodiscard]] virtual std::string GetGemsIDJson() const = 0;
    virtual void SetStrengthLevel(std::int64_t level) = 0;
    // <= 0: unworn.
    [[nodiscard]] virtual std::int64_t GetOwnerID() const = 0;
    virtual void SetOwnerID(std::int64_t rid) = 0;
    [[nodiscard]] virtual std::int64_t GetGodID() const = 0;
    virtual void SetGodID(std::int64_t id) = 0;
    [[nodiscard]] virtual std::int64_t GetGodStar() const = 0;
    virtual void SetGodStar(std::int64_t star) = 0;
    [[nodiscard]] virtual std::int64_t GetCurGodExp() const = 0;
    virtual void SetCurGodExp(std::int64_t exp) = 0;
    [[nodiscard]] virtual std::int64_t GetUpGodExp() const = 0;
    virtual void SetUpGodExp(std::int64_t exp) = 0;
    [[nodiscard]] virtual std::int64_t GetEquipFightForce() const = 0;
};

// Counted items. Counts never go below 0: Dec and SetCount clamp and log.
class CountedObject {
public:
    virtual ~CountedObject() = default;
    [[nodiscard]] virtual std::int64_t GetID() const = 0;
    [[nodiscard]] virtual std::int64_t GetCount() const = 0;
    virtual void Add(std::int64_t n) = 0;
    virtual void Dec(std::int64_t n) = 0;
    virtual void SetCount(std::int64_t n) = 0;
};

// Gem id = kind * 100 + level.
class GemObject : public CountedObject {
public:
    [[nodiscard]] virtual std::string GetAttrName() const = 0;
    [[nodiscard]] virtual double GetAttrValue() const = 0;
    [[nodiscard]] virtual std::int64_t GetQualityLevel() const = 0;
    [[nodiscard]] virtual std::string GetDesc() const = 0;
    [[nodiscard]] virtual std::int64_t GetGEM_TYPE() const = 0;
    [[nodiscard]] virtual std::int64_t GetGemLevel() const = 0;
    [[nodiscard]] virtual std::int64_t GetSellPrice() const = 0;
    [[nodiscard]] virtual bool IsMax() const = 0;
};

class MaterialObject : public CountedObject {
public:
    [[nodiscard]] virtual std::string GetMaterialName() const = 0;
    [[nodiscard]] virtual Color GetMaterialNameColor() const = 0;
    [[nodiscard]] virtual bool IsCombine() const = 0;
    [[nodiscard]] virtual bool showInBag() const = 0;
    // "other" or "consume".
    [[nodiscard]] virtual std::string GetCategory() const = 0;
    [[nodiscard]] virtual std::string GetDesc() const = 0;
    [[nodiscard]] virtual std::int64_t GetSellPrice() const = 0;
};

// A hero card's id is its hero's id.
class RoleCardObject : public CountedObject {
public:
    [[nodiscard]] virtual std::string GetRoleName() const = 0;
    [[nodiscard]] virtual std::string GetRoleIcon(ResourceType type) const = 0;
    [[nodiscard]] virtual std::int64_t GetRoleQuality() const = 0;
    [[nodiscard]] virtual std::string GetIconFrame() const = 0;
};

class GoodsObject : public CountedObject {
public:
    [[nodiscard]] virtual std::string GetResource() const = 0;
};

class ObjectManager {
public:
    virtual ~ObjectManager() = default;
    // A JSON list of the owned ids of one type, ascending.
    [[nodiscard]] virtual std::string GetVXObjectsIDJson(ObjectType type) const = 0;
    // The same ids handed over as numbers, by a host that keeps them so: the caller is spared
    // making the text and reading it back (thousands of pieces on every show of the city). None
    // from a host that gives the text only; the caller then reads the text.
    [[nodiscard]] virtual std::optional<std::vector<std::int64_t>> GetVXObjectsIDs(ObjectType /*type*/) const {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::string GetEquipVXObjectsIDJsonBySlot(const std::string& slot) const = 0;
    // Heroes 1..10 in the host's order; none past the end.
    [[nodiscard]] virtual std::shared_ptr<RoleObject> GetNewRoleObject(int index) const = 0;
    virtual void DeleteVXObject(std::int64_t id, ObjectType type) = 0;
    // The hero keeps its state under the new id (and the new id's table row); the old id then
    // finds nothing.
    virtual void ChangeRoleObjectRid(std::int64_t oldRid, std::int64_t newRid) = 0;
    // The best unworn piece for that hero and slot, or 0 (which finds nothing).
    [[nodiscard]] virtual std::int64_t GetBestEquipIDFromBag(std::int64_t rid, const std::string& slot) const = 0;
};

class VxTools {
public:
    virtual ~VxTools() = default;
    // Applies every [kind, id, count] triple: "user" currencies and experience, materials,
    // gems and hero cards. Callers never add the amounts again.
    virtual void ParseAwardJson(const std::string& json) = 0;
    // Equipment records keyed by new equipment id become owned.
    virtual void ParseEquipsJson(const std::string& json, bool checkHero) = 0;
    // Days left and the claimed flag of the month card.
    virtual void ParseMonthCard(const std::string& json) = 0;
    // A reply's new_role record becomes an owned hero.
    virtual void createRoleByJson(const std::string& json) = 0;
    // The localised text of a key that a configuration table names (a hero's or an item's
    // name key); a key without a text gives the key itself.
    [[nodiscard]] virtual std::string GetTextForCfg(const std::string& key) const = 0;
};

}  // namespace host
