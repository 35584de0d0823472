/*
 * Carries out the replies for taking a piece off, setting a gem, taking all gems out and washing.
 * The commands keep only ids and positions, so each apply looks its objects up afresh, as they can
 * be gone by then. For a take-off and a gem removal, read records the state that apply is about to
 * change, so it has to run first. An apply that reaches its end has the fight force recomputed for
 * the layers it touched.
 */
#include "vestrano/features/equipment/equip_tab_commands.h"

#include <algorithm>
#include <string>

#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// A take-off redoes both layers of a gem change and three more, because the piece leaves with its
// gems still in it.
const std::vector<std::string> kTakeOffLayers = {"base_origin", "base_equipsuit", "base_gemsuit", "base_levelsuit",
                                                 "god_equip"};
const std::vector<std::string> kGemLayers = {"base_origin", "base_gemsuit"};

// One copy of a gem back in the bag; the host makes the gem's object when the player held none.
void returnToBag(std::int64_t gid) {
    if (const std::optional<Gem> gem = Gem::findById(gid)) return gem->add(1);
    UserData::applyAwards({AwardRecord{"gem", std::to_string(gid), 1}});
}

}  // namespace

std::optional<std::int64_t> lenientWhole(const Json& data, const char* key, const char* act) {
    const Json& value = field(data, key);
    // An absent or null field is ordinary and leaves no log line; only a value of the wrong type
    // does.
    if (value.is_null()) return std::nullopt;
    std::optional<std::int64_t> got = wholeNumber(value);
    if (!got) cclog(std::string(act) + ": " + key + " " + value.dump() + " is not a whole number; skipped");
    return got;
}

// ======== take_off ========

TakeOffEquip::TakeOffEquip(std::int64_t eid, std::int64_t rid)
    : Command(Json{{"id", eid}, {"erid", rid}}), eid_(eid), rid_(rid) {}

// The reply is not used. The record is taken while the hero still wears the piece, because apply
// empties the slot.
std::optional<TakenOff> TakeOffEquip::read(const Json&) const { return TakenOff{attrFlowRecord(rid_)}; }

void TakeOffEquip::apply(const TakenOff&) const {
    const std::optional<Role> hero = Role::findById(rid_);
    const std::optional<Equip> piece = Equip::findById(eid_);
    // Both are checked before anything changes, so the slot and the owner are cleared together or
    // not at all.
    if (!hero || !piece) {
        cclog(hero ? "take_off: not find equipObj " + std::to_string(eid_) : "take_off: not find roleObj " + std::to_string(rid_));
        return;
    }
    hero->setEquipIdByType(piece->getType(), 0);
    piece->setOwnerId(0);
    PlayerCoreData::updatePlayerFightForce(kTakeOffLayers, rid_);
}

// ======== gem_in ========

GemIn::GemIn(std::int64_t eid, int pos, std::int64_t gid)
    : Command(Json{{"slot", pos}, {"gid", gid}, {"eid", eid}}), eid_(eid), pos_(pos), gid_(gid) {}

void GemIn::apply(const NoResult&) const {
    if (const std::optional<Gem> gem = Gem::findById(gid_)) gem->dec(1);
    const std::optional<Equip> piece = Equip::findById(eid_);
    if (!piece) {
        cclog("gem_in: not find equipObj " + std::to_string(eid_) + "; the gem left the bag all the same");
        return;
    }
    piece->setGemIdByPos(pos_, gid_);
    // A negative owner id becomes 0, which stands for every hero.
    PlayerCoreData::updatePlayerFightForce(kGemLayers, std::max<std::int64_t>(piece->getOwnerId(), 0));
}

// ======== gem_out_all ========

GemOutAll::GemOutAll(std::int64_t eid, std::int64_t rid) : Command(Json{{"eid", eid}}), eid_(eid), rid_(rid) {}

// Lists the gems from the piece and not from the reply, so it must run before apply zeroes the
// holes. A missing piece gives an empty list, not a failed read.
std::optional<std::vector<GemTakenOut>> GemOutAll::read(const Json&) const {
    std::vector<GemTakenOut> out;
    const std::optional<Equip> piece = Equip::findById(eid_);
    if (!piece) return out;
    for (int hole = 1; hole <= 4; ++hole) {
        const std::int64_t gid = piece->getGemIdByPos(hole);
        if (gid <= 0) continue;
        std::string text = Gem::getPropertyDesc(gid);
        // Turns a gain into a loss: "+30" becomes "-30".
        std::replace(text.begin(), text.end(), '+', '-');
        out.push_back({hole, gid, std::move(text)});
    }
    return out;
}

void GemOutAll::apply(const std::vector<GemTakenOut>& out) const {
    const std::optional<Equip> piece = Equip::findById(eid_);
    if (!piece) cclog("gem_out_all: not find equipObj " + std::to_string(eid_));
    // Works from the list read made: gems in holes 1 and 3 mean two copies returned and two holes
    // set to 0. With the piece gone the gems still return.
    for (const GemTakenOut& gem : out) {
        returnToBag(gem.gid);
        if (piece) piece->setGemIdByPos(gem.hole, 0);
    }
    PlayerCoreData::updatePlayerFightForce(kGemLayers, std::max<std::int64_t>(rid_, 0));
}

// ======== wash ========

WashEquip::WashEquip(std::int64_t eid, std::int64_t rid) : Command(Json{{"eid", eid}}), eid_(eid), rid_(rid) {}

std::optional<Washed> WashEquip::read(const Json& data) const {
    return Washed{lenientWhole(data, "gold", "wash"), lenientWhole(data, "attr_id", "wash")};
}

void WashEquip::apply(const Washed& washed) const {
    // Tests that the field came, not its number. The gold is a change and not a total, so -2000
    // takes 2000 away.
    if (washed.gold) PlayerCoreData::addGoldDelta(*washed.gold);
    if (washed.attrId) {
        if (const std::optional<Equip> piece = Equip::findById(eid_)) piece->setAttrID(*washed.attrId);
        else cclog("wash: not find equipObj " + std::to_string(eid_) + "; its new roll is lost");
    }
    PlayerCoreData::updatePlayerFightForce({"base_origin"}, std::max<std::int64_t>(rid_, 0));
}

std::int64_t washPrice(const Equip& piece) {
    RowPtr row = piece.getData();
    return row ? clampedAmount(row->number("WashGold").value_or(0)) : 0;
}

}  // namespace vestrano
