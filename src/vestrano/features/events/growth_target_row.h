#pragma once
// The one drawing of a growth event's target row, shared by the seven-day and six-day screens:
// the title with its progress, the award cells, the button and the stamp by the row's look. The
// differences between the events come in as their `TargetStyle`.
#include <functional>
#include <string>

#include "vestrano/features/events/growth_commands.h"
#include "vestrano/features/events/growth_targets.h"
#include "vestrano/ui/cell_list.h"

namespace vestrano::growth {

inline constexpr const char* kSelectedDay = "uires/ui_3rd/common/bg/frame_60.png";
inline constexpr const char* kOtherDay = "uires/ui_3rd/common/bg/frame_46.png";
inline constexpr const char* kSelectedTab = "uires/ui_3rd/common/button/page_3_selected.png";
inline constexpr const char* kOtherTab = "uires/ui_3rd/common/button/page_3_unselected.png";

// The title: the target's name, with " (progress/goal)" in green while it shows progress.
[[nodiscard]] std::string titleText(const Target& target);

// Fills the award cell at `path` (holding `num_tx` and `photo_img`) with `award`; hides it for
// none, or for an award string that does not parse (with a log line). A tap opens the award's tip.
void fillAwardCell(const Cell& cell, const std::string& path, const std::string* award, const char* event);

struct RowTaps {
    std::function<void(const Target&)> goTo;
    std::function<void(const Target&)> claim;
};
// Fills a target row's cell. A status the style does not know logs "failed to get status" and
// leaves the button and the stamp as they were.
void fillTargetRow(const Cell& cell, const Target& target, const TargetStyle& style, bool notAchievedExpires,
                   const RowTaps& taps);

// The green lines of a claim: one per award, one per new piece of equipment in its quality's
// colour; nothing when there are none.
void showGains(const Gains& gains);

// A day button's image: the selected day's or another's.
void markDay(host::ui::Button& button, bool selected);
// A tab's image and touch: the selected tab takes no touch.
void markTab(host::ui::Button& button, bool selected);

}  // namespace vestrano::growth
