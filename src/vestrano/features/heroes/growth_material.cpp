/*
 * Turns a material id into what the growth screens draw, asking the player's own record first and
 * the material.dat row second. If both fail, the caller still gets a usable view: count 0, white,
 * nameless, with known left false.
 */
#include "vestrano/features/heroes/growth_material.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/material.h"

namespace vestrano {

MaterialView materialView(std::int64_t id) {
    MaterialView view;
    view.id = id;
    if (const std::optional<Material> held = Material::findById(id)) {
        view = {id, held->getCount(), held->getName(), held->getResource(), held->getDesc(), held->getNameColor(), true};
        return view;
    }
    const RowPtr row = Material::getDataById(id);
    if (!row) {
        cclog("growth: material " + std::to_string(id) + " is neither held nor in material.dat");
        return view;
    }
    view.name = row->get("Name");
    // The row holds only the file part, so the icon folder goes in front here; a held record's
    // getResource is used as it comes.
    view.icon = "uires/ui_3rd/icon/" + row->get("Url");
    view.desc = row->get("Desc");
    view.color = GameController::getCCColor(row->get("Color"));
    view.known = true;
    return view;
}

}  // namespace vestrano
