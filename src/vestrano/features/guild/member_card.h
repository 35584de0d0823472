#pragma once
// A member's card, from a tap on another member's row of the my-guild screen: the member's
// head, level, name, post and how recently the member was active, and for the leader and the
// officers the kick (at once, without a question) and the post screen. A change of the member
// list closes it.
#include <cstdint>

namespace vestrano {

class MemberInfoPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/member_info_panel";
    static constexpr const char* kScreenName = "member-info-panel-in-vst";
    static constexpr const char* kLayout = "panel/member_info_panel.json";

    static void load();
    static MemberInfoPanel& instance();

    static void open(std::int64_t uid);
    static void close();
};

}  // namespace vestrano
