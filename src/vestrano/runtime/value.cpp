#include "vestrano/runtime/value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vestrano {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A text of plain digits (blanks around it and a leading '+' allowed), read exactly. None: the
// text is not plain digits. A value holding none: it is, but lies past the whole-number range.
std::optional<std::optional<std::int64_t>> plainWhole(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error != std::errc() || !inWholeRange(n)) return std::optional<std::int64_t>();
    return std::optional<std::int64_t>(n);
}

std::optional<double> parseHex(std::string_view s, bool negative) {
    if (s.empty()) return std::nullopt;
    double v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        v = v * 16 + d;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

// Decimal: digits with an optional fraction (at least one digit in all), optional exponent.
bool isDecimal(std::string_view s) {
    std::size_t i = 0, digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t e = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++e;
        if (e == 0) return false;
    }
    return i == s.size();
}
}  // namespace

std::optional<double> toNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::string_view body = text;
    if (body.front() == '-' || body.front() == '+') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return parseHex(body.substr(2), negative);
    // Plain whole numbers of up to 15 digits (ids, levels, counts: most table fields) are exact
    // as a double and read digit by digit; the rest goes through the library's reader.
    if (!body.empty() && body.size() <= 15 &&
        std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t whole = 0;
        for (char c : body) whole = whole * 10 + (c - '0');
        const auto v = static_cast<double>(whole);
        return negative ? -v : v;
    }
    if (!isDecimal(body)) return std::nullopt;
    double v = std::strtod(std::string(body).c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::string numberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[40];
    // Whole numbers of up to 14 digits (ids, counts, levels: most numbers shown or used as keys)
    // print as their digits; "%.14g" gives the same digits, only slower. Negative zero keeps
    // its sign through the general path.
    if (value == std::trunc(value) && std::fabs(value) < 1e14 && !(value == 0 && std::signbit(value))) {
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
        return std::string(buf, end);
    }
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

std::optional<double> jsonNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return toNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int64_t> wholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(kWholeNumberLimit) ? std::optional<std::int64_t>(static_cast<std::int64_t>(n)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return inWholeRange(n) ? std::optional<std::int64_t>(n) : std::nullopt;
    }
    // A text of plain digits is read exactly, so an id one past the limit is not rounded into it.
    if (value.is_string())
        if (const auto plain = plainWhole(value.get_ref<const std::string&>())) return *plain;
    const auto d = jsonNumber(value);
    if (!d || std::fabs(*d) > static_cast<double>(kWholeNumberLimit)) return std::nullopt;
    return static_cast<std::int64_t>(*d);
}

std::optional<std::int64_t> wholeNumberOfText(std::string_view text) {
    // A text of plain digits (an id or a count in a table, the usual case) is read as wholeNumber
    // reads a string value, without making one; anything else goes the general road.
    if (const auto plain = plainWhole(text)) return *plain;
    return wholeNumber(Json(std::string(text)));
}

std::optional<std::vector<std::int64_t>> plainIdList(std::string_view text) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    std::vector<std::int64_t> out;
    if (text.size() == 2) return out;
    out.reserve(text.size() / 2);
    std::size_t at = 1;
    for (;;) {
        const bool negative = text[at] == '-';
        if (negative) ++at;
        const std::size_t first = at;
        std::uint64_t n = 0;  // wraps harmlessly past 18 digits, which are refused below
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') n = n * 10 + std::uint64_t(text[at++] - '0');
        const std::size_t digits = at - first;
        if (digits == 0 || digits > 18 || (digits > 1 && text[first] == '0') || (negative && n == 0)) return std::nullopt;
        // A number past the whole-number range is no id, as the general road reads it.
        if (n <= std::uint64_t(kWholeNumberLimit)) out.push_back(negative ? -std::int64_t(n) : std::int64_t(n));
        if (text[at] == ']') return at + 1 == text.size() ? std::optional(std::move(out)) : std::nullopt;
        if (text[at] != ',') return std::nullopt;
        ++at;
    }
}

const Json& field(const Json& object, std::string_view key) {
    static const Json kNull;
    if (!object.is_object()) return kNull;
    auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

const Json& entry(const Json& list, std::size_t n) {
    static const Json kNull;
    if (list.is_array()) return n >= 1 && n <= list.size() ? list[n - 1] : kNull;
    return field(list, std::to_string(n));
}

double numField(const Json& object, std::string_view key, double fallback) {
    const Json& v = field(object, key);
    return v.is_number() ? v.get<double>() : fallback;
}

std::int64_t intField(const Json& object, std::string_view key, std::int64_t fallback) {
    return wholeNumber(field(object, key)).value_or(fallback);
}

std::string strField(const Json& object, std::string_view key, std::string_view fallback) {
    const Json& v = field(object, key);
    return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number()) return numberText(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_null()) return "";
    return value.dump();
}

bool isEmptyValue(const Json& value) {
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty());
}

}  // namespace vestrano
