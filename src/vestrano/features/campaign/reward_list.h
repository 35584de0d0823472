#pragma once
// The campaign's reward display lists: display-only rewards written in a table text as
// entries separated by ";" and fields by "," (icon file, quality, corner text, type-name
// image). The stage row, the challenge screen and the tribute popups all read them here.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano::duplicate {

// The text cut at every `separator`, each non-empty piece cut at every ",": position (from 1)
// to fields. Empty pieces keep their position and are absent from the result, so "a,b;;c,d;"
// gives positions 1 and 3.
std::map<std::size_t, std::vector<std::string>> splitList(std::string_view text, char separator);

// One entry of a reward display list, with the pictures its fields name.
struct RewardSlot {
    bool shown = false;  // an empty entry keeps its slot and is hidden
    std::string icon;    // "uires/ui_3rd/icon/" + field 1, empty without one
    std::string frame;   // "uires/ui_3rd/common/bg/frame_" + field 2 + ".png", empty without one
    std::string corner;  // field 3
    std::string typeImage;  // "uires/ui_3rd/common/font/" + field 4 + ".png", empty without one
};

// Every entry of the list, in order, one slot each; entries with missing fields show what
// they have. A trailing ";" adds no slot.
std::vector<RewardSlot> readRewardList(std::string_view text);

// The entries that are not empty, in order (the tribute popups list only those).
std::vector<RewardSlot> shownRewards(std::string_view text);

}  // namespace vestrano::duplicate
