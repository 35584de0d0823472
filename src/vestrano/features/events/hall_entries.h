#pragma once
// What the activity hall lists: its entry table (the activities it knows, each with its icon and
// what a tap opens) and the rows of a board that it shows now.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/state/game_data.h"

namespace vestrano::hall {

// One activity the hall knows: its icon under uires/ui_3rd/common/function/activity/ and what a
// tap on its entry opens.
struct Entry {
    std::string_view key;
    const char* icon;
    void (*enter)();
    [[nodiscard]] std::string iconPath() const;
};
// The entry of an activities.dat key, or nullptr for a key the hall does not know
// (seven_day and accumulatepay among them: the currency frame opens those).
[[nodiscard]] const Entry* entryOf(std::string_view key);

// A row a board lists, as it stands when the board is built.
struct Listed {
    RowPtr row;
    const Entry* entry;
    std::string key;
    std::optional<double> openLevel;  // none: listed as not open
};

// The rows of activities.dat with an entry on board `board`, each key once: the row the keyed
// read of the table gives for it, when its BoardType is the board.
[[nodiscard]] std::vector<Listed> boardEntries(int board);
// Of those, the rows whose windows hold `now`, in the table's order.
[[nodiscard]] std::vector<Listed> openEntries(int board, std::int64_t now);

}  // namespace vestrano::hall
