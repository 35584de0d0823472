#pragma once
// Pooled cells whose objects went away, freed a batch a frame. A batch sale or decomposition can
// take thousands of objects in one reply; freeing all their cells (each a tree of a dozen nodes)
// in that reply's frame would spend most of it in the allocator. The cell leaves the tree and the
// pool at once, so nothing draws or finds it; only its memory goes back over the next frames.
#include <cstddef>
#include <deque>

#include "host/scheduler.h"
#include "host/widget.h"

namespace vestrano {

class RetiredCells {
public:
    // Cells freed in one frame: about a millisecond's work for the bag's cells.
    static constexpr std::size_t kPerFrame = 200;

    RetiredCells() = default;
    RetiredCells(const RetiredCells&) = delete;
    RetiredCells& operator=(const RetiredCells&) = delete;
    ~RetiredCells() { releaseAll(); }

    // Takes a cell already off the tree. Without a host to run frames it is freed now.
    void retire(host::WidgetPtr cell);
    // Frees up to `n` of the oldest retired cells.
    void releaseSome(std::size_t n);
    void releaseAll();
    [[nodiscard]] std::size_t waiting() const { return cells_.size(); }

private:
    // The frame timer runs on the scheduler that was installed when it started; a host installed
    // since has timers of its own under the same ids.
    [[nodiscard]] bool timerLive() const;
    void stopTimer();

    std::deque<host::WidgetPtr> cells_;
    host::TimerId timer_ = 0;
    const host::Scheduler* timerOwner_ = nullptr;
};

}  // namespace vestrano
