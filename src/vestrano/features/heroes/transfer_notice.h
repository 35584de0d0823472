#pragma once
#include <functional>

namespace vestrano {

// The swap notice ("role-exchange-notice-panel"): its OK runs the callback, its cancel only
// closes it.
class RoleExchangeNoticePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_exchange_notice_panel";
    static constexpr const char* kScreenName = "role-exchange-notice-panel";
    static constexpr const char* kLayout = "panel/role_exchange_notice_panel.json";
    static void load();
    static void show(std::function<void()> callback);
};

}  // namespace vestrano
