#pragma once
// The shared helpers, loaded first of all modules: later modules use them while they load.
namespace vestrano {

struct HelperAll {
    static constexpr const char* kModulePath = "vestrano/helper/all";
    static void load();
};

}  // namespace vestrano
