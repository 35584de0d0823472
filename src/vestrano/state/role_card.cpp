/*
 * Answers questions about a held card by looking up the hero's table row through Role, with the
 * card id as the key. The getters for attack name, colours and frame read their column through
 * field(), whose empty text for a missing row leads each to its fallback.
 */
#include "vestrano/state/role_card.h"

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/role.h"

namespace vestrano {

std::optional<RoleCard> RoleCard::findById(std::int64_t id) {
    auto object = PlayerCoreData::getRoleCardById(id);
    if (!object) return std::nullopt;
    return RoleCard{id, std::move(object)};
}

std::string RoleCard::getFrameUrlByColor(std::string_view colour) { return qualityFrameUrl(colour); }

RowPtr RoleCard::getData() const { return Role::getDataById(double(id)); }

std::string RoleCard::field(const char* column) const {
    RowPtr row = getData();
    if (!row) {
        cclog("RoleCard: card " + std::to_string(id) + " has no row in role.dat");
        return "";
    }
    return row->get(column);
}

std::string RoleCard::getResource(RESOURCE_TYPE kind) const { return Role::getResourceByIdAndResType(id, kind); }

std::string RoleCard::getAttackName() const {
    // Empty or non-numeric text counts as troop type 0, which falls in the force range below 4.
    return Role::getRoleAttackNameBySoldierType(toNumber(field("Soldier")).value_or(0));
}

host::Color RoleCard::getNameColor() const { return colorOfName(field("Quantity")); }

// A quality outside the four tested here, the empty text of a missing row included, gives GREEN.
host::Color RoleCard::getNameC3BColor() const {
    const std::string q = field("Quantity");
    if (q == "blue") return COLOR_TYPE::BLUE;
    if (q == "purple") return COLOR_TYPE::PURPLE;
    if (q == "orange") return COLOR_TYPE::ORANGE;
    if (q == "red") return COLOR_TYPE::RED;
    return COLOR_TYPE::GREEN;
}

std::string RoleCard::getFrameUrl() const { return getFrameUrlByColor(field("Quantity")); }

}  // namespace vestrano
