#pragma once
// What is checked before a campaign fight or sweep goes out, shared by the stage challenge,
// the sweep result and the formation screen: the food of a repeat challenge of a boss stage,
// and the bag with no room for new equipment.
#include <cstdint>
#include <functional>
#include <optional>

namespace vestrano::duplicate {

// The food the next repeat challenge or sweep of a boss stage costs (today's uses so far
// decide it); none when buy.dat names no price.
std::optional<std::int64_t> bossFoodPrice();
// A repeat challenge or sweep of `bid` (a passed boss stage) costs more food than the player
// holds. A first clear and any minion stage cost no food here.
bool bossFoodShort(std::int64_t bid);
// Tells the player the food is short: a prompt below the level food can be bought at, else
// the offer to buy food.
void showFoodShort();
// Runs `go` at once, or, when the bag is full, once the player agrees to fight anyway.
void withBagChecked(std::function<void()> go);

}  // namespace vestrano::duplicate
