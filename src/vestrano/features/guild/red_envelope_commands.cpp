/*
 * Builds the red envelope requests, reads their replies and applies the results to the envelope
 * store and the player's data. The paid and the free draw share one reader and one apply step, so
 * a change to either helper affects both. Reading only parses and logs; the player's state changes
 * in the apply step.
 */
#include "vestrano/features/guild/red_envelope_commands.h"

#include <utility>

#include "vestrano/features/guild/red_envelope_store.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {

namespace {

// A draw's reply. `pos` and `cash` that are no whole numbers count as left out (logged): the
// awards the server granted are applied all the same.
std::optional<EnvelopeDraw> readDraw(const Json& data, const char* act) {
    ReplyFields fields(data);
    EnvelopeDraw draw;
    draw.awards = fields.read<AwardList>("awards", UserData::readAwards, AwardList{});
    if (const Json& pos = field(data, "pos"); !pos.is_null()) {
        draw.pos = wholeNumber(pos);
        if (!draw.pos) cclog(std::string("redbag ") + act + ": pos " + pos.dump() + " is no cell");
    }
    if (const Json& cash = field(data, "cash"); !cash.is_null()) {
        draw.cash = wholeNumber(cash);
        if (!draw.cash) cclog(std::string("redbag ") + act + ": cash " + cash.dump() + " is no number; no cash moved");
    }
    if (const Json& mark = field(data, "free_open"); !mark.is_null()) {
        draw.freeOpen = freeMarkOf(mark);
        if (!draw.freeOpen) cclog(std::string("redbag ") + act + ": free_open " + mark.dump() + " is no mark; kept");
    }
    return fields.done(std::move(draw));
}

void applyDraw(const EnvelopeDraw& draw) {
    if (!draw.awards.empty()) UserData::applyAwards(draw.awards);
    // A reply without a mark keeps the stored one. The test is on the optional and not on its
    // value, so a mark of 0 is still written.
    if (draw.freeOpen) RedEnvelopeStore::envelopes().freeOpen = *draw.freeOpen;
    if (draw.cash) PlayerCoreData::addCashDelta(*draw.cash);
}

}  // namespace

std::optional<std::int64_t> freeMarkOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return wholeNumber(value);
}

EnvelopeGet::EnvelopeGet() : Command() {}

std::optional<EnvelopeState> EnvelopeGet::read(const Json& data) const {
    EnvelopeState state;
    if (const Json& mark = field(data, "free_open"); !mark.is_null()) {
        const std::optional<std::int64_t> read = freeMarkOf(mark);
        // An unreadable mark rejects this whole reply, whereas a draw merely drops it, because a
        // draw still has awards to grant. A mark left out is accepted and stays 0.
        if (!read) {
            cclog("redbag get: free_open " + mark.dump() + " is no mark");
            return std::nullopt;
        }
        state.freeOpen = *read;
    }
    return state;
}

void EnvelopeGet::apply(const EnvelopeState& state) const { RedEnvelopeStore::envelopes() = state; }

// The base class is initialised before the members, so `type` is copied into the request before it
// is moved into type_. The price is not sent; only check() uses it.
EnvelopeOpen::EnvelopeOpen(std::int64_t round, std::string type, std::int64_t price)
    : Command(Json{{"round", round}, {"type", type}}), type_(std::move(type)), price_(price) {}

std::optional<Refusal> EnvelopeOpen::check() const {
    // Each test applies to its own type. One envelope item is enough to pass, and so is cash equal
    // to the price: at a price of 100, 100 passes and 99 is refused.
    if (type_ == "free" && PlayerCoreData::getMaterialCount(kRedEnvelopeItem) <= 0) return refusal("E_STR_RED_BAG_INFO_3");
    if (type_ == "cash" && PlayerCoreData::getCashValue() < price_) return Refusal{kShortOfCash, ""};
    return std::nullopt;
}

std::optional<EnvelopeDraw> EnvelopeOpen::read(const Json& data) const { return readDraw(data, "open"); }
void EnvelopeOpen::apply(const EnvelopeDraw& draw) const { applyDraw(draw); }

EnvelopeFreeOpen::EnvelopeFreeOpen() : Command() {}

// The second argument only names the act in the log lines.
std::optional<EnvelopeDraw> EnvelopeFreeOpen::read(const Json& data) const { return readDraw(data, "free_open"); }
void EnvelopeFreeOpen::apply(const EnvelopeDraw& draw) const { applyDraw(draw); }

}  // namespace vestrano
