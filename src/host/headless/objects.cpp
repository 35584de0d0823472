#include "host/headless/objects.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

#include "host/headless/json_fields.h"
#include "host/newest.h"

namespace host::headless {

namespace {

using Verb = HookVerb;
using Pool = HookPool;

// Goods have no object type of their own and no hooks.
constexpr auto kGoodsType = static_cast<host::ObjectType>(0);

template <class T>
const T& lookup(const std::map<std::int64_t, T>& defs, std::int64_t id) {
    static const T none{};
    auto it = defs.find(id);
    return it == defs.end() ? none : it->second;
}

// The pool a counted type's hooks go to (`Pool::Card` -> createCardItemAPI), if it has one.
std::optional<Pool> bagPool(host::ObjectType type) {
    switch (type) {
        case host::OBJECT_TYPE_GEM: return Pool::Gem;
        case host::OBJECT_TYPE_MATERIAL: return Pool::Material;
        case host::OBJECT_TYPE_ROLE_CARD: return Pool::Card;
        default: return std::nullopt;
    }
}

// The ids as a JSON array ("[3,17,250]"), written straight out: a bag of thousands is listed on
// every show of the main city.
std::string idList(const std::vector<std::int64_t>& ids) { return idListText(ids); }

// The name of a pool's hook (create, Equip -> createEquipItemAPI). The names are made once and
// live as long as the program: a login announces thousands of objects, and each hook record
// points at its name.
const std::string& hookName(Verb verb, Pool pool) {
    static constexpr const char* kVerbs[] = {"create", "update", "delete"};
    static constexpr const char* kPools[] = {"Role", "Equip", "SelectEquip", "Gem", "Material", "Card"};
    static const auto names = [] {
        std::array<std::array<std::string, std::size(kPools)>, std::size(kVerbs)> out;
        for (std::size_t v = 0; v < std::size(kVerbs); ++v)
            for (std::size_t p = 0; p < std::size(kPools); ++p) out[v][p] = std::string(kVerbs[v]) + kPools[p] + "ItemAPI";
        return out;
    }();
    return names[std::size_t(verb)][std::size_t(pool)];
}

// The trap's label for a run of that hook ("hook createEquipItemAPI"), made once like the names.
std::string_view hookFrame(Verb verb, Pool pool) {
    static const auto frames = [] {
        std::array<std::array<std::string, 6>, 3> out;
        for (std::size_t v = 0; v < out.size(); ++v)
            for (std::size_t p = 0; p < out[v].size(); ++p) out[v][p] = "hook " + hookName(Verb(v), Pool(p));
        return out;
    }();
    return frames[std::size_t(verb)][std::size_t(pool)];
}

// A slot's place in kEquipSlots, or kEquipSlots.size() for a name that is no slot.
std::size_t slotIndex(std::string_view slot) {
    return std::size_t(std::find(kEquipSlots.begin(), kEquipSlots.end(), slot) - kEquipSlots.begin());
}

// The slots in the order of their names: the order a hero's worn pieces are asked about.
constexpr std::array<std::size_t, kEquipSlots.size()> kSlotsByName = {3, 2, 0, 5, 4, 1};  // armor .. weapon
static_assert([] {
    for (std::size_t i = 1; i < kSlotsByName.size(); ++i)
        if (std::string_view(kEquipSlots[kSlotsByName[i - 1]]) >= std::string_view(kEquipSlots[kSlotsByName[i]])) return false;
    return true;
}());

// Sets a skill's level, keeping the ascending order.
void setSkill(std::vector<std::pair<std::int64_t, std::int64_t>>& skills, std::int64_t id, std::int64_t level) {
    auto it = std::lower_bound(skills.begin(), skills.end(), id, [](const auto& e, std::int64_t k) { return e.first < k; });
    if (it != skills.end() && it->first == id) it->second = level;
    else skills.insert(it, {id, level});
}

}  // namespace

namespace {
host::CountedObject* countedIn(const ObjectStore& s, host::ObjectType type, std::int64_t id) {
    switch (type) {
        case host::OBJECT_TYPE_GEM: return s.gem(id).get();
        case host::OBJECT_TYPE_MATERIAL: return s.material(id).get();
        case host::OBJECT_TYPE_ROLE_CARD: return s.card(id).get();
        default: return nullptr;
    }
}
}  // namespace

// ---- catalogue ----
const RoleDef& Catalog::role(std::int64_t id) const { return lookup(roles, id); }
const EquipDef& Catalog::equip(std::int64_t tableId) const { return lookup(equips, tableId); }
const GemDef& Catalog::gem(std::int64_t id) const { return lookup(gems, id); }
const MaterialDef& Catalog::material(std::int64_t id) const { return lookup(materials, id); }
const GoodsDef& Catalog::goodsDef(std::int64_t id) const { return lookup(goods, id); }

// ---- records ----
namespace {
// Record keys are a few letters long: compared here in line, not through the library's compare.
bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The field a record's key names in `fields` (names not empty), or nothing. Lengths and first
// letters rule out most names before any text is compared: a login reads tens of thousands of keys.
template <class Field, std::size_t N>
const Field* fieldNamed(const std::pair<std::string_view, Field> (&fields)[N], std::string_view key) {
    for (const auto& [name, field] : fields)
        if (name.size() == key.size() && name[0] == key[0] && sameKey(name, key)) return &field;
    return nullptr;
}
}  // namespace

RoleState roleFromRecord(const host::Json& r, std::int64_t fallbackId) {
    RoleState s;
    s.id = fallbackId;
    if (!r.is_object()) return s;
    // One walk over the record's fields instead of a search per field: a login reads hundreds.
    static constexpr std::pair<std::string_view, std::int64_t RoleState::*> kFields[] = {
        {"level", &RoleState::level},       {"exp", &RoleState::exp},   {"god_level", &RoleState::godLevel},
        {"strength", &RoleState::strength}, {"soul", &RoleState::soul}, {"soldier_level", &RoleState::soldierLevel},
        {"skill", &RoleState::activeSkill}};
    static constexpr std::pair<std::string_view, std::size_t> kSlots[] = {
        {kEquipSlots[0], 0}, {kEquipSlots[1], 1}, {kEquipSlots[2], 2}, {kEquipSlots[3], 3}, {kEquipSlots[4], 4}, {kEquipSlots[5], 5}};
    std::optional<std::int64_t> rid, id;
    for (const auto& [key, v] : r.get_ref<const host::Json::object_t&>()) {
        if (sameKey(key, "rid")) {
            rid = asInt(v);
        } else if (sameKey(key, "id")) {
            id = asInt(v);
        } else if (sameKey(key, "skills")) {
            forEachNumberedEntry(v, [&](std::optional<std::int64_t> sid, const std::string&, const host::Json& level) {
                auto lv = asInt(level);
                if (sid && lv) setSkill(s.skills, *sid, *lv);
            });
        } else if (sameKey(key, "equips")) {
            if (v.is_object())
                for (const auto& [slot, piece] : v.get_ref<const host::Json::object_t&>())
                    if (const std::size_t* i = fieldNamed(kSlots, slot)) s.equips[*i] = asInt(piece).value_or(0);
        } else if (auto* field = fieldNamed(kFields, key)) {
            s.*(*field) = asInt(v).value_or(s.*(*field));
        }
    }
    s.id = rid ? *rid : id ? *id : fallbackId;
    s.growth = numberField(r, "growth", s.growth);
    return s;
}

namespace {
// A piece's gem holes from {"1".."4": gem id} or a list of four. Holes keyed by one digit each (the
// usual record) are read straight from the object: such keys sort the same as text and as
// numbers, and each hole is written at most once.
void readGemHoles(const host::Json& gems, std::array<std::int64_t, 4>& holes) {
    auto setHole = [&](std::optional<std::int64_t> hole, const host::Json& v) {
        if (hole && *hole >= 1 && *hole <= 4) holes[std::size_t(*hole - 1)] = asInt(v).value_or(0);
    };
    if (gems.is_object()) {
        const auto before = holes;
        bool digitKeys = true;
        for (const auto& [key, v] : gems.get_ref<const host::Json::object_t&>()) {
            if (key.size() != 1 || key[0] < '0' || key[0] > '9') {
                digitKeys = false;
                break;
            }
            setHole(key[0] - '0', v);
        }
        if (digitKeys) return;
        holes = before;
    }
    forEachNumberedEntry(gems, [&](std::optional<std::int64_t> hole, const std::string&, const host::Json& v) {
        setHole(hole, v);
    });
}
}  // namespace

EquipState equipFromRecord(const host::Json& r, std::int64_t equipId) {
    EquipState s;
    s.id = equipId;
    if (!r.is_object()) return s;
    // One walk over the record's fields instead of a search per field: a login reads thousands.
    static constexpr std::pair<std::string_view, std::int64_t EquipState::*> kFields[] = {
        {"id", &EquipState::tableId},         {"attr", &EquipState::attrId},   {"rid", &EquipState::owner},
        {"strength", &EquipState::strength},  {"god_id", &EquipState::godId},  {"god_star", &EquipState::godStar},
        {"god_exp", &EquipState::godExp},     {"up_god_exp", &EquipState::upGodExp}};
    // The record's own map, walked without the library's general iterator.
    for (const auto& [key, v] : r.get_ref<const host::Json::object_t&>()) {
        if (sameKey(key, "gems")) {
            readGemHoles(v, s.gems);
            continue;
        }
        if (auto* field = fieldNamed(kFields, key)) s.*(*field) = asInt(v).value_or(0);
    }
    return s;
}

// ---- hero ----
const RoleDef& Role::def() const {
    static const RoleDef none{};
    return store_ ? std::as_const(*store_).catalog().role(s_.id) : none;
}

std::string Role::GetRoleName() const { return def().name; }
host::Color Role::GetRoleNameColor() const { return def().nameColor; }

void Role::SetStrengthLv(std::int64_t level) {
    s_.strength = level;
    if (store_) store_->roleChanged(*this, "strength");
}

std::int64_t Role::GetCurrSkillLevel(std::int64_t skillId) const {
    auto it = std::lower_bound(s_.skills.begin(), s_.skills.end(), skillId,
                               [](const auto& e, std::int64_t k) { return e.first < k; });
    return it == s_.skills.end() || it->first != skillId ? 0 : it->second;
}

std::int64_t Role::GetSkillOpenLevel(std::int64_t skillId) const {
    const auto& open = def().skillOpenLevels;
    auto it = open.find(skillId);
    return it == open.end() ? 0 : it->second;
}

bool Role::IsAssigned() const { return store_ && store_->isAssigned(s_.id); }

std::int64_t Role::getEquipIdByType(const std::string& slot) const {
    const std::size_t i = slotIndex(slot);
    return i < s_.equips.size() ? s_.equips[i] : 0;
}

void Role::setEquipIdByType(const std::string& slot, std::int64_t equipId) {
    const std::size_t i = slotIndex(slot);
    if (i >= s_.equips.size()) {
        if (store_) store_->log("host: no equipment slot named " + slot);
        return;
    }
    s_.equips[i] = equipId;
    if (store_) store_->roleChanged(*this, kEquipSlots[i]);
}

double Role::calc(double Attributes::*field, const char* key) const {
    double value = def().base.*field;
    if (store_ == nullptr) return value;
    // The worn items' shares come from the system, which knows the equipment tables. One
    // argument list serves every piece: only the id changes.
    host::Json args = host::Json::array({0, key});
    for (std::size_t slot : kSlotsByName) {
        const std::int64_t eid = s_.equips[slot];
        if (eid <= 0) continue;
        args[0] = eid;
        auto share = store_->callEntry("getEquipAttrById", "entry getEquipAttrById", args);
        if (share && share->is_number()) value += share->get<double>();
    }
    return value;
}

// The base values in the order of host::RoleObject::BaseValues.
constexpr std::array<double Attributes::*, std::tuple_size_v<host::RoleObject::BaseValues>> kRoleBaseFields = {
    &Attributes::attack, &Attributes::defence, &Attributes::mdefence, &Attributes::health,
    &Attributes::miss,   &Attributes::critdamage, &Attributes::block, &Attributes::hit,
    &Attributes::unblock, &Attributes::fortitude, &Attributes::power};

host::RoleObject::BaseValues Role::calcBaseValues() const {
    if (store_ == nullptr) return RoleObject::calcBaseValues();
    BaseValues values{};
    const Attributes& base = def().base;
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = base.*kRoleBaseFields[k];
    // The hero's own values, then the worn pieces in the order the one-attribute road asks about
    // them: the system adds every piece's shares to the values in that order, so that each
    // comes out the same to the last bit.
    host::Json args = host::Json::array();
    auto& asked = args.get_ref<host::Json::array_t&>();
    asked.reserve(values.size() + kSlotsByName.size());
    std::array<std::int64_t, kSlotsByName.size()> worn{};
    std::size_t wornCount = 0;
    for (std::size_t slot : kSlotsByName)
        if (s_.equips[slot] > 0) worn[wornCount++] = s_.equips[slot];
    if (wornCount == 0) return values;
    store_->prefetchEquips(worn.data(), wornCount);
    store_->prefetchNextHeroEquips(*this);
    for (const double v : values) asked.emplace_back(v);
    for (std::size_t i = 0; i < wornCount; ++i) asked.emplace_back(worn[i]);
    // The answer: the eleven values with the shares added.
    auto answer = store_->callEntry("getEquipAttrsById", "entry getEquipAttrsById", args);
    if (!answer) return RoleObject::calcBaseValues();
    // An answer that is not a list (a call that failed) adds no share, as a failed
    // one-attribute call does; a short one gives the values it has.
    if (!answer->is_array()) return values;
    auto& given = answer->get_ref<host::Json::array_t&>();
    for (std::size_t k = 0; k < values.size() && k < given.size(); ++k)
        if (given[k].is_number()) values[k] = given[k].get<double>();
    // The numbers go first: the library frees a list by moving each element out of it once more
    // into a list of its own, which costs more than the call's own reading.
    given.clear();
    asked.clear();
    return values;
}

std::int64_t Role::GetFightForce() const {
    if (store_ != nullptr) {
        auto ff = store_->callEntry("getRoleFightForceById", "entry getRoleFightForceById", host::Json::array({s_.id}));
        if (ff) return asInt(*ff).value_or(0);
    }
    return def().fightForce;
}

// ---- equipment ----
const EquipDef& Equip::def() const {
    static const EquipDef none{};
    if (own_) return *own_;
    return store_ ? std::as_const(*store_).catalog().equip(s_.tableId) : none;
}

std::string Equip::slot() const { return def().slot; }
std::int64_t Equip::GetEquipFightForce() const { return def().fightForce; }

void Equip::changed(const char* key) {
    if (store_) store_->equipChanged(*this, key);
}

void Equip::SetTableID(std::int64_t id) {
    s_.tableId = id;
    if (store_) store_->bagChanged(*this);
}
void Equip::SetAttrID(std::int64_t id) { s_.attrId = id; changed("wAttrID"); }
void Equip::SetOwnerID(std::int64_t rid) {
    s_.owner = rid;
    if (store_) store_->bagChanged(*this);
    changed("wRole");
}
void Equip::SetGodID(std::int64_t id) { s_.godId = id; changed("wGodID"); }
void Equip::SetGodStar(std::int64_t star) { s_.godStar = star; changed("wStar"); }

std::int64_t Equip::getGemIdByPos(int hole) const {
    if (hole < 1 || hole > 4) return 0;
    return s_.gems[std::size_t(hole - 1)];
}

void Equip::setGemIdByPos(int hole, std::int64_t gemId) {
    if (hole < 1 || hole > 4) {
        if (store_) store_->log("host: equipment " + std::to_string(s_.id) + " has no gem hole " + std::to_string(hole));
        return;
    }
    s_.gems[std::size_t(hole - 1)] = gemId;
}

std::string Equip::GetGemsIDJson() const {
    host::Json j = host::Json::object();
    for (int hole = 1; hole <= 4; ++hole) j[std::to_string(hole)] = s_.gems[std::size_t(hole - 1)];
    return j.dump();
}

// ---- counted items ----
template <class Base>
void Counted<Base>::SetCount(std::int64_t n) {
    if (n < 0) {
        if (store_) store_->log("host: count of " + std::to_string(id_) + " cannot go below 0; set to 0");
        n = 0;
    }
    auto before = count_;
    count_ = n;
    if (store_) store_->countChanged(type_, id_, before, count_);
}

template <class Base>
void Counted<Base>::Add(std::int64_t n) { SetCount(addClamped(count_, n)); }

template <class Base>
void Counted<Base>::Dec(std::int64_t n) {
    // Taking the smallest number would overflow its negation; it adds the most there is.
    SetCount(n == std::numeric_limits<std::int64_t>::min() ? addClamped(count_, std::numeric_limits<std::int64_t>::max())
                                                           : addClamped(count_, -n));
}

template class Counted<host::GemObject>;
template class Counted<host::MaterialObject>;
template class Counted<host::RoleCardObject>;
template class Counted<host::GoodsObject>;

const GemDef& Gem::def() const {
    static const GemDef none{};
    return store() ? std::as_const(*store()).catalog().gem(GetID()) : none;
}

const MaterialDef& Material::def() const {
    static const MaterialDef none{};
    return store() ? std::as_const(*store()).catalog().material(GetID()) : none;
}

const RoleDef& RoleCard::def() const {
    static const RoleDef none{};
    return store() ? std::as_const(*store()).catalog().role(GetID()) : none;
}

std::string RoleCard::GetRoleIcon(host::ResourceType type) const {
    return type == host::E_RESOURCE_TYPE_ICON ? def().icon : def().image;
}

std::string Goods::GetResource() const { return store() ? std::as_const(*store()).catalog().goodsDef(GetID()).resource : ""; }

// ---- store ----
ObjectStore::ObjectStore(host::Console& console, host::Entries& entries, host::Trap& trap)
    : console_(console), entries_(entries), trap_(trap) {}

ObjectStore::~ObjectStore() {
    bool on = hooksOn_;
    hooksOn_ = false;
    clear();
    hooksOn_ = on;
}

void ObjectStore::clear() {
    for (auto& r : roles_)
        if (r) r->detach();
    for (auto& [id, e] : equips_) e->detach();
    for (auto& [id, g] : gems_) g->detach();
    for (auto& [id, m] : materials_) m->detach();
    for (auto& [id, c] : cards_) c->detach();
    for (auto& [id, g] : goods_) g->detach();
    roles_.clear();
    roleAt_.clear();
    roleIdsChanged();
    roleById_.clear();
    roleGaps_ = 0;
    equips_.clear();
    equipAt_.clear();
    equipIds_.clear();
    bag_.clear();
    bagFiled_ = false;  // filed again, whole, at the next question about the best piece
    gems_.clear();
    materials_.clear();
    cards_.clear();
    goods_.clear();
}

void ObjectStore::reserve(std::size_t roles, std::size_t equips) {
    roles_.reserve(roles);
    roleById_.reserve(roles);
    equipAt_.reserve(equips);
}

std::optional<host::Json> ObjectStore::callEntry(std::string_view name, std::string_view frame,
                                                  const host::Json& args) const {
    const host::EntryFn* fn = entries_.find(name);
    if (fn == nullptr) return std::nullopt;
    // One pointer captured, so that the guarded call allocates nothing.
    struct Call {
        const host::EntryFn* fn;
        const host::Json* args;
        host::Json result;
    } call{fn, &args, {}};
    if (!trap_.guard(frame, [&call] { call.result = (*call.fn)(*call.args); })) return host::Json();
    return std::move(call.result);
}

host::Json HookCall::args() const {
    return key_ ? host::Json::array({key_, id_}) : host::Json::array({id_});
}

const host::EntryFn* ObjectStore::hookEntry(Verb verb, Pool pool) {
    HookEntry& kept = hookEntries_[std::size_t(verb)][std::size_t(pool)];
    if (kept.generation != entries_.generation()) {
        kept.fn = entries_.find(hookName(verb, pool));
        kept.generation = entries_.generation();
    }
    return kept.fn;
}

void ObjectStore::hook(Verb verb, Pool pool, const char* key, std::int64_t id) {
    if (!hooksOn_) return;
    hookCalls_.emplace_back(hookName(verb, pool), key, id);
    host::keepNewest(hookCalls_);
    // The arguments are filled only for a call that happens.
    const host::EntryFn* fn = hookEntry(verb, pool);
    if (fn == nullptr) return;
    ++hooksRun_;
    struct Depth {
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        int& depth;
    };
    if (hookDepth_ > 0) {
        // Inside another hook, whose system code still holds the shared lists.
        const host::Json args = hookCalls_.back().args();
        const Depth depth(hookDepth_);
        trap_.guard(hookFrame(verb, pool), [&] { (*fn)(args); });
        return;
    }
    host::Json& args = key ? keyedHookArgs_ : hookArgs_;
    if (key) {
        if (!args[0].is_string() || args[0].get_ref<const std::string&>() != key) args[0] = key;
        args[1] = id;
    } else {
        args[0] = id;
    }
    const Depth depth(hookDepth_);
    trap_.guard(hookFrame(verb, pool), [&] { (*fn)(std::as_const(args)); });
}

bool ObjectStore::hooked(host::ObjectType type, std::int64_t id) const {
    return !(type == host::OBJECT_TYPE_MATERIAL && id == kPillMaterialId) && bagPool(type).has_value();
}

void ObjectStore::countHook(host::ObjectType type, Verb verb, std::int64_t id) {
    if (!hooksOn_ || !hooked(type, id)) return;
    hook(verb, *bagPool(type), verb == Verb::Update ? "count" : nullptr, id);
}

void ObjectStore::equipHook(Verb verb, std::int64_t id, const char* key) {
    if (!hooksOn_) return;  // filling at login: nothing to build the calls for
    // The bag and the equipment picker keep their own pools of the same pieces.
    const std::uint64_t runs = hooksRun_;
    for (Pool pool : {Pool::Equip, Pool::SelectEquip}) {
        // The bag's hook may have deleted the piece: the picker hears only of pieces still held.
        if (verb != Verb::Delete && hooksRun_ != runs && !equip(id)) return;
        hook(verb, pool, key, id);
    }
}

void ObjectStore::equipChanged(const Equip& e, const char* key) { equipHook(Verb::Update, e.GetID(), key); }

void ObjectStore::fileInBag(const Equip& e) const {
    if (e.GetOwnerID() > 0) bag_.lift(e.GetID());
    else bag_.place(e.GetID(), e.slot(), e.GetEquipFightForce());
}

void ObjectStore::bagChanged(const Equip& e) {
    if (bagFiled_) fileInBag(e);
}

void ObjectStore::roleChanged(const Role& r, const char* key) {
    hook(Verb::Update, Pool::Role, key, r.GetID());
}

void ObjectStore::announceAll() {
    // Hooks run the system's code, which may change the store: walk snapshots of the ids and
    // announce only what is still held.
    // While no hook has run the system's code the snapshot is still the store: no lookups.
    const std::uint64_t runs = hooksRun_;
    for (const auto& r : std::vector<std::shared_ptr<Role>>(orderedRoles()))
        if (hooksRun_ == runs || role(r->GetID()) == r) hook(Verb::Create, Pool::Role, nullptr, r->GetID());
    for (auto id : ids(host::OBJECT_TYPE_EQUIP))
        if (hooksRun_ == runs || equip(id)) equipHook(Verb::Create, id, nullptr);
    for (auto type : {host::OBJECT_TYPE_ROLE_CARD, host::OBJECT_TYPE_GEM, host::OBJECT_TYPE_MATERIAL})
        for (auto id : ids(type))
            if (hooksRun_ == runs || countedIn(*this, type, id)) countHook(type, Verb::Create, id);
}

std::shared_ptr<Role> ObjectStore::addRole(RoleState state) {
    const std::int64_t id = state.id;
    auto at = roleAt_.empty() || roleAt_.rbegin()->first < id ? roleAt_.end() : roleAt_.lower_bound(id);
    if (at != roleAt_.end() && at->first == id) {
        log("host: hero " + std::to_string(id) + " is already owned; its record replaces the old one");
        auto& slot = roles_[at->second];
        slot->detach();
        slot = std::make_shared<Role>(this, std::move(state));
        roleById_.erase(id);
        roleById_.insert(id, slot);
        hook(Verb::Create, Pool::Role, nullptr, id);
        return slot;
    }
    if (!catalog_.roles.count(id)) log("host: hero " + std::to_string(id) + " has no table row");
    auto r = std::make_shared<Role>(this, std::move(state));
    roles_.push_back(r);
    roleAt_.emplace_hint(at, id, roles_.size() - 1);  // login data comes in ascending ids: the end
    roleIdsChanged();
    roleById_.insert(id, r);
    hook(Verb::Create, Pool::Role, nullptr, id);
    return r;
}

std::shared_ptr<Equip> ObjectStore::putEquip(const EquipState& state) {
    // Login data arrives in ascending ids: a piece past the last one held goes at the end
    // without a search down the map.
    auto at = equips_.empty() || equips_.rbegin()->first < state.id ? equips_.end() : equips_.lower_bound(state.id);
    if (at == equips_.end() || at->first != state.id) {
        auto e = std::make_shared<Equip>(this, state);
        const auto placed = equips_.emplace_hint(at, state.id, e);
        equipAt_.insert(state.id, e);
        equipIds_.added(state.id, &placed->second);
        bagChanged(*e);
        equipHook(Verb::Create, state.id, nullptr);
        return e;
    }
    auto known = at->second;
    EquipState old = known->state();
    // Values without a hook key change quietly; keyed ones go through their setters.
    known->SetTableID(state.tableId);
    known->SetStrengthLevel(state.strength);
    known->SetCurGodExp(state.godExp);
    known->SetUpGodExp(state.upGodExp);
    for (int hole = 1; hole <= 4; ++hole) known->setGemIdByPos(hole, state.gems[std::size_t(hole - 1)]);
    if (old.owner != state.owner) known->SetOwnerID(state.owner);
    if (old.attrId != state.attrId) known->SetAttrID(state.attrId);
    if (old.godId != state.godId) known->SetGodID(state.godId);
    if (old.godStar != state.godStar) known->SetGodStar(state.godStar);
    return known;
}

void ObjectStore::createCounted(host::ObjectType type, std::int64_t id, std::int64_t count) {
    switch (type) {
        case host::OBJECT_TYPE_GEM: gems_[id] = std::make_shared<Gem>(this, type, id, count); break;
        case host::OBJECT_TYPE_MATERIAL: materials_[id] = std::make_shared<Material>(this, type, id, count); break;
        case host::OBJECT_TYPE_ROLE_CARD: cards_[id] = std::make_shared<RoleCard>(this, type, id, count); break;
        default: log("host: not a counted object type: " + std::to_string(int(type))); return;
    }
    countHook(type, Verb::Create, id);
}

void ObjectStore::changeCount(host::ObjectType type, std::int64_t id, std::int64_t delta) {
    if (auto* obj = countedIn(*this, type, id)) {
        obj->Add(delta);
        return;
    }
    if (delta > 0) {
        createCounted(type, id, delta);
    } else if (delta < 0) {
        // Negated in unsigned arithmetic: the smallest count's negation is beyond the signed range.
        const std::uint64_t taken = 0 - static_cast<std::uint64_t>(delta);
        log("host: cannot take " + std::to_string(taken) + " of item " + std::to_string(id) + ": none held");
    }
}

void ObjectStore::setCount(host::ObjectType type, std::int64_t id, std::int64_t count) {
    if (auto* obj = countedIn(*this, type, id)) {
        obj->SetCount(count);
        return;
    }
    bool pill = type == host::OBJECT_TYPE_MATERIAL && id == kPillMaterialId;
    if (count > 0 || pill) createCounted(type, id, std::max<std::int64_t>(count, 0));
}

std::shared_ptr<Goods> ObjectStore::setGoods(std::int64_t id, std::int64_t count) {
    auto g = goods(id);
    if (g) {
        g->SetCount(count);
        return goods(id);
    }
    if (count <= 0) return nullptr;
    g = std::make_shared<Goods>(this, kGoodsType, id, count);
    goods_[id] = g;
    return g;
}

void ObjectStore::removeCounted(host::ObjectType type, std::int64_t id) {
    auto drop = [&](auto& map) {
        auto it = map.find(id);
        if (it == map.end()) return false;
        it->second->detach();
        map.erase(it);
        return true;
    };
    bool removed = false;
    switch (type) {
        case host::OBJECT_TYPE_GEM: removed = drop(gems_); break;
        case host::OBJECT_TYPE_MATERIAL: removed = drop(materials_); break;
        case host::OBJECT_TYPE_ROLE_CARD: removed = drop(cards_); break;
        default: removed = drop(goods_); break;
    }
    if (removed) countHook(type, Verb::Delete, id);
}

void ObjectStore::countChanged(host::ObjectType type, std::int64_t id, std::int64_t before, std::int64_t after) {
    if (before == after) return;
    if (type == host::OBJECT_TYPE_MATERIAL && id == kPillMaterialId) return;  // the system counts pills
    if (after == 0) {
        removeCounted(type, id);
        return;
    }
    countHook(type, Verb::Update, id);
}

std::shared_ptr<Role> ObjectStore::role(std::int64_t id) const {
    const std::shared_ptr<Role>* found = roleById_.find(id);
    return found ? *found : nullptr;
}

const std::vector<std::shared_ptr<Role>>& ObjectStore::orderedRoles() const {
    if (roleGaps_ == 0) return roles_;
    std::erase(roles_, nullptr);
    for (std::size_t i = 0; i < roles_.size(); ++i) roleAt_[roles_[i]->GetID()] = i;
    roleGaps_ = 0;
    return roles_;
}

template <class T>
static std::shared_ptr<T> findIn(const std::map<std::int64_t, std::shared_ptr<T>>& m, std::int64_t id) {
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}

std::shared_ptr<Equip> ObjectStore::equip(std::int64_t id) const {
    // A walk of the id list in order is answered from the list's next place.
    if (const std::shared_ptr<Equip>* next = equipIds_.inWalk(id)) return *next;
    const std::shared_ptr<Equip>* found = equipAt_.find(id);
    return found ? *found : nullptr;
}
void ObjectStore::prefetchEquips(const std::int64_t* ids, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i)
        if (const std::shared_ptr<Equip>* found = equipAt_.find(ids[i])) {
            // The object's lines and, just before it, the counts its shared pointers change.
            const auto object = reinterpret_cast<std::uintptr_t>(found->get());
            __builtin_prefetch(reinterpret_cast<const void*>(object - 16));
            for (std::size_t at = 0; at < sizeof(Equip); at += 64)
                __builtin_prefetch(reinterpret_cast<const void*>(object + at));
        }
}
void ObjectStore::prefetchNextHeroEquips(const Role& hero) const {
    std::size_t at = nextRoleHint_;
    if (at >= roles_.size() || roles_[at].get() != &hero) {
        const auto known = roleAt_.find(hero.GetID());
        if (known == roleAt_.end() || known->second >= roles_.size() || roles_[known->second].get() != &hero) return;
        at = known->second;
    }
    nextRoleHint_ = at + 1;
    if (at + 1 >= roles_.size() || !roles_[at + 1]) return;
    const RoleState& next = roles_[at + 1]->state();
    std::array<std::int64_t, kEquipSlots.size()> worn{};
    std::size_t count = 0;
    for (const std::int64_t eid : next.equips)
        if (eid > 0 && count < worn.size()) worn[count++] = eid;
    prefetchEquips(worn.data(), count);
}
std::shared_ptr<Gem> ObjectStore::gem(std::int64_t id) const { return findIn(gems_, id); }
std::shared_ptr<Material> ObjectStore::material(std::int64_t id) const { return findIn(materials_, id); }
std::shared_ptr<RoleCard> ObjectStore::card(std::int64_t id) const { return findIn(cards_, id); }
std::shared_ptr<Goods> ObjectStore::goods(std::int64_t id) const { return findIn(goods_, id); }
std::vector<std::shared_ptr<Role>> ObjectStore::roles() const { return orderedRoles(); }

std::vector<std::int64_t> ObjectStore::ids(host::ObjectType type) const {
    std::vector<std::int64_t> out;
    auto keys = [&](const auto& m) { for (const auto& [id, o] : m) out.push_back(id); };
    switch (type) {
        case host::OBJECT_TYPE_EQUIP: out = equipIds_.read(equips_); break;
        case host::OBJECT_TYPE_GEM: keys(gems_); break;
        case host::OBJECT_TYPE_MATERIAL: keys(materials_); break;
        case host::OBJECT_TYPE_ROLE_CARD: keys(cards_); break;
        case host::OBJECT_TYPE_ROLE:
            if (!roleIds_) {
                roleIds_.emplace();
                roleIds_->reserve(roleAt_.size());
                for (const auto& [id, at] : roleAt_) roleIds_->push_back(id);  // ascending already
            }
            out = *roleIds_;
            break;
        default: log("host: unknown object type " + std::to_string(int(type))); break;
    }
    return out;
}

std::string ObjectStore::GetVXObjectsIDJson(host::ObjectType type) const {
    if (type == host::OBJECT_TYPE_EQUIP) return equipIds_.text(equips_);
    if (type == host::OBJECT_TYPE_ROLE) {
        if (!roleIdText_) roleIdText_ = idList(ids(type));
        return *roleIdText_;
    }
    return idList(ids(type));
}

std::optional<std::vector<std::int64_t>> ObjectStore::GetVXObjectsIDs(host::ObjectType type) const {
    return ids(type);
}

std::string ObjectStore::GetEquipVXObjectsIDJsonBySlot(const std::string& slot) const {
    std::vector<std::int64_t> out;
    for (const auto& [id, e] : equips_)
        if (e->slot() == slot) out.push_back(id);
    return idList(out);
}

std::shared_ptr<host::RoleObject> ObjectStore::GetNewRoleObject(int index) const {
    const auto& ordered = orderedRoles();
    if (index < 1 || std::size_t(index) > ordered.size()) return nullptr;
    return ordered[std::size_t(index - 1)];
}

void ObjectStore::DeleteVXObject(std::int64_t id, host::ObjectType type) {
    switch (type) {
        case host::OBJECT_TYPE_ROLE: {
            auto at = roleAt_.find(id);
            if (at == roleAt_.end()) break;
            roles_[at->second]->detach();
            roles_[at->second] = nullptr;
            ++roleGaps_;
            roleAt_.erase(at);
            roleIdsChanged();
            roleById_.erase(id);
            hook(Verb::Delete, Pool::Role, nullptr, id);
            return;
        }
        case host::OBJECT_TYPE_EQUIP: {
            auto it = equips_.find(id);
            if (it == equips_.end()) break;
            it->second->detach();
            equipIds_.removed(id);  // before the map lets go of the place it points at
            equipAt_.erase(id);
            equips_.erase(it);
            bag_.lift(id);
            equipHook(Verb::Delete, id, nullptr);
            return;
        }
        case host::OBJECT_TYPE_GEM:
        case host::OBJECT_TYPE_MATERIAL:
        case host::OBJECT_TYPE_ROLE_CARD:
            if (!countedIn(*this, type, id)) break;
            removeCounted(type, id);
            return;
    }
    log("host: DeleteVXObject: no object " + std::to_string(id) + " of type " + std::to_string(int(type)));
}

void ObjectStore::ChangeRoleObjectRid(std::int64_t oldRid, std::int64_t newRid) {
    auto r = role(oldRid);
    if (!r) {
        log("host: ChangeRoleObjectRid: no hero " + std::to_string(oldRid));
        return;
    }
    if (oldRid == newRid) return;
    if (role(newRid)) {
        // Renaming onto an owned hero would lose one of the two.
        log("host: ChangeRoleObjectRid: hero " + std::to_string(newRid) + " is already owned; nothing changed");
        return;
    }
    hook(Verb::Delete, Pool::Role, nullptr, oldRid);
    r->rename(newRid);
    const std::size_t at = roleAt_.at(oldRid);
    roleAt_.erase(oldRid);
    roleAt_[newRid] = at;
    roleIdsChanged();
    roleById_.erase(oldRid);
    roleById_.insert(newRid, r);
    // The pieces the hero wears follow it to its new id. Each owner update runs the system's
    // hooks, which may change the store, so the walk goes over a snapshot of the ids.
    for (auto eid : ids(host::OBJECT_TYPE_EQUIP))
        if (auto e = equip(eid); e && e->GetOwnerID() == oldRid) e->SetOwnerID(newRid);
    hook(Verb::Create, Pool::Role, nullptr, newRid);
}

std::int64_t ObjectStore::GetBestEquipIDFromBag(std::int64_t /*rid*/, const std::string& slot) const {
    // The strongest unworn piece of the slot; on equal fight force the lower id.
    if (!bagFiled_) {
        bag_.clear();
        for (const auto& [id, e] : equips_) fileInBag(*e);
        bagFiled_ = true;
    }
    return bag_.best(slot);
}

// ---- catalogue file ----
namespace {

host::Color colorField(const host::Json& obj, const char* key, host::Color def) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array() || it->size() != 3) return def;
    auto part = [&](std::size_t i) {
        auto n = asInt((*it)[i]);
        return static_cast<std::uint8_t>(std::clamp<std::int64_t>(n.value_or(0), 0, 255));
    };
    return host::Color{part(0), part(1), part(2)};
}

Attributes attributesField(const host::Json& obj) {
    const host::Json none = host::Json::object();
    auto it = obj.find("base");
    const host::Json& b = it != obj.end() && it->is_object() ? *it : none;
    Attributes a;
    a.attack = numberField(b, "attack", 0);
    a.defence = numberField(b, "defence", 0);
    a.mdefence = numberField(b, "mdefence", 0);
    a.health = numberField(b, "health", 0);
    a.miss = numberField(b, "miss", 0);
    a.critdamage = numberField(b, "critdamage", 0);
    a.block = numberField(b, "block", 0);
    a.hit = numberField(b, "hit", 0);
    a.unblock = numberField(b, "unblock", 0);
    a.fortitude = numberField(b, "fortitude", 0);
    a.power = numberField(b, "power", 0);
    return a;
}

RoleDef roleDef(const host::Json& e) {
    RoleDef d;
    d.name = textField(e, "name", "");
    d.nameColor = colorField(e, "nameColor", host::kWhite);
    d.quality = intField(e, "quality", 0);
    d.icon = textField(e, "icon", "");
    d.image = textField(e, "image", "");
    d.iconFrame = textField(e, "iconFrame", "");
    d.base = attributesField(e);
    d.fightForce = intField(e, "fightForce", 0);
    if (auto it = e.find("skillOpenLevels"); it != e.end())
        forEachEntry(*it, [&](const std::string& skill, const host::Json& level) {
            if (auto id = asInt(skill)) d.skillOpenLevels[*id] = asInt(level).value_or(0);
        });
    return d;
}

EquipDef equipDef(const host::Json& e) {
    return EquipDef{textField(e, "slot", ""), intField(e, "forgeLevel", 0), intField(e, "fightForce", 0)};
}

GemDef gemDef(const host::Json& e) {
    return GemDef{textField(e, "attrName", ""), numberField(e, "attrValue", 0), intField(e, "quality", 0),
                  textField(e, "desc", ""),     intField(e, "sellPrice", 0),    intField(e, "maxLevel", 10)};
}

MaterialDef materialDef(const host::Json& e) {
    MaterialDef d;
    d.name = textField(e, "name", "");
    d.nameColor = colorField(e, "nameColor", host::kWhite);
    d.combine = truthField(e, "combine", false);
    d.inBag = truthField(e, "inBag", true);
    d.category = textField(e, "category", "other");
    d.desc = textField(e, "desc", "");
    d.icon = textField(e, "icon", "");
    d.sellPrice = intField(e, "sellPrice", 0);
    return d;
}

GoodsDef goodsDef(const host::Json& e) { return GoodsDef{textField(e, "resource", "")}; }

}  // namespace

void ObjectStore::loadCatalog(const host::Json& catalogue) {
    bagFiled_ = false;  // slots and fight forces may change
    if (!catalogue.is_object()) {
        log("host: the object catalogue is not an object; nothing loaded");
        return;
    }
    auto section = [&](const char* name, auto& defs, auto read) {
        auto it = catalogue.find(name);
        if (it == catalogue.end()) return;
        forEachEntry(*it, [&](const std::string& key, const host::Json& entry) {
            auto id = asInt(key);
            if (!id || !entry.is_object()) {
                log(std::string("host: catalogue ") + name + ": skipped the unreadable entry " + key);
                return;
            }
            defs[*id] = read(entry);
        });
    };
    section("roles", catalog_.roles, roleDef);
    section("equips", catalog_.equips, equipDef);
    section("gems", catalog_.gems, gemDef);
    section("materials", catalog_.materials, materialDef);
    section("goods", catalog_.goods, goodsDef);
}

// ---- fixture ----
std::shared_ptr<Role> Fixture::hero(std::int64_t id, const std::string& name, Attributes base,
                                    std::int64_t fightForce, std::int64_t level) {
    auto& def = store_.catalog().roles[id];
    def.name = name;
    def.base = base;
    def.fightForce = fightForce;
    RoleState s;
    s.id = id;
    s.level = level;
    return store_.addRole(s);
}

std::shared_ptr<Equip> Fixture::equipment(std::int64_t eid, std::int64_t tableId, const std::string& slot,
                                          std::int64_t fightForce, std::int64_t owner) {
    auto& def = store_.catalog().equips[tableId];
    def.slot = slot;
    def.fightForce = fightForce;
    EquipState s;
    s.id = eid;
    s.tableId = tableId;
    s.owner = owner;
    return store_.putEquip(s);
}

std::shared_ptr<Gem> Fixture::gem(std::int64_t id, std::int64_t count, const std::string& attrName,
                                  double attrValue) {
    auto& def = store_.catalog().gems[id];
    def.attrName = attrName;
    def.attrValue = attrValue;
    store_.setCount(host::OBJECT_TYPE_GEM, id, count);
    return store_.gem(id);
}

std::shared_ptr<Material> Fixture::material(std::int64_t id, std::int64_t count, const std::string& name) {
    store_.catalog().materials[id].name = name;
    store_.setCount(host::OBJECT_TYPE_MATERIAL, id, count);
    return store_.material(id);
}

std::shared_ptr<RoleCard> Fixture::card(std::int64_t id, std::int64_t count, const std::string& name) {
    if (!name.empty()) store_.catalog().roles[id].name = name;
    store_.setCount(host::OBJECT_TYPE_ROLE_CARD, id, count);
    return store_.card(id);
}

std::shared_ptr<Goods> Fixture::goods(std::int64_t id, std::int64_t count, const std::string& resource) {
    store_.catalog().goods[id].resource = resource;
    return store_.setGoods(id, count);
}

}  // namespace host::headless
