#pragma once
// The god-stat text wherever a god item's bonuses are listed (the hub's attribute tab, the
// equipment tab, the picker rows): one line per stat of the item's god row, in the stat's
// colour, its value taken `n` times (a share of 1 or less shows as a percentage). Numbers take
// their shortest form, up to 14 significant digits.
#include <cstdint>
#include <string>

#include "vestrano/state/equip.h"

namespace vestrano {

// `desc +value*n` (or `value*n*100%`) in a font mark of the stat's colour, then a break. A
// colour that is not six hex digits is drawn white, and the description is escaped, so a
// faulty cell cannot break the rich text.
std::string godStatLine(const GodStat& stat, double n);

// The lines of every stat of the god row `godId`; empty without the row.
std::string godStatText(std::int64_t godId, double n);

// What the stats of a piece are taken times on a hero's tabs: its star plus the hero bonus,
// the hero's strengthening level held to the star (no bonus without a hero).
double godHeroMultiplier(const Equip& piece, std::int64_t roleId);

// `markup` inside one red font mark (the god blocks' colour).
std::string inRed(const std::string& markup);

}  // namespace vestrano
