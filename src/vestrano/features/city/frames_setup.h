#pragma once
// The main city's plug-in frames and the screens they open.
namespace vestrano {

struct McpluginSetup {
    static constexpr const char* kModulePath = "vestrano/mcplugin/setup";
    static void load();
};

}  // namespace vestrano
