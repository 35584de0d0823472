/*
 * Turns the sign-in replies into checked values and applies what they give to the player. Each
 * read() gathers its fields through ReplyFields, where one failed field makes the whole reply
 * unreadable, so a half-read outcome is not applied. apply() books cash and awards only; the masks
 * are left in the outcome for the caller.
 */
#include "vestrano/features/events/sign_in_commands.h"

#include <utility>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::sign_in {

namespace {

std::optional<std::int64_t> wholeValue(const Json& value) { return wholeNumber(value); }

// A mask field the reply must hold; one that is no whole number of 32 bits is logged and the
// reply cannot be read.
std::uint32_t maskField(ReplyFields& fields, const char* key) {
    // An absent mask must fail instead of passing as 0, which would look like a calendar with no
    // day signed.
    if (!fields.has(key)) {
        fields.fail(key, "is missing");
        return 0;
    }
    return fields.read<std::uint32_t>(key, readMask, 0);
}

}  // namespace

std::optional<Calendar> GetNewSign::read(const Json& data) const {
    const Json& sign = field(data, "new_sign");
    ReplyFields top(data);
    if (!sign.is_object()) {
        top.fail("new_sign", "is not a record");
        return std::nullopt;
    }
    ReplyFields fields(sign);
    Calendar c;
    c.current = fields.read<std::int64_t>("current", wholeValue, 0);
    // The fallback 0 is also a real value, the first day, so a missing field has to be failed
    // separately.
    if (!fields.has("current")) fields.fail("current", "is missing");
    c.records = maskField(fields, "records");
    c.vipGot = maskField(fields, "vip_got");
    return fields.done(c);
}

std::vector<std::string> gainLines(const AwardList& awards) {
    std::vector<std::string> lines;
    for (const AwardRecord& record : awards) {
        const Award award = UserData::getAward(record);
        lines.push_back(formatText(getLocalString("E_STR_GAIN_ANYTHING"),
                                   {FormatArg(award.name), FormatArg(" X"), FormatArg(award.count.value_or(0))}));
    }
    return lines;
}

NewSign::NewSign(bool makeUp) : Command(Json{{"cash", makeUp ? 1 : 0}}), makeUp_(makeUp) {}

std::int64_t NewSign::makeUpCost() { return clampedAmount(getGlobalIntegerValue("NewSignOnceCash")); }

std::optional<Refusal> NewSign::check() const {
    if (!makeUp_) return std::nullopt;
    const std::int64_t cost = makeUpCost();
    // Cash equal to the cost is enough: at a cost of 50, a player with 50 passes and one with 49
    // is refused.
    if (PlayerCoreData::getCashValue() >= cost) return std::nullopt;
    return Refusal{"E_STR_REPAIR_SIGNIG", formatText(getLocalString("E_STR_REPAIR_SIGNIG"), {FormatArg(cost)})};
}

std::optional<SignOutcome> NewSign::read(const Json& data) const {
    ReplyFields fields(data);
    SignOutcome out;
    out.records = maskField(fields, "records");
    out.vipGot = maskField(fields, "vip_got");
    out.cash = fields.whole("cash", 0);
    out.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(out));
}

void NewSign::apply(const SignOutcome& outcome) const {
    // The change is signed and added as it comes: -50 takes 50 away. The cost of a make-up is
    // therefore booked from the reply, not from makeUpCost().
    if (outcome.cash != 0) PlayerCoreData::addCashDelta(outcome.cash);
    if (!outcome.awards.empty()) UserData::applyAwards(outcome.awards);
}

std::optional<SignOutcome> NewSignReward::read(const Json& data) const {
    ReplyFields fields(data);
    SignOutcome out;
    out.vipGot = maskField(fields, "vip_got");
    out.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(out));
}

void NewSignReward::apply(const SignOutcome& outcome) const {
    if (!outcome.awards.empty()) UserData::applyAwards(outcome.awards);
}

}  // namespace vestrano::sign_in
