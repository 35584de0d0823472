#include "host/headless/sorted_ids.h"

#include <algorithm>

namespace host::headless {

bool SortedIds::keepEditing() {
    if (!kept_) return false;
    if (++edits_ <= kEditsKept) return true;
    clear();
    return false;
}

void SortedIds::added(std::int64_t id) {
    if (!keepEditing()) return;
    auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (at == ids_.end() || *at != id) ids_.insert(at, id);
}

void SortedIds::removed(std::int64_t id) {
    if (!keepEditing()) return;
    auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (at != ids_.end() && *at == id) ids_.erase(at);
}

void SortedIds::clear() {
    ids_.clear();
    kept_ = false;
    edits_ = 0;
}

}  // namespace host::headless
