#pragma once
// The requests of the gold mines (vestrano/runtime/command.h), all of module `mine`: a district's page,
// a random occupation of a grade, an occupation or a plunder of one pit, and the retreat from
// the own pit. Each reply patches the mine store (MineData) and, where the server paid out, the
// player's gold, even when the screen that asked has closed; what the screens draw comes from
// the results.
//
// Occupations, plunders and retreats share one in-flight key: a screen has at most one of them
// out, so two quick taps never send two.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/features/mines/mine_data.h"

namespace vestrano {

// get of mine: the page of one district (1 to 10), the counts and the own occupation.
struct MinePage {
    Json data;
};
class MineGet : public Command<MineGet, MinePage> {
public:
    static constexpr CommandInfo kInfo{"get", "mine", MineData::kModulePath, "mine_get"};
    explicit MineGet(std::int64_t district);
    [[nodiscard]] std::optional<MinePage> read(const Json& data) const;
    void apply(const MinePage& page) const;
};

// occupy_rand of mine: the server picks a free pit of the grade. `full`: none was free, and
// the store is left as it was.
struct RandomOccupation {
    bool full = false;
    Json data;
};
class MineOccupyRand : public Command<MineOccupyRand, RandomOccupation> {
public:
    static constexpr CommandInfo kInfo{"occupy_rand", "mine", MineData::kModulePath, "mine_occupy"};
    MineOccupyRand(std::int64_t grade, bool cash);
    // One pit at a time.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<RandomOccupation> read(const Json& data) const;
    void apply(const RandomOccupation& result) const;
};

// occupy of mine: a free pit taken (`occupy` 1) or another player's pit plundered (0).
// `already_go`: its holder had left first; `already`: someone else took it first. A plunder's
// signed `gold` is its gain or loss: it is kept out of the store (it is no occupation's end)
// and moved on the player's gold at once; `battle` is the fight's report.
struct PitOccupation {
    bool alreadyGo = false;
    bool already = false;
    std::optional<std::int64_t> plunderGold;  // plunder only; none when the reply has none
    std::optional<Json> battle;               // plunder only: the fight's report, a record
    Json data;                                // what the store takes
};
class MineOccupy : public Command<MineOccupy, PitOccupation> {
public:
    static constexpr CommandInfo kInfo{"occupy", "mine", MineData::kModulePath, "mine_occupy"};
    // The refusal of a plunder the player's gold cannot pay: the screen offers gold instead.
    static constexpr const char* kShortOfGold = "E_STR_NOT_ENOUGH_GOLD";
    MineOccupy(std::int64_t district, std::int64_t pit, bool cash, bool occupy);
    [[nodiscard]] bool plunder() const { return !occupy_; }
    // One pit at a time; a plunder also waits out the pit's protection after its holder took it
    // and needs the district's plunder cost in gold (the store's page of the district tells).
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<PitOccupation> read(const Json& data) const;
    void apply(const PitOccupation& result) const;

private:
    std::int64_t district_;
    std::int64_t pit_;
    bool occupy_;
};

// leave of mine: the retreat from the own pit and its payout. `lost` with a `name`: the player
// had been driven out by that player. The gold (0 when absent or not a number) is added to the
// player, and the store forgets the occupation.
struct Retreat {
    std::int64_t gold = 0;
    bool lost = false;
    std::string name;
    std::int64_t occupyLevel = 0;  // the occupation level before the store took the reply
    Json data;
};
class MineLeave : public Command<MineLeave, Retreat> {
public:
    static constexpr CommandInfo kInfo{"leave", "mine", MineData::kModulePath, "mine_occupy"};
    MineLeave();
    [[nodiscard]] std::optional<Retreat> read(const Json& data) const;
    void apply(const Retreat& result) const;
};

// A flag of a reply: true, or a number other than 0.
bool mineFlag(const Json& value);

}  // namespace vestrano
