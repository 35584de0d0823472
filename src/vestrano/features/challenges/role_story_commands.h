#pragma once
// The hero stories' requests of the server module `battle`: a stage's fight, a purchase of a
// stage's attempts, a sweep and a chapter chest's claim. Each has its own in-flight key, so one
// of each at most is on its way, however often it is tapped. A reply that cannot be read whole
// applies nothing: no attempts, food, experience, store or chest change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::role_story {

// The modules that send them: the challenge (the fight and the purchase), the sweep dialog and
// the chest screen.
inline constexpr const char* kChallengeModule = "vestrano/panel/activity/role_story/role_story_challenge_panel";
inline constexpr const char* kMopupModule = "vestrano/panel/activity/role_story/role_story_mopup_panel";
inline constexpr const char* kBoxModule = "vestrano/panel/activity/role_story/role_story_box_panel";

// The refusals of a fight and a sweep that the senders answer with an offer: no attempt left
// while a purchase of attempts is (the purchase; with none left the refusal is the red
// "E_STR_ROLE_STORY_TIMES_OFF"), and food short of the price (the food offer).
inline constexpr const char* kNoAttemptsLeft = "E_STR_ROLE_STORY_TIMES_BUY";
inline constexpr const char* kShortOfFood = "E_STR_VIP_PROMPT_INFO_5";

// ---- rolestory_duplicate: one fight of a stage ----
struct FightOutcome {
    std::int64_t level = 0, xp = 0;
    Json record;  // the hero-story record; null without one
    std::optional<AwardList> awards;
    Json equips;  // equip_awards.recvEquips; null without
    bool firstKill = false;
    Json battle;    // the report; null without
    Json beStrong;  // null without
};
class StoryFight : public Command<StoryFight, FightOutcome> {
public:
    static constexpr CommandInfo kInfo{"rolestory_duplicate", "battle", kChallengeModule, "battle.rolestory_duplicate"};
    // The last passed stage is read now, before the request: the reply moves it.
    explicit StoryFight(std::int64_t bid);
    // No attempt left, then food short of RoleStoryFoodCost.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<FightOutcome> read(const Json& data) const;
    // Level and experience, the hero-story record, the awards, the equipment; then the result
    // record for the result screens, stored before the battle plays.
    void apply(const FightOutcome& out) const;
    // 1 (the battle cannot be skipped) for a stage never cleared before this fight, else 0.
    [[nodiscard]] int jumpType() const { return bid_ > passedBefore_ ? 1 : 0; }
    [[nodiscard]] std::int64_t bid() const { return bid_; }

private:
    std::int64_t bid_;
    std::int64_t passedBefore_;
};

// ---- buy_rolestory: the stage's attempts back to the day's free count ----
struct PurchaseOutcome {
    std::int64_t cash = 0;  // the signed change of the player's cash
};
class StoryBuyTimes : public Command<StoryBuyTimes, PurchaseOutcome> {
public:
    static constexpr CommandInfo kInfo{"buy_rolestory", "battle", kChallengeModule, "battle.buy_rolestory", false, true};
    explicit StoryBuyTimes(std::int64_t bid);
    [[nodiscard]] std::optional<PurchaseOutcome> read(const Json& data) const;
    // The attempts, the cash, and one purchase more counted, so the next offer shows the price
    // the server charges next (the next hero-story record sets the count as the server has it).
    void apply(const PurchaseOutcome& out) const;

private:
    std::int64_t bid_;
};

// ---- rolestory_sweep: `num` sweeps of a cleared stage ----
struct SweepRound {
    std::int64_t round = 0;  // from 0
    AwardList awards;        // as the server gave them, without experience
    std::int64_t xp = 0;
    // What the round's row shows: its experience first, then its awards.
    [[nodiscard]] AwardList shown() const;
};
struct SweepOutcome {
    std::vector<SweepRound> rounds;  // by round
    std::int64_t xp = 0;             // the sweep's experience, every round's summed
    std::int64_t level = 0;
    std::int64_t costFood = 0;
    std::int64_t fragment = -1;       // the stage's hero fragment, -1 for none
    std::int64_t fragmentBefore = 0;  // held of it before the awards
};
class StorySweep : public Command<StorySweep, SweepOutcome> {
public:
    static constexpr CommandInfo kInfo{"rolestory_sweep", "battle", kMopupModule, "battle.rolestory_sweep"};
    StorySweep(std::int64_t bid, std::int64_t num);
    // No attempt left, then food short of a single sweep.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<SweepOutcome> read(const Json& data) const;
    // The attempts (never below 0), each round's awards, the summed experience once by the level
    // rule, and the food.
    void apply(const SweepOutcome& out) const;
    [[nodiscard]] std::int64_t bid() const { return bid_; }

private:
    std::int64_t bid_;
    std::int64_t num_;
};

// ---- open_rolestory_box: a chapter's chest ----
struct ChestOutcome {
    std::optional<AwardList> awards;
    UserData::EquipRecords equips;
    bool hasEquips = false;
};
class StoryOpenBox : public Command<StoryOpenBox, ChestOutcome> {
public:
    static constexpr CommandInfo kInfo{"open_rolestory_box", "battle", kBoxModule, "battle.open_rolestory_box"};
    explicit StoryOpenBox(std::int64_t cid);
    // A full equipment bag refuses a chest that holds equipment (E_STR_ROLE_STORY_BAG_FULL).
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ChestOutcome> read(const Json& data) const;
    // The chest claimed, its awards and its equipment.
    void apply(const ChestOutcome& out) const;
    [[nodiscard]] std::int64_t cid() const { return cid_; }

private:
    std::int64_t cid_;
};
// The green lines of a claim: each award's gain, then each new piece of equipment's.
[[nodiscard]] std::vector<std::string> chestLines(const ChestOutcome& out);

}  // namespace vestrano::role_story
