#pragma once
// One award in a cell of its own: the frame image of its quality, its icon and "x" with its
// count; a tap on the frame opens the award's tip. The event and challenge screens show their
// rewards so, in lists (through the cell's taps) and in fixed places of a layout (through the
// screen's).
#include <functional>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

struct AwardCellWidgets {
    host::ui::ImageView frame;
    host::ui::ImageView icon;
    host::ui::Label count;
};

// Shows `award` in the widgets: frame, icon and "x" and the count (an empty text for a count
// that is no number). The frame takes taps.
void fillAwardCell(AwardCellWidgets& cell, const Award& award);
// What a tap on the frame of the award string runs: its tip (the tip module loaded first).
[[nodiscard]] std::function<void()> awardTipAction(std::string awardStr);

}  // namespace vestrano
