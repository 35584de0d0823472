#pragma once
// What the other features use of the formation: its model below (battle kinds, the formation
// record, the enemy line-up, the save request) and the formation screen, opened before a fight.
//
// The formation screen's model, apart from its widgets: the battle kinds and where each reads
// its enemy, the formation record as nine slots, the counts, the team comparison, the enemy
// line-up, the counter table, the slot geometry, and the save request `save_team`.
//
// A formation record is a map of the nine slot texts "0".."8" to hero ids: 0 for an empty
// slot, else a hero's role.dat key; in the trial a value above 1000 is a hired hero whose last
// three digits are his role.dat key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano::embattle {

inline constexpr int kSlots = 9;
// The screen's working copy of a formation, or an enemy line-up: one id per slot. The player's
// stored formation is `vestrano::Formation`, whose `heroes` are these slots.
using Slots = std::array<std::int64_t, kSlots>;

// ---- battle kinds ----
enum class FromType { Duplicate, Protect, Rank, OneRide, Tower, ShiLian, SecretRoom, RoleStory, LegionDuplicate, LegionWar };

struct BattleKind {
    FromType type;
    const char* text;        // what callers pass
    const char* enemyTable;  // the table of its enemy line-ups; empty: the kind draws no enemy
};
// Every kind, in the order of FromType.
const std::array<BattleKind, 10>& battleKinds();
const BattleKind& battleKind(FromType type);
// The kind a caller named; the empty text is the campaign. None for a text no kind has.
std::optional<FromType> fromTypeOf(std::string_view text);

// ---- the record ----
// The nine slots of a record. A slot the record lacks, or one whose value is no number,
// counts as empty; one log line names such slots. Anything but a record is nine empty slots.
Slots readFormation(const Json& record);
// The player's formation as the host keeps it, read as `readFormation` does.
Slots storedTeam();
// The record as it is stored and sent: all nine keys, numeric values.
Json formationRecord(const Slots& team);
// Outside the trial hired heroes are not kept: every id of 1000 or more becomes 0.
Slots withoutHired(const Slots& team);
// A value above 1000 names a hired hero.
[[nodiscard]] constexpr bool isHired(std::int64_t id) { return id > 1000; }
// The role.dat key a value stands for: a hired hero's last three digits, else the value.
[[nodiscard]] constexpr std::int64_t heroKeyOf(std::int64_t id) { return isHired(id) ? id % 1000 : id; }
// Slots holding a value above 0, hired heroes included.
int assignedCount(const Slots& team);
// Whether `team` equals the formation stored now, slot by slot as numbers (a stored slot that
// is missing or no number equals nothing).
bool sameAsStored(const Slots& team);
// Heroes allowed at the player's level (RoleNum of level.dat; 0 without a row).
int maxAssigned(std::int64_t level);
// The Level of the first level.dat row, in file order, allowing more than `max`; 100 when none.
std::int64_t nextLevelAbove(int max);

// ---- the enemy ----
struct EnemyLineUp {
    Slots monsters{};                       // monster id per enemy slot, 0 where empty
    std::optional<std::int64_t> rowFightForce;  // the battle row's own FightForce (read for the trial)
};
// The line-up of `battleId` for the kind: none for the arena and the guild war, the solo
// gauntlet without `num` in `args`, or an id its table lacks (logged "no find battleData ...").
// The solo gauntlet reveals only the first `num` filled positions of its formation row.
std::optional<EnemyLineUp> enemyLineUp(FromType type, std::int64_t battleId, const Json& args);

// ---- counters ----
// Who counters whom in a row, from the own leader's troop type against the enemy's.
enum class Counter { None = -1, Mutual = 0, Own = 1, Enemy = 2 };
// The counter of two troop types 1..5; none for a type outside them.
std::optional<Counter> counterOf(int ownType, int enemyType);
// The troop type of each row's leader (the filled slot of the row with the lowest index); 0 for
// a row with none. `typeOf` gives a value's troop type, 0 when it has none.
template <class TypeOf>
std::array<int, 3> rowLeaderTypes(const Slots& team, TypeOf typeOf) {
    std::array<int, 3> types{};
    for (int slot = 0; slot < kSlots; ++slot) {
        if (team[slot] <= 0 || types[slot % 3] != 0) continue;
        types[slot % 3] = typeOf(team[slot]);
    }
    return types;
}

// ---- slots ----
// A unit's drawing order by its slot: front rows over back rows.
[[nodiscard]] constexpr int zOrderOfSlot(int slot) { return 100 + slot % 3 - 3 * (slot / 3); }
inline constexpr int kDraggedZOrder = 999;
// The text key of the order number of the n-th numbered unit ("E_STR_ONE".."E_STR_NINE"), or
// the empty text past nine.
std::string orderNameKey(int n);
// The slot nearest `p`; of equally near slots the lower index.
int nearestSlot(host::Point p, const std::array<host::Point, kSlots>& slots);

// ---- saving ----
// save_team of battle: the formation sent (the trial's with its hired heroes) and the one
// stored on success (without them). A successful trial save also clears the trial formation.
class SaveTeam : public Command<SaveTeam, NoResult> {
public:
    static constexpr CommandInfo kInfo{"save_team", "battle", PlayerCoreData::kModulePath, "embattle.save"};
    SaveTeam(const Slots& sent, const Slots& stored, bool trial);
    // The trial team with its hired heroes: stored on success as the trial formation, the main
    // formation left as it is.
    static SaveTeam trialTeam(const Slots& team);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    Slots stored_;
    bool trial_;
    bool keepsTrialTeam_ = false;
};

}  // namespace vestrano::embattle

// The formation screen.
#include "vestrano/features/formation/formation_screen.h"
