#pragma once
// The player info frame in the main city's top-left corner: the round head picture, name,
// level, experience bar, VIP level and total fight force, with three clouds drifting behind.
// The head opens the profile, the VIP button the VIP board. The city creates it once per build
// of its scene and runs its update whenever it shows or refreshes the player's information.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "host/widget.h"

namespace vestrano {

class PlayerInfoFrame {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/playerinfoframe";
    static constexpr const char* kLayout = "panel/user_info_panel.json";
    static constexpr int kZOrder = 10;
    static void load();
    static PlayerInfoFrame& instance();

    // One frame's widgets and the fight force it last showed.
    struct Frame {
        host::ui::Node root;
        host::ui::Label name, level, power;
        host::ui::LoadingBar bar;
        host::ui::ImageView vipLevel, head;
        std::int64_t shownForce = 0;
    };
    // The frames by the name given at creation.
    std::map<std::string, Frame> frames;
    // The last `showSdk` given; the frame has no SDK buttons, so the set stays empty.
    int showSdk = 0;
    std::vector<host::Widget> sdkButtons;
};

// Builds the frame on `host` (the city's panel) and registers its update under `name`;
// `sideBarVisible` is not used.
void createPlayerInfoFrame(const host::Widget& host, const std::string& name, bool sideBarVisible, int showSdk);
// Runs the update registered under `name`; nothing for a name never registered, or a frame
// whose panel is gone (its entry is dropped then).
void updateState_PlayerInfoFrame(const std::string& name);
void updateVisibilityByLevelRestrict_PlayerInfoFrame(const std::string& name);
void updatePlugInOpening_PlayerInfoFrame(const std::string& name);
void setSdkIconVis(bool visible);

}  // namespace vestrano
