#pragma once
// The loudspeaker marquee near the top of the main city: one line that scrolls, one at a time,
// the players' loudspeaker messages and the system bulletins waiting in the chat store (pools
// "loudspeak", then "worldbulletin"). A message leaves its pool when it starts showing; it
// passes twice (6 s each, 1 s pause after each), then the next waiting one starts.
#include "host/typed_widget.h"
#include "host/widget.h"

namespace vestrano {

class LoudSpeakPanel {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/loudspeakpanel";
    static constexpr const char* kLayout = "panel/dalaba_panel.json";
    static constexpr double LOUD_SPEAKER_LEFT_ALIG = 50;
    static constexpr double LOUD_SPEAKER_TOP_ALIG = 95;
    static constexpr double kNameGap = 10;
    // Above the city's frames (the player's and the currency frame stand at 10): a message
    // passing through runs across the event buttons' row and stays readable over it.
    static constexpr int kZOrder = 11;
    static constexpr double kPassSeconds = 6;
    static constexpr double kPauseSeconds = 1;

    static void load();
    static void destroy();

    // The marquee of the main city's panel, if that panel still holds it (a dead handle before
    // `createLoudSpeakPanel` and once the panel is gone).
    [[nodiscard]] static host::Widget marquee();

    // The marquee's parts, bound when it is built; weak: the main city's panel owns them.
    struct Parts {
        host::ui::Node marquee;
        host::ui::Label name;
        host::ui::ScrollView window;
        host::ui::Label text;
    };
    Parts parts;
};

// Builds the marquee from its layout, centred 50 right of the middle and 95 below the top of
// the window, hidden, in `parent` (the main city's panel).
void createLoudSpeakPanel(const host::Widget& parent);
// Starts the oldest waiting loudspeaker message, else the oldest bulletin, cutting short a
// running one; nothing when none waits or no marquee exists.
void loudSpeakPanel_checkNewMsg();

}  // namespace vestrano
