#pragma once
// The headless object store: item objects in memory, a catalogue standing in for the real
// host's own tables (names, colours, base values, fight force), and the store's hooks into
// the system's bag, picker and hero-list pools.
//
// Hooks: once started (`startHooks`, done by the login before it announces the inventory), every
// change to an owned object calls the system's entry synchronously after the change, so the
// object already holds its new value when the hook runs. Material 6 (the pill) is counted by
// the system and never hooked; the store keeps its object whatever its count.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/color.h"
#include "host/console.h"
#include "host/headless/bag_index.h"
#include "host/headless/id_table.h"
#include "host/headless/sorted_ids.h"
#include "host/entries.h"
#include "host/json.h"
#include "host/objects.h"
#include "host/trap.h"

namespace host::headless {

class ObjectStore;

inline constexpr std::int64_t kPillMaterialId = 6;
// The six equipment slots in their display order.
inline constexpr std::array<const char*, 6> kEquipSlots = {"hat", "weapon", "belt", "armor", "shoes", "hufu"};

// The eleven base values of a hero, under the keys the system's attribute tables use.
struct Attributes {
    double attack = 0, defence = 0, mdefence = 0, health = 0, miss = 0, critdamage = 0, block = 0, hit = 0,
           unblock = 0, fortitude = 0, power = 0;
};

// ---- the catalogue: what the real host reads from its tables ----
struct RoleDef {
    std::string name;
    host::Color nameColor = host::kWhite;
    std::int64_t quality = 0;
    std::string icon, image, iconFrame;
    Attributes base;
    std::int64_t fightForce = 0;  // used when the system has no getRoleFightForceById entry
    std::map<std::int64_t, std::int64_t> skillOpenLevels;
};
struct EquipDef {
    std::string slot;
    std::int64_t forgeLevel = 0;
    std::int64_t fightForce = 0;
};
struct GemDef {
    std::string attrName;
    double attrValue = 0;
    std::int64_t quality = 0;
    std::string desc;
    std::int64_t sellPrice = 0;
    std::int64_t maxLevel = 10;  // IsMax from this level on
};
struct MaterialDef {
    std::string name;
    host::Color nameColor = host::kWhite;
    bool combine = false;
    bool inBag = true;
    std::string category = "other";
    std::string desc, icon;
    std::int64_t sellPrice = 0;
};
struct GoodsDef {
    std::string resource;
};

struct Catalog {
    std::map<std::int64_t, RoleDef> roles;  // heroes and hero cards, by hero id
    std::map<std::int64_t, EquipDef> equips;  // by table id
    std::map<std::int64_t, GemDef> gems;
    std::map<std::int64_t, MaterialDef> materials;
    std::map<std::int64_t, GoodsDef> goods;

    [[nodiscard]] const RoleDef& role(std::int64_t id) const;
    [[nodiscard]] const EquipDef& equip(std::int64_t tableId) const;
    [[nodiscard]] const GemDef& gem(std::int64_t id) const;
    [[nodiscard]] const MaterialDef& material(std::int64_t id) const;
    [[nodiscard]] const GoodsDef& goodsDef(std::int64_t id) const;
};

// ---- object state, as login data and replies describe it ----
struct RoleState {
    std::int64_t id = 0;
    std::int64_t level = 1, exp = 0, godLevel = 0, strength = 0, soul = 0;
    double growth = 0;
    std::int64_t soldierLevel = 1, activeSkill = 0;
    // Skill id -> level in ascending ids, and the worn equipment id of each slot in kEquipSlots'
    // order (0: none): a hero's record is a few allocations, not one per skill and slot.
    std::vector<std::pair<std::int64_t, std::int64_t>> skills;
    std::array<std::int64_t, kEquipSlots.size()> equips{};
};
struct EquipState {
    std::int64_t id = 0, tableId = 0, attrId = 0;
    std::array<std::int64_t, 4> gems{};
    std::int64_t strength = 0, owner = 0, godId = 0, godStar = 0, godExp = 0, upGodExp = 0;
};

// Reads a hero record: "rid" (or "id"), "level", "exp", "god_level", "strength", "soul",
// "growth", "soldier_level", "skill", "skills" {skill id: level}, "equips" {slot: equipment id}.
[[nodiscard]] RoleState roleFromRecord(const host::Json& record, std::int64_t fallbackId);
// Reads an equipment record: "id" (table id), "attr", "gems" ({"1".."4": gem id} or a list),
// "rid" (owner), "strength", "god_id", "god_star", "god_exp", "up_god_exp".
[[nodiscard]] EquipState equipFromRecord(const host::Json& record, std::int64_t equipId);

// ---- objects ----
class Role final : public host::RoleObject {
public:
    Role(ObjectStore* store, RoleState state) : store_(store), s_(std::move(state)) {}
    [[nodiscard]] const RoleState& state() const { return s_; }
    void detach() { store_ = nullptr; }
    void rename(std::int64_t id) { s_.id = id; }

    [[nodiscard]] std::int64_t GetID() const override { return s_.id; }
    [[nodiscard]] std::string GetRoleName() const override;
    [[nodiscard]] host::Color GetRoleNameColor() const override;
    [[nodiscard]] std::int64_t GetRoleLevel() const override { return s_.level; }
    void SetLevel(std::int64_t level) override { s_.level = level; }
    [[nodiscard]] std::int64_t GetCurrExp() const override { return s_.exp; }
    void SetExp(std::int64_t exp) override { s_.exp = exp; }
    [[nodiscard]] std::int64_t GetGodLevel() const override { return s_.godLevel; }
    void SetGodLevel(std::int64_t level) override { s_.godLevel = level; }
    [[nodiscard]] std::int64_t GetStrengthLv() const override { return s_.strength; }
    void SetStrengthLv(std::int64_t level) override;
    [[nodiscard]] std::int64_t GetSoulLevel() const override { return s_.soul; }
    [[nodiscard]] double GetGrowth() const override { return s_.growth; }
    void SetGrowth(double growth) override { s_.growth = growth; }
    [[nodiscard]] std::int64_t GetRoleSoldierLevel() const override { return s_.soldierLevel; }
    void SetSoldierLevel(std::int64_t level) override { s_.soldierLevel = level; }
    [[nodiscard]] std::int64_t GetCurrActiveSkill() const override { return s_.activeSkill; }
    void SetActiveSkill(std::int64_t skillId) override { s_.activeSkill = skillId; }
    [[nodiscard]] std::int64_t GetCurrSkillLevel(std::int64_t skillId) const override;
    [[nodiscard]] std::int64_t GetSkillOpenLevel(std::int64_t skillId) const override;
    [[nodiscard]] bool IsAssigned() const override;
    [[nodiscard]] std::int64_t getEquipIdByType(const std::string& slot) const override;
    void setEquipIdByType(const std::string& slot, std::int64_t equipId) override;
    [[nodiscard]] double calcAttack() const override { return calc(&Attributes::attack, "attack"); }
    [[nodiscard]] double calcDefence() const override { return calc(&Attributes::defence, "defence"); }
    [[nodiscard]] double calcMDefence() const override { return calc(&Attributes::mdefence, "mdefence"); }
    [[nodiscard]] double calcHealth() const override { return calc(&Attributes::health, "health"); }
    [[nodiscard]] double calcMiss() const override { return calc(&Attributes::miss, "miss"); }
    [[nodiscard]] double calcCritDamage() const override { return calc(&Attributes::critdamage, "critdamage"); }
    [[nodiscard]] double calcBlock() const override { return calc(&Attributes::block, "block"); }
    [[nodiscard]] double calcHit() const override { return calc(&Attributes::hit, "hit"); }
    [[nodiscard]] double calcUnblock() const override { return calc(&Attributes::unblock, "unblock"); }
    [[nodiscard]] double calcFortitude() const override { return calc(&Attributes::fortitude, "fortitude"); }
    [[nodiscard]] double calcPower() const override { return calc(&Attributes::power, "power"); }
    // One call of the system's `getEquipAttrsById` for every worn piece when that entry is
    // registered, else the eleven calls above.
    [[nodiscard]] BaseValues calcBaseValues() const override;
    [[nodiscard]] std::int64_t GetFightForce() const override;

private:
    [[nodiscard]] double calc(double Attributes::*field, const char* key) const;
    [[nodiscard]] const RoleDef& def() const;

    ObjectStore* store_;
    RoleState s_;
};

class Equip final : public host::EquipObject {
public:
    // A catalogue piece that nobody owns has no store and carries its own table row.
    Equip(ObjectStore* store, EquipState state) : store_(store), s_(state) {}
    Equip(EquipDef def, EquipState state) : store_(nullptr), s_(state), own_(std::move(def)) {}
    [[nodiscard]] const EquipState& state() const { return s_; }
    void detach() { store_ = nullptr; }
    [[nodiscard]] std::string slot() const;

    [[nodiscard]] std::int64_t GetID() const override { return s_.id; }
    [[nodiscard]] std::int64_t GetTableID() const override { return s_.tableId; }
    void SetTableID(std::int64_t id) override;
    [[nodiscard]] std::int64_t GetAttrID() const override { return s_.attrId; }
    void SetAttrID(std::int64_t id) override;
    [[nodiscard]] std::int64_t getGemIdByPos(int hole) const override;
    void setGemIdByPos(int hole, std::int64_t gemId) override;
    [[nodiscard]] std::string GetGemsIDJson() const override;
    void SetStrengthLevel(std::int64_t level) override { s_.strength = level; }
    [[nodiscard]] std::int64_t GetOwnerID() const override { return s_.owner; }
    void SetOwnerID(std::int64_t rid) override;
    [[nodiscard]] std::int64_t GetGodID() const override { return s_.godId; }
    void SetGodID(std::int64_t id) override;
    [[nodiscard]] std::int64_t GetGodStar() const override { return s_.godStar; }
    void SetGodStar(std::int64_t star) override;
    [[nodiscard]] std::int64_t GetCurGodExp() const override { return s_.godExp; }
    void SetCurGodExp(std::int64_t exp) override { s_.godExp = exp; }
    [[nodiscard]] std::int64_t GetUpGodExp() const override { return s_.upGodExp; }
    void SetUpGodExp(std::int64_t exp) override { s_.upGodExp = exp; }
    [[nodiscard]] std::int64_t GetEquipFightForce() const override;

private:
    [[nodiscard]] const EquipDef& def() const;
    void changed(const char* key);
    ObjectStore* store_;
    EquipState s_;
    std::optional<EquipDef> own_;
};

// The counting shared by gems, materials, cards and goods.
template <class Base>
class Counted : public Base {
public:
    Counted(ObjectStore* store, host::ObjectType type, std::int64_t id, std::int64_t count)
        : store_(store), type_(type), id_(id), count_(count) {}
    void detach() { store_ = nullptr; }
    [[nodiscard]] std::int64_t GetID() const override { return id_; }
    [[nodiscard]] std::int64_t GetCount() const override { return count_; }
    void Add(std::int64_t n) override;
    void Dec(std::int64_t n) override;
    void SetCount(std::int64_t n) override;

protected:
    [[nodiscard]] ObjectStore* store() const { return store_; }

private:
    ObjectStore* store_;
    host::ObjectType type_;
    std::int64_t id_;
    std::int64_t count_;
};

class Gem final : public Counted<host::GemObject> {
public:
    using Counted::Counted;
    [[nodiscard]] std::string GetAttrName() const override { return def().attrName; }
    [[nodiscard]] double GetAttrValue() const override { return def().attrValue; }
    [[nodiscard]] std::int64_t GetQualityLevel() const override { return def().quality; }
    [[nodiscard]] std::string GetDesc() const override { return def().desc; }
    [[nodiscard]] std::int64_t GetGEM_TYPE() const override { return GetID() / 100; }
    [[nodiscard]] std::int64_t GetGemLevel() const override { return GetID() % 100; }
    [[nodiscard]] std::int64_t GetSellPrice() const override { return def().sellPrice; }
    [[nodiscard]] bool IsMax() const override { return GetGemLevel() >= def().maxLevel; }

private:
    [[nodiscard]] const GemDef& def() const;
};

class Material final : public Counted<host::MaterialObject> {
public:
    using Counted::Counted;
    [[nodiscard]] std::string GetMaterialName() const override { return def().name; }
    [[nodiscard]] host::Color GetMaterialNameColor() const override { return def().nameColor; }
    [[nodiscard]] bool IsCombine() const override { return def().combine; }
    [[nodiscard]] bool showInBag() const override { return def().inBag; }
    [[nodiscard]] std::string GetCategory() const override { return def().category; }
    [[nodiscard]] std::string GetDesc() const override { return def().desc; }
    [[nodiscard]] std::int64_t GetSellPrice() const override { return def().sellPrice; }

private:
    [[nodiscard]] const MaterialDef& def() const;
};

class RoleCard final : public Counted<host::RoleCardObject> {
public:
    using Counted::Counted;
    [[nodiscard]] std::string GetRoleName() const override { return def().name; }
    [[nodiscard]] std::string GetRoleIcon(host::ResourceType type) const override;
    [[nodiscard]] std::int64_t GetRoleQuality() const override { return def().quality; }
    [[nodiscard]] std::string GetIconFrame() const override { return def().iconFrame; }

private:
    [[nodiscard]] const RoleDef& def() const;
};

class Goods final : public Counted<host::GoodsObject> {
public:
    using Counted::Counted;
    [[nodiscard]] std::string GetResource() const override;
};

// What a hook reports, and the system's pool that hears it (create + Equip: createEquipItemAPI).
enum class HookVerb { Create, Update, Delete };
enum class HookPool { Role, Equip, SelectEquip, Gem, Material, Card };

// One call of a store hook, recorded whether or not the system registered the entry. A login
// records one per object, so a record allocates nothing: the entry name is one the store made
// once per run, the update key one of its fixed key texts (a literal: the record points at it),
// and the arguments ([id], or [key, id] for an update) are built when read.
class HookCall {
public:
    HookCall(const std::string& entry, const char* key, std::int64_t id) : entry_(&entry), key_(key), id_(id) {}
    [[nodiscard]] const std::string& entry() const { return *entry_; }
    [[nodiscard]] host::Json args() const;

private:
    const std::string* entry_;
    const char* key_;  // nullptr: no key
    std::int64_t id_;
};

class ObjectStore : public host::ObjectManager {
public:
    ObjectStore(host::Console& console, host::Entries& entries, host::Trap& trap);
    ~ObjectStore() override;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // For editing the catalogue: the store files its bag again, by the slots and fight forces
    // the catalogue then gives, at the next question about the best piece (so do not keep the
    // reference across one). Reading goes through the const overload.
    Catalog& catalog() {
        bagFiled_ = false;
        return catalog_;
    }
    [[nodiscard]] const Catalog& catalog() const { return catalog_; }
    // Adds the entries of a catalogue file (docs/host-objects.md): an entry replaces the one of
    // the same id, so a later pack overlays an earlier one. Unreadable entries are logged and
    // skipped; a catalogue that is not an object changes nothing.
    void loadCatalog(const host::Json& catalogue);

    // Whether a hero stands in the formation (the player object answers).
    void setAssignedCheck(std::function<bool(std::int64_t)> fn) { assigned_ = std::move(fn); }
    [[nodiscard]] bool isAssigned(std::int64_t rid) const { return assigned_ && assigned_(rid); }

    // Hooks are off until start-up is over.
    void startHooks() { hooksOn_ = true; }
    void stopHooks() { hooksOn_ = false; }
    [[nodiscard]] bool hooksStarted() const { return hooksOn_; }
    [[nodiscard]] const std::vector<HookCall>& hookCalls() const { return hookCalls_; }
    void clearHookCalls() { hookCalls_.clear(); }
    // Create hooks for every owned object (heroes, equipment, cards, gems, materials).
    void announceAll();

    // Forgets every object (a second login starts from its own data).
    void clear();
    // Room for this many heroes and pieces of equipment, for a fill that knows its counts.
    void reserve(std::size_t roles, std::size_t equips);
    // Owned objects enter here; each fires its create hook.
    std::shared_ptr<Role> addRole(RoleState state);
    // A new id enters; a known id takes the record's values and fires the update hooks of what changed.
    std::shared_ptr<Equip> putEquip(const EquipState& state);
    // Adds `delta` (negative to take) to a counted item; a missing item is created for a
    // positive delta. Material 6 keeps its object at 0 (`keepAtZero`).
    void changeCount(host::ObjectType type, std::int64_t id, std::int64_t delta);
    // Sets a counted item as login data gives it; 0 enters only material 6.
    void setCount(host::ObjectType type, std::int64_t id, std::int64_t count);
    std::shared_ptr<Goods> setGoods(std::int64_t id, std::int64_t count);

    [[nodiscard]] std::shared_ptr<Role> role(std::int64_t id) const;
    [[nodiscard]] std::shared_ptr<Equip> equip(std::int64_t id) const;
    // Starts reading the pieces with these ids into the processor's caches, so that the reads of
    // a hero's pieces that follow wait for them together rather than one after another (taking a
    // piece's shared pointer is a locked write, which no later read overtakes).
    void prefetchEquips(const std::int64_t* ids, std::size_t count) const;
    // The same for the worn pieces of the hero after `hero` in the store's order, the order a
    // walk over every hero takes: they arrive while `hero` is worked on.
    void prefetchNextHeroEquips(const Role& hero) const;
    [[nodiscard]] std::shared_ptr<Gem> gem(std::int64_t id) const;
    [[nodiscard]] std::shared_ptr<Material> material(std::int64_t id) const;
    [[nodiscard]] std::shared_ptr<RoleCard> card(std::int64_t id) const;
    [[nodiscard]] std::shared_ptr<Goods> goods(std::int64_t id) const;
    // Heroes in the host's order: the order they entered the store.
    [[nodiscard]] std::vector<std::shared_ptr<Role>> roles() const;
    [[nodiscard]] std::size_t cardKinds() const { return cards_.size(); }

    // host::ObjectManager
    [[nodiscard]] std::string GetVXObjectsIDJson(host::ObjectType type) const override;
    [[nodiscard]] std::optional<std::vector<std::int64_t>> GetVXObjectsIDs(host::ObjectType type) const override;
    [[nodiscard]] std::string GetEquipVXObjectsIDJsonBySlot(const std::string& slot) const override;
    [[nodiscard]] std::shared_ptr<host::RoleObject> GetNewRoleObject(int index) const override;
    void DeleteVXObject(std::int64_t id, host::ObjectType type) override;
    void ChangeRoleObjectRid(std::int64_t oldRid, std::int64_t newRid) override;
    [[nodiscard]] std::int64_t GetBestEquipIDFromBag(std::int64_t rid, const std::string& slot) const override;

    // ---- used by the objects ----
    void log(const std::string& line) const { console_.show(line); }
    // Calls an entry of the system by name under the trap, shown as `frame` in a trace; nothing
    // when it is not registered. The heroes' values make thousands of these calls.
    [[nodiscard]] std::optional<host::Json> callEntry(std::string_view name, std::string_view frame,
                                                      const host::Json& args) const;
    void equipChanged(const Equip& e, const char* key);
    // `key` is "strength" or one of kEquipSlots.
    void roleChanged(const Role& r, const char* key);
    // A piece's owner or table id changed: the bag files it again (before its hook runs).
    void bagChanged(const Equip& e);
    // A counted object's count changed from `before`; removes a used-up one.
    void countChanged(host::ObjectType type, std::int64_t id, std::int64_t before, std::int64_t after);

private:
    template <class T>
    using Map = std::map<std::int64_t, std::shared_ptr<T>>;
    // `entry` is one of the store's hook names (they live as long as the program); `key`, when
    // given, a fixed key text.
    void hook(HookVerb verb, HookPool pool, const char* key, std::int64_t id);
    [[nodiscard]] bool hooked(host::ObjectType type, std::int64_t id) const;
    // An update of a counted item carries the key "count".
    void countHook(host::ObjectType type, HookVerb verb, std::int64_t id);
    void equipHook(HookVerb verb, std::int64_t id, const char* key);
    void removeCounted(host::ObjectType type, std::int64_t id);
    void createCounted(host::ObjectType type, std::int64_t id, std::int64_t count);
    [[nodiscard]] std::vector<std::int64_t> ids(host::ObjectType type) const;
    // Files the piece in the bag while it is unworn, or lifts it.
    void fileInBag(const Equip& e) const;

    host::Console& console_;
    host::Entries& entries_;
    host::Trap& trap_;
    Catalog catalog_;
    std::function<bool(std::int64_t)> assigned_;
    bool hooksOn_ = false;
    // Hook calls that ran the system's code, the only way the store changes under a walk of it.
    std::uint64_t hooksRun_ = 0;
    std::vector<HookCall> hookCalls_;
    // Each hook's entry as last looked up, kept while the entries do not change: a login runs
    // thousands of hooks through a handful of names.
    struct HookEntry {
        const host::EntryFn* fn = nullptr;
        std::uint64_t generation = ~std::uint64_t{0};
    };
    std::array<std::array<HookEntry, 6>, 3> hookEntries_{};
    const host::EntryFn* hookEntry(HookVerb verb, HookPool pool);
    // The argument lists of a hook that runs outside any other ([id] and [key, id]), filled in
    // place for each call instead of made and freed; a hook run inside another makes its own.
    host::Json hookArgs_ = host::Json::array({0});
    host::Json keyedHookArgs_ = host::Json::array({"", 0});
    int hookDepth_ = 0;
    // Heroes in host order. A deleted hero leaves an empty slot that the next read of the order
    // closes (`orderedRoles`), so deleting does not move every later hero nor search for it.
    mutable std::vector<std::shared_ptr<Role>> roles_;
    mutable std::map<std::int64_t, std::size_t> roleAt_;  // hero id -> its slot in roles_
    // The heroes' ids in ascending order and their id list text, made on the first read after
    // the ids changed: a fight-force update of one hero asks for the list to see that no hero
    // came or went.
    mutable std::optional<std::vector<std::int64_t>> roleIds_;
    mutable std::optional<std::string> roleIdText_;
    void roleIdsChanged() {
        roleIds_.reset();
        roleIdText_.reset();
    }
    // The same heroes by id for lookups: the ordered hero list asks for every hero on every show.
    IdTable<Role> roleById_;
    mutable std::size_t roleGaps_ = 0;
    mutable std::size_t nextRoleHint_ = 0;  // the slot after the hero last asked about
    const std::vector<std::shared_ptr<Role>>& orderedRoles() const;
    Map<Equip> equips_;
    // The same pieces by id for lookups, which every check of a bag of thousands makes per piece.
    IdTable<Equip> equipAt_;
    // The same ids in order, for the id lists the bag's checks read on every city show.
    mutable SortedIds<Equip> equipIds_;
    Map<Gem> gems_;
    Map<Material> materials_;
    Map<RoleCard> cards_;
    Map<Goods> goods_;
    // The unworn pieces by slot, filed on the first question about the best piece (not at
    // login) and kept current from then on, until the catalogue is edited.
    mutable BagIndex bag_;
    mutable bool bagFiled_ = false;
};

// Builds objects for tests: each call defines the catalogue entry and adds the owned object
// (through the store, so hooks fire once started).
class Fixture {
public:
    explicit Fixture(ObjectStore& store) : store_(store) {}
    // A hero with its fixture base values and fixture fight force (used when the system has no
    // getRoleFightForceById entry).
    std::shared_ptr<Role> hero(std::int64_t id, const std::string& name, Attributes base = {},
                               std::int64_t fightForce = 0, std::int64_t level = 1);
    std::shared_ptr<Equip> equipment(std::int64_t eid, std::int64_t tableId, const std::string& slot,
                                     std::int64_t fightForce = 0, std::int64_t owner = 0);
    std::shared_ptr<Gem> gem(std::int64_t id, std::int64_t count, const std::string& attrName = "attack",
                             double attrValue = 0);
    std::shared_ptr<Material> material(std::int64_t id, std::int64_t count, const std::string& name = "");
    std::shared_ptr<RoleCard> card(std::int64_t id, std::int64_t count, const std::string& name = "");
    std::shared_ptr<Goods> goods(std::int64_t id, std::int64_t count, const std::string& resource = "");

private:
    ObjectStore& store_;
};

}  // namespace host::headless
