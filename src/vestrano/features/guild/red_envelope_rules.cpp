/*
 * Turns table rows and draw replies into plain values for the screen, keeping no state between
 * calls. Prize texts pass a format check before they fill a cell, so a bad column leaves one cell
 * empty instead of failing the row. Awards from a reply go the other way, from record to text.
 */
#include "vestrano/features/guild/red_envelope_rules.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

bool isAwardText(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::size_t colon = text.rfind(':');
    // The id needs at least one character: "1.7:5" has its dot at 1 and its colon at 3 and passes,
    // while "1.:5" has its colon at 2, below dot + 2, and fails.
    if (dot == std::string_view::npos || colon == std::string_view::npos || dot == 0 || colon < dot + 2) return false;
    return wholeNumberOfText(text.substr(colon + 1)).has_value();
}

PrizeCells prizeCells(std::string_view row) {
    PrizeCells cells;
    const RowPtr found = GameData::instance().findRow(kPrizeTable, row);
    if (!found) {
        cclog(std::string("red envelopes: ") + kPrizeTable + " has no row " + std::string(row) + "; no prizes shown");
        return cells;
    }
    for (int i = 1; i <= kEnvelopeCells; ++i) {
        const std::string column = "Award" + std::to_string(i);
        std::string text = found->get(column);
        if (isAwardText(text)) cells[static_cast<std::size_t>(i - 1)] = std::move(text);
        else cclog(std::string("red envelopes: ") + kPrizeTable + " row " + std::string(row) + " " + column + " '" + text +
                   "' is no award; the cell stays empty");
    }
    return cells;
}

std::string awardText(const AwardRecord& award) {
    return UserData::makeAwardStr(Json::array({award.kind, award.id, award.count}));
}

DrawPopup popupOf(const EnvelopeDraw& draw, std::int64_t priceOfOne) {
    // Spending is a negative change: at a price of 50, -50 gives Single and -450 gives Several.
    if (draw.cash) return negSaturated(*draw.cash) > priceOfOne ? DrawPopup::Several : DrawPopup::Single;
    return draw.awards.size() > 2 ? DrawPopup::Several : DrawPopup::Single;
}

std::string singleAwardOf(const AwardList& awards) {
    for (auto it = awards.rbegin(); it != awards.rend(); ++it) {
        const std::string text = awardText(*it);
        // The count is read back from the text, and a missing one counts as 0.
        if (UserData::getAward(text).count.value_or(0) > 0) return text;
    }
    return {};
}

}  // namespace vestrano
