#pragma once
// The chat drawer on the left edge of the main city: a handle that slides it out and back, the
// messages of one channel (world, guild, loudspeaker) newest at the top, and the input field
// that sends the player's messages. World messages cost a small loudspeaker (material 38),
// loudspeaker messages a big one (39), guild messages nothing. New messages come from the news
// poll through the chat store; the drawer moves those of its channel into the list whenever
// the poll says so (CHAT_HAVE_NEW_MEEEAGE).
#include <cstdint>
#include <memory>

#include "host/scheduler.h"
#include "host/widget.h"

namespace vestrano {

class ChatMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/chat_main_panel";
    static constexpr const char* kLayout = "panel/chat_bg_panel.json";
    static constexpr const char* kScreenName = "chat-main-panel";
    static constexpr std::int64_t sLaBaId = 38;  // small loudspeaker
    static constexpr std::int64_t bLaBaId = 39;  // big loudspeaker
    // The records a channel's list is rebuilt from.
    static constexpr std::size_t kRebuildKeep = 30;
    static constexpr double kSlideSeconds = 0.1;
    static constexpr int kZOrder = 999999;
    static constexpr double kContentWidth = 310;
    static constexpr double kItemX = 205;

    // Reads DialogLimit and the window size; registers the host's two entries.
    static void load();
    static void destroy();
    // Builds the drawer (the main city, once per build of its scene).
    static void show();
    // Closes the drawer the city built (the city's destroy, or its replacement by a new build).
    static void close();

    int dialogLimit = 0;
    host::Size winSize;
};

// The main city, each time it is shown: the handle shows from the level ChatOpenLevel on.
void ChatMainPanel_updateCloseBtnVis();
// The host: slides an open drawer shut and hides the handle.
void ChatMainPanel_closePanelAndHide();

}  // namespace vestrano
