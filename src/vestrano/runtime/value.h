#pragma once
// The one meaning of numbers and texts shared by every module.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"

namespace vestrano {

using Json = host::Json;

// Text to number: blanks around, sign, decimal fraction, exponent, 0x hex; no inf or nan.
// Anything else is no number.
std::optional<double> toNumber(std::string_view text);

// Number to text like "%.14g": 5.0 is "5", 0.07 * 100 is "7", 1e15 is "1e+15".
std::string numberText(double value);

// A JSON value as a number: numbers as they are, numeric texts converted, anything else none.
std::optional<double> jsonNumber(const Json& value);

// The one whole-number reading: a JSON number, or a numeric text (ids may arrive as text),
// with any fraction cut off towards zero. Beyond +-2^53, where a double no longer holds every
// whole number, it is no number; so is anything that is not a number or a numeric text.
inline constexpr std::int64_t kWholeNumberLimit = std::int64_t{1} << 53;
std::optional<std::int64_t> wholeNumber(const Json& value);
// The same reading of a table's or a list's text field.
std::optional<std::int64_t> wholeNumberOfText(std::string_view text);
// The host's id lists are plain arrays of whole numbers ("[3,17,250]"): read without the general
// parser, keeping the whole numbers as wholeNumber does. None for any other text (spaces, signs
// on zero, leading zeros, a number of 19 or more digits, anything but digits and commas): the
// general decoding takes it.
std::optional<std::vector<std::int64_t>> plainIdList(std::string_view text);

// Within the range wholeNumber reads, which is also what a table's number cell holds exactly:
// a level or an experience outside it matches no table row. A sum or difference of two such
// numbers never overflows.
[[nodiscard]] constexpr bool inWholeRange(std::int64_t n) { return n >= -kWholeNumberLimit && n <= kWholeNumberLimit; }

// Arithmetic on whole numbers that came from outside. The host holds the player's values, the
// heroes, the items and the tavern times as the server sent them, anywhere in the 64-bit range,
// so their differences, negations and sums go through these: a result beyond the range stops
// at its nearer end instead of overflowing. (A product with a table's factor is computed in
// doubles and held through `clampedAmount`, runtime/amounts.h.)
[[nodiscard]] inline std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? INT64_MAX : INT64_MIN;
}
[[nodiscard]] inline std::int64_t subSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? INT64_MAX : INT64_MIN;
}
[[nodiscard]] inline std::int64_t negSaturated(std::int64_t a) { return subSaturated(0, a); }
// A product beyond the range stops at the end its sign points to.
[[nodiscard]] inline std::int64_t mulSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a > 0) == (b > 0) ? INT64_MAX : INT64_MIN;
}

// Field readers that never assume a field's presence or type: an absent field, or one of the
// wrong kind, gives the default.
double numField(const Json& object, std::string_view key, double fallback = 0);
// Through wholeNumber.
std::int64_t intField(const Json& object, std::string_view key, std::int64_t fallback = 0);
std::string strField(const Json& object, std::string_view key, std::string_view fallback = "");
// The field as given, or null when absent or `object` is not an object.
const Json& field(const Json& object, std::string_view key);
// The n-th entry (from 1) of a list that may arrive as a list or as a record keyed "1".."n";
// null when there is none.
const Json& entry(const Json& list, std::size_t n);

// A value as text the way the system shows it: texts as they are, numbers by numberText,
// booleans "true"/"false", null "", containers as compact JSON.
std::string textOf(const Json& value);

// Empty in the system's sense: null, an empty object or an empty array.
bool isEmptyValue(const Json& value);

}  // namespace vestrano
