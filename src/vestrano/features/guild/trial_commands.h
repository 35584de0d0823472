#pragma once
// The guild trial's requests: the day's record (`get` of `testplace`), a fight (`fight` of
// `testplace`), the guild's mercenaries (`get_mercenary_list` of `mercenary`) and the
// mercenaries hired for the next fight (`use_mercenary`). Their applies change the trial's
// store (TrialStore, trial_store.h) and the player's awards, even when the screen that sent them has
// closed; the trial's formation saves are the formation's own `save_team`.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/features/guild/trial_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

inline constexpr const char* kTrialModule = "vestrano/panel/legion/shilian_panel";

// get of testplace: the whole record becomes the trial's.
class TrialGet : public Command<TrialGet, trial::TrialRecord> {
public:
    static constexpr CommandInfo kInfo{"get", "testplace", kTrialModule, "testplace.get"};
    TrialGet();
    [[nodiscard]] std::optional<trial::TrialRecord> read(const Json& data) const;
    void apply(const trial::TrialRecord& record) const;
};

// fight of testplace. Refused before sending once the day's five fights are made.
struct TrialFight {
    AwardList awards;
    Json awardsRaw;                  // as the reply gave them, for the result screens; null without
    std::optional<std::int64_t> star;
    Json battle;                     // the report, its battleId set to the fight's battle; null without one
    std::optional<std::int64_t> count;
    Json beStrong;                   // null without one
    std::optional<AwardList> starAwards;
    [[nodiscard]] bool won() const;
};
class TrialFightCommand : public Command<TrialFightCommand, TrialFight> {
public:
    static constexpr CommandInfo kInfo{"fight", "testplace", kTrialModule, "testplace.fight"};
    static constexpr const char* kNoFightsLeft = "E_STR_ARENA_NO_BUY_COUNT";
    // The replay's jump type.
    static constexpr int kJumpType = 5;
    TrialFightCommand();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<TrialFight> read(const Json& data) const;
    void apply(const TrialFight& fight) const;
};

// get_mercenary_list of mercenary: the entries join the trial's mercenary table.
class MercenaryListGet : public Command<MercenaryListGet, trial::MercenaryList> {
public:
    static constexpr CommandInfo kInfo{"get_mercenary_list", "mercenary", kTrialModule, "mercenary.list"};
    MercenaryListGet();
    [[nodiscard]] std::optional<trial::MercenaryList> read(const Json& data) const;
    void apply(const trial::MercenaryList& list) const;
};

// use_mercenary {yids}: the picked yids, site 1 first (an empty list when none is picked).
class UseMercenary : public Command<UseMercenary, NoResult> {
public:
    static constexpr CommandInfo kInfo{"use_mercenary", "mercenary", kTrialModule, "mercenary.use"};
    explicit UseMercenary(const std::vector<std::int64_t>& yids);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const {}
};

}  // namespace vestrano
