#pragma once
// Reading the host's own records (login data, award triples, equipment records) without
// trusting their shapes: numbers may come as numbers or numeric texts, lists as arrays or as
// objects keyed "1".."n", and anything unreadable gives the default.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "host/json.h"

namespace host::headless {

namespace detail {
[[nodiscard]] std::optional<std::int64_t> wholeOfFractionOrText(const host::Json& v);
}
// The host's whole-number reading of outside values: a number or a numeric text (fractions
// truncate toward zero); beyond the 64-bit range, or not finite, it is no number. Inline for the
// usual case, a whole number: login records hold thousands.
[[nodiscard]] inline std::optional<std::int64_t> asInt(const host::Json& v) {
    // An unsigned number past the signed range is no number (read as signed it would be negative).
    // Read through the value's own number (a pointer to it), not the library's general conversion.
    if (const auto* u = v.get_ptr<const std::uint64_t*>()) {
        const std::uint64_t n = *u;
        return n <= std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? std::optional<std::int64_t>(std::int64_t(n))
                                                                             : std::nullopt;
    }
    if (const auto* i = v.get_ptr<const std::int64_t*>()) return *i;
    return detail::wholeOfFractionOrText(v);
}
[[nodiscard]] std::int64_t intField(const host::Json& obj, const char* key, std::int64_t def);
[[nodiscard]] double numberField(const host::Json& obj, const char* key, double def);
[[nodiscard]] std::string textField(const host::Json& obj, const char* key, const std::string& def);
// true, or a number other than 0; anything else is false.
[[nodiscard]] bool truthField(const host::Json& obj, const char* key, bool def);
// a + b, held at the largest or smallest 64-bit value instead of wrapping round: amounts and
// counts come from the server's text, which may hold any number.
[[nodiscard]] std::int64_t addClamped(std::int64_t a, std::int64_t b);
// Parses JSON text; nothing (and no throw) when it is not JSON.
[[nodiscard]] std::optional<host::Json> parseJson(const std::string& text);
// Walks an object (keys in ascending order, numeric keys by value) or an array (keys "1".."n").
void forEachEntry(const host::Json& v, const std::function<void(const std::string& key, const host::Json& value)>& fn);
// The same walk, also handing each key as a whole number (what `asInt` reads from the key's
// text; nothing for a key that is not a number). Each key is read once, for the order and for this.
void forEachNumberedEntry(
    const host::Json& v,
    const std::function<void(std::optional<std::int64_t> id, const std::string& key, const host::Json& value)>& fn);
// The same walk, also handing where each entry stands in the value's own order (its place in the
// object's map or the array).
void forEachPlacedEntry(const host::Json& v,
                        const std::function<void(std::optional<std::int64_t> id, const std::string& key,
                                                 const host::Json& value, std::size_t place)>& fn);

}  // namespace host::headless
