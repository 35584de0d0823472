#pragma once
// The sweep result ("mopup-panel-in-vst"): what one sweep of a passed boss stage gave (the
// player's level, the experience and gold, up to four items fading in left to right). Sweep
// again sweeps the same stage once more and draws the new result in place; the stage
// challenge stays beneath, as it was drawn.
#include <cstdint>

#include "vestrano/features/campaign/stage_commands.h"

namespace vestrano {

class MopupPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/mopup_panel";
    static constexpr const char* kScreenName = "mopup-panel-in-vst";
    static void load();

    // Only the stage challenge opens it, after a sweep of `bid`.
    static void open(std::int64_t bid, const duplicate::SweepRecord& record);
    static void close();
};

namespace duplicate {
// Where the k-th (from 1) of `shown` sweep items stands across the row, from its centre.
double sweepItemX(std::size_t shown, std::size_t k);
}  // namespace duplicate

}  // namespace vestrano
