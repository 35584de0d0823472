#pragma once
// The tutorial's pointer: one overlay for the whole program that frames a widget of the screen
// under it with four corner marks, points at it with a bobbing arrow, may say what to do in a
// speech bubble and, in a fixed step, greys out everything around the box. The player taps the
// real widget under the box; the overlay itself takes no taps and closes only when the bus
// carries PLAYERGUIDE_CLOSE_PANEL (a step's goal completes, the screen under it hides).
//
// It floats over the screen it points into without covering it: covering would run that
// screen's hide (which closes the pointer) and, once uncovered, its show (which opens it
// again), without end.
#include <optional>

#include "host/widget.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class PlayerGuidePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/player_guide/player_guide_panel";
    static constexpr const char* kScreenName = "player-guide-panel-in-vst";
    static constexpr const char* kSideArrow = "uires/ui_3rd/common/function/playerguide/guide_arrow_2.png";
    static constexpr const char* kUpDownArrow = "uires/ui_3rd/common/function/playerguide/guide_arrow_1.png";

    static void load();
    static PlayerGuidePanel& instance();

    // Shows the pointer on `widget` with the show-place record `param` (the step's target), or
    // moves the one shown there. The widget is read now and never kept: one that is gone
    // opens nothing.
    static void open(const host::Widget& widget, const Json& param);
    // What PLAYERGUIDE_CLOSE_PANEL does: hides the pointer; nothing when none is shown.
    static void close();
};

// The window box the pointer frames: the widget's own (its scaling included), or a box of the
// record's size centred on it.
struct GuideBox {
    double left = 0, bottom = 0, right = 0, top = 0;
    [[nodiscard]] double cx() const { return (left + right) / 2; }
    [[nodiscard]] double cy() const { return (bottom + top) / 2; }
};

// A widget's box in window points, its scaling included.
[[nodiscard]] GuideBox windowBox(const host::Widget& widget);

// Where the arrow stands for a box on a window of height `winH`: which picture, its anchor,
// its place, the side it is mirrored on and the way it bobs (towards the box).
struct GuideArrow {
    bool sideways = false;
    bool mirrored = false;  // horizontally when sideways, vertically otherwise
    host::Point position;
    host::Point bob;  // the 0.5 s move towards the box
};
[[nodiscard]] GuideArrow placeGuideArrow(const GuideBox& box, double winH);

// Loads the overlay's module and opens the pointer: what a guided screen does on a pointer
// message of its own widget.
void openGuidePointer(const host::Widget& widget, const Json& param);

}  // namespace vestrano
