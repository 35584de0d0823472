/*
 * Turns the replies to the slot requests into a slot map plus awards and puts them where the
 * screens and the user data look for them. The `read` methods only gather values and failures in a
 * `ReplyFields`; the writing is left to `apply`, which gets the finished value. A post and a
 * pull-back write both the module's store and the user data, a `get` the store alone.
 */
#include "vestrano/features/guild/employ_commands.h"

#include <utility>

#include "vestrano/features/guild/employ_store.h"
#include "vestrano/runtime/json.h"

namespace vestrano {

namespace {

// `my_role`, read whole; `required`: a reply that leaves it out cannot be read.
EmploySlots readSlots(ReplyFields& fields, const Json& data, bool required) {
    EmploySlots out;
    const Json& raw = field(data, "my_role");
    if (raw.is_null()) {
        if (required) fields.fail("my_role", "is missing");
        // An empty list rather than null: `readSlotMap` takes the first as no slot posted and
        // refuses the second.
        out.raw = Json::array();
        return out;
    }
    std::optional<employ::SlotMap> slots = employ::readSlotMap(raw);
    if (!slots) {
        fields.fail("my_role", "cannot be read");
        return out;
    }
    out.slots = std::move(*slots);
    out.raw = raw;
    return out;
}

// The store holds only the reply's slots, so `isHire` answers for them at once.
void takeSlots(const EmploySlots& slots) {
    // The whole map is replaced, not merged, so a slot the reply leaves out becomes empty.
    EmployStore::slots() = slots.slots;
    UserData::saveMercenaryData(json::encode(Json{{"my_role", slots.raw}}));
}

}  // namespace

MercenaryGet::MercenaryGet() : Command() {}

std::optional<EmploySlots> MercenaryGet::read(const Json& data) const {
    ReplyFields fields(data);
    EmploySlots slots = readSlots(fields, data, false);
    return fields.done(std::move(slots));
}

void MercenaryGet::apply(const EmploySlots& slots) const { EmployStore::slots() = slots.slots; }

MercenaryPushTo::MercenaryPushTo(int pos, std::int64_t rid) : Command(Json{{"pos", pos}, {"rid", rid}}) {}

std::optional<EmploySlots> MercenaryPushTo::read(const Json& data) const {
    ReplyFields fields(data);
    EmploySlots slots = readSlots(fields, data, true);
    return fields.done(std::move(slots));
}

void MercenaryPushTo::apply(const EmploySlots& slots) const { takeSlots(slots); }

MercenaryPullBack::MercenaryPullBack(int pos, std::int64_t elapsed) : Command(Json{{"pos", pos}}), elapsed_(elapsed) {}

std::optional<Refusal> MercenaryPullBack::check() const {
    // The limit itself is still too early: 1800 seconds are refused, 1801 go through.
    if (!employ::canPullBack(elapsed_)) return refusal(kTooEarly);
    return std::nullopt;
}

std::optional<PullBack> MercenaryPullBack::read(const Json& data) const {
    ReplyFields fields(data);
    PullBack back;
    back.slots = readSlots(fields, data, true);
    back.awards = fields.read<AwardList>("awards", UserData::readAwards, AwardList{});
    return fields.done(std::move(back));
}

void MercenaryPullBack::apply(const PullBack& back) const {
    takeSlots(back.slots);
    if (!back.awards.empty()) UserData::applyAwards(back.awards);
}

}  // namespace vestrano
