#pragma once
// The campaign's fight and sweep of a stage, apart from the screens: the `duplicate` reply
// applied in its order (level and experience, progress, stars, awards, equipment, the first
// kill, the battle result record, the idle clock's start, today's boss count) and the
// `sweep_duplicate` reply summed into the sweep result record.
//
// Fields of the wrong type (an award list that is not one among them) are read as absent, with
// one log line each; the other fields apply in their order: the server has counted the fight.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano::duplicate {

// The commands sit beside the campaign store whose state their replies change.
inline constexpr const char* kCampaignStorePath = "vestrano/data/duplicate_data";

// ---- duplicate: one fight ----
struct StageFightOutcome {
    std::int64_t level = 0, xp = 0;
    std::optional<std::int64_t> process;
    std::optional<Json> star;        // as the reply gives it
    std::optional<AwardList> awards;
    Json equips;                     // the reply's recvEquips (a map or a list); null without
    bool firstKill = false;
    Json battle;                     // the report; null without one
    Json beStrong;                   // null without
    [[nodiscard]] bool won() const;
};
class StageFight : public Command<StageFight, StageFightOutcome> {
public:
    static constexpr CommandInfo kInfo{"duplicate", "battle", kCampaignStorePath, "battle.duplicate"};
    // The stage's type and status are taken now, before the request goes: the reply's
    // `process` changes the status, and the jump type and today's count go by the one before.
    explicit StageFight(std::int64_t bid);
    [[nodiscard]] std::optional<StageFightOutcome> read(const Json& data) const;
    void apply(const StageFightOutcome& out) const;
    // The report to play, with its `battleId`, and the jump type: 1 (no skip) for the first
    // fight of the current stage. None without a report.
    [[nodiscard]] std::optional<std::string> report(const StageFightOutcome& out) const;
    [[nodiscard]] int jumpType() const { return status_ == POINT_PROGRESS::FIGHT ? 1 : 0; }

private:
    std::int64_t bid_;
    bool boss_;
    POINT_PROGRESS status_;
};

// ---- sweep_duplicate: one sweep of a passed boss stage ----
struct SweepEntry {
    std::string type;  // "material" or "equip"
    std::int64_t id = 0;
    std::int64_t num = 0;
    bool operator==(const SweepEntry&) const = default;
};
struct SweepRecord {
    std::int64_t lv = 0;  // the player's level after the sweep
    std::int64_t exp = 0, gold = 0;
    std::vector<SweepEntry> awards;  // display entries, in order
};
struct SweepRound {
    AwardList awards;
    Json equips;  // recvEquips, a map or a list; null without
    std::int64_t xp = 0;
};
struct SweepOutcome {
    std::vector<SweepRound> rounds;
    std::int64_t level = 0;  // 0 when the reply has none
};
class StageSweep : public Command<StageSweep, SweepOutcome> {
public:
    static constexpr CommandInfo kInfo{"sweep_duplicate", "battle", kCampaignStorePath, "battle.sweep_duplicate"};
    explicit StageSweep(std::int64_t bid);
    [[nodiscard]] std::optional<SweepOutcome> read(const Json& data) const;
    // Today's count first, then each round's awards and equipment, then the level rule and the
    // hero and bag red dots.
    void apply(const SweepOutcome& out) const;
};
// The result record of a sweep once applied: a reply without `level` shows the player's level
// as it stands, not 0.
SweepRecord sweepRecord(const SweepOutcome& out);

}  // namespace vestrano::duplicate
