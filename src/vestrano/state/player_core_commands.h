#pragma once
// The commands whose replies change the player's own values (vestrano/runtime/command.h): the head
// picture, the name, the farm's harvest and a purchase of items. The tavern's draw is the
// tavern's (features/tavern/tavern_commands.h).
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// set_headpic of user: the player's head becomes the hero's.
class SetHeadPic : public Command<SetHeadPic, NoResult> {
public:
    static constexpr CommandInfo kInfo{"set_headpic", "user", PlayerCoreData::kModulePath, "set_headpic"};
    explicit SetHeadPic(std::int64_t heroId);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    std::int64_t heroId_;
};

// set_name of user: the name the player chose. `succ` 0 takes it (and the cash the server
// moved, a renaming's price); -1 invalid, 1 taken, 2 and 3 refused as a kind of name.
struct NameAnswer {
    std::int64_t succ = 0;
    std::int64_t cash = 0;
};
class SetPlayerName : public Command<SetPlayerName, NameAnswer> {
public:
    static constexpr CommandInfo kInfo{"set_name", "user", PlayerCoreData::kModulePath, "set-name", false, true};
    // The longest name, counted as the host counts names.
    static constexpr int kMaxNameLen = 7;
    explicit SetPlayerName(std::string name);
    // An empty name, one too long, or one with '*' (the word filter's mark) is not sent.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<NameAnswer> read(const Json& data) const;
    void apply(const NameAnswer& answer) const;

private:
    std::string name_;
};

// harvest of farm, the city's food tick (not started by the player): the food gathered and
// the farm's next time.
struct Harvest {
    std::int64_t food = 0;
    std::int64_t farmTime = 0;
};
class HarvestFood : public Command<HarvestFood, Harvest> {
public:
    static constexpr CommandInfo kInfo{"harvest", "farm", PlayerCoreData::kModulePath, "harvest", true};
    HarvestFood();
    [[nodiscard]] std::optional<Harvest> read(const Json& data) const;
    void apply(const Harvest& harvest) const;
};

// buy of inventory: `num` of the shop row `id`; the reply names its cost and the items.
struct Purchase {
    std::optional<Cost> cost;
    AwardList awards;
};
class BuyItem : public Command<BuyItem, Purchase> {
public:
    static constexpr CommandInfo kInfo{"buy", "inventory", PlayerCoreData::kModulePath, "inventory.buy", false, true};
    BuyItem(std::int64_t shopId, std::int64_t count);
    [[nodiscard]] std::optional<Purchase> read(const Json& data) const;
    void apply(const Purchase& purchase) const;
};

}  // namespace vestrano
