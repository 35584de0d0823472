#include "host/headless/sorted_ids.h"

#include <algorithm>
#include <charconv>

namespace host::headless {

bool SortedIds::keepEditing() {
    if (!kept_) return false;
    if (++edits_ <= kEditsKept) return true;
    clear();
    return false;
}

std::string SortedIds::textOf(const std::vector<std::int64_t>& ids) {
    std::string out;
    out.reserve(2 + ids.size() * 8);
    out.push_back('[');
    char digits[24];
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out.push_back(',');
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, ids[i]);
        out.append(digits, end);
    }
    out.push_back(']');
    return out;
}

void SortedIds::added(std::int64_t id) {
    textKept_ = false;
    if (!keepEditing()) return;
    auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (at == ids_.end() || *at != id) ids_.insert(at, id);
}

void SortedIds::removed(std::int64_t id) {
    textKept_ = false;
    if (!keepEditing()) return;
    auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (at != ids_.end() && *at == id) ids_.erase(at);
}

void SortedIds::clear() {
    ids_.clear();
    kept_ = false;
    textKept_ = false;
    edits_ = 0;
}

}  // namespace host::headless
