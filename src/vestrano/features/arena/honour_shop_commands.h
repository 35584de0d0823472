#pragma once
// The honour shop's two purchases: a rank reward (`exchange_arena_reward` of `rank`, once per
// good) and a god piece of the player's level band (`exchange` of `equip`, any number of
// times). Each sends its table id as a JSON text, is refused before sending when the honour as
// shown is below the price as shown, and, for equipment, while the equipment bag is full. The
// reply moves the honour by its delta, hands the new pieces to the object store and applies
// the awards, whether or not the shop is still open: the server has already charged.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::arena {

// The module the shop's requests are kept for.
inline constexpr const char* kHonourShopModule = "vestrano/panel/rank/rank_honor_shop_panel";

// What a purchase brought: the honour delta, the new pieces (entries the store could not take
// are left out with a log line) and the awards.
struct HonourSpent {
    std::optional<std::int64_t> honor;
    UserData::EquipRecords equip;
    std::optional<AwardList> awards;
};

// The checks both purchases make before sending: honour first, then the bag for equipment.
std::optional<Refusal> honourShopCheck(double price, bool equipment);

class RankExchangeArenaReward : public Command<RankExchangeArenaReward, HonourSpent> {
public:
    static constexpr CommandInfo kInfo{"exchange_arena_reward", "rank", kHonourShopModule, "rank_exchange_arena_reward", false, true};
    RankExchangeArenaReward(const std::string& id, double price, bool equipment);
    [[nodiscard]] std::optional<Refusal> check() const { return honourShopCheck(price_, equipment_); }
    [[nodiscard]] std::optional<HonourSpent> read(const Json& data) const;
    void apply(const HonourSpent& spent) const;

private:
    double price_;
    bool equipment_;
};

class EquipExchange : public Command<EquipExchange, HonourSpent> {
public:
    static constexpr CommandInfo kInfo{"exchange", "equip", kHonourShopModule, "equip_exchange", false, true};
    EquipExchange(const std::string& id, double price);
    [[nodiscard]] std::optional<Refusal> check() const { return honourShopCheck(price_, true); }
    [[nodiscard]] std::optional<HonourSpent> read(const Json& data) const;
    void apply(const HonourSpent& spent) const;

private:
    double price_;
};

}  // namespace vestrano::arena
