#pragma once
// What the red envelope draw decides without a screen: the prizes of a mode's six cells
// (box.dat), which pop-up names what a draw won, the award the single pop-up shows, and the
// chasing light's timing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vestrano/features/guild/red_envelope_commands.h"

namespace vestrano {

inline constexpr int kEnvelopeCells = 6;
inline constexpr const char* kPrizeTable = "box.dat";
inline constexpr const char* kGuildPrizes = "5001";
inline constexpr const char* kCashPrizes = "5002";

// The chase: two turns at 0.2 s a cell, then the third at 0.3 s a cell up to the stop cell,
// whose light stays; the end step comes 0.3 s after it lights.
inline constexpr double kFastStep = 0.2;
inline constexpr double kSlowStep = 0.3;
inline constexpr int kFastTurns = 2;
[[nodiscard]] constexpr bool isStopCell(std::optional<std::int64_t> pos) { return pos && *pos >= 1 && *pos <= kEnvelopeCells; }
// Seconds from the chase's start to its end step, for a stop cell 1 to 6.
[[nodiscard]] constexpr double chaseSeconds(std::int64_t pos) {
    return kFastTurns * kEnvelopeCells * kFastStep + static_cast<double>(pos) * kSlowStep;
}

// The six prizes of a box.dat row (`Award1`..`Award6`); a cell whose row is missing or whose
// text is no award ("kind.id:count") is none, logged.
using PrizeCells = std::array<std::optional<std::string>, kEnvelopeCells>;
[[nodiscard]] PrizeCells prizeCells(std::string_view row);
// Whether a text reads as an award: a kind, a dot, an id, a colon and a whole count.
[[nodiscard]] bool isAwardText(std::string_view text);

// The award string of one award ("kind.id:count").
[[nodiscard]] std::string awardText(const AwardRecord& award);

// Which pop-up names a draw's awards. With a cash change, the several-awards one when the cash
// spent is more than one envelope's price; without one, when more than two awards came.
enum class DrawPopup { Single, Several };
[[nodiscard]] DrawPopup popupOf(const EnvelopeDraw& draw, std::int64_t priceOfOne);
// The single pop-up's award: the last of the list with a count above 0; "" when none has.
[[nodiscard]] std::string singleAwardOf(const AwardList& awards);

}  // namespace vestrano
