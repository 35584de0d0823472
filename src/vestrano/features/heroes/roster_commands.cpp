/*
 * Turns the roster's server commands into local state changes, each in the same steps: the
 * constructor builds the request's JSON, check() (where there is one) can refuse it, read() turns
 * the reply into a typed result, and apply() writes that result to the player's data. The
 * combining and helper commands share one result, an optional award list. The swap and the
 * fielding of a card also carry the new hero's record, and without it their apply() stops early.
 * Fight force is recomputed last, after the formation has been saved.
 */
#include "vestrano/features/heroes/roster_commands.h"

#include <string>
#include <utility>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"

namespace vestrano {

namespace {

// Awards a reply may carry: none when it leaves them out.
std::optional<AwardList> optionalAwards(ReplyFields& fields) {
    if (!fields.has("awards")) return std::nullopt;
    return fields.read<AwardList>("awards", UserData::readAwards, {});
}

// A reply read for its awards alone.
std::optional<std::optional<AwardList>> awardsOnly(const Json& data) {
    // Two optionals are nested here: an empty inner one means the reply left its awards out, while
    // the outer one is the verdict of done() on the reply as a whole.
    ReplyFields fields(data);
    std::optional<AwardList> awards = optionalAwards(fields);
    return fields.done(std::move(awards));
}

// Helper slot `pos` of the helper team (a new, empty team without one) holds `rid`; the bonds
// of every hero and the fight force follow.
void writeHelper(int pos, std::int64_t rid) {
    Formation team = PlayerCoreData::getHelperTeamData().value_or(Formation{});
    // The slot number is the index itself, with no shift: slot 1 is written to heroes[1]. Nothing
    // is checked here, so both helper commands refuse positions outside 1 to 8 in their check().
    team.heroes[static_cast<std::size_t>(pos)] = rid;
    PlayerCoreData::saveHelperTeamData(team);
    PlayerCoreData::updatePlayerFightForce({"god_yuanfen"});
}

std::optional<Refusal> slotOutOfRange(int pos) {
    if (pos >= 1 && pos <= kHelperSlots) return std::nullopt;
    cclog("helper slot " + std::to_string(pos) + " is no helper slot; nothing sent");
    return Refusal{};
}

}  // namespace

// ---- combining fragments ----
CombinePieces::CombinePieces(std::int64_t materialId, std::int64_t num)
    : Command(Json{{"id", materialId}, {"num", num}, {"rid", 0}}), num_(num) {}

std::optional<Refusal> CombinePieces::check() const {
    // A count of zero or below is refused without a log line.
    if (num_ > 0) return std::nullopt;
    return Refusal{};
}

std::optional<std::optional<AwardList>> CombinePieces::read(const Json& data) const { return awardsOnly(data); }

void CombinePieces::apply(const std::optional<AwardList>& awards) const {
    if (awards) UserData::applyAwards(*awards);
}

// ---- swapping a hero for a card ----
AwardRecord returnedCard(std::int64_t rid) {
    // Without a table row the hero's own id, as text, stands in for the origin's.
    RowPtr row = Role::getDataById(double(rid));
    return {"card", row ? row->get("OriginId") : std::to_string(rid), 1};
}

ChangeRole::ChangeRole(std::int64_t rid, std::int64_t cid)
    : Command(Json{{"rid", rid}, {"cid", cid}}), rid_(rid), cid_(cid) {}

std::optional<HeroSwapped> ChangeRole::read(const Json& data) const {
    ReplyFields fields(data);
    HeroSwapped swapped;
    swapped.awards = optionalAwards(fields);
    // Added while reading, so apply() handles the returned card as one more award.
    if (swapped.awards) swapped.awards->push_back(returnedCard(rid_));
    const Json& equips = field(data, "new_equip");
    // JSON object keys are text, so the equipment id is parsed from a string and the owner from a
    // value. A pair with either part unreadable is left out and the others stay.
    if (equips.is_object())
        for (const auto& [equipId, owner] : equips.items()) {
            const auto piece = wholeNumberOfText(equipId);
            const auto rid = wholeNumber(owner);
            if (piece && rid) swapped.newEquip.emplace(*piece, *rid);
        }
    if (fields.has("new_role")) {
        const Json& record = field(data, "new_role");
        if (record.is_object()) swapped.newRole = record;
        else cclog("change_role: new_role is not a hero record; skipped");
    }
    return fields.done(std::move(swapped));
}

void ChangeRole::apply(const HeroSwapped& swapped) const {
    if (swapped.awards) UserData::applyAwards(*swapped.awards);
    for (const auto& [equipId, owner] : swapped.newEquip)
        if (const std::optional<Equip> piece = Equip::findById(equipId)) piece->setOwnerId(owner);
    // Without a new hero the old one is kept, along with the formation; awards and equipment
    // owners have been written by then.
    if (!swapped.newRole) return;
    host::objects().DeleteVXObject(rid_, host::OBJECT_TYPE_ROLE);
    host::vxTools().createRoleByJson(json::encode(*swapped.newRole));
    Formation team = PlayerCoreData::getTeamData();
    // The new hero takes over the very slot of the old one. The search ends at the first match,
    // and a hero who is not in the formation causes no save.
    for (std::int64_t& slot : team.heroes)
        if (slot == rid_) {
            slot = cid_;
            PlayerCoreData::saveTeamData(team);
            break;
        }
    PlayerCoreData::updatePlayerFightForce();
}

// ---- fielding a card ----
UseRoleCard::UseRoleCard(std::int64_t rid, const Formation& team)
    : Command(Json{{"rid", rid}, {"team", team.record()}}), rid_(rid), team_(team) {}

// An absent record passes silently and one of the wrong kind is logged; neither makes the read
// fail.
std::optional<CardFielded> UseRoleCard::read(const Json& data) const {
    CardFielded fielded;
    const Json& record = field(data, "new_role");
    if (record.is_object()) fielded.newRole = record;
    else if (!record.is_null()) cclog("use_role_card: new_role is not a hero record; skipped");
    return fielded;
}

void UseRoleCard::apply(const CardFielded& fielded) const {
    // A count of -1 takes one card away through the same path that adds awards.
    UserData::applyAwards({{"card", std::to_string(rid_), -1}});
    PlayerCoreData::saveTeamData(team_);
    if (!fielded.newRole) return;
    host::vxTools().createRoleByJson(json::encode(*fielded.newRole));
    PlayerCoreData::updatePlayerFightForce();
}

// ---- helpers ----
AddHelper::AddHelper(std::int64_t rid, int pos) : Command(Json{{"rid", rid}, {"pos", pos}}), rid_(rid), pos_(pos) {}

std::optional<Refusal> AddHelper::check() const { return slotOutOfRange(pos_); }

std::optional<std::optional<AwardList>> AddHelper::read(const Json& data) const { return awardsOnly(data); }

void AddHelper::apply(const std::optional<AwardList>& awards) const {
    if (awards) UserData::applyAwards(*awards);
    writeHelper(pos_, rid_);
}

// The slot travels as text here, "3" for slot 3, whereas AddHelper sends a number.
MoveHelper::MoveHelper(int pos) : Command(Json{{"pos", std::to_string(pos)}}), pos_(pos) {}

std::optional<Refusal> MoveHelper::check() const { return slotOutOfRange(pos_); }

std::optional<std::optional<AwardList>> MoveHelper::read(const Json& data) const { return awardsOnly(data); }

void MoveHelper::apply(const std::optional<AwardList>& awards) const {
    if (awards) UserData::applyAwards(*awards);
    // Hero id 0 marks the slot as empty.
    writeHelper(pos_, 0);
}

}  // namespace vestrano
