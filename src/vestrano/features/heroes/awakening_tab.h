#pragma once
// The awakening popup ("role-awake-panel"): a hero's four main stats with the gain hidden, the
// material its origin spends with the count held and needed, and the awaken button (`red_role`).
// A success that names the new id re-keys the hero, opens the quality-up result and, when that
// closes, the awakening-skill popup and the hub moved to the new hero.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RoleAwakePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/awake/role_awake_panel";
    static constexpr const char* kScreenName = "role-awake-panel";
    static constexpr const char* kLayout = "panel/role_awake_panel.json";
    static void load();
    static void show(std::int64_t rid);
};

// What awakening hero `rid` takes: its roleawake.dat row (by the origin) and the material's
// count held (0 for a material the store holds none of). None, with the log line naming what
// is missing, without the hero, without the row, or for a material neither the store nor
// material.dat knows.
struct AwakeCost {
    std::int64_t materialId = 0;
    std::int64_t need = 0;       // MaterialNum: what awakening spends
    std::int64_t skillNeed = 0;  // CostSkillId1: what learning the awakening skill would
    std::int64_t held = 0;
    std::string name, icon;
};
std::optional<AwakeCost> awakeCost(std::int64_t rid);

}  // namespace vestrano
