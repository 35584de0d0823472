/*
 * Reads the replies to the rebate's two requests through ReplyFields and hands a claim's awards to
 * UserData.
 */
#include "vestrano/features/events/opening_rebate_commands.h"

#include <utility>

namespace vestrano::opening_rebate {

namespace {
// An empty array passes as a record too, so a table without entries may come in either form.
std::optional<Json> record(const Json& value) {
    return value.is_object() || (value.is_array() && value.empty()) ? std::optional<Json>(value) : std::nullopt;
}
std::optional<AwardList> awardList(const Json& value) { return UserData::readAwards(value); }
}  // namespace

std::optional<RebateState> GetOpenPay::read(const Json& data) const {
    ReplyFields f(data);
    RebateState state;
    state.openDay = f.whole("open_day", 0);
    f.read<Json>("show", record, Json::object());
    const Json pay = f.read<Json>("open_pay", record, Json());
    // Null is the default given above, so an absent open_pay is caught here.
    if (pay.is_null()) f.fail("open_pay", "is missing");
    state.data = data;
    return f.done(std::move(state));
}

RewardOpenPay::RewardOpenPay(std::int64_t id) : Command(Json{{"id", id}}), id_(id) {}

std::optional<RebateClaim> RewardOpenPay::read(const Json& data) const {
    ReplyFields f(data);
    RebateClaim claim;
    claim.awards = f.read<AwardList>("awards", awardList, AwardList{});
    // The null default tells an absent show from one sent empty; when it is absent the screen
    // keeps its old markers.
    const Json show = f.read<Json>("show", record, Json());
    if (!show.is_null()) claim.show = show;
    return f.done(std::move(claim));
}

void RewardOpenPay::apply(const RebateClaim& claim) const { UserData::applyAwards(claim.awards); }

}  // namespace vestrano::opening_rebate
