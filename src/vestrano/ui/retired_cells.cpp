/*
 * Queues given-up widgets and frees them oldest first, a batch per timer call, until the empty
 * queue stops the timer.
 */
#include "vestrano/ui/retired_cells.h"

#include <utility>

#include "host/host.h"

namespace vestrano {

void RetiredCells::retire(host::WidgetPtr cell) {
    if (!cell) return;
    if (!host::installed()) return;  // the last owner lets go here: freed now
    cells_.push_back(std::move(cell));
    if (timerLive()) return;
    timerOwner_ = &host::scheduler();
    timer_ = host::scheduler().schedule([this](double) { releaseSome(kPerFrame); }, 0, false, "retired cells");
}

void RetiredCells::releaseSome(std::size_t n) {
    // With 450 waiting, three timer calls free 200, 200 and 50, and the third stops the timer.
    for (; n > 0 && !cells_.empty(); --n) cells_.pop_front();
    if (cells_.empty()) stopTimer();
}

void RetiredCells::releaseAll() { releaseSome(cells_.size()); }

bool RetiredCells::timerLive() const {
    return timer_ != 0 && host::installed() && timerOwner_ == &host::scheduler();
}

void RetiredCells::stopTimer() {
    // Under another scheduler the id is only forgotten, since unscheduling it could stop an
    // unrelated timer.
    if (timerLive()) host::scheduler().unschedule(timer_);
    timer_ = 0;
    timerOwner_ = nullptr;
}

}  // namespace vestrano
