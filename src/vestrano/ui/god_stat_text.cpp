/*
 * Builds the rich text for an item's god stats and the multiplier that callers pass in as `n`.
 * Each stat becomes one self-contained marked line, and the lines are joined in the order of the
 * god row.
 */
#include "vestrano/ui/god_stat_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/role.h"

namespace vestrano {

namespace {

std::string colourCode(const std::string& code) {
    const bool hex = code.size() == 6 && std::all_of(code.begin(), code.end(), [](unsigned char c) {
                         return std::isxdigit(c) != 0;
                     });
    return hex ? code : "ffffff";
}

}  // namespace

std::string godStatLine(const GodStat& stat, double n) {
    const double amount = stat.value * n;
    // The stat's own value picks the form, not the product: 0.5 taken 4 times shows 200%, while 2
    // taken 4 times shows 8.
    const std::string shown = stat.value > 1 ? numberText(amount) : numberText(amount * 100) + "%";
    return "<font color=\"#" + colourCode(stat.color) + "\">" + escapeRichText(stat.desc) + " +" + shown +
           "</font><br/>";
}

std::string godStatText(std::int64_t godId, double n) {
    std::string text;
    for (const GodStat& stat : Equip::getGodStatById(godId).value_or(std::vector<GodStat>{})) text += godStatLine(stat, n);
    return text;
}

double godHeroMultiplier(const Equip& piece, std::int64_t roleId) {
    const std::int64_t star = piece.getGodStar();
    const std::optional<Role> hero = roleId > 0 ? Role::findById(roleId) : std::nullopt;
    // With star 5, a hero at level 3 gives 8 and one at level 9 gives 10.
    return double(star + (hero ? std::min(hero->getStrengthLevel(), star) : 0));
}

std::string inRed(const std::string& markup) {
    return "<font color=" + GameController::getQualityColorCode("red") + ">" + markup + "</font>";
}

}  // namespace vestrano
