/*
 * Sends the honour shop's purchases and books their replies. Both commands carry only the id; the
 * price and the equipment flag stay on this side for honourShopCheck, which runs before sending. A
 * reply then passes through readSpent into an HonourSpent, and applySpent moves its honour,
 * equipment and awards into the player's data.
 */
#include "vestrano/features/arena/honour_shop_commands.h"

#include <utility>

#include "vestrano/runtime/json.h"
#include "vestrano/runtime/shown_price.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::arena {

namespace {

std::optional<HonourSpent> readSpent(const Json& data, bool withAwards, const char* what) {
    ReplyFields f(data);
    HonourSpent spent;
    // A reply without honor leaves the field empty, and applySpent then leaves the balance alone.
    if (f.has("honor")) spent.honor = f.whole("honor");
    spent.equip = UserData::readEquipRecords(field(data, "equip"), std::string(what) + " equip");
    // The equip exchange passes withAwards false, so an awards field in its reply is not read.
    if (withAwards && f.has("awards")) {
        spent.awards = UserData::readAwards(field(data, "awards"));
        if (!spent.awards) f.fail("awards", "is not an award list");
    }
    return f.done(std::move(spent));
}

void applySpent(const HonourSpent& spent) {
    if (spent.honor) PlayerCoreData::addHonorDelta(*spent.honor);
    UserData::applyEquipRecords(spent.equip);
    if (spent.awards) UserData::applyAwards(*spent.awards);
}

}  // namespace

std::optional<Refusal> honourShopCheck(double price, bool equipment) {
    // Honour goes first: with 50 honour, a price of 100 and a full bag, the player is told of the
    // honour.
    if (!coversPrice(static_cast<double>(PlayerCoreData::getHonorValue()), price)) return refusal("E_STR_HONOR_NOT_ENOUGH");
    if (equipment && PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

RankExchangeArenaReward::RankExchangeArenaReward(const std::string& id, double price, bool equipment)
    : Command(Json{{"id", id}}), price_(price), equipment_(equipment) {}

std::optional<HonourSpent> RankExchangeArenaReward::read(const Json& data) const {
    return readSpent(data, true, "exchange_arena_reward");
}

void RankExchangeArenaReward::apply(const HonourSpent& spent) const { applySpent(spent); }

EquipExchange::EquipExchange(const std::string& id, double price) : Command(Json{{"id", id}}), price_(price) {}

std::optional<HonourSpent> EquipExchange::read(const Json& data) const { return readSpent(data, false, "equip exchange"); }

void EquipExchange::apply(const HonourSpent& spent) const { applySpent(spent); }

}  // namespace vestrano::arena
