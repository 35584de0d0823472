#pragma once
// The guild trial's figures apart from its screens: the day's record (fights made, the battle
// of each fight), the guild's mercenaries as the picker lists them, the two picks and the trial
// team they make, and the star award a fight announces.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vestrano/features/formation/formation.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/user_data.h"

namespace vestrano::trial {

inline constexpr std::int64_t kFightsPerDay = 5;

// The day's record: fights made and the battle id of each fight number.
struct TrialRecord {
    std::int64_t count = 0;
    std::map<std::int64_t, std::int64_t> monster;
    bool operator==(const TrialRecord&) const = default;
    // The battle of the next fight (count + 1); none when the record names none.
    [[nodiscard]] std::optional<std::int64_t> nextBattle() const;
    [[nodiscard]] std::int64_t fightsLeft() const { return kFightsPerDay - count; }
};
// `monster` of a reply: fight number text to battle id (a number or a numeric text). A key
// that is no number, or an id that is none, makes it unreadable. Null reads as empty.
std::optional<std::map<std::int64_t, std::int64_t>> readMonsters(const Json& value);

// One mercenary of the guild: its id (above 1000, the last three digits its hero's id) and
// what its entry says.
struct Mercenary {
    std::int64_t yid = 0;
    double fightForce = 0;
    std::int64_t level = 0;
    std::string owner;
    std::int64_t soldierLevel = 0;
    [[nodiscard]] std::int64_t heroId() const { return embattle::heroKeyOf(yid); }
    bool operator==(const Mercenary&) const = default;
};

// A list reply read: its complete entries and the yids already used.
struct MercenaryList {
    std::vector<Mercenary> entries;
    std::vector<std::int64_t> used;
};
// `mercenary_info` (yid text to entry; an entry that is no record is dropped with a log line,
// one lacking a field or holding a field of the wrong kind is left out) and `used` (yids as
// numbers or texts; one that is neither is left out, logged).
MercenaryList readMercenaryList(const Json& info, const Json& used);

// The guild's mercenaries as every list reply so far named them: an entry is replaced by a
// later one of the same yid and never dropped.
class MercenaryTable {
public:
    // Adds the list's entries and takes its used set.
    void merge(const MercenaryList& list);
    [[nodiscard]] const Mercenary* find(std::int64_t yid) const;
    [[nodiscard]] bool isUsed(std::int64_t yid) const { return used_.contains(yid); }
    // The mercenaries not used, strongest first (equal forces by yid).
    [[nodiscard]] std::vector<const Mercenary*> available() const;
    // The used ones, by yid.
    [[nodiscard]] std::vector<const Mercenary*> usedOnes() const;
    // The table as the formation screen reads it: yid text to {fight_force, level, owner,
    // soldier_level}.
    [[nodiscard]] Json record() const;
    [[nodiscard]] std::size_t size() const { return all_.size(); }

private:
    std::map<std::int64_t, Mercenary> all_;
    std::set<std::int64_t> used_;
};

// The two pick sites: the yid picked into each (0: empty) and the list position of its card
// (from 1).
struct Picks {
    std::array<std::int64_t, 2> yid{};
    std::array<std::size_t, 2> position{};
    void clear() { *this = Picks{}; }
    [[nodiscard]] bool holds(std::int64_t y) const { return y != 0 && (yid[0] == y || yid[1] == y); }
    // The first empty site (0 or 1), none when both are filled.
    [[nodiscard]] std::optional<int> freeSite() const;
    // The picked yids, site 1 first, empty sites left out.
    [[nodiscard]] std::vector<std::int64_t> picked() const;
};

// The trial team the picks make of `team`: every earlier mercenary (a value above 1000) taken
// out, then the first slot holding 0 or less given pick 1 and the next such slot pick 2 (an
// empty pick leaves its slot 0).
embattle::Slots teamWithPicks(embattle::Slots team, const Picks& picks);

// The award a fight's star awards announce: the last triple whose count is 1 or more, written
// "kind.id:count"; the empty text when none is.
std::string starAwardText(const AwardList& starAwards);

}  // namespace vestrano::trial
