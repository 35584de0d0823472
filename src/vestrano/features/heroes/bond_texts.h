#pragma once
// How bonds read wherever they are shown: the bonds screen's list, the helper placing prompt
// and the swap prompt all write a bonus the same way.
#include <cstdint>
#include <string>
#include <vector>

namespace vestrano {

// Above 1 a bare number; otherwise the value × 100 and "%" (0.1 reads "10%").
std::string bondValueText(double value);
// One prompt line per helper bond of hero `heroId` whose partner hero the player owns: the
// partner's name between "【" and "】", and the first bonus.
std::vector<std::string> activatedBondLines(std::int64_t heroId);

}  // namespace vestrano
