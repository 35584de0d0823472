#pragma once
// One cell of a profile table (vip.dat, recharge.dat) found by the row's id in the first
// column, through the table's cached index: one lookup per call, no map built per call.
#include <cstdint>
#include <string>

namespace vestrano {

// The cell read as a number; 0 when the row or the cell is missing or the cell is not a
// number, with the log line "<key> does not exist".
double profileNumber(const std::string& table, std::int64_t id, const std::string& key);
// The cell's text; the empty text when the row or the cell is missing, logged the same way.
std::string profileText(const std::string& table, std::int64_t id, const std::string& key);

}  // namespace vestrano
