#pragma once
// The name filter and the figure offsets; loaded once per run, not by the dependency tree.
namespace vestrano {

struct PolicyAll {
    static constexpr const char* kModulePath = "vestrano/policy/all";
    static void load();
};

}  // namespace vestrano
