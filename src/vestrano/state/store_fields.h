#pragma once
// Readers shared by the small stores that take server records: a record of the wrong shape is
// logged and changes nothing, and a whole-number member reads as 0 when absent or not a number.
#include <cstdint>
#include <string_view>

#include "vestrano/runtime/value.h"

namespace vestrano {

// True for a JSON object; otherwise logs "<what>: not a record, kept the store" and gives false.
bool isRecordOrLog(const Json& value, std::string_view what);
// The one whole-number reading of value.h, with `fallback` for no number.
std::int64_t wholeOf(const Json& value, std::int64_t fallback = 0);
std::int64_t wholeField(const Json& record, std::string_view key, std::int64_t fallback = 0);

}  // namespace vestrano
