#pragma once
// The hero hub's tab contract. Each tab is an embedded panel of the hub (screen_embedded.h):
// made the first time it is chosen (`create` with the arguments of its row in the hub's tab
// table), filled once then, given the hub's hero and selected item at every full refresh and
// slot selection (`updateByRoleId`), and released with everything it registered when the hub
// closes (`release`). A tab talks back to the hub only over the bus and, for the equipment
// detail tab, through `RoleBuilding::switchFunc` and `RoleBuilding::getRedPointVisible`.
#include <cstdint>
#include <string>
#include <utility>

#include "vestrano/ui/screen_embedded.h"

namespace vestrano {

class HubTab : public EmbeddedPanel {
public:
    // Stores the hero (and, for the equipment tabs, the item; hero tabs ignore it), lets the
    // tab forget what it chose for the last ones, and fills the tab again.
    void updateByRoleId(std::int64_t roleId, std::int64_t equipId) {
        roleID_ = roleId;
        equipID_ = equipId;
        retarget();
        redraw();
    }

protected:
    HubTab(ScreenBase& owner, std::string layout, const std::string& failText, std::int64_t roleId,
           std::int64_t equipId = 0)
        : EmbeddedPanel(owner, std::move(layout), failText), roleID_(roleId), equipID_(equipId) {}

    // What a tab chose for the last hero or item and must forget (a selection, a pick).
    virtual void retarget() {}
    virtual void redraw() = 0;

    std::int64_t roleID_;
    std::int64_t equipID_;
};

}  // namespace vestrano
