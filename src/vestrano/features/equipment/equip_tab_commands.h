#pragma once
// The commands of the hub's equipment tabs and the gem picker (vestrano/runtime/command.h): a piece
// taken off, a gem set in a hole, every gem taken out, a piece washed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/equip.h"

namespace vestrano {

// A field a reply may leave out whose wrong type must not cost the rest of the reply: none
// when absent, and none with a log line naming the act when it is there but not a whole number.
std::optional<std::int64_t> lenientWhole(const Json& data, const char* key, const char* act);

// What a take-off found: the hero's attributes before it, for the flowing text.
struct TakenOff {
    Json attrsBefore = Json::object();
};

// take_off of role: piece `eid` leaves hero `rid`'s slot for the bag, keeping its gems.
class TakeOffEquip : public Command<TakeOffEquip, TakenOff> {
public:
    static constexpr CommandInfo kInfo{"take_off", "role", Equip::kModulePath, "role-take-off"};
    TakeOffEquip(std::int64_t eid, std::int64_t rid);
    [[nodiscard]] std::optional<TakenOff> read(const Json& data) const;
    // The slot empties, the piece has no wearer, the hero's layers and fight force are
    // recomputed; a hero or piece gone meanwhile is logged and left.
    void apply(const TakenOff& taken) const;
    [[nodiscard]] std::int64_t eid() const { return eid_; }
    [[nodiscard]] std::int64_t rid() const { return rid_; }

private:
    std::int64_t eid_;
    std::int64_t rid_;
};

// gem_in of equip: gem `gid` from the bag into hole `pos` of piece `eid`. The reply's data is
// not read.
class GemIn : public Command<GemIn, NoResult> {
public:
    static constexpr CommandInfo kInfo{"gem_in", "equip", Equip::kModulePath, "equip-gem-in"};
    GemIn(std::int64_t eid, int pos, std::int64_t gid);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    // One copy leaves the bag and the hole takes the gem; the wearer's gem layers (every
    // hero's for an unworn piece) and the fight force are recomputed.
    void apply(const NoResult&) const;
    [[nodiscard]] std::int64_t eid() const { return eid_; }
    [[nodiscard]] int pos() const { return pos_; }
    [[nodiscard]] std::int64_t gid() const { return gid_; }

private:
    std::int64_t eid_;
    int pos_;
    std::int64_t gid_;
};

// One gem a take-all gave back: its hole, its id and its attribute text as a loss ("-").
struct GemTakenOut {
    int hole = 0;
    std::int64_t gid = 0;
    std::string text;
    bool operator==(const GemTakenOut&) const = default;
};

// gem_out_all of equip: every gem of piece `eid` back to the bag. `rid` is the hero whose
// layers are recomputed (every hero's when 0 or less).
class GemOutAll : public Command<GemOutAll, std::vector<GemTakenOut>> {
public:
    static constexpr CommandInfo kInfo{"gem_out_all", "equip", Equip::kModulePath, "equip-gem-out-all"};
    GemOutAll(std::int64_t eid, std::int64_t rid);
    // The gems of all four holes, open or not, in hole order.
    [[nodiscard]] std::optional<std::vector<GemTakenOut>> read(const Json& data) const;
    void apply(const std::vector<GemTakenOut>& out) const;
    [[nodiscard]] std::int64_t eid() const { return eid_; }

private:
    std::int64_t eid_;
    std::int64_t rid_;
};

// What a wash reply carried; a field it left out (or gave of the wrong type) changes nothing.
struct Washed {
    std::optional<std::int64_t> gold;
    std::optional<std::int64_t> attrId;
};

// wash of equip: piece `eid` gets a new extra-attribute roll for its washing price in gold.
class WashEquip : public Command<WashEquip, Washed> {
public:
    static constexpr CommandInfo kInfo{"wash", "equip", Equip::kModulePath, "equip-wash", false, true};
    WashEquip(std::int64_t eid, std::int64_t rid);
    [[nodiscard]] std::optional<Washed> read(const Json& data) const;
    // The gold change, the new roll, the base layer of the hero (every hero's when 0 or less)
    // and the fight force.
    void apply(const Washed& washed) const;
    [[nodiscard]] std::int64_t eid() const { return eid_; }

private:
    std::int64_t eid_;
    std::int64_t rid_;
};

// The washing price of a piece: its row's WashGold, 0 without one.
std::int64_t washPrice(const Equip& piece);

}  // namespace vestrano
