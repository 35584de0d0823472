/*
 * Takes a snapshot of a hero's stats and passes a wish record's two snapshots to the hero result
 * screen as JSON. The module state holds one record, which setData replaces as a whole;
 * attrSnapshot and showHeroResult do not read it and work on what the caller passes in.
 */
#include "vestrano/panel/dragon/dragon_wish_data.h"

#include <array>
#include <string_view>

#include "vestrano/helper/basic.h"
#include "vestrano/module.h"
#include "vestrano/seams.h"
#include "vestrano/value.h"

namespace vestrano {

namespace {

struct AttrColumn {
    std::string_view key;     // the stat key of the advance, growth and strength stats
    std::string_view column;  // the role.dat column of the base value
    // A pointer to member, so that one loop in attrSnapshot can fill all four stats from the
    // table.
    std::int64_t AttrSnapshot::*field;
};
constexpr std::array<AttrColumn, 4> kColumns{{{"attack", "Attack", &AttrSnapshot::attack},
                                              {"defence", "Defence", &AttrSnapshot::defence},
                                              {"mdefence", "MagicDefence", &AttrSnapshot::mdefence},
                                              {"health", "Health", &AttrSnapshot::health}}};

std::int64_t rowWhole(const RowPtr& row, std::string_view column) {
    if (!row) return 0;
    return static_cast<std::int64_t>(toNumber(row->get(std::string(column))).value_or(0));
}

}  // namespace

// Each stat is the base value plus three bonuses: base 100, advance 20, growth 5 and strength 3
// give 128.
AttrSnapshot attrSnapshot(const Role& hero) {
    AttrSnapshot s;
    const RowPtr row = hero.getData();
    const std::int64_t soldierLevel = hero.getSoldier().level;
    const double growth = hero.getGrowth();
    const std::int64_t strength = hero.getStrengthLevel();
    for (const AttrColumn& c : kColumns)
        s.*c.field = rowWhole(row, c.column) + hero.getAdvanceStat(soldierLevel, c.key) +
                     hero.getGrouthAddStat(growth, c.key) + hero.getStrengthStat(strength, c.key);
    s.godLv = strength;
    s.quality = hero.getQuality();
    return s;
}

namespace {

Json snapshotJson(const AttrSnapshot& s) {
    return {{"attack", s.attack}, {"defence", s.defence}, {"mdefence", s.mdefence},
            {"health", s.health}, {"godLv", s.godLv},     {"quality", s.quality}};
}

}  // namespace

bool showHeroResult(const std::optional<WishRecord>& record, const char* who) {
    // Both snapshots are dereferenced below, so they must be present, and the hero must still be
    // found by its id.
    if (!record || !record->battr || !record->aattr || !Role::findById(record->roleId)) {
        cclog(std::string(who) + ": no complete hero change to show; the hero result screen is skipped");
        return false;
    }
    seams::RoleQualityResultPanel_show(snapshotJson(*record->battr), snapshotJson(*record->aattr), record->roleId,
                                       record->oldroldId);
    return true;
}

void DragonWishData::load() { ModuleState<DragonWishData>::create(); }

void DragonWishData::setData(const WishRecord& record) { ModuleState<DragonWishData>::instance().record_ = record; }

// Hands out the stored record itself, so a caller can change or reset it in place.
std::optional<WishRecord>& DragonWishData::getData() { return ModuleState<DragonWishData>::instance().record_; }

}  // namespace vestrano
