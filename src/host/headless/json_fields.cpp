#include "host/headless/json_fields.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

namespace host::headless {

namespace {
// A plain decimal whole number ("-"? digits), short enough to be exact in 64 bits: the usual
// key and numeric text, read without the general parser (which gives the same value for it).
std::optional<double> plainWholeNumber(const std::string& s) {
    const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() <= start || s.size() - start > 18) return std::nullopt;
    std::int64_t n = 0;
    for (std::size_t i = start; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    if (start && n == 0) return std::nullopt;  // "-0" is the general parser's negative zero
    return static_cast<double>(start ? -n : n);
}

std::optional<double> textNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    if (auto plain = plainWholeNumber(s)) return plain;
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
    if (end == s.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<double> asNumber(const host::Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return textNumber(v.get<std::string>());
    return std::nullopt;
}
}  // namespace

namespace {
std::optional<std::int64_t> wholePart(std::optional<double> d) {
    if (!d || std::fabs(*d) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(*d));
}

// The member `key` of an object, or nothing (one search, not a test and a second search).
const host::Json* member(const host::Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}
}  // namespace

std::optional<std::int64_t> detail::wholeOfFractionOrText(const host::Json& v) { return wholePart(asNumber(v)); }

std::int64_t addClamped(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t intField(const host::Json& obj, const char* key, std::int64_t def) {
    const host::Json* v = member(obj, key);
    return v ? asInt(*v).value_or(def) : def;
}

double numberField(const host::Json& obj, const char* key, double def) {
    const host::Json* v = member(obj, key);
    return v ? asNumber(*v).value_or(def) : def;
}

std::string textField(const host::Json& obj, const char* key, const std::string& def) {
    const host::Json* found = member(obj, key);
    if (!found) return def;
    const auto& v = *found;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return def;
}

bool truthField(const host::Json& obj, const char* key, bool def) {
    const host::Json* found = member(obj, key);
    if (!found) return def;
    const auto& v = *found;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    return false;
}

std::optional<host::Json> parseJson(const std::string& text) {
    auto j = host::parseJsonText(text);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

void forEachPlacedEntry(const host::Json& v,
                        const std::function<void(std::optional<std::int64_t> id, const std::string& key,
                                                 const host::Json& value, std::size_t place)>& fn) {
    if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) fn(std::int64_t(i + 1), std::to_string(i + 1), v[i], i);
        return;
    }
    if (!v.is_object()) return;
    // Each key is read as a number once; the sort compares what was read.
    struct Key {
        std::optional<double> number;
        const std::string* text;
        const host::Json* value;
        std::size_t place;
    };
    // Records hold a handful of keys: those are sorted on the stack, in place.
    std::array<Key, 16> few{};
    std::vector<Key> many(v.size() > few.size() ? v.size() : 0);
    const std::span<Key> keys(many.empty() ? few.data() : many.data(), v.size());
    std::size_t n = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++n) keys[n] = {textNumber(it.key()), &it.key(), &it.value(), n};
    // Equal numbers ("1", "01") go in text order, as the object holds them: with that the order
    // is total, and a plain sort (no buffer) gives what a stable one would.
    auto before = [](const Key& a, const Key& b) {
        if (a.number && b.number && *a.number != *b.number) return *a.number < *b.number;
        if (a.number.has_value() != b.number.has_value()) return a.number.has_value();  // numeric keys first
        return *a.text < *b.text;
    };
    if (keys.size() <= few.size()) {
        for (std::size_t i = 1; i < keys.size(); ++i)
            for (std::size_t j = i; j > 0 && before(keys[j], keys[j - 1]); --j) std::swap(keys[j], keys[j - 1]);
        for (const auto& k : keys) fn(wholePart(k.number), *k.text, *k.value, k.place);
        return;
    }
    // The object holds its keys in text order. Whole numbers written plainly (no sign, no
    // leading zero) of one length are then already in order by value, and a shorter one is
    // always the smaller: grouping the keys by length, each group in the order it came, gives
    // the order in one pass. Any other key set is sorted from there.
    constexpr std::size_t kLongest = 24;
    std::array<std::size_t, kLongest + 2> start{};
    for (const auto& k : keys) ++start[std::min(k.text->size(), kLongest) + 1];
    for (std::size_t len = 1; len < start.size(); ++len) start[len] += start[len - 1];
    std::vector<Key> grouped(keys.size());
    for (const auto& k : keys) grouped[start[std::min(k.text->size(), kLongest)]++] = k;
    if (!std::is_sorted(grouped.begin(), grouped.end(), before)) std::sort(grouped.begin(), grouped.end(), before);
    for (const auto& k : grouped) fn(wholePart(k.number), *k.text, *k.value, k.place);
}

void forEachNumberedEntry(
    const host::Json& v,
    const std::function<void(std::optional<std::int64_t> id, const std::string& key, const host::Json& value)>& fn) {
    forEachPlacedEntry(v, [&fn](std::optional<std::int64_t> id, const std::string& key, const host::Json& value,
                                std::size_t) { fn(id, key, value); });
}

void forEachEntry(const host::Json& v, const std::function<void(const std::string&, const host::Json&)>& fn) {
    forEachPlacedEntry(v, [&fn](std::optional<std::int64_t>, const std::string& key, const host::Json& value, std::size_t) {
        fn(key, value);
    });
}

}  // namespace host::headless
