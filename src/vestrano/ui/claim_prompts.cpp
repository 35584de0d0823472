/*
 * Builds a claim's lines in two passes, awards then equipment, and hands a finished list to the
 * game controller's green prompts; building and showing are separate calls.
 */
#include "vestrano/ui/claim_prompts.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

std::vector<std::string> claimPromptLines(const AwardList& awards, const std::vector<std::int64_t>& newEquipIds) {
    std::vector<std::string> lines;
    lines.reserve(awards.size() + newEquipIds.size());
    const std::string templ = getLocalString("E_STR_YOUR_GAIN_MATERIAL");
    for (const AwardRecord& award : awards) {
        // The template takes the count, then the name; an award without a count reads as 0.
        const Award shown = UserData::getAward(award);
        lines.push_back(formatText(templ, {FormatArg(shown.count.value_or(0)), FormatArg(shown.name)}));
    }
    for (std::string& line : GameController::equipGainLines(newEquipIds)) lines.push_back(std::move(line));
    return lines;
}

void showClaimPrompts(const std::vector<std::string>& lines) {
    if (!lines.empty()) GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
}

}  // namespace vestrano
