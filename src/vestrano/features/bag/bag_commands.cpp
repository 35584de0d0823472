/*
 * Prices the next growth of the equipment bag from the game tables, refuses a request with no
 * price or too little cash, and writes the server's reply into the player's data.
 */
#include "vestrano/features/bag/bag_commands.h"

#include <string>

#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

ExpandOffer expandOffer() {
    ExpandOffer offer;
    offer.step = clampedAmount(getGlobalIntegerValue("ExpandAddSize", 10));
    // With 3 expansions done, the row looked up is "4".
    const std::string next = std::to_string(addSaturated(PlayerCoreData::getEquipExpand(), 1));
    const RowPtr row = GameData::instance().findRow("buy.dat", next);
    const std::string price = row ? row->get("CashExpandBag") : "";
    if (price.empty()) return offer;
    // A price that is no number is no price: an expansion is never sold for a guess.
    if (const std::optional<double> cash = toNumber(price)) offer.price = clampedAmount(*cash);
    else cclog("buy.dat: CashExpandBag of row " + next + " is not a number: '" + price + "'; the bag cannot grow");
    return offer;
}

ExpandBag::ExpandBag() : Command(Json{{"type", "equip_bag"}}) {}

// The offer is worked out anew at each check, so the price follows the current expansion count.
// Cash equal to the price passes.
std::optional<Refusal> ExpandBag::check() const {
    const ExpandOffer offer = expandOffer();
    if (!offer.price) return refusal("E_STR_NO_EXPAND");
    if (PlayerCoreData::getCashValue() < *offer.price) return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<BagExpanded> ExpandBag::read(const Json& data) const {
    ReplyFields fields(data);
    BagExpanded done{fields.whole("cash", 0), fields.whole("expand"), fields.whole("size")};
    return fields.done(done);
}

// Cash is a change and is added, so -20 takes 20 away; the other two are totals that replace the
// old values.
void ExpandBag::apply(const BagExpanded& done) const {
    PlayerCoreData::addCashDelta(done.cash);
    PlayerCoreData::setEquipExpand(done.expand);
    PlayerCoreData::setEquipMaxSize(done.size);
}

}  // namespace vestrano
