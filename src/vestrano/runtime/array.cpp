/*
 * Prints the list with positions counted from 1 and builds shuffled copies by drawing from a
 * shrinking working copy, which leaves the list itself unchanged.
 */
#include "vestrano/runtime/array.h"

#include "host/console.h"
#include "host/device.h"
#include "host/host.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

void Array::print() const {
    for (std::size_t i = 0; i < items_.size(); ++i) host::console().print(std::to_string(i + 1) + "\t" + textOf(items_[i]));
}

Array Array::random() const {
    std::vector<Json> remaining = items_;
    Array out;
    while (!remaining.empty()) {
        // With 3 items left, a draw of 0.5 gives 1.5 and picks index 1; the cap keeps a draw of
        // 1.0 on the last item.
        auto pick = std::min(remaining.size() - 1, static_cast<std::size_t>(clampedAmount(host::device().random() * static_cast<double>(remaining.size()))));
        if (pick >= remaining.size()) pick = remaining.size() - 1;
        out.push(std::move(remaining[pick]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return out;
}

}  // namespace vestrano
