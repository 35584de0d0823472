/*
 * Fills in the parameters of each secret room request and handles its reply. Where a command has a
 * check, it compares the player's means with the price or the attempts and names the refusal text.
 * A read turns the reply into a typed outcome, or into none when a field has the wrong shape. The
 * apply step then writes that outcome into the player's data, so a reply that cannot be read
 * changes nothing there.
 */
#include "vestrano/features/challenges/secret_room_commands.h"

#include <utility>

#include "vestrano/runtime/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/battle_data.h"

namespace vestrano::secret_room {

GetRoom::GetRoom(std::int64_t owner) : Command(Json{{"room_id", owner}}), owner_(owner) {}

std::optional<RoomReply> GetRoom::read(const Json& data) const { return RoomReply{data, readRoom(data)}; }

// The room is the player's own, so its id is the player's UID. fightsLeft is not sent; it only
// serves check.
OpenRoom::OpenRoom(std::int64_t doorId, std::int64_t fightsLeft)
    : Command(Json{{"room_id", PlayerCoreData::getUID()}, {"door_id", doorId}}), fightsLeft_(fightsLeft) {}

std::optional<Refusal> OpenRoom::check() const {
    if (fightsLeft_ <= 0) return refusal("E_STR_NO_TIMES_TODAY");
    return std::nullopt;
}

RefreshRoom::RefreshRoom(std::int64_t cost) : cost_(cost) {}

// Gold equal to the cost is enough: 100 gold passes for a cost of 100, and 99 is refused.
std::optional<Refusal> RefreshRoom::check() const {
    if (PlayerCoreData::getGoldValue() < cost_) return refusal("E_STR_NOT_ENOUGH_GOLD");
    return std::nullopt;
}

std::optional<RefreshOutcome> RefreshRoom::read(const Json& data) const {
    ReplyFields f(data);
    RefreshOutcome out;
    const Json& door = field(data, "door");
    if (!door.is_null()) {
        if (!door.is_object() && !isEmptyValue(door)) f.fail("door", "is not a record");
        else out.doors = readRoom(Json{{"my_room", {{"door", door}}}}).own->doors;
    }
    out.gold = f.whole("gold", 0);
    return f.done(std::move(out));
}

void RefreshRoom::apply(const RefreshOutcome& outcome) const {
    // The amount is a signed change, so a price of 50 arrives as -50 and is added.
    if (outcome.gold != 0) PlayerCoreData::addGoldDelta(outcome.gold);
}

// Three cases are kept apart: no field gives an outcome without a value, an empty one gives an
// empty record that clears the stored list, and any other non-record fails the read.
std::optional<JoinStat> FreshJoinStat::read(const Json& data) const {
    const Json& stat = field(data, "join_stat");
    if (stat.is_null()) return JoinStat{};
    if (isEmptyValue(stat)) return JoinStat{Json::object()};
    if (!stat.is_object()) {
        cclog("secret room: join_stat is not a record");
        return std::nullopt;
    }
    return JoinStat{stat};
}

void FreshJoinStat::apply(const JoinStat& stat) const {
    if (!stat.joinStat) return;
    // A reference into the store, made an object first so that it can take the key. The new record
    // replaces the old one whole; nothing is merged.
    Json& secret = UserData::getSecretData();
    if (!secret.is_object()) secret = Json::object();
    secret["join_stat"] = *stat.joinStat;
}

// A missing report or a missing success field counts as not won.
bool GuardFight::won() const { return battle.is_object() && intField(battle, "success", 0) == 1; }

FightRoom::FightRoom(std::int64_t owner, std::int64_t guard, int slot, std::int64_t fightsUsed)
    : Command(Json{{"room_id", owner}, {"gard_id", guard}, {"type", slot}}), fightsUsed_(fightsUsed) {}

// Attempts are judged before food, so a player short of both is told about the attempts.
std::optional<Refusal> FightRoom::check() const {
    if (fightsLeft(fightsUsed_) <= 0) return refusal("E_STR_DUPLICATE_NO_CHALLENGE_TIMES");
    if (PlayerCoreData::getFoodValue() < fightFood(fightsUsed_)) return refusal("E_STR_VIP_PROMPT_INFO_5");
    return std::nullopt;
}

std::optional<GuardFight> FightRoom::read(const Json& data) const {
    ReplyFields f(data);
    GuardFight out;
    out.battle = f.read<Json>("battle", json::record, Json());
    out.food = f.whole("food", 0);
    out.beStrong = field(data, "be_strong");
    return f.done(std::move(out));
}

void FightRoom::apply(const GuardFight& fight) const {
    if (fight.food != 0) PlayerCoreData::addFoodDelta(fight.food);
    // Handed on even when the reply has no advice, in which case it is null.
    BattleData::setBeStrongData(fight.beStrong);
}

GetRoomReward::GetRoomReward(std::int64_t owner, std::int64_t guard, const Json& type)
    : Command(Json{{"room_id", owner}, {"gard_id", guard}, {"type", type}}) {}

std::optional<GuardReward> GetRoomReward::read(const Json& data) const {
    ReplyFields f(data);
    GuardReward out;
    out.awards = f.read<std::optional<AwardList>>("awards", UserData::awardsReader, std::nullopt);
    out.equips = f.read<Json>("equip", json::record, Json());
    return f.done(std::move(out));
}

// Missing awards are skipped, while the equipment records always go through the reader, null
// included.
void GetRoomReward::apply(const GuardReward& reward) const {
    if (reward.awards) UserData::applyAwards(*reward.awards);
    UserData::applyEquipRecords(UserData::readEquipRecords(reward.equips, "secret room equip"));
}

GetJoinList::GetJoinList(std::int64_t owner) : Command(Json{{"room_id", owner}}) {}

std::optional<std::vector<JoinEntry>> GetJoinList::read(const Json& data) const { return readJoinList(field(data, "list_info")); }

}  // namespace vestrano::secret_room
