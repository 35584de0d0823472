/*
 * Builds the display record of one gem or material in two passes. The table row fills the texts
 * and the name colour, with count and price left at 0; if the player holds the item, values of the
 * held object then overwrite some of these and set `held`. A missing row ends the look-up before
 * the held object is asked for, so there is no look without a row.
 */
#include "vestrano/features/bag/item_look.h"

#include "vestrano/ui/game_controller.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"

namespace vestrano {

namespace {

ItemLook fromRow(RowPtr row, std::string frame, std::string icon) {
    ItemLook look;
    look.frame = std::move(frame);
    look.icon = std::move(icon);
    look.name = row->get("Name");
    look.colour = row->get("Color");
    look.desc = row->get("Desc");
    look.nameColor = GameController::getCCColor(look.colour);
    // Moved last, since the lines above still read through `row`.
    look.row = std::move(row);
    return look;
}

}  // namespace

std::optional<ItemLook> itemLook(std::int64_t id, const std::string& type) {
    if (type == "gem") {
        RowPtr row = Gem::getGemDataByGid(id);
        if (!row) return std::nullopt;
        const Gem gem{id, nullptr};  // its row-based operations only
        ItemLook look = fromRow(row, gem.getFrameUrl(), gem.getResource());
        if (const std::optional<Gem> held = Gem::findById(id)) {
            look.count = held->getCount();
            look.desc = held->getDesc();
            look.price = held->getPrice();
            look.held = true;
        }
        return look;
    }
    if (type != "material") return std::nullopt;
    RowPtr row = Material::getDataById(id);
    if (!row) return std::nullopt;
    const Material material{id, nullptr};  // its row-based operations only
    ItemLook look = fromRow(row, material.getFrameUrl(), material.getResource());
    if (const std::optional<Material> held = Material::findById(id)) {
        // A held material also replaces the name and its colour, which a gem keeps from its row;
        // `colour` stays the row's value for both.
        look.name = held->getName();
        look.nameColor = held->getNameColor();
        look.desc = held->getDesc();
        look.count = held->getCount();
        look.price = held->getSellPrice();
        look.held = true;
    }
    return look;
}

}  // namespace vestrano
