/*
 * Resolves a troop type and class level to a table row through Role's lookup, anew on each call,
 * so a changed level shows in the next name or image path read.
 */
#include "vestrano/state/soldier.h"

#include "vestrano/state/role.h"

namespace vestrano {

Soldier Soldier::create(std::optional<std::int64_t> stype, std::optional<std::int64_t> level) {
    return Soldier{stype.value_or(0), level.value_or(0)};
}

RowPtr Soldier::getData() const { return Role::getSoldierData(double(stype), double(level)); }

std::string Soldier::getResource() const {
    RowPtr row = getData();
    return row ? "uires/ui_2nd/image/" + row->get("SoldierUrl") : std::string();
}

std::string Soldier::getName() const {
    RowPtr row = getData();
    return row ? row->get("SoldierName") : std::string();
}

}  // namespace vestrano
