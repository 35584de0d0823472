/*
 * Draws the parts of an item that look the same wherever it is shown, reading them from the piece
 * on each call and keeping no state.
 */
#include "vestrano/features/equipment/equip_item_view.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/god_flare.h"

namespace vestrano {

void drawItemFrame(host::ui::ImageView frame, host::ui::ImageView icon, const Equip& piece) {
    frame.loadTexture(piece.getFrameUrl());
    icon.loadTexture(piece.getResource());
    // Called for plain pieces too, with false, so an icon reused for another piece is told its new
    // state.
    showGodFlare(icon.widget(), piece.getGodID() > 0);
}

std::string itemTitle(const Equip& piece) {
    return GameController::formatString("Lv" + std::to_string(piece.getLevel()) + " " + piece.getName(), piece.getQuality());
}

std::string itemFightForce(const Equip& piece) {
    return getLocalString("E_STR_EQUIP_FIGHT_FORCE") + ": " + std::to_string(piece.getEquipFightForce());
}

std::string itemBaseStat(const Equip& piece) {
    const EquipStat base = piece.getBaseStat();
    return base.line();
}

std::string extraStatLines(const Equip& piece) {
    std::string lines;
    for (const char* kind : {"attack", "magic", "health"}) {
        const EquipStat stat = piece.getExtraStat(kind);
        // Only the text is escaped, so the break stays markup. Attack 12, magic 0 and health 5
        // give two lines.
        if (stat.value > 0) lines += escapeRichText(stat.name + " +" + std::to_string(stat.value)) + "<br/>";
    }
    return lines;
}

}  // namespace vestrano
