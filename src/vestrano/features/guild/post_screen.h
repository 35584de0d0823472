#pragma once
// The post screen, opened from a member's card over it: seven buttons, one a post. The leader
// gives any post to anyone, handing the lead over after a question; anyone else only posts 4
// to 7, to members of posts 4 to 7. A post whose members reach the guild level's cap is refused
// before anything is sent; the post the member holds already only closes the screen.
#include <cstdint>

namespace vestrano {

class LegionPostPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_post_panel";
    static constexpr const char* kScreenName = "legion-post-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_post_panel.json";

    static void load();
    static LegionPostPanel& instance();

    static void open(std::int64_t uid);
    static void close();
};

}  // namespace vestrano
