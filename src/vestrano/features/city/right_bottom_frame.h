#pragma once
// The right-bottom frame: the main city's campaign button in the bottom-left corner, with a
// hint arrow that bobs above it at random intervals for players of a low level.
#include <map>
#include <string>

#include "host/widget.h"

namespace vestrano {

class RightBottomFrame {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/rightbottomframe";
    static constexpr const char* kLayout = "panel/mainscene_right_btn_panel.json";
    static constexpr const char* kFrameName = "rightbottom-frame";
    static void load();
    static void destroy();
    static RightBottomFrame& instance();

    std::map<std::string, host::Widget> pool;  // "zhandou_btn"
};

void createRightBottomFrame(const host::Widget& parent, const std::string& name);
// The campaign button; none before the first creation and once the frame is gone.
host::Widget getRightBottomDuplicateBtn();

}  // namespace vestrano
