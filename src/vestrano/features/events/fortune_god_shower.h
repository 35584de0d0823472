#pragma once
// The shower of fifty sprites the fortune god's collect and the farm's harvest play: each leaves
// one point of the node on a cubic curve for its place in a fanned row, bounces once and fades
// out. The sprites are the node's children, so they end with its screen.
#include <string>

#include "host/widget.h"

namespace vestrano {

inline constexpr int kShowerSprites = 50;
inline constexpr const char* kGoldCoin = "uires/ui_3rd/icon/res/gold.png";
inline constexpr const char* kFoodGrain = "uires/ui_3rd/icon/res/food.png";

// Plays the shower of `texture` in `node`, with the host's random source.
void playShower(host::Widget node, const std::string& texture);

}  // namespace vestrano
