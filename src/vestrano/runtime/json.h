#pragma once
// The JSON writer and reader every request argument and reply passes through.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct JsonModule {
    static constexpr const char* kModulePath = "vestrano/helper/json";
    static void load() {}  // functions only; nothing to create
};

namespace json {

// Compact JSON text. An empty container, at any depth, is written "{}" (an empty list and an
// empty record are one thing to the server). Bytes that are not UTF-8 are replaced, never
// raised on.
std::string encode(const Json& value);

// The decoded value of any JSON text; malformed text, or text nested deeper than
// host::kJsonDepthLimit, raises vestrano::Error.
Json decode(std::string_view text);

// The same, keeping at most `listLimit` entries of every list and record (the first ones):
// what lies beyond is parsed and dropped, so a reply far longer than any real one is held in
// bounded memory. `longest` (when given) gets the length of the longest list met, kept or not.
Json decode(std::string_view text, std::size_t listLimit, std::size_t* longest);

// The value itself when it is a record (a JSON object), else none: a reader of a reply field
// that must be a record.
inline std::optional<Json> record(const Json& value) {
    return value.is_object() ? std::optional<Json>(value) : std::nullopt;
}

}  // namespace json

}  // namespace vestrano
