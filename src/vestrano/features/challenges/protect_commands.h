#pragma once
// Protect the prince's requests of the server module `protect`: the day's state and a wave's
// fight. The fight has its own in-flight key: one is on its way at most, whether the tap came
// from the wave challenge or from the formation screen's fight.
#include <cstdint>
#include <optional>

#include "vestrano/features/challenges/protect_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::protect {

// get: the waves won today. `changed` tells whether it differs from what the store held.
struct DayState {
    std::int64_t count = 0;
    bool changed = false;
};
class GetProtect : public Command<GetProtect, DayState> {
public:
    static constexpr CommandInfo kInfo{"get", "protect", kMainModule, "protect.get"};
    GetProtect() = default;
    [[nodiscard]] std::optional<DayState> read(const Json& data) const;
    void apply(const DayState& day) const;
};

// fight: the next wave on a difficulty (1 to 5), with the player's saved formation. Refused
// before sending when the day's waves are all won (E_STR_ARENA_NO_BUY_COUNT) or the food is short
// of the next wave's cost (kShortOfFood, which the screens answer with the food offer).
struct WaveOutcome {
    std::optional<AwardList> awards;  // none when the reply has none
    Json awardsSent;                  // the awards as the server wrote them, for the victory screen
    std::int64_t food = 0;            // the signed change of the player's food
    Json equips;                      // the new equipment records; null without
    Json battle;                      // the report; null without one
    Json beStrong;                    // the growth advice; null without one
    [[nodiscard]] bool won() const;
};
class FightProtect : public Command<FightProtect, WaveOutcome> {
public:
    static constexpr CommandInfo kInfo{"fight", "protect", kChallengeModule, "protect.fight"};
    static constexpr const char* kShortOfFood = "E_STR_VIP_PROMPT_INFO_5";
    explicit FightProtect(std::int64_t level);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<WaveOutcome> read(const Json& data) const;
    // Awards, food and equipment to the player, the result record for the victory screen, the
    // growth advice; a won wave raises the day's count by one, held at five.
    void apply(const WaveOutcome& outcome) const;
};

}  // namespace vestrano::protect
