#pragma once
// The hero hub's tab contract. Each tab is an embedded panel of the hub (screen_embedded.h):
// made the first time it is chosen (`create` with the arguments of its row in the hub's tab
// table), filled once then, given the hub's hero and selected item at every full refresh and
// slot selection (`updateByRoleId`), and released with everything it registered when the hub
// closes (`release`). A tab talks back to the hub only over the bus and, for the equipment
// detail tab, through `RoleBuilding::switchFunc` and `RoleBuilding::getRedPointVisible`.
#include <cstdint>
#include <string>

#include "vestrano/panel/screen_embedded.h"

namespace vestrano {

class HubTab : public EmbeddedPanel {
public:
    // Stores the hero (and, for the equipment tabs, the item; hero tabs ignore it) and fills
    // the tab again.
    virtual void updateByRoleId(std::int64_t roleId, std::int64_t equipId) = 0;

protected:
    using EmbeddedPanel::EmbeddedPanel;
};

}  // namespace vestrano
