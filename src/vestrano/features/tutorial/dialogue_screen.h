#pragma once
// The tutorial's talking scene: a speaker's picture and a line slide in from one side of the
// window over the screen shown; once the slide has ended a tap anywhere closes the box, and
// the closing completes the step's `Script` action of that dialogue id. The lines are the
// designer's, in dialogue.dat.
//
// The box covers the screen under it, so that screen shows again when the box closes and runs
// the tutorial's check sequence: the step goes on to its next action or its pointer.
#include "vestrano/runtime/value.h"

namespace vestrano {

class DialogueGuidePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/player_guide/dialogue_guide_panel";
    static constexpr const char* kScreenName = "dialogue-guide-panel-in-vst";
    static constexpr const char* kTable = "dialogue.dat";
    static constexpr const char* kPictureDir = "uires/ui_3rd/common/function/playerguide/";
    static constexpr double kSlideSeconds = 0.5;

    static void load();
    static DialogueGuidePanel& instance();

    // Shows the dialogue `id` (a number or its text), or lays the shown box out for it. An id
    // without a row opens nothing new: it is logged and its `Script` action completes, so the
    // step is never held by a box nobody can close.
    static void open(const Json& id);
};

}  // namespace vestrano
