#pragma once
// What the overview and the district screen of the gold mines share: grades and their
// pictures, the occupation time and the gold of a holding, the level band, the check of the
// day's occupations (with the paid one's confirmation) and the telling of a retreat's payout.
#include <cstdint>
#include <functional>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/features/mines/mine_data.h"

namespace vestrano::mine {

inline constexpr std::int64_t kDistricts = 10;
inline constexpr std::int64_t kPits = MineQuality::kPits;
inline constexpr std::int64_t kGrades = 5;

// The grade of a district: districts 1 to 4 are grades 1 to 4, districts 5 to 10 grade 5.
[[nodiscard]] std::int64_t gradeOf(std::int64_t district);
[[nodiscard]] std::string titleImage(std::int64_t grade);
[[nodiscard]] std::string mineImage(std::int64_t grade);

// The length of an occupation in seconds (MineOccupyTime hours); 0 when the setting is missing
// or not above 0, and then every occupation counts as ended.
[[nodiscard]] std::int64_t occupySeconds();

// A holding's time and gold at the server's time now, for a full yield.
struct Holding {
    std::int64_t timeLeft = 0;  // held at 0
    std::int64_t soFar = 0;     // gold gathered so far, the pit's extra output included
    std::int64_t atEnd = 0;     // gold at the end of the occupation
};
[[nodiscard]] Holding holdingOf(const MinePit& pit, double fullYield);
// Seconds the pit's holding still runs (negative once it has ended).
[[nodiscard]] std::int64_t timeLeftOf(const MinePit& pit);

// The level band "levels 10-19" of a player level (70 and above: one band).
[[nodiscard]] std::string levelBand(std::int64_t level);

// The player holds a pit, as the store says (the server's word until a reply clears it).
[[nodiscard]] bool holdsPit();

// Counts the day's occupations: a free one left sends with cash 0; else a paid one left asks
// for the price in a box and, confirmed with cash enough, sends with cash 1 (too little cash:
// the VIP prompt for cash); none left: a red prompt. `send` runs at most once; the caller
// guards it with its screen, since the box may be confirmed after the screen closed.
void checkOccupation(const std::function<void(bool cash)>& send);

// Where a countdown starts beside a label: just after its right edge, at its height.
[[nodiscard]] host::Point beside(const host::ui::Label& label);
// A host countdown label of `size`, red, under `parent` with the countdown tag (replacing the
// one it had), counting `seconds` down by itself.
void addCountdown(host::ui::Node parent, double size, host::Point at, host::Point anchor, std::int64_t seconds);
void removeCountdown(host::ui::Node parent);

// A red prompt of a text key.
// A refused occupation told to the player: a plunder short of gold offers a gold purchase,
// any other refusal is its red prompt.
void tellRefusal(const Refusal& no);
void refuse(const char* key);
// The box that tells a retreat's payout.
void tellRetreat(const Retreat& retreat);

}  // namespace vestrano::mine
