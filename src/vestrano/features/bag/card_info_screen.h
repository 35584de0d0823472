#pragma once
// The card information ("card-info-panel-in-vst"): one hero card with the hero's table values,
// how many are held, the player's soul and what one card decomposes into. From the bag it
// decomposes one card or recruits the hero into the formation; from the hero-piece shop the
// count is hidden and the decompose button only closes.
#include <cstdint>
#include <optional>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

class CardInfoPanel {
public:
    static constexpr const char* kModulePath = kCardInfoModule;
    static constexpr const char* kScreenName = "card-info-panel-in-vst";
    static void load();
    static CardInfoPanel& instance();

    // The heroes the formation may hold at `playerLevel`: RoleNum of the level.dat row at that
    // place in the file (data rows counted from 1); none without one.
    static std::optional<std::int64_t> formationSize(std::int64_t playerLevel);
    // `team` with hero `rid` in its first empty slot, "0" to "8"; unchanged when none is empty.
    static Formation placed(Formation team, std::int64_t rid);
};

// Opens the information of hero card `cardId` (the hero's role.dat id) as `enterType` says;
// nothing without the hero's role.dat row.
void openCardInfo(std::int64_t cardId, CARD_TIPS_ENTER_TYPE enterType);

}  // namespace vestrano
