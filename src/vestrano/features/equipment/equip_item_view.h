#pragma once
// What every equipment tab shows of its item the same way: the quality frame and icon (with the
// god flare on a god item), the "Lv<level> <name>" title in the quality colour, the fight-force
// line and the extra-stat lines.
#include <string>

#include "host/typed_widget.h"
#include "vestrano/state/equip.h"

namespace vestrano {

void drawItemFrame(host::ui::ImageView frame, host::ui::ImageView icon, const Equip& piece);
// Rich text: "Lv<level> <name>" in the item's quality colour.
std::string itemTitle(const Equip& piece);
// "Fight force: <n>".
std::string itemFightForce(const Equip& piece);
// "<name> +<value>" of the base stat.
std::string itemBaseStat(const Equip& piece);
// "<name> +<value><br/>" for each of attack, magic and health above 0, escaped, uncoloured.
std::string extraStatLines(const Equip& piece);

}  // namespace vestrano
