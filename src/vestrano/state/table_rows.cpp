/*
 * Wraps two GameData reads so that a thrown Error becomes a log line and an empty result;
 * exceptions of other types pass through.
 */
#include "vestrano/state/table_rows.h"

#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

const Rows& tableRowsOrNone(const std::string& table) {
    // Static, because the returned reference must outlive the call.
    static const Rows kNone;
    try {
        return GameData::instance().getArrayData(table);
    } catch (const Error& e) {
        cclog("table " + table + " cannot be read: " + e.what());
        return kNone;
    }
}

RowPtr tableRowOrNone(const std::string& table, std::string_view key) {
    try {
        return GameData::instance().findRow(table, key);
    } catch (const Error& e) {
        cclog("table " + table + " cannot be read: " + e.what());
        return nullptr;
    }
}

}  // namespace vestrano
