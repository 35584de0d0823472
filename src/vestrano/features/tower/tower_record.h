#pragma once
// The tower's record and its rules, apart from the screens: the record as the server sends it
// (the whole state of a run on the client), the floors a screen shows, the buff lines, the
// reset's price and the sweep's limit, and the requests of the tower module.
//
// The record is read whole or not at all: a field of the wrong kind makes it unreadable and
// the reply that carried it applies nothing. Values are taken as the server sends them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano::tower {

inline constexpr const char* kOwner = "vestrano/panel/tower/tower_building_main_panel";

struct TowerRecord {
    std::int64_t process = 0;  // floors passed in this run; the next is process + 1
    std::int64_t history = 0;  // best star total
    std::int64_t total = 0;    // stars of this run
    std::int64_t remain = 0;   // stars of this run not spent
    std::map<std::string, double> buff;  // the run's buff totals, fractions by attribute
    // The pending offer of three buff ids; none when no choice waits.
    std::optional<std::array<std::int64_t, 3>> offer;
    std::map<std::int64_t, std::int64_t> stars;  // stars per floor of this run
    std::map<std::int64_t, std::int64_t> award;  // unclaimed milestones: flag 1 ready
    bool failed = false;                         // the run ended with a lost fight
    std::int64_t resets = 0;                     // resets used, free and paid
    bool operator==(const TowerRecord&) const = default;
};

// The record of a reply's `tower`; none (logged) when a field cannot be read. A `have_buff`
// that is not three ids is no offer (logged when it is a list of something else).
std::optional<TowerRecord> readTowerRecord(const Json& value);
// The record as the tower screens pass it on the bus.
Json towerRecordJson(const TowerRecord& record);
// A reader for ReplyFields::read.
inline std::optional<TowerRecord> readRecordField(const Json& value) { return readTowerRecord(value); }

// ---- rules ----
// The floors of tower.dat (its rows).
std::int64_t floorCount();
// The three floors shown with `process` passed: the group changes only when all three are passed.
std::array<std::int64_t, 3> floorGroup(std::int64_t process);
// The floor whose rules are shown: the next, held at the top floor.
std::int64_t nextFloor(std::int64_t process, std::int64_t floors);
// The run is over: lost, or every floor passed.
bool closing(const TowerRecord& record, std::int64_t floors);

// The label text of an attribute ("not find" for another).
std::string attributeLabel(const std::string& attribute);
// A fraction as the screens show it: "+", the fraction times 100 in its shortest form, "%".
std::string percentText(double fraction);
// The buff lines shown: the totals above 0, largest first, at most `lines`.
std::vector<std::pair<std::string, double>> buffLines(const std::map<std::string, double>& buff, std::size_t lines);
// One buff line as rich text: the attribute's label, then its percent in green.
std::string buffLineText(const std::pair<std::string, double>& line);

// What the next reset costs in cash (0: free), from the VIP level's free resets and CashTower.
std::int64_t resetCost(std::int64_t resetsUsed);
// Resets allowed at the player's VIP level, free and paid.
std::int64_t resetLimit();
// Floors a sweep may clear with this best total: three for every nine stars.
std::int64_t sweepLimit(std::int64_t history);
// The sweep button shows.
bool sweepOffered(std::int64_t history, std::int64_t process);

// ---- towerbuff.dat ----
struct BuffOffer {
    std::int64_t id = 0;
    std::string attribute;
    double fraction = 0;
    std::int64_t price = 0;  // stars
};
// The offer of a buff id; none (logged) without a row.
std::optional<BuffOffer> buffOffer(std::int64_t id);

// ---- requests of the tower module ----
// get: the record, fetched at each opening of the tower.
class TowerGet : public Command<TowerGet, TowerRecord> {
public:
    static constexpr CommandInfo kInfo{"get", "tower", kOwner, "tower.get"};
    TowerGet();
    [[nodiscard]] std::optional<TowerRecord> read(const Json& data) const;
    void apply(const TowerRecord&) const {}
};

// fight: the run's next floor. The awards are the player's and the result screen's.
struct FightOutcome {
    AwardList awards;
    bool hasAwards = false;
    std::optional<TowerRecord> record;
    Json battle;  // the report; null without one
    Json beStrong;
};
class TowerFight : public Command<TowerFight, FightOutcome> {
public:
    static constexpr CommandInfo kInfo{"fight", "tower", kOwner, "tower.fight"};
    TowerFight();
    [[nodiscard]] std::optional<FightOutcome> read(const Json& data) const;
    // The awards to the player and into the kept result record, the growth hints kept.
    void apply(const FightOutcome& outcome) const;
};

// reset_tower: a new run; `cash` is the change of the player's cash.
struct ResetOutcome {
    std::optional<TowerRecord> record;
    std::int64_t cash = 0;
};
class TowerReset : public Command<TowerReset, ResetOutcome> {
public:
    static constexpr CommandInfo kInfo{"reset_tower", "tower", kOwner, "tower.reset", false, true};
    // The refusal of a price the player's cash cannot pay: the caller offers the recharge.
    static constexpr const char* kShortOfCash = "E_STR_CASH_NOT_ENOUGH";
    // The refusal of a day's resets used up, told in a box rather than a prompt.
    static constexpr const char* kNoResetsLeft = "E_STR_TOWER_RESET_NOTICE_DESC";
    // A reset of the run `record` holds, at the price of its next reset.
    explicit TowerReset(const TowerRecord& record);
    [[nodiscard]] std::int64_t cost() const { return cost_; }
    // The day's resets (free and paid) must not be used up, the run must have ended with a lost
    // fight, and the cash must pay the price.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ResetOutcome> read(const Json& data) const;
    void apply(const ResetOutcome& outcome) const;

private:
    std::int64_t resets_;
    bool failed_;
    std::int64_t cost_;
};

// The record changed on the client (a buff bought, a milestone claimed) goes to the tower
// screen on the bus, whichever screen changed it and whether or not it is still open.
void sendRecord(const TowerRecord& record);

// use_buff: one of the offered buffs of `record`, paid in the run's stars (refused without
// enough). A reply with the run's new buff totals changes the record: the totals, the stars
// left, no offer; one without them changes nothing (the offer stays).
using BuffTotals = std::optional<std::map<std::string, double>>;
class TowerUseBuff : public Command<TowerUseBuff, BuffTotals> {
public:
    static constexpr CommandInfo kInfo{"use_buff", "tower", kOwner, "tower.use_buff"};
    TowerUseBuff(const TowerRecord& record, const BuffOffer& offer);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<BuffTotals> read(const Json& data) const;
    void apply(const BuffTotals& totals) const;

private:
    TowerRecord record_;
    std::int64_t price_;
};

// auto_tower: the sweep; one award list per floor swept, applied at once.
struct SweepOutcome {
    std::array<std::optional<AwardList>, 3> floors;
    std::optional<TowerRecord> record;
};
class TowerSweep : public Command<TowerSweep, SweepOutcome> {
public:
    static constexpr CommandInfo kInfo{"auto_tower", "tower", kOwner, "tower.auto"};
    TowerSweep();
    [[nodiscard]] std::optional<SweepOutcome> read(const Json& data) const;
    void apply(const SweepOutcome& outcome) const;
};

// recive_reward: a star milestone's equipment. Records the store's reader would reject (no
// equipment id, not a record) are logged and left out; the rest is added.
struct ClaimOutcome {
    Json equip = Json::object();   // the accepted records, equipment id to record
    std::vector<std::int64_t> ids;  // their equipment ids, in the reply's order
};
// The milestone then leaves the record.
class TowerClaim : public Command<TowerClaim, ClaimOutcome> {
public:
    static constexpr CommandInfo kInfo{"recive_reward", "tower", kOwner, "tower.reward"};
    TowerClaim(const TowerRecord& record, std::int64_t milestone);
    // A full equipment bag: "E_STR_EQUIP_BAG_FULL".
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ClaimOutcome> read(const Json& data) const;
    void apply(const ClaimOutcome& outcome) const;

private:
    TowerRecord record_;
    std::int64_t milestone_;
};

// get_tower_top: the ranking. Rows without a name or a number are left out (logged).
struct TopRow {
    std::string name;
    std::int64_t num = 0;
};
struct TopList {
    std::vector<TopRow> rows;
    std::int64_t rank = 0;
};
class TowerTop : public Command<TowerTop, TopList> {
public:
    static constexpr CommandInfo kInfo{"get_tower_top", "tower", kOwner, "tower.top"};
    TowerTop();
    [[nodiscard]] std::optional<TopList> read(const Json& data) const;
    void apply(const TopList&) const {}
};

}  // namespace vestrano::tower
