#pragma once
// The activity table activities.dat: one row per activity, found by its `Key`, with the board it
// stands on (`BoardType`: 1 the play hall, 2 the events board), the level from which it can be
// entered (`OpenLevel`), two lines of description and its time window. The activity hall lists
// the rows of a board that are inside their windows; other screens read single rows (an open
// level, a first day and a length in days).
//
// A row's window:
// - `tower` is always open; its time columns are not read.
// - A timed row (`Normalization` 0) with a `StartTime` runs from `StartTime` to `EndTime`; without
//   one it runs from local midnight of the server's opening day plus `OpenDay` - 1 days, for
//   `Duration` days.
// - Any other row (an empty `Normalization` included) runs from `StartTime` to `EndTime` when
//   `StartTime` is filled, and is always open otherwise.
// Both ends are included. Dates are "year:month:day:hour:minute:second" on the device's clock.
// A cell that cannot be read (a date of fewer than six fields, a day count that is no number)
// reads as 0, with one log line naming the row.
#include <cstdint>
#include <optional>
#include <string_view>

#include "vestrano/state/game_data.h"

namespace vestrano::activities {

inline constexpr const char* kTable = "activities.dat";

// The row of `key`, or nullptr.
[[nodiscard]] RowPtr row(std::string_view key);
// The row's OpenLevel as a number; none when the cell is empty, absent or no number.
[[nodiscard]] std::optional<double> openLevel(const Row& row);
// The same for the row of `key`; none also without a row.
[[nodiscard]] std::optional<double> openLevel(std::string_view key);
// The board number of the row (BoardType as a number); none when it is no number.
[[nodiscard]] std::optional<double> board(const Row& row);

// When a row is open, in server seconds; both ends included.
struct Window {
    bool always = false;  // no time limit
    double start = 0;
    double end = -1;
    [[nodiscard]] bool holds(std::int64_t now) const {
        const auto t = static_cast<double>(now);
        return always || (start <= t && t <= end);
    }
};

// The window of a row. `openedAt` is the server's opening time (UserData::getOpenServerDays):
// a timed row that counts its days from it is closed while there is none (logged).
[[nodiscard]] Window window(const Row& row, std::optional<std::int64_t> openedAt);
// Whether the row is open at `now`, with the server's opening time the login gave.
[[nodiscard]] bool isOpen(const Row& row, std::int64_t now);

}  // namespace vestrano::activities
