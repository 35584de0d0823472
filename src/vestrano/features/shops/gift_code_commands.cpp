/*
 * Sends a code's ticket to the server, reads whether it was used already and which awards it
 * brings, and books those awards.
 */
#include "vestrano/features/shops/gift_code_commands.h"

#include "host/console.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

// The comma operator registers the key as a secret before the base class receives the fields that
// contain it.
ExchangeCDKey::ExchangeCDKey(const CDKeyTicket& ticket)
    : Command((host::console().addTypedSecret(ticket.key), Json{{"reward", ticket.reward}, {"id", ticket.id}, {"key", ticket.key}})) {}

std::optional<CDKeyGrant> ExchangeCDKey::read(const Json& data) const {
    ReplyFields f(data);
    CDKeyGrant out;
    const Json& got = field(data, "got");
    // The flag may come as a boolean or as a number, where nonzero means true; null counts as
    // false.
    out.got = got.is_boolean() ? got.get<bool>() : !got.is_null() && jsonNumber(got).value_or(0) != 0;
    out.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    return f.done(std::move(out));
}

void ExchangeCDKey::apply(const CDKeyGrant& grant) const {
    if (!grant.got) UserData::applyAwards(grant.awards);
}

}  // namespace vestrano
