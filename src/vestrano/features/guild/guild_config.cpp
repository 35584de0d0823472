/*
 * Answers lookups in the guild's tables, some over the rows in file order and some over a keyed
 * reading that holds one row per first-column value. The settings are copied into the module's
 * state by `load` and served from there. Level rows are indexed by number in that same state, and
 * the index is rebuilt when the table's read is no longer the one it was built from. The other
 * lookups scan their table on each call.
 */
#include "vestrano/features/guild/guild_config.h"

#include <string_view>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/table_rows.h"

namespace vestrano {

namespace {

// The rows of a table by first column; none (with a log line) when it cannot be read.
TableMap keyedOrNone(const std::string& table) {
    try {
        return GameData::instance().getMapData(table);
    } catch (const Error& e) {
        cclog("table " + table + " cannot be read: " + e.what());
        // An empty map makes the loops over it run zero times, so an unreadable table gives a
        // count of 0, a highest Id of "0" and a level of 0.
        return {};
    }
}

RowPtr emptyRow() { return std::make_shared<Row>(); }

std::optional<double> numberOf(const RowPtr& row, std::string_view column) {
    return row ? row->number(column) : std::nullopt;
}

}  // namespace

void LegionConfig::loadModule() { ModuleState<LegionConfig>::create(); }
LegionConfig& LegionConfig::instance() { return ModuleState<LegionConfig>::instance(); }

void LegionConfig::load() {
    // Filled aside and moved in at the end, so keys of an earlier load that the file no longer
    // holds disappear.
    std::map<std::string, double, std::less<>> data;
    for (const RowPtr& row : tableRowsOrNone(kConfigTable)) {
        if (!row) continue;
        const std::optional<std::string_view> key = row->find("Key");
        if (!key) continue;
        data[std::string(*key)] = row->number("Value").value_or(0);
    }
    instance().data_ = std::move(data);
}

double LegionConfig::getValueForKey(const std::string& key) {
    const auto& data = instance().data_;
    const auto it = data.find(key);
    return it == data.end() ? 0 : it->second;
}

std::string LegionConfig::getLegionLocalText(const std::string& key) { return getLocalString(key); }

LegionConfig::LevelRow LegionConfig::getLegionLevelData(std::int64_t level) {
    const Rows& rows = tableRowsOrNone(kLevelTable);
    LegionConfig& self = instance();
    const TableRead read = TableRead::of(rows);
    // The flag forces the first build, whatever a default `levelsFrom_` compares equal to.
    if (!self.levelsBuilt_ || !(self.levelsFrom_ == read)) {
        self.levels_.clear();
        for (const RowPtr& row : rows)
            if (const std::optional<double> at = numberOf(row, "Level")) self.levels_[*at] = row;
        self.levelsFrom_ = read;
        self.levelsBuilt_ = true;
    }
    const auto it = self.levels_.find(static_cast<double>(level));
    // The count covers all rows read, also those without a numeric Level, so it can exceed the
    // number of levels indexed.
    return {it == self.levels_.end() ? nullptr : it->second, rows.size()};
}

std::optional<std::int64_t> LegionConfig::memberMax(std::int64_t level) {
    const RowPtr row = getLegionLevelData(level).row;
    const std::optional<std::string_view> cell = row ? row->find("MemberMax") : std::nullopt;
    if (const std::optional<std::int64_t> limit = cell ? wholeNumberOfText(*cell) : std::nullopt) return limit;
    cclog("legionlevel.dat has no member limit for guild level " + std::to_string(level));
    return std::nullopt;
}

RowPtr LegionConfig::getactivitiesDataByKey(double order) {
    RowPtr found;
    // An empty optional equals no number, so a row without a numeric Order does not match, not
    // even for an `order` of 0.
    for (const RowPtr& row : tableRowsOrNone(kActivitiesTable))
        if (numberOf(row, "Order") == order) found = row;
    return found ? found : emptyRow();
}

std::size_t LegionConfig::getActivitiesCount() { return keyedOrNone(kActivitiesTable).size(); }

std::string LegionConfig::getTechDataMaxID() {
    std::string best = "0";
    std::optional<double> most;
    for (const auto& [key, row] : keyedOrNone(kTechTable).entries()) {
        const std::optional<std::string_view> id = row ? row->find("Id") : std::nullopt;
        const std::optional<double> n = id ? toNumber(*id) : std::nullopt;
        // Compared as numbers, so "10" beats "9", which a text comparison would reverse. The first
        // numeric Id is taken whatever its value, and a tie keeps the earlier one.
        if (!n || (most && *n <= *most)) continue;
        most = n;
        best = std::string(*id);
    }
    return best;
}

double LegionConfig::getTechDataTechLv(const std::string& techId) {
    double level = 0;
    // Ids are compared as text, so "07" does not match "7". When several keyed rows carry the Id,
    // the last one visited decides, even if its Level is unreadable and gives 0.
    for (const auto& [key, row] : keyedOrNone(kTechTable).entries())
        if (row && row->find("Id") == std::optional<std::string_view>(techId)) level = numberOf(row, "Level").value_or(0);
    return level;
}

RowPtr LegionConfig::getTechDataByKeyandLv(const std::string& techId, double level) {
    RowPtr found;
    // Walks the plain rows rather than the keyed reading, so rows that share a first-column value
    // are all candidates.
    for (const RowPtr& row : tableRowsOrNone(kTechTable))
        if (row && row->find("Id") == std::optional<std::string_view>(techId) && numberOf(row, "Level").value_or(0) == level)
            found = row;
    return found ? found : emptyRow();
}

RowPtr LegionConfig::getPrayData(const std::string& prayId) {
    RowPtr found;
    for (const RowPtr& row : tableRowsOrNone(kPrayTable))
        if (row && row->find("Id") == std::optional<std::string_view>(prayId)) found = row;
    return found ? found : emptyRow();
}

}  // namespace vestrano
