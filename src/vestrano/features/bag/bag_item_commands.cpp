/*
 * Carries the requests that use, sell, feed and decompose bag items through to the player's data.
 * A constructor fills the request and keeps what apply() will need; read() or readReply() turns
 * the reply into a plain result without changing the player, and apply() makes the changes from
 * it. readReply() serves the requests whose echoed arguments count, and a usable echo wins over
 * the request's own value. A malformed number or award falls back or is left out, so the rest of
 * the reply still applies.
 */
#include "vestrano/features/bag/bag_item_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"

namespace vestrano {

namespace {

// A whole number of the request's echo, else the request's own value.
std::int64_t echoedWhole(const Reply& reply, const char* key, std::int64_t own) {
    // An echo of 3 or "3" gives 3. A missing one gives the request's value silently, and a list in
    // its place gives it with a log line.
    const Json& echoed = field(reply.args, key);
    if (echoed.is_null()) return own;
    if (const std::optional<std::int64_t> n = wholeNumber(echoed)) return *n;
    if (echoed.is_string())
        if (const std::optional<std::int64_t> n = wholeNumberOfText(echoed.get<std::string>())) return *n;
    cclog(std::string("reply echoes ") + key + " that is not a whole number; the request's own is taken");
    return own;
}

AwardList awardsOf(const Json& data, std::string_view what) {
    const Json& list = field(data, "awards");
    if (list.is_null()) return {};
    return readAwardEntries(list, what);
}

// A hero field of a use reply: absent is none; of the wrong kind, logged and none.
std::optional<std::int64_t> heroField(const Json& data, const char* key) {
    const Json& value = field(data, key);
    if (value.is_null()) return std::nullopt;
    if (const std::optional<std::int64_t> n = wholeNumber(value)) return n;
    cclog(std::string("use: ") + key + " is not a whole number; the hero is left as it was");
    return std::nullopt;
}

}  // namespace

AwardList readAwardEntries(const Json& list, std::string_view what) {
    AwardList out;
    if (!list.is_array() && !list.is_object()) {
        cclog(std::string(what) + ": the award list is not a list; nothing of it applied");
        return out;
    }
    for (std::size_t n = 1; n <= list.size(); ++n) {
        // readAwards gives one verdict for the whole list it gets, so each entry goes in alone:
        // with the second of three malformed, the first and third are kept in order and award 2 is
        // logged.
        std::optional<AwardList> one = UserData::readAwards(Json::array({entry(list, n)}));
        if (one) out.push_back(std::move(one->front()));
        else cclog(std::string(what) + ": award " + std::to_string(n) + " is not an award triple; left out");
    }
    return out;
}

// Rounds down, so "2.7" gives 2. Text that is no number gives nothing and leaves the default to
// the caller.
std::optional<std::int64_t> typedWhole(const std::string& text) {
    const std::optional<double> n = toNumber(text);
    if (!n) return std::nullopt;
    return clampedAmount(std::floor(*n));
}

// With a most of 5, "9" gives 5, and "0" and "abc" give 1. The inner max is needed because
// std::clamp is undefined when its upper bound is below the lower; a most of 0 therefore still
// yields 1.
std::int64_t typedQuantity(const std::string& text, std::int64_t most) {
    return std::clamp<std::int64_t>(typedWhole(text).value_or(1), 1, std::max<std::int64_t>(most, 1));
}

// ---- use ----
UseItem::UseItem(std::int64_t id, const Json& num, bool withEquip)
    : Command(Json{{"id", id}, {"num", num}, {"rid", 0}}), withEquip_(withEquip) {}

std::optional<ItemUsed> UseItem::read(const Json& data) const {
    ItemUsed used;
    used.awards = awardsOf(data, "use");
    if (withEquip_) {
        const Json& equip = field(data, "equip");
        if (!equip.is_null()) used.equip = UserData::readEquipRecords(equip, "use: equip");
    }
    return used;
}

// Nothing is subtracted by hand: the used item goes down through an award with a negative amount,
// such as ["material", 38, -1].
void UseItem::apply(const ItemUsed& used) const {
    UserData::applyAwards(used.awards);
    UserData::applyEquipRecords(used.equip);
}

// ---- sell ----
SellItem::SellItem(std::string type, std::int64_t id, std::int64_t num)
    : Command(Json{{"type", type}, {"id", id}, {"num", num}}), type_(std::move(type)), id_(id), num_(num) {}

std::optional<ItemSold> SellItem::readReply(const Reply& reply) const {
    ItemSold sold{type_, id_, echoedWhole(reply, "num", num_), awardsOf(reply.data, "sell")};
    const Json& type = field(reply.args, "type");
    // Only the two types that apply() tells apart are taken from the echo; anything else keeps the
    // requested type.
    if (type.is_string() && (type == "material" || type == "gem")) sold.type = type.get<std::string>();
    return sold;
}

// The amount removed stays between 0 and the count held: an echo of 8 with 5 owned removes 5, a
// negative one removes none. The awards are applied even when the object is no longer found.
void SellItem::apply(const ItemSold& sold) const {
    const std::int64_t num = std::max<std::int64_t>(sold.num, 0);
    if (sold.type == "gem") {
        if (const std::optional<Gem> gem = Gem::findById(sold.id)) gem->dec(std::min(num, gem->getCount()));
    } else if (const std::optional<Material> material = Material::findById(sold.id)) {
        material->dec(std::min(num, material->getCount()));
    }
    UserData::applyAwards(sold.awards);
}

// ---- experience items ----
FeedExpItems::FeedExpItems(std::int64_t id, std::int64_t num, std::int64_t rid)
    : Command(Json{{"id", id}, {"num", num}, {"rid", rid}}), id_(id), num_(num), rid_(rid) {}

// A level without its xp gives an empty HeroFed, not a failed reply, so apply() leaves the hero
// alone but still removes the items.
std::optional<HeroFed> FeedExpItems::read(const Json& data) const {
    HeroFed fed{heroField(data, "level"), heroField(data, "xp")};
    // A hero given one of the two would show a level its experience does not belong to.
    if (!fed.level || !fed.xp) return HeroFed{};
    return fed;
}

void FeedExpItems::apply(const HeroFed& fed) const {
    if (const std::optional<Role> hero = Role::findById(rid_)) {
        if (fed.xp) hero->setExp(*fed.xp);
        if (fed.level) hero->setLevel(*fed.level);
    } else {
        cclog("use: hero " + std::to_string(rid_) + " is no longer owned; its experience is not written");
    }
    if (const std::optional<Material> items = Material::findById(id_)) items->dec(std::min(num_, items->getCount()));
}

// ---- hero cards ----
KillRoleCard::KillRoleCard(std::int64_t rid) : Command(Json{{"rid", rid}, {"num", 1}}), rid_(rid) {}

std::optional<CardsDecomposed> KillRoleCard::readReply(const Reply& reply) const {
    return CardsDecomposed{intField(reply.data, "soul", 0), echoedWhole(reply, "num", 1)};
}

// An echo of 3 with 2 cards held removes 2. The soul is added whether or not the card is still
// found.
void KillRoleCard::apply(const CardsDecomposed& done) const {
    PlayerCoreData::addSoulValue(done.soul);
    if (const std::optional<RoleCard> card = RoleCard::findById(rid_))
        card->dec(std::clamp<std::int64_t>(done.num, 0, card->getCount()));
}

// ---- batch sale ----
std::vector<std::int64_t> unwornEquipOfQuality(int quality) {
    std::vector<std::int64_t> ids;
    const std::string word = std::to_string(quality);
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        const std::optional<Equip> piece = Equip::findById(id);
        if (!piece || piece->getCount() <= 0 || piece->getOwnerId() > 0) continue;
        const RowPtr row = piece->getData();
        // The quality is compared as text, so the table has to hold it in plain form: "2" matches
        // 2, "2.0" does not.
        if (row && row->get("Quality") == word) ids.push_back(id);
    }
    return ids;
}

SellBatchEquip::SellBatchEquip(int quality) : Command(Json{{"type", quality}}), quality_(quality) {}

std::optional<BatchSold> SellBatchEquip::readReply(const Reply& reply) const {
    const std::int64_t echoed = echoedWhole(reply, "type", quality_);
    BatchSold sold{quality_, awardsOf(reply.data, "sell_batch_equip")};
    // The range test also makes the narrowing cast to int lossless.
    if (echoed >= 1 && echoed <= 3) sold.quality = static_cast<int>(echoed);
    else cclog("sell_batch_equip: the echoed quality is not 1 to 3; the request's own is taken");
    return sold;
}

void SellBatchEquip::apply(const BatchSold& sold) const {
    // The reply is not read for ids; the pieces are picked by the same rule at the moment it is
    // applied. Deleting comes before the awards, so a piece of that quality among them is not
    // swept away.
    for (const std::int64_t id : unwornEquipOfQuality(sold.quality)) host::objects().DeleteVXObject(id, host::OBJECT_TYPE_EQUIP);
    UserData::applyAwards(sold.awards);
}

// ---- batch decomposition ----
KillBatchCard::KillBatchCard(std::string quality) : Command(Json{{"quantity", quality}}), quality_(std::move(quality)) {}

// Each path returns a value, so a bad soul costs only the soul and apply() still removes the
// cards.
std::optional<std::int64_t> KillBatchCard::read(const Json& data) const {
    const Json& soul = field(data, "soul");
    if (soul.is_null()) return 0;
    if (const std::optional<std::int64_t> n = wholeNumber(soul)) return n;
    if (soul.is_string())
        if (const std::optional<std::int64_t> n = wholeNumberOfText(soul.get<std::string>())) return n;
    cclog("kill_batch_card: soul is not a whole number; 0 added");
    return 0;
}

void KillBatchCard::apply(const std::int64_t& soul) const {
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE_CARD)) {
        const std::optional<RoleCard> card = RoleCard::findById(id);
        if (!card || card->getCount() <= 0) continue;
        const RowPtr row = card->getData();
        // The word given to the constructor, such as "green", is matched against the "Quantity"
        // column, and the request sends it under "quantity" as well. A match removes the whole
        // stack.
        if (row && row->get("Quantity") == quality_) card->dec(card->getCount());
    }
    PlayerCoreData::addSoulValue(soul);
}

}  // namespace vestrano
