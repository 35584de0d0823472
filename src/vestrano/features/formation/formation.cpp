/*
 * Converts nine-slot teams between arrays and JSON records, answers questions about them, and
 * looks up enemy line-ups and team size limits in the tables. A slot holding 0 is empty
 * throughout, and slots are numbered 0 to 8 both in the arrays and in the record's keys. The
 * player's team is read from the host on each request and not cached here. SaveTeam sends a team
 * and, when its result is applied, writes the normal or the trial team to the player's data.
 */
#include "vestrano/features/formation/formation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/host.h"
#include "host/player.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"

namespace vestrano::embattle {

namespace {

std::string slotKey(int slot) { return std::to_string(slot); }

// The nine Pos columns of a battle row, or of a solo gauntlet formation row.
Slots positionsOf(const Row& row) {
    // A column that is missing or holds no number counts as an empty position.
    Slots monsters{};
    for (int slot = 0; slot < kSlots; ++slot)
        monsters[slot] = wholeNumberOfText(row.get("Pos" + slotKey(slot))).value_or(0);
    return monsters;
}

// The first `num` filled positions of the row; the rest stay hidden.
Slots firstFilled(const Slots& positions, std::int64_t num) {
    // Monsters keep their slots and are not moved together: positions 5, 0, 7, 9 with a count of 2
    // give 5, 0, 7, 0. A count of zero or less shows none.
    Slots shown{};
    std::int64_t seen = 0;
    for (int slot = 0; slot < kSlots && seen < num; ++slot) {
        if (positions[slot] == 0) continue;
        shown[slot] = positions[slot];
        ++seen;
    }
    return shown;
}

}  // namespace

const std::array<BattleKind, 10>& battleKinds() {
    // battleKind uses the enum value as an index, so the entries must stand in the order of the
    // FromType values. An empty table name marks a kind whose enemies are not looked up in a
    // table.
    static const std::array<BattleKind, 10> kinds{{
        {FromType::Duplicate, "duplicate", "battles.dat"},
        {FromType::Protect, "protect", "activitybattle.dat"},
        {FromType::Rank, "rank", ""},
        {FromType::OneRide, "one_ride", "onerideformation.dat"},
        {FromType::Tower, "tower", "tower.dat"},
        {FromType::ShiLian, "shilian", "activitybattle.dat"},
        {FromType::SecretRoom, "secretroom", "activitybattle.dat"},
        {FromType::RoleStory, "role_story", "rolestorybattles.dat"},
        {FromType::LegionDuplicate, "legion_duplicate", "legionduplicatebattles.dat"},
        {FromType::LegionWar, "legion_war", ""},
    }};
    return kinds;
}

const BattleKind& battleKind(FromType type) { return battleKinds()[static_cast<std::size_t>(type)]; }

// An empty text means the duplicate battle, while an unknown text gives no value, so callers can
// tell the two apart.
std::optional<FromType> fromTypeOf(std::string_view text) {
    if (text.empty()) return FromType::Duplicate;
    for (const BattleKind& kind : battleKinds())
        if (text == kind.text) return kind.type;
    return std::nullopt;
}

// Never fails as a whole: an unreadable slot becomes empty and the others are kept. The bad slots
// are gathered into one log line, such as 2,5, instead of one line each.
Slots readFormation(const Json& record) {
    Slots team{};
    std::string bad;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<std::int64_t> id = wholeNumber(field(record, slotKey(slot)));
        if (id) team[slot] = *id;
        else bad.append(bad.empty() ? "" : ",").append(slotKey(slot));
    }
    if (!bad.empty()) cclog("formation record: slots " + bad + " missing or not a number, taken as empty");
    return team;
}

Slots storedTeam() {
    const std::string text = host::player().getPlayerTeamJson();
    // With no text from the host, an empty record is read, which gives nine empty slots and a log
    // line naming them all.
    return readFormation(text.empty() ? Json::object() : json::decode(text));
}

Json formationRecord(const Slots& team) {
    Json record = Json::object();
    // Empty slots are written as 0 and not left out, because sameAsStored treats a missing key as
    // a difference.
    for (int slot = 0; slot < kSlots; ++slot) record[slotKey(slot)] = team[slot];
    return record;
}

// Ids from 1000 up count as hired. Their slots are emptied in place, so the player's own members
// do not shift.
Slots withoutHired(const Slots& team) {
    Slots own = team;
    for (std::int64_t& id : own)
        if (id >= 1000) id = 0;
    return own;
}

// Hired members count as well; for own members only, pass the team through withoutHired first.
int assignedCount(const Slots& team) {
    return static_cast<int>(std::count_if(team.begin(), team.end(), [](std::int64_t id) { return id > 0; }));
}

bool sameAsStored(const Slots& team) {
    // The host's own record: one that lacks a slot's key never counts as unchanged, so the next
    // save repairs it.
    const std::string text = host::player().getPlayerTeamJson();
    // Missing keys read as -1 below and not as 0, so an absent slot does not pass for an empty
    // one. That is why this does not go through storedTeam, which would turn it into 0.
    const Json stored = text.empty() ? Json() : json::decode(text);
    int equal = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (wholeNumber(field(stored, slotKey(slot))).value_or(-1) == team[slot]) ++equal;
    return equal >= kSlots;
}

// A level without a row, or a row without a readable number, allows no members at all.
int maxAssigned(std::int64_t level) {
    const RowPtr row = GameData::instance().findRow("level.dat", std::to_string(level));
    return row ? static_cast<int>(row->whole("RoleNum").value_or(0)) : 0;
}

std::int64_t nextLevelAbove(int max) {
    // Takes the first match in table order, which is the lowest such level only while the rows
    // ascend by level. With a maximum of 3 and rows allowing 3, 3 and 4, it returns the third
    // row's level; if no row allows more, 100.
    for (const RowPtr& row : GameData::instance().getArrayData("level.dat"))
        if (row->number("RoleNum").value_or(0) > max) return row->whole("Level").value_or(0);
    return 100;
}

std::optional<EnemyLineUp> enemyLineUp(FromType type, std::int64_t battleId, const Json& args) {
    const BattleKind& kind = battleKind(type);
    const std::optional<std::int64_t> num = wholeNumber(field(args, "num"));
    RowPtr row;
    // The solo gauntlet needs the monster count as well as the row. Without the count no row is
    // fetched and the function leaves below, so the count is present wherever it is used later.
    if (*kind.enemyTable != '\0' && (type != FromType::OneRide || num))
        row = GameData::instance().findRow(kind.enemyTable, std::to_string(battleId));
    if (!row) {
        cclog("no find battleData ... " + std::string(kind.text) + " " + std::to_string(battleId));
        return std::nullopt;
    }
    EnemyLineUp lineUp;
    lineUp.monsters = type == FromType::OneRide ? firstFilled(positionsOf(*row), *num) : positionsOf(*row);
    // Rounded to the nearest whole number, so 1234.6 becomes 1235. Without the column the line-up
    // keeps its default force.
    if (const std::optional<double> force = row->number("FightForce")) lineUp.rowFightForce = std::llround(*force);
    return lineUp;
}

std::optional<Counter> counterOf(int ownType, int enemyType) {
    // Own leader's type (rows) against the enemy leader's (columns), types 1..5.
    static constexpr int kTable[5][5] = {
        {-1, 1, 2, 0, 0}, {2, -1, 1, 0, 0}, {1, 2, -1, 0, 0}, {0, 0, 0, -1, -1}, {0, 0, 0, -1, -1},
    };
    // Checked before the lookup because the types start at 1 and the table at 0. Own type 1
    // against enemy type 2 reads row 0, column 1 and gives 1; the reverse gives 2. The cast needs
    // Counter to keep the values -1 to 2.
    if (ownType < 1 || ownType > 5 || enemyType < 1 || enemyType > 5) return std::nullopt;
    return static_cast<Counter>(kTable[ownType - 1][enemyType - 1]);
}

// Counts from 0, so 0 gives the key for one and 8 the key for nine; outside that range the key is
// empty.
std::string orderNameKey(int n) {
    static constexpr const char* kKeys[kSlots] = {"E_STR_ONE", "E_STR_TWO",   "E_STR_THREE", "E_STR_FOUR", "E_STR_FIVE",
                                                  "E_STR_SIX", "E_STR_SEVEN", "E_STR_EIGHT", "E_STR_NINE"};
    return n >= 0 && n < kSlots ? kKeys[n] : "";
}

int nearestSlot(host::Point p, const std::array<host::Point, kSlots>& slots) {
    int best = 0;
    double bestDistance = 987654321;
    for (int slot = 0; slot < kSlots; ++slot) {
        const double distance = std::hypot(p.x - slots[slot].x, p.y - slots[slot].y);
        // The strict comparison leaves a tie with the lower slot. There is no distance limit, so a
        // point far from the whole grid still gets a slot.
        if (distance < bestDistance) {
            best = slot;
            bestDistance = distance;
        }
    }
    return best;
}

// The team sent to the server and the team kept locally are separate arguments, so they may
// differ; only the second is used by apply.
SaveTeam::SaveTeam(const Slots& sent, const Slots& stored, bool trial)
    : Command(Json{{"team", formationRecord(sent)}}), stored_(stored), trial_(trial) {}

// Sends and keeps the same slots, and sets the flag that makes apply write the trial team alone.
SaveTeam SaveTeam::trialTeam(const Slots& team) {
    SaveTeam save(team, team, true);
    save.keepsTrialTeam_ = true;
    return save;
}

void SaveTeam::apply(const NoResult&) const {
    // Returns early so that saving a trial team leaves the player's normal team as it was.
    if (keepsTrialTeam_) return PlayerCoreData::saveShiLianTeamData(vestrano::Formation{stored_});
    PlayerCoreData::saveTeamData(vestrano::Formation{stored_});
    // After an ordinary save made for a trial, the separate trial team is cleared, so an older one
    // does not remain beside the new team.
    if (trial_) PlayerCoreData::saveShiLianTeamData(std::nullopt);
}

}  // namespace vestrano::embattle
