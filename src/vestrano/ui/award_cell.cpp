/*
 * Puts one award's data into ready-made cell widgets and builds the separate action that opens its
 * tip, which the caller attaches to a tap.
 */
#include "vestrano/ui/award_cell.h"

#include <utility>

#include "vestrano/runtime/loader.h"
#include "vestrano/ui/item_tip.h"

namespace vestrano {

void fillAwardCell(AwardCellWidgets& cell, const Award& award) {
    cell.frame.loadTexture(award.frameUrl);
    cell.frame.setTouchEnabled(true);
    cell.icon.loadTexture(award.icon);
    cell.count.setText(award.count ? "x" + std::to_string(*award.count) : std::string());
}

std::function<void()> awardTipAction(std::string awardStr) {
    // The closure owns its string, so it can run long after the caller's text is gone.
    return [awardStr = std::move(awardStr)] {
        requireModule(ItemTips::kModulePath);
        showTipsForAward(awardStr);
    };
}

}  // namespace vestrano
