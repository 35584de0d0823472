#pragma once
// The opening recharge rebate's rules: the targets of openpay.dat (the n-th row is target n),
// the two pages (days 1 to 3 and days 4 and 5), a page's targets in the order they are shown,
// and how each state of a target is drawn. The server counts the recharge and decides the states.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"
#include "vestrano/state/game_data.h"

namespace vestrano::opening_rebate {

inline constexpr const char* kTable = "openpay.dat";
inline constexpr const char* kModule = "vestrano/panel/activity/open_pay/open_pay";

// The page the screen opens on for the server's day: 2 on days 4 and 5, else 1.
[[nodiscard]] int firstPage(std::int64_t openDay);
// Whether the player may switch pages on that day (from day 4 on).
[[nodiscard]] bool maySwitchPage(std::int64_t openDay);
// The end of a page's days: the opening time plus three days (page 1) or five (page 2).
[[nodiscard]] std::int64_t pageEnd(std::int64_t openedAt, int page);

// A target as the page lists it.
struct Target {
    std::int64_t id = 0;
    std::optional<std::int64_t> state;  // none: not a number (drawn as an unknown state)
    int pos = 0;                        // 1 for a claimed target, which goes last
    RowPtr row;
};
// The targets of `states` (target id to state) whose row stands on `page`, claimed ones last,
// the others by id. An id without a row is left out with one log line.
[[nodiscard]] std::vector<Target> pageTargets(const Json& states, int page);

// The amount that counts for `page` in `cash` (page number to amount): 0 without an entry, and
// for an entry that is no number (logged).
[[nodiscard]] std::int64_t pageAmount(const Json& cash, int page);
// Whether `show` asks for the page's marker: an entry of 1, as a number or the text "1".
[[nodiscard]] bool pageMarked(const Json& show, int page);

// How a target's state is drawn; none for a state outside 0..3 (the cell keeps its layout's
// widgets and the colour is empty).
struct StateLook {
    bool claim = false, go = false, claimed = false, expired = false;
    const char* colour = "";
};
[[nodiscard]] std::optional<StateLook> stateLook(std::optional<std::int64_t> state);

// The card's title: the target's name, then in the colour the page amount and the target's amount.
[[nodiscard]] std::string cardTitle(const std::string& name, const char* colour, std::int64_t amount, std::int64_t param);

}  // namespace vestrano::opening_rebate
