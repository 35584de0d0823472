/*
 * Builds the guild trial's requests, reads their replies into typed values and applies those to
 * the store and the player's data. The read methods change no stored state; the changes are made
 * in apply. A fight needs that order, since its read still looks up the battle by the old fight
 * count, which its apply then replaces.
 */
#include "vestrano/features/guild/trial_commands.h"

#include <utility>

#include "vestrano/features/guild/trial_store.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

std::optional<AwardList> readWholeAwards(const Json& value) { return UserData::readAwards(value); }

}  // namespace

TrialGet::TrialGet() : Command() {}

std::optional<trial::TrialRecord> TrialGet::read(const Json& data) const {
    ReplyFields fields(data);
    trial::TrialRecord record;
    record.count = fields.whole("count", 0);
    record.monster = fields.read<std::map<std::int64_t, std::int64_t>>("monster", trial::readMonsters, {});
    return fields.done(std::move(record));
}

void TrialGet::apply(const trial::TrialRecord& record) const { TrialStore::record() = record; }

// False without a report, and also when "success" is absent, as it then defaults to 0.
bool TrialFight::won() const { return battle.is_object() && intField(battle, "success", 0) == 1; }

TrialFightCommand::TrialFightCommand() : Command() {}

std::optional<Refusal> TrialFightCommand::check() const {
    // The limit itself is refused: with five fights a day, a count of 4 still goes out and 5 does
    // not.
    if (TrialStore::record().count >= trial::kFightsPerDay) return refusal(kNoFightsLeft);
    return std::nullopt;
}

std::optional<TrialFight> TrialFightCommand::read(const Json& data) const {
    ReplyFields fields(data);
    TrialFight fight;
    fight.awards = fields.read<AwardList>("awards", readWholeAwards, AwardList{});
    fight.awardsRaw = field(data, "awards");
    if (fields.has("star")) fight.star = fields.whole("star");
    const Json& battle = field(data, "battle");
    // A reply may leave the battle out, but a battle of another kind, such as a list, is marked as
    // a failed field.
    if (!battle.is_null() && !battle.is_object()) fields.fail("battle", "is not a report");
    // With a stored count of 2 the battleId is the monster entry of fight 3, or 0 when the record
    // has none.
    if (battle.is_object()) {
        fight.battle = battle;
        // The fight just made, as the record named it before this reply's count.
        fight.battle["battleId"] = TrialStore::record().nextBattle().value_or(0);
    }
    if (fields.has("count")) fight.count = fields.whole("count");
    fight.beStrong = field(data, "be_strong");
    // Absent and empty stay apart here: apply clears the pending star award for the first and
    // stores an empty list for the second.
    if (fields.has("star_awards")) fight.starAwards = fields.read<AwardList>("star_awards", readWholeAwards, AwardList{});
    return fields.done(std::move(fight));
}

void TrialFightCommand::apply(const TrialFight& fight) const {
    // Collects what BattleData is given at the end: the raw awards, and the star only when the
    // reply held a battle.
    Json record = Json::object();
    if (!fight.awards.empty()) UserData::applyAwards(fight.awards);
    if (!fight.awardsRaw.is_null()) record["awards"] = fight.awardsRaw;
    if (fight.battle.is_null()) {
        cclog("trial: the fight's reply holds no battle; no stars, the picks kept");
    } else if (fight.star) {
        record["star"] = *fight.star;
    }
    if (fight.count) TrialStore::record().count = *fight.count;
    if (!fight.beStrong.is_null()) GameController::saveLastBeStrongData(fight.beStrong);
    if (fight.starAwards) {
        if (!fight.starAwards->empty()) UserData::applyAwards(*fight.starAwards);
        TrialStore::pendingStarAward() = *fight.starAwards;
    } else {
        // Without this, the star award of an earlier fight would stay pending after a fight that
        // brought none.
        TrialStore::pendingStarAward().reset();
    }
    // Only a win uses up the picks and the saved team; after a loss both stay for the next try.
    if (fight.won()) {
        TrialStore::picks().clear();
        PlayerCoreData::saveShiLianTeamData(std::nullopt);
    }
    BattleData::saveBattleData(std::move(record));
}

MercenaryListGet::MercenaryListGet() : Command() {}

std::optional<trial::MercenaryList> MercenaryListGet::read(const Json& data) const {
    // Gives a list whatever the reply holds, since readMercenaryList drops bad entries one by one
    // instead of refusing the whole.
    return trial::readMercenaryList(field(data, "mercenary_info"), field(data, "used"));
}

void MercenaryListGet::apply(const trial::MercenaryList& list) const { TrialStore::mercenaries().merge(list); }

// No pick goes as an empty list, never as the encoder's empty record.
UseMercenary::UseMercenary(const std::vector<std::int64_t>& yids)
    : Command(ArgsText{yids.empty() ? std::string(R"({"yids":[]})") : json::encode(Json{{"yids", Json(yids)}})}) {}

}  // namespace vestrano
