#include "vestrano/features/heroes/bond_texts.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/state/role.h"

namespace vestrano {

std::string bondValueText(double value) {
    return value > 1 ? numberText(value) : numberText(value * 100) + "%";
}

std::vector<std::string> activatedBondLines(std::int64_t heroId) {
    std::vector<std::string> lines;
    for (const Fate& fate : Role::getAsHelpFateData(heroId)) {
        if (!fate.active || fate.stat.empty()) continue;
        RowPtr partner = Role::getDataById(double(fate.fateRid));
        if (!partner) continue;
        // Prompt lines are plain text in one colour: the partner's name goes without a colour mark.
        const FateStat& bonus = fate.stat.front();
        lines.push_back(formatText(getLocalString("E_STR_ACTIVE_FATE_BETWEEN_TWO_ROLE_DESC"),
                                   {"【" + partner->get("Name") + "】", bonus.desc + " +" + bondValueText(bonus.value)}));
    }
    return lines;
}

}  // namespace vestrano
