/*
 * Turns the reply to wearing a piece of equipment into local state, with or without passing on the
 * old piece's god status. read() parses the reply and notes the hero's attributes as they stand,
 * and apply() then books awards and gold, moves the piece, settles god status and gems, and
 * updates the fight force. The plan's ids and slot are fixed at construction and shared by these
 * steps. inheritPrice() and attrFlowRecord() only compute and change nothing.
 */
#include "vestrano/features/equipment/equip_commands.h"

#include <string>

#include "host/host.h"

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// The attribute layers a change of worn pieces touches.
const std::vector<std::string> kWearLayers = {"base_origin", "base_equipsuit", "base_gemsuit", "base_levelsuit",
                                              "god_equip"};

// The fixed attributes go in first, by their place in kAttrKeys, then the extra ones; an extra
// with the same key would replace the fixed value. No record gives an empty object, not null.
Json recordJson(const std::optional<AttrRecord>& record) {
    Json out = Json::object();
    if (!record) return out;
    for (std::size_t i = 0; i < kAttrKeys.size(); ++i) out[std::string(kAttrKeys[i])] = record->values[i];
    for (const auto& [key, value] : record->other) out[key] = value;
    return out;
}

// `new_gems`: hole number ("1".."4") to gem id. Entries of another shape are skipped with a
// log line; the record itself must be an object (or a list, hole 1 first).
std::optional<std::map<int, std::int64_t>> readNewGems(const Json& value, ReplyFields& fields) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_object() && !value.is_array()) {
        fields.fail("new_gems", "is not a record of holes");
        return std::nullopt;
    }
    std::map<int, std::int64_t> gems;
    const auto take = [&gems](const std::string& key, const Json& gem) {
        const std::optional<std::int64_t> hole = wholeNumber(Json(key));
        const std::optional<std::int64_t> id = wholeNumber(gem);
        // Gem id 0 is accepted, since it is the value emptyHoles() writes for a hole without a
        // gem; only negative ids are refused.
        if (!hole || *hole < 1 || *hole > 4 || !id || *id < 0) {
            cclog("wear: new_gems entry " + key + ": " + gem.dump() + " is not a hole and a gem id; skipped");
            return;
        }
        gems[static_cast<int>(*hole)] = *id;
    };
    if (value.is_array()) {
        // List places count from 0 and holes from 1, so the third entry is taken as hole "3".
        for (std::size_t i = 0; i < value.size(); ++i) take(std::to_string(i + 1), value[i]);
    } else {
        for (auto it = value.begin(); it != value.end(); ++it) take(it.key(), it.value());
    }
    return gems;
}

void emptyHoles(const Equip& piece) {
    for (int hole = 1; hole <= piece.getGemsHoleNum(); ++hole) piece.setGemIdByPos(hole, 0);
}

}  // namespace

// An unknown hero gives an empty object, without the attr and god_total keys.
Json attrFlowRecord(std::int64_t rid) {
    const std::optional<Role> hero = Role::findById(rid);
    if (!hero) return Json::object();
    const AttrTab tab = hero->getAttrTab();
    return Json{{"attr", recordJson(tab.attr)}, {"god_total", recordJson(tab.god_total)}};
}

// The source's own price applies only when the target's level is higher; otherwise it is the
// global minimum, 10000 if unset. From level 40 to 40 costs the minimum, from 40 to 60 the source
// row's GodPassGold. A piece without a row counts as level 0.
std::int64_t inheritPrice(const Equip& source, const Equip& target) {
    const auto shownLevel = [](const Equip& piece) {
        RowPtr row = piece.getData();
        return row ? row->number("ShowLv").value_or(0) : 0.0;
    };
    if (shownLevel(target) <= shownLevel(source))
        return clampedAmount(getGlobalIntegerValue("GodEquipInheritGoldMin", 10000));
    RowPtr row = source.getData();
    return row ? clampedAmount(row->number("GodPassGold").value_or(0)) : 0;
}

// Copies only and leaves the giver as it was, so the caller clears it afterwards.
void takeGodStatus(const Equip& from, const Equip& to) {
    to.setGodStar(from.getGodStar());
    to.setCurGodExp(from.getCurGodExp());
    to.setUpGodExp(from.getUpGodExp());
    to.setGodID(from.getGodID());
}

void clearGodStatus(const Equip& piece) {
    piece.setCurGodExp(0);
    piece.setUpGodExp(0);
    piece.setGodStar(0);
    piece.setGodID(0);
}

std::optional<Worn> WearPlan::read(const Json& data) const {
    ReplyFields fields(data);
    Worn worn;
    if (fields.has("awards")) worn.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    // Gold is read only for an inheriting change; for a plain one it keeps its default and apply()
    // leaves the gold alone.
    if (inherit) worn.gold = fields.whole("gold", 0);
    worn.newGems = readNewGems(field(data, "new_gems"), fields);
    // Has to be taken here, while the old piece is still worn; after apply() the earlier values
    // could not be read back.
    worn.attrsBefore = attrFlowRecord(rid);
    return fields.done(std::move(worn));
}

bool WearPlan::held() const { return Role::findById(rid) && Equip::findById(eid); }

void WearPlan::apply(const Worn& worn) const {
    if (worn.awards) UserData::applyAwards(*worn.awards);
    if (worn.gold != 0) PlayerCoreData::addGoldDelta(worn.gold);
    // Looked up after the awards are booked, so a missing hero or piece stops the wearing but not
    // the awards and gold.
    const std::optional<Role> hero = Role::findById(rid);
    const std::optional<Equip> piece = Equip::findById(eid);
    if (!hero || !piece) {
        cclog(hero ? "not find equipObj " + std::to_string(eid) : "not find roleObj " + std::to_string(rid));
        return;
    }
    hero->setEquipIdByType(slot, eid);
    piece->setOwnerId(rid);
    // An oldEid of 0 or less means the slot was empty, and the steps for the old piece are
    // skipped.
    const std::optional<Equip> old = oldEid > 0 ? Equip::findById(oldEid) : std::nullopt;
    if (old) {
        // Copy first, clear second: the other way round the new piece would receive zeros and the
        // status would be lost.
        if (inherit) takeGodStatus(*old, *piece);
        old->setOwnerId(0);
        if (inherit) clearGodStatus(*old);
    }
    // Without new_gems, both pieces keep their gems. With it, the old piece is emptied and only
    // the named holes of the new one are written: {"1": 5, "4": 7} on a piece with 3 holes puts 5
    // into hole 1, and hole 4 is never reached.
    if (worn.newGems) {
        if (old) emptyHoles(*old);
        for (int hole = 1; hole <= piece->getGemsHoleNum(); ++hole) {
            auto it = worn.newGems->find(hole);
            if (it != worn.newGems->end()) piece->setGemIdByPos(hole, it->second);
        }
    }
    // Comes last, so that the layers are updated from the finished owner, god status and gems, for
    // this hero.
    PlayerCoreData::updatePlayerFightForce(kWearLayers, rid);
}

namespace {
// The old piece is named to the server only when its god status is passed on. The slot is not sent
// at all; it serves apply() alone.
Json wearArgs(std::int64_t rid, std::int64_t eid, std::int64_t oldEid, bool inherit) {
    Json args{{"rid", rid}, {"id", eid}};
    if (inherit) args["god_eid"] = oldEid;
    return args;
}
}  // namespace

WearEquip::WearEquip(std::int64_t rid, std::int64_t eid, std::string slot, std::int64_t oldEid, bool inherit)
    : Command(wearArgs(rid, eid, oldEid, inherit)), plan_{rid, eid, std::move(slot), oldEid, inherit} {}

}  // namespace vestrano
