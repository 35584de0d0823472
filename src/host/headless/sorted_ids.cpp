/*
 * Writes ids as one bracketed, comma-separated text in the order given; none gives "[]".
 */
#include "host/headless/sorted_ids.h"

#include <charconv>

namespace host::headless {

std::string idListText(const std::vector<std::int64_t>& ids) {
    std::string out;
    out.reserve(2 + ids.size() * 8);
    out.push_back('[');
    // A signed 64-bit number takes at most 20 characters, so this never runs short.
    char digits[24];
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out.push_back(',');
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, ids[i]);
        out.append(digits, end);
    }
    out.push_back(']');
    return out;
}

}  // namespace host::headless
