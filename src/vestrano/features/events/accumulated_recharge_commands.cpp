/*
 * Reads the replies of the two gift requests into typed results and applies a claim's awards to
 * the user data.
 */
#include "vestrano/features/events/accumulated_recharge_commands.h"

#include <utility>

#include "vestrano/runtime/json.h"

namespace vestrano::accumulated_recharge {

// The outer optional tells whether the value could be read, the inner one whether there is a list,
// so this returns either nothing or a filled inner optional.
std::optional<std::optional<AwardList>> optionalAwards(const Json& value) {
    std::optional<AwardList> awards = UserData::readAwards(value);
    if (!awards) return std::nullopt;
    return std::optional<AwardList>(std::move(*awards));
}

std::optional<GiftState> GetAccumulatePay::read(const Json& data) const {
    ReplyFields f(data);
    GiftState state{f.read<Json>("accumulate_pay", json::record, Json())};
    // Json() is the fallback for an absent key, so a null here fails the reply.
    if (state.accumulatePay.is_null()) f.fail("accumulate_pay", "is missing");
    return f.done(std::move(state));
}

ClaimAccumulatePay::ClaimAccumulatePay(std::int64_t tier, std::int64_t pos)
    : Command(Json{{"id", tier}, {"pos", pos}}) {}

std::optional<TierClaim> ClaimAccumulatePay::read(const Json& data) const {
    ReplyFields f(data);
    TierClaim claim{f.read<std::optional<AwardList>>("awards", optionalAwards, std::nullopt)};
    return f.done(std::move(claim));
}

void ClaimAccumulatePay::apply(const TierClaim& claim) const {
    if (claim.awards) UserData::applyAwards(*claim.awards);
}

}  // namespace vestrano::accumulated_recharge
