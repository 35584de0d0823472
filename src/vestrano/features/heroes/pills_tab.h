#pragma once
// The hero hub's growth training tab: the hero's growth against its cap, the four-layer stat
// preview, the growth material held, and training once or ten times (`upgrade_grouth`,
// growth_commands.h). At the cap it offers the advance tab; its combine button opens the
// training-pill popup.
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class RoleTrainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_train_panel";
    static constexpr const char* kLayout = "panel/roleinfo_train_panel.json";
    static void load();
    // The tab inside `hub`, filled for the hero; raises "failed to create RoleTrainPanel" when
    // the layout is missing.
    static std::unique_ptr<HubTab> create(ScreenBase& hub, std::int64_t roleId);
    // How many trainings a tap asks for (1, or 10 for the ten-times button), given what is held:
    // none with nothing held, else at most what is held.
    static std::int64_t trainTimes(bool ten, std::int64_t held);
};

}  // namespace vestrano
