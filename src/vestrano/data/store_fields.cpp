#include "vestrano/data/store_fields.h"

#include <cmath>

#include "vestrano/helper/basic.h"

namespace vestrano {

bool isRecordOrLog(const Json& value, std::string_view what) {
    if (value.is_object()) return true;
    cclog(std::string(what) + ": not a record, kept the store: " + textOf(value));
    return false;
}

std::int64_t wholeOf(const Json& value, std::int64_t fallback) {
    // A figure far beyond any id or count (whose conversion would be undefined) is no number.
    auto n = jsonNumber(value);
    if (!n || std::fabs(*n) > 9.0e15) return fallback;
    return static_cast<std::int64_t>(*n);
}

std::int64_t wholeField(const Json& record, std::string_view key, std::int64_t fallback) {
    return wholeOf(field(record, key), fallback);
}

}  // namespace vestrano
