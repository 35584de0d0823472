/*
 * Stands in for hub tabs by turning their creation, updates and release into text notes sent
 * through one seam call. The factory looks the tab's function name up in a constant table, whose
 * row supplies the module and table names that go with each note.
 */
#include "vestrano/panel/role/role_hub_placeholder_tab.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/panel/role/role_hub_rules.h"
#include "vestrano/seams.h"

namespace vestrano {

namespace {

struct TabRow {
    std::string_view func;
    const char* module;
    std::string_view table;
    bool equipment;  // made with the item first, then the hero
};
using F = ROLE_SUB_FUNC_NAME;
constexpr std::array<TabRow, 2> kRows{{
    {F::TRAIN, "vestrano/panel/role/role_train_panel", "RoleTrainPanel", false},
    {F::ADVANCE, "vestrano/panel/role/role_advance_panel", "RoleAdvancePanel", false},
}};

class PlaceholderTab final : public HubTab {
public:
    PlaceholderTab(ScreenBase& hub, const TabRow& row, std::int64_t roleId, std::int64_t equipId)
        : HubTab(hub, RoleHubPlaceholderTab::kLayout, "failed to create " + std::string(row.table)),
          module_(row.module), table_(row.table) {
        // Both rows have equipment false, so hero 5 with item 9 notes "create 5"; an equipment row
        // would note "create 9 5".
        std::string args = row.equipment ? std::to_string(equipId) + " " + std::to_string(roleId)
                                         : std::to_string(roleId);
        if (row.func == F::EQUIPINHERIT) args += " rolebuilding";
        seams::RoleHubTab_call(module_, table_, "create " + args);
    }
    void updateByRoleId(std::int64_t roleId, std::int64_t equipId) override {
        seams::RoleHubTab_call(module_, table_, "updateByRoleId " + std::to_string(roleId) + " " + std::to_string(equipId));
    }

private:
    void onRelease() override { seams::RoleHubTab_call(module_, table_, "release"); }
    // Points at a string literal from kRows, so it stays valid for the whole program, while table_
    // is an own copy.
    const char* module_;
    std::string table_;
};

}  // namespace

std::string_view RoleHubPlaceholderTab::tableOf(std::string_view funcName) {
    for (const TabRow& row : kRows)
        if (row.func == funcName) return row.table;
    return {};
}

std::unique_ptr<HubTab> RoleHubPlaceholderTab::create(ScreenBase& hub, std::string_view funcName, std::int64_t roleId,
                                                      std::int64_t equipId) {
    // An unknown name yields null here and an empty view in tableOf, so callers must check.
    for (const TabRow& row : kRows)
        if (row.func == funcName) return std::make_unique<PlaceholderTab>(hub, row, roleId, equipId);
    return nullptr;
}

}  // namespace vestrano
