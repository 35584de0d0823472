#pragma once
// What a claim that returns awards tells the player: one line "E_STR_YOUR_GAIN_MATERIAL" per
// award triple (its count, then its name), then one line "E_STR_GAIN_EQUIP_DESC" per new piece
// of equipment, its name in the colour of its quality; all shown as green prompts.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/state/user_data.h"

namespace vestrano {

// The lines of a claim: the award lines in the list's order, then the equipment lines in the
// order of `newEquipIds` (a piece the equipment store does not hold makes no line).
[[nodiscard]] std::vector<std::string> claimPromptLines(const AwardList& awards,
                                                        const std::vector<std::int64_t>& newEquipIds = {});
// Shows the lines in green; nothing when there are none.
void showClaimPrompts(const std::vector<std::string>& lines);

}  // namespace vestrano
