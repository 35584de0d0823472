/*
 * Turns the replies to a stage's fight and sweep into outcome structs and writes those into the
 * player, campaign and battle stores. `read` only parses and gives an outcome even when fields are
 * missing; `apply` then makes the changes, in an order that matters because some steps need values
 * from before others. What the screens show is made from the same outcome afterwards: the report
 * text for a fight, the summed record for a sweep.
 */
#include "vestrano/features/campaign/stage_commands.h"

#include <utility>

#include "vestrano/features/city/city.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/features/campaign/level_rule.h"

namespace vestrano::duplicate {

namespace {

// A whole number field, or none: absent, or (logged) of another kind.
std::optional<std::int64_t> optionalWhole(const Json& data, std::string_view key) {
    const Json& v = field(data, key);
    if (v.is_null()) return std::nullopt;
    const std::optional<std::int64_t> n = wholeNumber(v);
    if (!n) cclog("campaign reply: " + std::string(key) + " is no number; read as absent");
    return n;
}

// The received equipment as the reply gives it (a map or a list of records); anything else
// is read as absent, with a line.
Json equipsOf(const Json& equipAwards) {
    const Json& recv = field(equipAwards, "recvEquips");
    if (recv.is_null() || recv.is_object() || recv.is_array()) return recv;
    cclog("campaign reply: recvEquips is no set of records; read as absent");
    return nullptr;
}

// An award list, or none: absent, or (logged) not an award list.
std::optional<AwardList> optionalAwards(const Json& data) {
    const Json& v = field(data, "awards");
    if (v.is_null()) return std::nullopt;
    std::optional<AwardList> list = UserData::readAwards(v);
    if (!list) cclog("campaign reply: awards is no award list; read as absent");
    return list;
}

void storeEquips(const Json& equips) {
    UserData::applyEquipRecords(UserData::readEquipRecords(equips, "campaign: equipment"));
}

bool isOne(const Json& value) { return jsonNumber(value) == std::optional<double>(1); }

}  // namespace

// Without a report there is no success field, so the fight counts as not won.
bool StageFightOutcome::won() const { return isOne(field(battle, "success")); }

StageFight::StageFight(std::int64_t bid)
    : Command(Json{{"id", bid}}),
      bid_(bid),
      boss_(DuplicateData::getBattleDataById(bid, "Type").value_or("") == "boss"),
      status_(DuplicateData::getBattlePointStatus(bid)) {}

std::optional<StageFightOutcome> StageFight::read(const Json& data) const {
    StageFightOutcome out;
    out.level = optionalWhole(data, "level").value_or(0);
    out.xp = optionalWhole(data, "xp").value_or(0);
    out.process = optionalWhole(data, "process");
    if (!field(data, "star").is_null()) {
        // The number is checked but the original value is kept, since that is what the store and
        // the record receive.
        if (jsonNumber(field(data, "star"))) out.star = field(data, "star");
        else cclog("campaign reply: star is no number; read as absent");
    }
    out.awards = optionalAwards(data);
    out.equips = equipsOf(field(data, "equip_awards"));
    out.firstKill = isOne(field(data, "first_kill"));
    const Json& battle = field(data, "battle");
    if (battle.is_object()) out.battle = battle;
    else if (!battle.is_null()) cclog("campaign reply: battle is no report; nothing plays");
    out.beStrong = field(data, "be_strong");
    return out;
}

// Each optional part is skipped when absent, so a missing field leaves its stored value alone. The
// battle record is collected along the way and saved once.
void StageFight::apply(const StageFightOutcome& out) const {
    applyLevelRule(out.level, out.xp, kFightLevelRule);
    if (out.process) DuplicateData::setProgress(Json(*out.process));
    Json record = Json::object();
    if (out.star) {
        // Read before setBossStar, or the gain would come out as 0. With 1 star before and 3 now
        // the gain is 2; an equal or lower result leaves the last gain untouched.
        const double before = DuplicateData::getBossStar(bid_);
        DuplicateData::setBossStar(bid_, *out.star);
        record["star"] = *out.star;
        const double gain = jsonNumber(*out.star).value_or(0) - before;
        if (gain > 0) BattleData::setLastBattleGainStar(Json(gain));
    }
    Json awards = Json::array();
    if (out.awards) {
        UserData::applyAwards(*out.awards);
        for (const AwardRecord& a : *out.awards) awards.push_back(Json::array({a.kind, a.id, a.count}));
    }
    if (!out.equips.is_null()) {
        storeEquips(out.equips);
        record["equips"] = out.equips;
    }
    // The experience shows with the awards; it is no award for the parser.
    if (out.xp > 0) awards.push_back(Json::array({"user", "xp", out.xp}));
    // An empty award list in the reply is still recorded, as an empty array. The key is left out
    // only when there is neither a list nor experience.
    if (out.awards || out.xp > 0) record["awards"] = awards;
    if (out.firstKill) {
        record["first_kill"] = true;
        record["first_kill_bid"] = bid_;
    }
    BattleData::saveBattleData(record);
    // The idle clock starts with the first stage.
    if (bid_ == 1 && DuplicateData::getHungStartTime() == 0)
        DuplicateData::getDuplicateData()["hung"]["start_time"] = UserData::getServerTime();
    // status_ dates from before the request, so a first clear does not use up one of the day's
    // boss challenges although the stage may be passed by now.
    if (out.won() && boss_ && status_ == POINT_PROGRESS::PASS)
        DuplicateData::setBossChallengeTimes(Json(addSaturated(DuplicateData::getBossUseTimes(), 1)));
}

std::optional<std::string> StageFight::report(const StageFightOutcome& out) const {
    if (out.battle.is_null()) return std::nullopt;
    // Copied because the outcome is const and the id has to be added.
    Json battle = out.battle;
    battle["battleId"] = bid_;
    return json::encode(battle);
}

StageSweep::StageSweep(std::int64_t bid) : Command(Json{{"id", bid}, {"round", 1}}) {}

// The rounds may come as a list or a map; anything else gives no rounds. A round without awards
// gets an empty list and still keeps its equipment and experience.
std::optional<SweepOutcome> StageSweep::read(const Json& data) const {
    SweepOutcome out;
    out.level = optionalWhole(data, "level").value_or(0);
    const Json& rounds = field(data, "rounds_award");
    if (rounds.is_array() || rounds.is_object()) {
        for (const Json& round : rounds) {
            SweepRound r;
            r.awards = optionalAwards(round).value_or(AwardList{});
            r.equips = equipsOf(field(round, "equips"));
            r.xp = optionalWhole(round, "xp").value_or(0);
            out.rounds.push_back(std::move(r));
        }
    }
    return out;
}

void StageSweep::apply(const SweepOutcome& out) const {
    DuplicateData::setBossChallengeTimes(Json(addSaturated(DuplicateData::getBossUseTimes(), 1)));
    // Taken before awards and experience are applied, so the comparison at the end can tell
    // whether the sweep raised the level.
    const std::int64_t levelBefore = PlayerCoreData::getPlayerLevel();
    std::int64_t exp = 0;
    bool listed = false;
    for (const SweepRound& r : out.rounds) {
        UserData::applyAwards(r.awards);
        storeEquips(r.equips);
        // Experience is summed over the rounds and goes through the level rule once: rounds of 30
        // and 40 give one call with 70.
        exp = addSaturated(exp, r.xp);
        for (const AwardRecord& a : r.awards) listed = listed || a.kind == "material";
        listed = listed || !isEmptyValue(r.equips);
    }
    applyLevelRule(out.level, exp, kFightLevelRule);
    // Materials or equipment call for both checks; a level change alone calls for the hero check.
    // With neither, nothing is checked.
    if (listed) {
        checkHero();
        checkBag();
    } else if (PlayerCoreData::getPlayerLevel() != levelBefore) {
        checkHero();
    }
}

// Call it after apply: without a level in the reply it reads the player's current one.
SweepRecord sweepRecord(const SweepOutcome& out) {
    SweepRecord record;
    record.lv = out.level > 0 ? out.level : PlayerCoreData::getPlayerLevel();
    for (const SweepRound& r : out.rounds) {
        for (const AwardRecord& a : r.awards) {
            // Gold is summed into one figure and gets no entry. Awards that are neither gold nor
            // material are left out of the record.
            if (a.kind == "user" && a.id == "gold") record.gold = addSaturated(record.gold, a.count);
            if (a.kind == "material") record.awards.push_back({"material", wholeNumber(Json(a.id)).value_or(0), a.count});
        }
        // A map has the equipment id as its key, a list has it in each record's `eid`. An
        // unreadable id becomes 0, and every piece is its own entry with count 1, so equal pieces
        // are not merged.
        if (r.equips.is_object())
            for (auto it = r.equips.begin(); it != r.equips.end(); ++it)
                record.awards.push_back({"equip", wholeNumberOfText(it.key()).value_or(0), 1});
        else if (r.equips.is_array())
            for (const Json& e : r.equips) record.awards.push_back({"equip", wholeNumber(field(e, "eid")).value_or(0), 1});
        record.exp = addSaturated(record.exp, r.xp);
    }
    return record;
}

}  // namespace vestrano::duplicate
