#pragma once
// The hero-piece shop object as the server sent it (its fresh_time is the server time of the
// next refresh). Starts empty at every start-up.
#include "vestrano/runtime/value.h"

namespace vestrano {

class ShopRoleData {
public:
    static constexpr const char* kModulePath = "vestrano/data/shop_role";
    static void load();
    static void destroy();

    Json shoproledata = Json::object();

    // The shop object.
    static Json& getData();
    // Replaces the shop object; anything but a record is logged and changes nothing.
    static void setData(const Json& data);
};

}  // namespace vestrano
