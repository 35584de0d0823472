/*
 * Takes snapshots of a hero's attributes and holds the latest wish record in module state. The
 * light command stores a record here, and the wish screen reads it and opens the hero result
 * screen through showHeroResult().
 */
#include "vestrano/features/dragon_balls/wish_data.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/stat_preview.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

AttrSnapshot attrSnapshot(const Role& hero) {
    const StatPreview stats = statPreview(hero);
    const RowPtr row = hero.getData();
    // The preview's first four entries are taken in the order attack, defence, mdefence, health; a
    // hero without a table row gets an empty quality.
    return {stats[0], stats[1], stats[2], stats[3], hero.getStrengthLevel(), row ? row->get("Quantity") : ""};
}

namespace {

Json snapshotJson(const AttrSnapshot& s) {
    return {{"attack", s.attack}, {"defence", s.defence}, {"mdefence", s.mdefence},
            {"health", s.health}, {"godLv", s.godLv},     {"quality", s.quality}};
}

}  // namespace

bool showHeroResult(const std::optional<WishRecord>& record, const char* who) {
    // The new hero is looked up again at this moment, so a record with both snapshots is still
    // refused if that hero is no longer found.
    if (!record || !record->battr || !record->aattr || !Role::findById(record->roleId)) {
        cclog(std::string(who) + ": no complete hero change to show; the hero result screen is skipped");
        return false;
    }
    requireModule(RoleQualityResultPanel::kModulePath);
    RoleQualityResultPanel::show(snapshotJson(*record->battr), snapshotJson(*record->aattr), record->roleId,
                                 record->oldroldId);
    return true;
}

void DragonWishData::load() { ModuleState<DragonWishData>::create(); }

void DragonWishData::setData(const WishRecord& record) { ModuleState<DragonWishData>::instance().record_ = record; }

// Hands out the stored record itself, not a copy: the wish screen sets goldCredited through this
// reference, and the mark lasts until setData() replaces the record.
std::optional<WishRecord>& DragonWishData::getData() { return ModuleState<DragonWishData>::instance().record_; }

}  // namespace vestrano
