/*
 * Checks the shape of server values and reads whole numbers from them, with a fallback where there
 * is none.
 */
#include "vestrano/state/store_fields.h"

#include "vestrano/runtime/basic.h"

namespace vestrano {

bool isRecordOrLog(const Json& value, std::string_view what) {
    if (value.is_object()) return true;
    // The rejected value is logged as text after `what`.
    cclog(std::string(what) + ": not a record, kept the store: " + textOf(value));
    return false;
}

std::int64_t wholeOf(const Json& value, std::int64_t fallback) { return wholeNumber(value).value_or(fallback); }

std::int64_t wholeField(const Json& record, std::string_view key, std::int64_t fallback) {
    return intField(record, key, fallback);
}

}  // namespace vestrano
