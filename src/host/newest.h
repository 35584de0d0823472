#pragma once
// Logs that a long session keeps writing to (console lines, store hook records, stand-in
// notes, screen events) keep a window of their newest entries, so a day in the city holds
// no more than a short one. Readers see an ordinary vector, oldest entry first.
#include <cstddef>
#include <vector>

namespace host {

// The entries each such log keeps at least.
constexpr std::size_t kLogWindow = 10'000;

// Call after adding to `log`: once it holds twice `window` entries, the oldest are dropped and
// the newest `window` stay. A log never holds 2 x `window` entries or more, and an entry is
// moved once on average, whatever the session's length. Gives how many it dropped, for a log
// that counts its whole run.
template <class T>
std::size_t keepNewest(std::vector<T>& log, std::size_t window = kLogWindow) {
    if (log.size() < 2 * window) return 0;
    const std::size_t dropped = log.size() - window;
    log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(window));
    return dropped;
}

}  // namespace host
