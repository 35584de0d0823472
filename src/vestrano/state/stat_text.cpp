/*
 * Cuts text into pieces: splitAt returns the parts between separators, while forEachAttrPair scans
 * for name:number pairs and hands each to a callback, which ends the scan by returning false.
 */
#include "vestrano/state/stat_text.h"

#include <cctype>
#include <limits>

namespace vestrano {

namespace {
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::int64_t digitsValue(std::string_view digits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t n = 0;
    for (char c : digits) {
        const int d = c - '0';
        // Tested before the multiplication, which could overflow: 9223372036854775808 gives the
        // int64 maximum instead.
        if (n > (kMax - d) / 10) return kMax;
        n = n * 10 + d;
    }
    return n;
}
}  // namespace

// Empty parts are kept: "a,,b" cut at commas gives three parts, and an empty text gives one empty
// part.
std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(sep, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

void forEachAttrPair(std::string_view text, const std::function<bool(std::string_view, std::int64_t)>& fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isWordChar(text[i])) ++i;
        if (i >= text.size() || text[i] != ':') continue;
        const std::size_t digits = i + 1;
        std::size_t end = digits;
        while (end < text.size() && isDigit(text[end])) ++end;
        // The scan resumes at the colon, so "x:y:3" still yields y with 3.
        if (end == digits) continue;  // a name and a colon but no number
        if (!fn(text.substr(start, i - start), digitsValue(text.substr(digits, end - digits)))) return;
        // A name may follow the digits directly: "a:12b:3" yields a with 12, then b with 3.
        i = end;
    }
}

}  // namespace vestrano
