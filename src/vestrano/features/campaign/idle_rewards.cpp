/*
 * Reads the replies to three idle-reward commands, applies them to the player's data and words the
 * results for a summary popup. Each command's read turns JSON into a plain struct without changing
 * any state, and apply then writes that struct to the stores. The claim and the instant purchase
 * share readCommon and applyCommon for awards, equipment, level and experience, and both summaries
 * share the header and reward lines. A claim's summary depends on the idle start that read saved,
 * because apply may replace the stored one.
 */
#include "vestrano/features/campaign/idle_rewards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/features/campaign/level_rule.h"

namespace vestrano::duplicate {

namespace {

// A number field read as the replies of the idle rewards are: absent or of another kind is 0.
std::int64_t wholeOr0(const Json& data, std::string_view key) { return wholeNumber(field(data, key)).value_or(0); }

template <class Fn>
void forEachEntry(const Json& list, Fn fn) {
    // A missing field, null or a single value is passed over without a call. For an object the
    // loop visits the values, not the keys.
    if (list.is_array() || list.is_object())
        for (const Json& entry : list) fn(entry);
}

std::optional<AwardList> awardList(const Json& value) { return UserData::readAwards(value); }

// Every field but the awards reads leniently; the awards are one grant, read whole or not at all.
struct Common {
    AwardList awards;
    EquipAwards equip;
    std::int64_t level = 0, xp = 0;
};
Common readCommon(ReplyFields& fields, const Json& data) {
    Common c;
    // Only this field goes through the ReplyFields reader, so only a bad award list can make the
    // reply unreadable when the caller ends with fields.done.
    c.awards = fields.read<AwardList>("awards", awardList, {});
    c.equip = readEquipAwards(field(data, "equip_awards"));
    c.level = wholeOr0(data, "level");
    c.xp = wholeOr0(data, "xp");
    return c;
}

void applyCommon(const AwardList& awards, const EquipAwards& equip, std::int64_t level, std::int64_t xp) {
    UserData::applyAwards(awards);
    applyEquipAwards(equip);
    applyLevelRule(level, xp, kIdleLevelRule);
}

// The two header lines every summary starts with.
void headerLines(std::vector<std::string>& lines, const IdleSpan& span, std::int64_t fights) {
    lines.push_back(formatText(GameController::formatString(getLocalString("E_STR_DUPLICATE_HOOK_TIMES_DESC")),
                               {FormatArg(span.hours), FormatArg(span.minutes), FormatArg(span.seconds)}));
    lines.push_back(
        formatText(GameController::formatString(getLocalString("E_STR_DUPLICATE_FIGHT_TIMES")), {FormatArg(fights)}));
}

// Hours, minutes and the seconds left of a length of time of 0 or more.
IdleSpan splitSeconds(double seconds) {
    // Each part is taken from what the larger one leaves: 3725 seconds give 1 hour, a rest of 125,
    // then 2 minutes and 5 seconds. Hours are not wrapped into days.
    IdleSpan span;
    span.hours = clampedAmount(std::floor(seconds / 3600));
    const double rest = seconds - 3600.0 * static_cast<double>(span.hours);
    span.minutes = clampedAmount(std::floor(rest / 60));
    span.seconds = clampedAmount(std::floor(rest - 60.0 * static_cast<double>(span.minutes)));
    return span;
}

void rewardLines(std::vector<std::string>& lines, const Json& tally) {
    for (std::string& line : GameController::makeHookRewardStr(tally)) lines.push_back(std::move(line));
}

}  // namespace

EquipAwards readEquipAwards(const Json& equipAwards) {
    EquipAwards out;
    const Json& recv = field(equipAwards, "recvEquips");
    forEachEntry(recv, [&](const Json& record) {
        const std::optional<std::int64_t> id = wholeNumber(field(record, "id"));
        if (!id) {
            cclog("idle rewards: a received equipment record without an id is left out: " + json::encode(record));
            return;
        }
        // recv and records grow together, so the id at one index belongs to the record at the same
        // index.
        out.recv.push_back(*id);
        out.records.push_back(record);
    });
    forEachEntry(field(equipAwards, "sellEquips"), [&](const Json& id) {
        if (const std::optional<std::int64_t> n = wholeNumber(id)) out.sell.push_back(*n);
    });
    return out;
}

// The received records go to the host as the reply listed them (each carries its own ids).
void applyEquipAwards(const EquipAwards& equip) {
    UserData::applyEquipRecords(UserData::EquipRecords{equip.records, equip.recv});
}

std::int64_t goldOf(const AwardList& awards) {
    std::int64_t gold = 0;
    // Other kinds and ids are skipped, and several gold entries add up; the sum stops at the
    // integer limit instead of wrapping round.
    for (const AwardRecord& a : awards)
        if (a.kind == "user" && a.id == "gold") gold = addSaturated(gold, a.count);
    return gold;
}

Json rewardTally(std::int64_t xp, std::int64_t gold, const EquipAwards& equip) {
    return {{"xp", xp}, {"gold", gold}, {"recv", equip.recv}, {"sell", equip.sell}};
}

IdleSpan idleSpan(double elapsedSeconds) {
    // An elapsed time of 90000 seconds is cut to 86400, which gives 24 hours and therefore at most
    // 1440 fights.
    return splitSeconds(std::clamp(elapsedSeconds, 0.0, static_cast<double>(kIdleCap)));
}

// ---- get_hung ----

ClaimIdleRewards::ClaimIdleRewards(bool foreground) : foreground_(foreground) {}

std::optional<IdleClaim> ClaimIdleRewards::read(const Json& data) const {
    ReplyFields fields(data);
    IdleClaim claim;
    // Presence alone decides this: an empty award list still counts as a claim, while a reply
    // without the field leaves everything unapplied.
    claim.hasAwards = fields.has("awards");
    Common common = readCommon(fields, data);
    claim.awards = std::move(common.awards);
    claim.equip = std::move(common.equip);
    claim.level = common.level;
    claim.xp = common.xp;
    claim.totalTurn = wholeOr0(data, "total_turn");
    if (fields.has("start_time")) {
        claim.startTime = wholeNumber(field(data, "start_time"));
        if (!claim.startTime) cclog("idle rewards: start_time is no number; the idle start stays as it was");
    }
    // This must be taken here, before apply overwrites the stored start; claimSummary measures the
    // idle time from it and would otherwise measure from the new start.
    claim.previousStart = DuplicateData::getHungStartTime();
    return fields.done(std::move(claim));
}

void ClaimIdleRewards::apply(const IdleClaim& claim) const {
    // The idle start is left alone as well, so the period keeps counting when nothing was granted.
    if (!claim.hasAwards) return;
    applyCommon(claim.awards, claim.equip, claim.level, claim.xp);
    if (claim.startTime) DuplicateData::getDuplicateData()["hung"]["start_time"] = *claim.startTime;
}

Summary claimSummary(const IdleClaim& claim, std::int64_t now) {
    Summary out;
    const IdleSpan span = idleSpan(static_cast<double>(subSaturated(now, claim.previousStart)));
    headerLines(out.lines, span, span.fights());
    // A span of 1 hour 10 minutes makes 70 fights; with a totalTurn of 100 the extra is 30, shown
    // as 0.5 hours and 30 fights. A total at or below the span's fights adds no line and leaves
    // isUp false.
    const std::int64_t extra = subSaturated(claim.totalTurn, span.fights());
    if (extra > 0) {
        out.lines.push_back(formatText(getLocalString("E_STR_DUPLICATE_PLAYER_TIMES"),
                                       {FormatArg(static_cast<double>(extra) / 60), FormatArg(extra)}));
        out.isUp = true;
    }
    rewardLines(out.lines, rewardTally(claim.xp, goldOf(claim.awards), claim.equip));
    return out;
}

// ---- get_tribute ----

AskIdleRewards::AskIdleRewards() = default;

std::optional<bool> AskIdleRewards::read(const Json& data) const {
    const std::optional<double> have = jsonNumber(field(data, "have"));
    // The result always holds a value, so an odd reply counts as rewards waiting and not as a
    // failed read.
    return !have || *have != 0;
}

// ---- second_duplicate ----

BuyInstantIdle::BuyInstantIdle() = default;

std::optional<InstantIdle> BuyInstantIdle::read(const Json& data) const {
    ReplyFields fields(data);
    Common common = readCommon(fields, data);
    // The values are matched to the fields by position, so this order must follow the declaration
    // order in InstantIdle.
    InstantIdle idle{std::move(common.awards), std::move(common.equip), common.level, common.xp, wholeOr0(data, "cash")};
    return fields.done(std::move(idle));
}

void BuyInstantIdle::apply(const InstantIdle& idle) const {
    // The count is taken before anything is applied, so the value stored below is exactly one more
    // than it was when the reply arrived.
    const std::int64_t uses = DuplicateData::getSecondHook();
    PlayerCoreData::addCashDelta(idle.cash);
    applyCommon(idle.awards, idle.equip, idle.level, idle.xp);
    // A token pays without counting towards the day's paid uses.
    if (idle.cash < 0) DuplicateData::setSecondHook(Json(addSaturated(uses, 1)));
}

Summary instantSummary(const InstantIdle& idle, double idleSeconds, double fightSeconds) {
    Summary out;
    const double p = std::max(idleSeconds, 0.0);
    // Unlike a claim's span this one has no daily cap, so 100000 seconds show as 27 hours, 46
    // minutes and 40 seconds.
    const IdleSpan span = splitSeconds(p);
    // No fight length configured: no fights, rather than a division by zero.
    const std::int64_t fights = fightSeconds > 0 ? clampedAmount(std::floor(p / fightSeconds)) : 0;
    headerLines(out.lines, span, fights);
    rewardLines(out.lines, rewardTally(idle.xp, goldOf(idle.awards), idle.equip));
    return out;
}

std::int64_t instantIdlePrice(std::int64_t usesToday) {
    // A negative count is priced like 0 uses. A result of 0 can mean that no price was found, not
    // only that the idle is free.
    return PlayerCoreData::getBuyCostByKeyAndTimes("CashSecondDuplicate", std::max<std::int64_t>(usesToday, 0)).value_or(0);
}

}  // namespace vestrano::duplicate
