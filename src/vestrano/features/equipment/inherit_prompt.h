#pragma once
// The inherit prompt: a plain piece chosen in the picker for a slot that holds a god piece is
// worn either as it is, or taking over the god piece's stars and bonuses for gold.
#include <cstdint>

namespace vestrano {

class InheritMsgPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/inherit_msg_panel";
    static constexpr const char* kScreenName = "inherit-msg-panel-in-vst";
    static constexpr const char* kLayout = "panel/inherit_msg_panel.json";

    static void load();
    // Hero `rid` gives up god piece `srcEid` for `dstEid`; the inheritance costs `needGold`.
    static void open(std::int64_t rid, std::int64_t srcEid, std::int64_t dstEid, std::int64_t needGold);
    static void close();
};

}  // namespace vestrano
