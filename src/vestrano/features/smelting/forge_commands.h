#pragma once
// The smelt-point forge's offer of the day and its three requests: the offer asked for, the
// offer rerolled (free a few times a day, then for cash) and the offer bought for smelt points.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

inline constexpr const char* kForgeModule = "vestrano/panel/ronglian/exchange";

// The offer the forge keeps for the rest of the run, across openings.
struct ForgeOffer {
    std::int64_t date = -1;          // year x 10000 + month x 100 + day of the last offer received
    std::int64_t equipTableID = -1;  // equips.dat id; -1: no offer
    std::int64_t equipAttrID = -1;   // equipextrastat.dat id
    std::int64_t refreshTimes = 0;   // free rerolls left today
    [[nodiscard]] bool shown() const { return equipTableID != -1; }
};

// Today in the device's calendar, of the server clock: year x 10000 + month x 100 + day.
std::int64_t forgeToday();
// Smelt points an offer costs: purple max(200, shown level x 20), orange three times that,
// any other quality nothing.
std::int64_t forgePrice(const Row& row);
// The offer's estimated fight power: its first base value times the slot's factor, plus three
// times the washed extra attributes (each raised to a whole number apart); 0 for another slot.
double forgePower(const Row& row, const Row& extra);
// The first base pair's number, whatever its key; 0 without one.
std::int64_t forgeBaseValue(const Row& row);
// Free rerolls a day (BuildFreshFreeTimes; 0 when global.dat has none).
std::int64_t forgeFreeRerolls();
// The cash a paid reroll costs (BuildFreshPrice); none when global.dat has none.
std::optional<std::int64_t> forgeRerollPrice();

// An offer the server sent: the item, its extra-attribute row and the rerolls used today.
struct ForgeRoll {
    std::int64_t eid = 0, attrId = 0, count = 0;
};
// What an offer reply carried: the roll, none when it names a row the tables lack (the cached
// offer stays), and the cash a reroll cost.
struct ForgeRolled {
    std::optional<ForgeRoll> roll;
    std::int64_t cash = 0;
};

// get_build of equip: today's offer.
class GetBuild : public Command<GetBuild, ForgeRolled> {
public:
    static constexpr CommandInfo kInfo{"get_build", "equip", kForgeModule, "ronglian-forge"};
    GetBuild() = default;
    [[nodiscard]] std::optional<ForgeRolled> read(const Json& data) const;
    void apply(const ForgeRolled& rolled) const;
};

// refresh_build of equip: another offer, free or for cash (the reply's `cash` delta).
class RefreshBuild : public Command<RefreshBuild, ForgeRolled> {
public:
    static constexpr CommandInfo kInfo{"refresh_build", "equip", kForgeModule, "ronglian-forge", false, true};
    RefreshBuild() = default;
    [[nodiscard]] std::optional<ForgeRolled> read(const Json& data) const;
    void apply(const ForgeRolled& rolled) const;
};

// What a purchase brought: the smelt-point delta and the new pieces.
struct ForgeBought {
    std::int64_t smeltValue = 0;
    UserData::EquipRecords equip;
};

// build of equip: the offered item `eid` bought for smelt points. Refused before sending when
// the smelt points are below the price, then when the equipment bag is full.
class Build : public Command<Build, ForgeBought> {
public:
    static constexpr CommandInfo kInfo{"build", "equip", kForgeModule, "ronglian-forge"};
    explicit Build(std::int64_t eid);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ForgeBought> read(const Json& data) const;
    // The smelt points move by the delta, the pieces come in, and the cached offer's day is
    // forgotten, so that the next offer is asked for.
    void apply(const ForgeBought& bought) const;

private:
    std::int64_t eid_;
};

}  // namespace vestrano
