#pragma once
// Reads of the equipment and attribute tables that take a table the pack cannot give as one
// without rows, with a log line: a missing set or bonus table leaves its bonus out instead of
// stopping the hero's whole attribute update.
#include <string>
#include <string_view>

#include "vestrano/state/game_data.h"

namespace vestrano {

// The table's rows in file order; none when it cannot be read.
const Rows& tableRowsOrNone(const std::string& table);
// The row keyed by `key` (first column); nullptr without it or without the table.
RowPtr tableRowOrNone(const std::string& table, std::string_view key);

}  // namespace vestrano
