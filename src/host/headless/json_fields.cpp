#include "host/headless/json_fields.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace host::headless {

namespace {
std::optional<double> textNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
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

std::optional<std::int64_t> asInt(const host::Json& v) {
    // An unsigned number past the signed range is no number (read as signed it would be negative).
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        return n <= std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? std::optional<std::int64_t>(std::int64_t(n))
                                                                             : std::nullopt;
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    auto d = asNumber(v);
    if (!d || std::fabs(*d) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(*d));
}

std::int64_t addClamped(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t intField(const host::Json& obj, const char* key, std::int64_t def) {
    if (!obj.is_object() || !obj.contains(key)) return def;
    return asInt(obj[key]).value_or(def);
}

double numberField(const host::Json& obj, const char* key, double def) {
    if (!obj.is_object() || !obj.contains(key)) return def;
    return asNumber(obj[key]).value_or(def);
}

std::string textField(const host::Json& obj, const char* key, const std::string& def) {
    if (!obj.is_object() || !obj.contains(key)) return def;
    const auto& v = obj[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return def;
}

bool truthField(const host::Json& obj, const char* key, bool def) {
    if (!obj.is_object() || !obj.contains(key)) return def;
    const auto& v = obj[key];
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    return false;
}

std::optional<host::Json> parseJson(const std::string& text) {
    auto j = host::parseJsonText(text);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

void forEachEntry(const host::Json& v, const std::function<void(const std::string&, const host::Json&)>& fn) {
    if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) fn(std::to_string(i + 1), v[i]);
        return;
    }
    if (!v.is_object()) return;
    std::vector<std::string> keys;
    for (auto it = v.begin(); it != v.end(); ++it) keys.push_back(it.key());
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        auto na = textNumber(a), nb = textNumber(b);
        if (na && nb) return *na < *nb;
        if (na != nb) return na.has_value();  // numeric keys first
        return a < b;
    });
    for (const auto& k : keys) fn(k, v[k]);
}

}  // namespace host::headless
