/*
 * Prepares the gauntlet's requests and settles their replies. A fight or a reset takes its figures
 * when it is built, and check() compares them with the stage table and the player's current food.
 * read() turns the reply into a typed result, and apply() writes that result to the player's data
 * or to the gauntlet store.
 */
#include "vestrano/features/challenges/gauntlet_commands.h"

#include <utility>

#include "vestrano/runtime/json.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::gauntlet {

std::optional<RunReply> GetOneRide::read(const Json& data) const {
    std::optional<Run> run = readRun(data);
    if (!run) return std::nullopt;
    return RunReply{std::move(*run), data};
}

void GetOneRide::apply(const RunReply& reply) const { OneRideData::setData(reply.data); }

FightOneRide::FightOneRide(std::int64_t progress, std::int64_t food) : progress_(progress), food_(food) {}

std::optional<Refusal> FightOneRide::check() const {
    if (progress_ >= stageCount()) return refusal("E_ONERIDE_FINISH_NOTICE_DESC");
    if (PlayerCoreData::getFoodValue() < food_) return refusal("E_STR_VIP_PROMPT_INFO_5");
    return std::nullopt;
}

std::optional<FightOutcome> FightOneRide::read(const Json& data) const {
    ReplyFields f(data);
    FightOutcome out;
    out.awards = f.read<std::optional<AwardList>>("awards", UserData::awardsReader, std::nullopt);
    out.battle = f.read<Json>("battle", json::record, Json());
    out.beStrong = field(data, "be_strong");
    return f.done(std::move(out));
}

void FightOneRide::apply(const FightOutcome& outcome) const {
    if (outcome.awards) UserData::applyAwards(*outcome.awards);
    // Raised before the battle plays, so the victory screen reports the new progress.
    if (outcome.won()) {
        OneRideData& store = OneRideData::getData();
        // Only the store moves on here; a screen's own Run keeps its progress until get_one_ride
        // is answered again.
        store.progress = addSaturated(store.progress, 1);
    }
}

// price_ is worked out from free_, so free_ must stay declared before it in the class: members are
// initialised in declaration order.
ResetOneRide::ResetOneRide(const Run& run)
    : progress_(run.progress),
      free_(freeResetsLeft(run.freeTimes)),
      paid_(paidResetsLeft(run.foodTimes)),
      price_(free_ > 0 ? std::optional<std::int64_t>(0) : resetPrice(run.foodTimes)) {}

std::optional<Refusal> ResetOneRide::check() const {
    if (progress_ == 0) return refusal("E_STR_ZERO_FLOOR");
    if (free_ <= 0 && paid_ <= 0) return Refusal{kNoResetsLeft, ""};
    // Has to stand before the food check, which dereferences price_.
    if (!price_) return Refusal{kNoPrice, ""};
    if (PlayerCoreData::getFoodValue() < *price_) return refusal(kShortOfFood);
    return std::nullopt;
}

std::optional<ResetOutcome> ResetOneRide::read(const Json& data) const {
    ReplyFields f(data);
    // A reply without `food` counts as a change of 0, so the player's food stays as it is.
    ResetOutcome out{f.whole("food", 0)};
    return f.done(out);
}

void ResetOneRide::apply(const ResetOutcome& outcome) const { PlayerCoreData::addFoodDelta(outcome.food); }

}  // namespace vestrano::gauntlet
