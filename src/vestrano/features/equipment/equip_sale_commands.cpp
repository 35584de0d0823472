/*
 * Asks for the sale of one piece and, from the reply, applies the awards and then deletes the
 * piece.
 */
#include "vestrano/features/equipment/equip_sale_commands.h"

#include <string>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

SellEquip::SellEquip(std::int64_t id) : Command(Json{{"type", "equip"}, {"id", id}, {"num", 1}}), id_(id) {}

std::optional<AwardList> SellEquip::read(const Json& data) const {
    cclog("sell response = " + data.dump());
    ReplyFields fields(data);
    AwardList awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(awards));
}

void SellEquip::apply(const AwardList& awards) const {
    UserData::applyAwards(awards);
    // Uses the id kept since the request, and runs even when the award list is empty.
    host::objects().DeleteVXObject(id_, host::OBJECT_TYPE_EQUIP);
}

}  // namespace vestrano
