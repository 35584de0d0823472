#pragma once
// The object enumerations, then the game objects that use them.
namespace vestrano {

struct ObjectAll {
    static constexpr const char* kModulePath = "vestrano/object/all";
    static void load();
};

}  // namespace vestrano
