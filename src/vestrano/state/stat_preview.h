#pragma once
// The four-layer stat preview of a hero: for attack, defence, magic defence and health, its
// role.dat base value plus its advance, growth and strengthening layers. What the growth tabs
// show and what the result shows compare before and after a change.
#include <array>
#include <cstdint>
#include <string_view>

#include "vestrano/state/role.h"

namespace vestrano {

struct PreviewStat {
    std::string_view key;     // the stat key of the layers ("attack" ...)
    std::string_view column;  // the role.dat column of the base value
};
inline constexpr std::array<PreviewStat, 4> kPreviewStats{{{"attack", "Attack"},
                                                           {"defence", "Defence"},
                                                           {"mdefence", "MagicDefence"},
                                                           {"health", "Health"}}};

// In the order of kPreviewStats.
using StatPreview = std::array<std::int64_t, 4>;

// The preview at the hero's own troop-class level, growth and strengthening level.
[[nodiscard]] StatPreview statPreview(const Role& hero);
// The same at troop-class level `soldierLevel`.
[[nodiscard]] StatPreview statPreview(const Role& hero, std::int64_t soldierLevel);

}  // namespace vestrano
