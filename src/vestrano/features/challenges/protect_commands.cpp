/*
 * Carries out the two requests of protecting the prince: reading the day's count and fighting a
 * wave. For each, read() turns the reply into a typed result without touching the player's state,
 * and apply() then writes that result to the stores. The fight also has check(), which judges from
 * the stored count and food.
 */
#include "vestrano/features/challenges/protect_commands.h"

#include <utility>

#include "vestrano/runtime/json.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/protect_data.h"

namespace vestrano::protect {

std::optional<DayState> GetProtect::read(const Json& data) const {
    ReplyFields f(data);
    DayState day{f.whole("count", 0), false};
    // Compared here because apply() overwrites the stored count, after which the difference could
    // no longer be seen.
    day.changed = day.count != ProtectData::getData().count;
    return f.done(day);
}

void GetProtect::apply(const DayState& day) const {
    if (day.changed) ProtectData::setData(Json{{"count", day.count}});
}

bool WaveOutcome::won() const { return battle.is_object() && intField(battle, "success", 0) == 1; }

FightProtect::FightProtect(std::int64_t level) : Command(Json{{"level", level}}) {}

std::optional<Refusal> FightProtect::check() const {
    const std::int64_t count = ProtectData::getData().count;
    // The finished day is tested before the food, so it is the refusal given when both hold.
    if (dayDone(count)) return refusal("E_STR_ARENA_NO_BUY_COUNT");
    // A wave without a price counts as costing 0.
    if (PlayerCoreData::getFoodValue() < nextWaveCost(count).value_or(0)) return refusal(kShortOfFood);
    return std::nullopt;
}

std::optional<WaveOutcome> FightProtect::read(const Json& data) const {
    ReplyFields f(data);
    WaveOutcome out;
    out.awards = f.read<std::optional<AwardList>>("awards", UserData::awardsReader, std::nullopt);
    if (out.awards) out.awardsSent = field(data, "awards");
    out.food = f.whole("food", 0);
    const Json equipAwards = f.read<Json>("equip_awards", json::record, Json());
    if (equipAwards.is_object()) {
        // Equipment is optional at both levels: a missing equip_awards or a null recvEquips leaves
        // it null, while a recvEquips of another type fails the field.
        const Json& recv = field(equipAwards, "recvEquips");
        if (!recv.is_null() && !recv.is_object()) f.fail("equip_awards", "its recvEquips is not a record");
        else out.equips = recv;
    }
    out.battle = f.read<Json>("battle", json::record, Json());
    out.beStrong = field(data, "be_strong");
    return f.done(std::move(out));
}

void FightProtect::apply(const WaveOutcome& outcome) const {
    Json result = Json::object();
    if (outcome.awards) {
        UserData::applyAwards(*outcome.awards);
        result["awards"] = outcome.awardsSent;
    }
    if (outcome.food != 0) PlayerCoreData::addFoodDelta(outcome.food);
    if (outcome.equips.is_object()) {
        UserData::applyEquipRecords(UserData::readEquipRecords(outcome.equips, "protect equip"));
        result["equips"] = outcome.equips;
    }
    // Saved even when empty; awards and equips are keys only when the reply brought them.
    BattleData::saveBattleData(std::move(result));
    BattleData::setBeStrongData(outcome.beStrong);
    if (outcome.won()) {
        // A stored 4 becomes 5, and a stored 5 stays 5.
        ProtectData::setData(Json{{"count", heldCount(ProtectData::getData().count + 1)}});
    }
}

}  // namespace vestrano::protect
