/*
 * Applies the replies of the two growth commands to a hero. The helpers at the top read and write
 * the fields both replies share, and a field that is absent leaves the matching value as it was.
 * Each apply ends by recomputing the hero's base, after the new growth has been stored.
 */
#include "vestrano/features/heroes/growth_commands.h"

#include "vestrano/features/equipment/equipment.h"
#include "vestrano/features/heroes/hero_commands.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// Two optionals are nested: the outer one is empty when the value is not a number, the inner one
// when the reply has no such field.
std::optional<double> growthOf(ReplyFields& fields) {
    return fields.read<std::optional<double>>(
        "grouth", [](const Json& v) -> std::optional<std::optional<double>> {
            if (std::optional<double> n = jsonNumber(v)) return n;
            return std::nullopt;
        },
        std::nullopt);
}

std::optional<AwardList> awardsOf(ReplyFields& fields) {
    return fields.read<std::optional<AwardList>>(
        "awards", [](const Json& v) -> std::optional<std::optional<AwardList>> {
            if (std::optional<AwardList> list = UserData::readAwards(v)) return list;
            return std::nullopt;
        },
        std::nullopt);
}

// Does nothing without a value or when the hero is no longer owned.
void writeGrowth(std::int64_t rid, std::optional<double> grouth) {
    if (!grouth) return;
    if (const std::optional<Role> hero = Role::findById(rid)) hero->setGrowth(*grouth);
}

}  // namespace

UpgradeGrowth::UpgradeGrowth(std::int64_t rid, std::int64_t times)
    : Command(Json{{"rid", rid}, {"times", times}}), rid_(rid) {}

std::optional<GrowthTrained> UpgradeGrowth::read(const Json& data) const {
    ReplyFields fields(data);
    // The attribute record is taken while reading, before apply changes the hero's growth.
    GrowthTrained trained{growthOf(fields), awardsOf(fields), attrFlowRecord(rid_)};
    return fields.done(std::move(trained));
}

void UpgradeGrowth::apply(const GrowthTrained& trained) const {
    writeGrowth(rid_, trained.grouth);
    if (trained.awards) UserData::applyAwards(*trained.awards);
    recomputeHeroBase(rid_);
}

UpgradeArmy::UpgradeArmy(std::int64_t rid) : Command(Json{{"rid", rid}}), rid_(rid) {}

std::optional<ArmyAdvanced> UpgradeArmy::read(const Json& data) const {
    ReplyFields fields(data);
    ArmyAdvanced advanced;
    // Presence is tested first, so a missing level stays empty and is not read as a number.
    advanced.soldierLevel = fields.has("soldier_level") ? std::optional(fields.whole("soldier_level")) : std::nullopt;
    advanced.grouth = growthOf(fields);
    advanced.awards = awardsOf(fields);
    return fields.done(std::move(advanced));
}

void UpgradeArmy::apply(const ArmyAdvanced& advanced) const {
    const std::optional<Role> hero = Role::findById(rid_);
    if (hero && advanced.soldierLevel) hero->setSoldierLevel(*advanced.soldierLevel);
    writeGrowth(rid_, advanced.grouth);
    if (advanced.awards) UserData::applyAwards(*advanced.awards);
    // Must follow both writes, since soldier level and growth have just changed.
    recomputeHeroBase(rid_);
}

}  // namespace vestrano
