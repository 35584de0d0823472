#pragma once
// The hero-piece tip: how many pieces of a piece make its hero, the piece with a count, and
// the hero it makes (troop type, name, fight force, four base attributes). Two close buttons;
// a tap elsewhere leaves it open.
#include <string>

#include "vestrano/state/game_data.h"

namespace vestrano {

class PieceRoadTips {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tips/piece_road_tips";
    // Reads material.dat once; the map stays for the module's load.
    static void load();
    static PieceRoadTips& instance();

    TableMap materials;
};

// `awardStr`: "material.<piece id>:<count>", the count as the caller wants it shown. A piece
// without a material row, or whose hero has no row, opens nothing (logged).
void showPieceRoadTips(const std::string& awardStr);

}  // namespace vestrano
