#pragma once
// The stat texts of the item and hero tables: comma lists, and attribute-pair texts made of a
// name of letters and digits, a colon and a whole number ("attack:40|defence:8").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano {

// The parts of `text` between the separators; one empty part for an empty text.
std::vector<std::string> splitAt(std::string_view text, char sep);

// Calls `fn` with each "name:digits" pair of `text` in order, whatever separates them, until
// it returns false. A number too large for 64 bits reads as the largest one.
void forEachAttrPair(std::string_view text, const std::function<bool(std::string_view, std::int64_t)>& fn);

}  // namespace vestrano
