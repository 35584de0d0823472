#pragma once
// The root of the dependency tree: the loader once, then every group afresh.
namespace vestrano {

struct Dependencies {
    static constexpr const char* kModulePath = "vestrano/dependencies";
    static void load();
};

}  // namespace vestrano
