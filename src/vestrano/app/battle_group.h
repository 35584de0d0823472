#pragma once
// The system's own battle player and its databases.
namespace vestrano {

struct BattleAll {
    static constexpr const char* kModulePath = "vestrano/battle/all";
    static void load();
};

}  // namespace vestrano
