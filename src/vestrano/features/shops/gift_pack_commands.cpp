/*
 * Reads the replies of the two gift commands and books what a claimed pack brings. Both replies
 * carry a claim state, parsed by the same ExchangeGiftsPanel::readState, so a claim also delivers
 * the state the list is redrawn from.
 */
#include "vestrano/features/shops/gift_pack_commands.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "host/city.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

GiftGet::GiftGet() = default;

std::optional<GiftState> GiftGet::read(const Json& data) const {
    ReplyFields f(data);
    GiftState state = f.read<GiftState>("state", ExchangeGiftsPanel::readState, {});
    return f.done(std::move(state));
}

GiftReceive::GiftReceive(std::int64_t id) : Command(Json{{"id", id}}) {}

std::optional<GiftClaimed> GiftReceive::read(const Json& data) const {
    ReplyFields f(data);
    GiftClaimed out;
    out.state = f.read<GiftState>("state", ExchangeGiftsPanel::readState, {});
    out.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    const Json& equip = field(data, "equip");
    // Three cases: an object holds equipment records, null or an empty value means the pack
    // brought none, and anything else marks the reply as faulty.
    if (equip.is_object()) {
        UserData::EquipRecords records = UserData::readEquipRecords(equip, "gift packs: equipment");
        out.equip = std::move(records.records);
        out.equipIds = std::move(records.ids);
    } else if (!equip.is_null() && !isEmptyValue(equip)) {
        f.fail("equip", "not a record");
    }
    return f.done(std::move(out));
}

// Books the awards and the equipment only. The new claim state is left to the screen, which takes
// it from the same result when it redraws.
void GiftReceive::apply(const GiftClaimed& claimed) const {
    if (!claimed.awards.empty()) UserData::applyAwards(claimed.awards);
    UserData::applyEquipRecords(UserData::EquipRecords{claimed.equip, claimed.equipIds});
}

}  // namespace vestrano
