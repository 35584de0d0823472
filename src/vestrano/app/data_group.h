#pragma once
// The configuration reader, the player state and the login-data stores.
namespace vestrano {

struct DataAll {
    static constexpr const char* kModulePath = "vestrano/data/all";
    static void load();
};

}  // namespace vestrano
