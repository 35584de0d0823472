#pragma once
// The solo gauntlet's requests of the server module `activity`: the run, a stage's fight and a
// reset. Each has its own in-flight key, so one fight and one reset at most are on their way,
// whether the tap came from the gauntlet or from the formation screen's fight.
#include <cstdint>
#include <optional>

#include "vestrano/features/challenges/gauntlet_rules.h"
#include "vestrano/runtime/command.h"

namespace vestrano::gauntlet {

// get_one_ride: the run. Its data goes to the gauntlet store as it stands.
struct RunReply {
    Run run;
    Json data;
};
class GetOneRide : public Command<GetOneRide, RunReply> {
public:
    static constexpr CommandInfo kInfo{"get_one_ride", "activity", kOwner, "one_ride.get"};
    GetOneRide() = default;
    [[nodiscard]] std::optional<RunReply> read(const Json& data) const;
    void apply(const RunReply& reply) const;
};

// fight_one_ride: the next stage, with the player's saved formation. Refused before sending when
// the run is cleared (E_ONERIDE_FINISH_NOTICE_DESC) or the food is short of the stage's cost
// (E_STR_VIP_PROMPT_INFO_5).
struct FightOutcome {
    std::optional<AwardList> awards;  // none when the reply has none
    Json battle;                      // the report; null without one
    Json beStrong;                    // the growth advice; null without one
    [[nodiscard]] bool won() const { return battle.is_object() && intField(battle, "success", 0) == 1; }
};
class FightOneRide : public Command<FightOneRide, FightOutcome> {
public:
    static constexpr CommandInfo kInfo{"fight_one_ride", "activity", kOwner, "one_ride.fight"};
    // `progress`: the stages the run has cleared; `food`: what the next stage costs.
    FightOneRide(std::int64_t progress, std::int64_t food);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<FightOutcome> read(const Json& data) const;
    // The awards to the player; a won fight raises the store's progress by one.
    void apply(const FightOutcome& outcome) const;

private:
    std::int64_t progress_;
    std::int64_t food_;
};

// reset_one_ride: a new run; `food` is the signed change of the player's food. Refused before
// sending, in this order, when no stage is cleared (E_STR_ZERO_FLOOR), when the VIP level allows
// no reset more (kNoResetsLeft, answered with the VIP offer), when a paid reset has no price in
// buy.dat (kNoPrice, told to nobody) and when the food is short of the price (kShortOfFood,
// answered with the food offer).
struct ResetOutcome {
    std::int64_t food = 0;
};
class ResetOneRide : public Command<ResetOneRide, ResetOutcome> {
public:
    static constexpr CommandInfo kInfo{"reset_one_ride", "activity", kOwner, "one_ride.reset"};
    static constexpr const char* kNoResetsLeft = "E_STR_VIP_PROMPT_INFO_1";
    static constexpr const char* kNoPrice = "one_ride.no_price";
    static constexpr const char* kShortOfFood = "E_STR_VIP_PROMPT_INFO_5";
    // The reset of `run`: free while free resets are left, else at the next paid price.
    explicit ResetOneRide(const Run& run);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ResetOutcome> read(const Json& data) const;
    void apply(const ResetOutcome& outcome) const;
    [[nodiscard]] std::int64_t freeLeft() const { return free_; }
    [[nodiscard]] std::int64_t paidLeft() const { return paid_; }
    // The food it costs: 0 for a free one; none for a paid one buy.dat has no price for.
    [[nodiscard]] std::optional<std::int64_t> price() const { return price_; }

private:
    std::int64_t progress_;
    std::int64_t free_;
    std::int64_t paid_;
    std::optional<std::int64_t> price_;
};

}  // namespace vestrano::gauntlet
