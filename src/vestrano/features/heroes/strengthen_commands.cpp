/*
 * Builds the stat records that the hero result screens compare, and carries out the replies to a
 * strengthening and an awakening. In both commands read() parses the reply and takes the hero's
 * record, and apply() then changes the stores, so the record keeps the values from before the
 * change. Both apply the awards first. Strengthening then writes the level and recomputes the
 * hero, while awakening settles the materials and moves the hero to its new id.
 */
#include "vestrano/features/heroes/strengthen_commands.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/material.h"
#include "vestrano/features/heroes/hero_commands.h"

namespace vestrano {

namespace {

struct StatColumn {
    const char* key;     // the stat key of the layers and of the record
    const char* column;  // the role.dat column of the base value
};
// The key serves twice, as the name in the record and as the argument of the layer getters, so one
// spelling has to suit both.
constexpr std::array<StatColumn, 4> kStats{{{"attack", "Attack"},
                                            {"defence", "Defence"},
                                            {"mdefence", "MagicDefence"},
                                            {"health", "Health"}}};

// An absent field gives nullopt, which lets apply() skip the awards altogether.
std::optional<AwardList> optionalAwardList(ReplyFields& fields) {
    if (!fields.has("awards")) return std::nullopt;
    return fields.read<AwardList>("awards", UserData::readAwards, {});
}

// `material`: an object from material id to a whole amount.
std::optional<std::map<std::int64_t, std::int64_t>> readMaterial(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    std::map<std::int64_t, std::int64_t> out;
    for (const auto& [key, amount] : value.items()) {
        const std::optional<std::int64_t> id = wholeNumberOfText(key);
        const std::optional<std::int64_t> n = wholeNumber(amount);
        // One unreadable id or amount rejects the whole object, so a partly filled map is never
        // returned.
        if (!id || !n) return std::nullopt;
        out[*id] = *n;
    }
    return out;
}

}  // namespace

std::string attackIcon(const Role& hero) {
    const RowPtr row = hero.getData();
    const double soldier = row ? toNumber(row->get("Soldier")).value_or(0) : 0;
    // A missing row or an unreadable `Soldier` counts as 0 and so gets the first icon.
    return soldier <= 3 ? "uires/ui_3rd/common/image/icon_attack.png" : "uires/ui_3rd/common/image/icon_mattack.png";
}

std::string qualityWord(const Role& hero) {
    const RowPtr row = hero.getData();
    return row ? row->get("Quantity") : std::string();
}

Json strengthRecord(const Role& hero) {
    const RowPtr row = hero.getData();
    const std::int64_t soldierLevel = hero.getSoldier().level;
    const double growth = hero.getGrowth();
    const std::int64_t strength = hero.getStrengthLevel();
    Json record = Json::object();
    for (const StatColumn& s : kStats) {
        const double base = row ? toNumber(row->get(s.column)).value_or(0) : 0;
        // The layers are added in pairs: base 100, advance 20, growth 30 and strengthening 10 give
        // (100 + 20) + (30 + 10) = 160. Without a row the base is 0 and the other three layers
        // still count.
        record[s.key] = addSaturated(addSaturated(clampedAmount(base), hero.getAdvanceStat(soldierLevel, s.key)),
                                     addSaturated(hero.getGrouthAddStat(growth, s.key), hero.getStrengthStat(strength, s.key)));
    }
    record["quality"] = qualityWord(hero);
    record["godLv"] = strength;
    return record;
}

Json attrRecord(const Role& hero) {
    AttrTab tab = hero.getAttrTab();
    if (!tab.attr) {
        (void)hero.getAttack();  // a hero never computed is computed first
        // Fetched again because the first tab was taken before the computation.
        tab = hero.getAttrTab();
    }
    Json record = Json::object();
    // If the attributes are still absent, each base key is written as 0.0, so the record has the
    // same keys either way.
    for (std::size_t k = 0; k < kBaseAttrCount; ++k)
        record[std::string(kAttrKeys[k])] = tab.attr ? tab.attr->values[k] : 0.0;
    record["quality"] = qualityWord(hero);
    return record;
}

// ---- strengthening ----
StrengthenHero::StrengthenHero(std::int64_t rid) : Command(Json{{"rid", rid}}), rid_(rid) {}

std::optional<Strengthened> StrengthenHero::read(const Json& data) const {
    ReplyFields fields(data);
    Strengthened done;
    done.awards = optionalAwardList(fields);
    done.strong = fields.optionalWhole("strong");
    // Taken here because apply() overwrites the level. If the hero is not owned, `before` stays a
    // default Json.
    if (const std::optional<Role> hero = Role::findById(rid_)) done.before = strengthRecord(*hero);
    return fields.done(std::move(done));
}

void StrengthenHero::apply(const Strengthened& done) const {
    // The awards need no hero, so they are applied even when the lookup below finds none.
    if (done.awards) UserData::applyAwards(*done.awards);
    const std::optional<Role> hero = Role::findById(rid_);
    if (!hero) {
        cclog("strong: hero " + std::to_string(rid_) + " is no longer owned; its level is not written");
        return;
    }
    if (done.strong) hero->setStrengthLevel(*done.strong);
    // Runs also when the reply carried no new level.
    recomputeHeroBase(rid_);
}

// ---- awakening ----
AwakenHero::AwakenHero(std::int64_t rid) : Command(Json{{"rid", rid}}), rid_(rid) {}

std::optional<Awakened> AwakenHero::read(const Json& data) const {
    ReplyFields fields(data);
    Awakened done;
    done.awards = optionalAwardList(fields);
    done.material = fields.read<std::map<std::int64_t, std::int64_t>>("material", readMaterial, {});
    done.oldRid = fields.optionalWhole("old_rid");
    done.newRid = fields.optionalWhole("new_rid");
    // At this point the hero still has its old id. A reply without old_rid falls back to the id
    // the command was sent with.
    if (const std::optional<Role> hero = Role::findById(done.oldRid.value_or(rid_))) done.before = attrRecord(*hero);
    return fields.done(std::move(done));
}

void AwakenHero::apply(const Awakened& done) const {
    if (done.awards) UserData::applyAwards(*done.awards);
    // With the material held, -30 calls dec(30) and 5 calls add(5). With none held, 5 goes through
    // addMaterialDelta, and -30 is only logged.
    for (const auto& [id, amount] : done.material)
        if (const std::optional<Material> held = Material::findById(id)) {
            // A delta: what the awakening spent comes negative, anything given back positive.
            if (amount < 0) held->dec(-amount);
            else held->add(amount);
        } else if (amount > 0) PlayerCoreData::addMaterialDelta(id, amount);  // given back: held from now on
        else cclog("red_role: material " + std::to_string(id) + " is not in the store; nothing taken");
    // Both ids are dereferenced below, so a reply with just one of them stops here. The awards and
    // materials have been applied by then.
    if (!done.rekeyed()) {
        cclog("red_role: the reply names no old_rid and new_rid; hero " + std::to_string(rid_) + " keeps its id");
        return;
    }
    // The re-keying comes before the lookup by new id further down, which would otherwise find no
    // hero to give the god level.
    host::objects().ChangeRoleObjectRid(*done.oldRid, *done.newRid);
    Role::clearAttrCachePool(*done.oldRid);
    PlayerCoreData::updatePlayerFightForce();
    if (const std::optional<Role> hero = Role::findById(*done.newRid)) hero->setGodLevel(Json(1));
    else cclog("red_role: no hero " + std::to_string(*done.newRid) + " after the re-keying");
}

}  // namespace vestrano
