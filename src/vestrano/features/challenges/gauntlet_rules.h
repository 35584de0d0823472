#pragma once
// The solo gauntlet's run and its rules, apart from the screen: the run as the server sends it,
// the stages of oneride.dat (a stage's food cost, its boss, the chests of stages 2, 5 and 7),
// the enemy formation of onerideformation.dat, and the price of a reset.
//
// A run is seven stages fought one after the other. The server keeps it and computes every
// fight; the client shows it and checks before a request what it can: food for a stage, the
// resets the VIP level allows (first the free ones, then those paid in food).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano::gauntlet {

inline constexpr const char* kOwner = "vestrano/panel/activity/one_ride/one_ride_panel";
inline constexpr const char* kStages = "oneride.dat";
inline constexpr const char* kFormations = "onerideformation.dat";
// The stages whose chests give an item, in the order of their chests.
inline constexpr std::array<std::int64_t, 3> kChestStages = {2, 5, 7};
inline constexpr int kSlots = 9;

// The run as the server gives it.
struct Run {
    std::int64_t progress = 0;    // stages cleared
    std::int64_t teamId = 0;      // the enemy formation (onerideformation.dat Id)
    std::int64_t fightForce = 0;
    std::int64_t num = 0;         // occupied enemy slots shown, in slot order
    std::int64_t freeTimes = 0;   // free resets used
    std::int64_t foodTimes = 0;   // paid resets used
    // Chest stage ("2", "5", "7") to the item (1 to 3) that chest gave.
    std::map<std::string, std::int64_t> lastReward;
    bool operator==(const Run&) const = default;
};

// The run of a reply's data: every field a whole number (or a numeric text), 0 when absent;
// `last_reward` a record of stages to item numbers, or empty. None (logged) when a field is
// of another kind. An entry of `last_reward` whose item is no number is left out, logged.
std::optional<Run> readRun(const Json& data);

// ---- stages ----
// The stages of oneride.dat (its rows).
std::int64_t stageCount();
// The stage fought next: progress + 1, held at the last stage.
std::int64_t nextStage(std::int64_t progress);
// The row of a stage by its place in the table (1 for the first row); nullptr without one.
RowPtr stageRow(std::int64_t stage);
// The food a stage costs: the count of its Award0 without its sign; 0 without a row.
std::int64_t foodCost(std::int64_t stage);
// The three item award strings of the chest of a stage (Award1..3 of the row whose Id is the
// stage); empty texts without a row.
std::array<std::string, 3> chestItems(std::int64_t stage);
bool isChestStage(std::int64_t stage);
// The chest images, closed and open.
std::string chestImage(std::int64_t chestStage, bool open);

// ---- the enemy ----
struct Enemy {
    std::array<int, kSlots> team{};     // soldier type per slot, 0 for an empty one
    std::optional<std::int64_t> boss;   // the boss's monster id
    std::optional<int> bossType;        // the boss's soldier type
};
// The formation of `teamId`: soldier types from monsters.dat. A formation without a row, or a
// monster without one, leaves its slots empty and the boss without a type; one log line names
// what is missing.
Enemy enemyOf(std::int64_t teamId);
// The soldier-type images: the small icon and the large image; empty for another type.
std::string soldierIcon(int type);
std::string soldierImage(int type);

// ---- resets ----
// The resets the player's VIP level allows (vip.dat OneRideFree, OneRideCash; 0 without a row
// or a number), less those used.
std::int64_t freeResetsLeft(std::int64_t freeTimes);
std::int64_t paidResetsLeft(std::int64_t foodTimes);
// The food the next paid reset costs (buy.dat CashOneRide by paid resets used, the last price
// repeating); none when the column has no price.
std::optional<std::int64_t> resetPrice(std::int64_t foodTimes);

// ---- the chest item won ----
// The award string a chest pop-up shows of a fight's awards: the last entry of kind material or
// gem, as kind.id:count; none when there is no such entry.
std::optional<std::string> chestAward(const AwardList& awards);

}  // namespace vestrano::gauntlet
