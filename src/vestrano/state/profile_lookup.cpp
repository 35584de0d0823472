/*
 * Reads one cell of a profile table, as a number or as text, through the table's keyed map. A
 * missing row, a missing cell and, for numbers, an unreadable cell each end in a log line and a
 * neutral value, so callers need no checks of their own.
 */
#include "vestrano/state/profile_lookup.h"

#include <optional>
#include <string_view>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// The view is not a copy of the text, so both callers hold the row in a local while they use it.
std::optional<std::string_view> cell(const RowPtr& row, const std::string& key) {
    if (row) {
        if (auto text = row->find(key)) return text;
    }
    cclog(key + " does not exist");
    return std::nullopt;
}

RowPtr rowOf(const std::string& table, std::int64_t id) {
    return GameData::instance().getMapData(table).find(std::to_string(id));
}

}  // namespace

double profileNumber(const std::string& table, std::int64_t id, const std::string& key) {
    const RowPtr row = rowOf(table, id);
    const auto text = cell(row, key);
    if (!text) return 0;
    if (auto n = toNumber(*text)) return *n;
    cclog(key + " does not exist");
    return 0;
}

std::string profileText(const std::string& table, std::int64_t id, const std::string& key) {
    const RowPtr row = rowOf(table, id);
    return std::string(cell(row, key).value_or(""));
}

}  // namespace vestrano
