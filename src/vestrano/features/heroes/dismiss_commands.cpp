/*
 * Carries out the two commands in the same steps: the constructor builds the request, read turns
 * the reply into a typed result without changing any state, and apply writes that result to the
 * player's objects. The fight force and the heroes' figures are worked out again at the end of
 * apply, once the data they depend on is in place.
 */
#include "vestrano/features/heroes/dismiss_commands.h"

#include <string>
#include <utility>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/heroes/hero_commands.h"

namespace vestrano {

namespace {

// Every piece the hero wears goes back to the bag without an owner.
void takeOffPieces(const Role& hero) {
    // The link is held at both ends, so the hero's slot and the piece's owner are both cleared.
    // Slots whose id finds no piece are passed over.
    for (const std::string_view slotName : kEquipSlotOrder) {
        const std::string slot(slotName);
        const std::optional<Equip> piece = Equip::findById(hero.getEquipIdByType(slot));
        if (!piece) continue;
        hero.setEquipIdByType(slot, 0);
        piece->setOwnerId(0);
    }
}

}  // namespace

// ---- dismissal ----
DismissHero::DismissHero(std::int64_t rid) : Command(Json{{"rid", rid}}), rid_(rid) {}

// A reply without awards is valid and leaves the field empty.
std::optional<Dismissed> DismissHero::read(const Json& data) const {
    ReplyFields fields(data);
    Dismissed done;
    if (fields.has("awards")) done.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(done));
}

void DismissHero::apply(const Dismissed& done) const {
    if (const std::optional<Role> hero = Role::findById(rid_)) {
        // The pieces come off while the hero object still exists; after the deletion its slots
        // could no longer be read.
        takeOffPieces(*hero);
        host::objects().DeleteVXObject(rid_, host::OBJECT_TYPE_ROLE);
        Role::clearAttrCachePool(rid_);
    } else {
        cclog("kill: hero " + std::to_string(rid_) + " is no longer owned; nothing to delete");
    }
    // The card is looked up by the hero's own id, and its count grows by one only if such a record
    // exists.
    if (const std::optional<RoleCard> card = RoleCard::findById(rid_)) card->add(1);
    if (done.awards) UserData::applyAwards(*done.awards);
    PlayerCoreData::updatePlayerFightForce();
}

// ---- experience transfer ----
TransferExp::TransferExp(std::int64_t rid, std::int64_t trid, bool payCash, std::int64_t price)
    : Command(Json{{"rid", rid}, {"trid", trid}, {"cash", payCash ? 1 : 0}}),
      rid_(rid), trid_(trid), payCash_(payCash), price_(price) {}

// Only the currency chosen is compared, and an exact amount is enough: 500 gold pays a price of
// 500, 499 is refused.
std::optional<Refusal> TransferExp::check() const {
    if (trid_ <= 0) return refusal("E_STR_PLEASE_CHOOSE_TRANSFER_ROLE");
    if (!payCash_ && PlayerCoreData::getGoldValue() < price_) return refusal("E_STR_NOT_ENOUGH_GOLD");
    if (payCash_ && PlayerCoreData::getCashValue() < price_) return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<Transferred> TransferExp::read(const Json& data) const {
    ReplyFields fields(data);
    Transferred done;
    done.level = fields.optionalWhole("level");
    done.xp = fields.optionalWhole("xp");
    done.tlevel = fields.optionalWhole("tlevel");
    done.txp = fields.optionalWhole("txp");
    done.gold = fields.optionalWhole("gold");
    done.cash = fields.optionalWhole("cash");
    return fields.done(std::move(done));
}

void TransferExp::apply(const Transferred& done) const {
    const std::optional<Role> giver = Role::findById(rid_), receiver = Role::findById(trid_);
    if (giver) writeHeroProgress(*giver, done.level, done.xp);
    if (receiver) writeHeroProgress(*receiver, done.tlevel, done.txp);
    // Names the missing hero: the receiver if the giver was found, otherwise the giver. The hero
    // that remains is still updated.
    if (!giver || !receiver) cclog("transfer: hero " + std::to_string(giver ? trid_ : rid_) + " is no longer owned");
    // The reply carries changes and not totals, so a value of -500 takes 500 gold away.
    if (done.gold) PlayerCoreData::addGoldDelta(*done.gold);
    if (done.cash) PlayerCoreData::addCashDelta(*done.cash);
    // Both heroes changed: the receiver's figures must not stay those of before the transfer.
    if (giver) recomputeHeroBase(rid_);
    if (receiver) recomputeHeroBase(trid_);
}

}  // namespace vestrano
