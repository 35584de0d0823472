/*
 * Draws a growth target into a list cell and prompts what a claim brought in. `fillTargetRow`
 * writes the title, fills the award cells through `fillAwardCell`, then lets `lookOf` choose
 * whether the button or the stamp shows. Taps go out through the caller's `RowTaps`, each with its
 * own copy of the target. No state is kept here between calls, so a changed target shows only once
 * its row is filled again. `markDay` and `markTab` do the same for the buttons `GrowthFrame` loops
 * over.
 */
#include "vestrano/features/events/growth_target_row.h"

#include <optional>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"

namespace vestrano::growth {

namespace {

constexpr const char* kOrangeButton = "uires/ui_3rd/common/button/orange_13_normal.png";
constexpr const char* kGreenButton = "uires/ui_3rd/common/button/green_13_normal.png";
constexpr const char* kWaitLabel = "uires/ui_3rd/common/font/weidabiao.png";
constexpr const char* kGoLabel = "uires/ui_3rd/common/font/qianwang_2.png";
constexpr const char* kClaimLabel = "uires/ui_3rd/common/font/lingque.png";
constexpr const char* kClaimedStamp = "uires/ui_3rd/common/image/yilingqu.png";
constexpr const char* kExpiredStamp = "uires/ui_3rd/common/image/yiguoqi.png";

}  // namespace

// The title is escaped so that its characters are not read as rich text markup; the green part is
// added after that, since escaping it too would show its markup as text. Progress 3 with goal "10"
// adds " (3/10)".
std::string titleText(const Target& target) {
    std::string text = escapeRichText(target.title);
    if (!target.progress) return text;
    const std::string progress = " (" + std::to_string(*target.progress) + "/" + target.goal + ")";
    return text + GameController::formatString(progress, "green");
}

void fillAwardCell(const Cell& cell, const std::string& path, const std::string* award, const char* event) {
    auto frame = cell.bind<host::ui::ImageView>(path);
    if (award == nullptr) {
        frame.setVisible(false);
        return;
    }
    // Checked before `UserData::getAward`, so that only a string with a kind, an id and a whole
    // count is looked up.
    if (!awardParses(*award)) {
        cclog(std::string(event) + ": the award '" + *award + "' cannot be read; its cell is hidden");
        frame.setVisible(false);
        return;
    }
    const Award shown = UserData::getAward(*award);
    // Shown again explicitly, because an earlier fill of the same cell may have hidden the frame.
    frame.setVisible(true);
    frame.loadTexture(shown.frameUrl);
    frame.setTouchEnabled(true);
    cell.bind<host::ui::ImageView>(path + "/photo_img").loadTexture(shown.icon);
    cell.bind<host::ui::Label>(path + "/num_tx").setText("x" + std::to_string(shown.count.value_or(0)));
    // The tap holds a copy of the award string: `award` points into the caller's target, which may
    // be gone by the time of the tap.
    cell.onTap(frame, [text = *award] {
        requireModule(ItemTips::kModulePath);
        showTipsForAward(text);
    });
}

void fillTargetRow(const Cell& cell, const Target& target, const TargetStyle& style, bool notAchievedExpires,
                   const RowTaps& taps) {
    cell.bind<host::ui::RichText>("title_tx").setText(titleText(target));
    // Cells count from 1 and awards from 0. With three cells and two awards, `award_3_img` gets
    // null and is hidden; awards beyond `awardCells` are not drawn.
    for (int i = 0; i < style.awardCells; ++i) {
        const auto at = static_cast<std::size_t>(i);
        fillAwardCell(cell, "award_" + std::to_string(i + 1) + "_img", at < target.awards.size() ? &target.awards[at] : nullptr,
                      style.event);
    }
    auto button = cell.bind<host::ui::Button>("target_btn");
    auto label = cell.bind<host::ui::ImageView>("target_btn/btn_font_img");
    auto stamp = cell.bind<host::ui::ImageView>("out_time_img");
    const Look look = lookOf(target, style, notAchievedExpires);
    switch (look) {
    case Look::Expired:
    case Look::Claimed:
        button.setVisible(false);
        stamp.setVisible(true);
        stamp.loadTexture(look == Look::Claimed ? kClaimedStamp : kExpiredStamp);
        return;
    case Look::Waiting:
    case Look::GoTo:
    case Look::Claim: {
        stamp.setVisible(false);
        button.setVisible(true);
        button.loadTextureNormal(look == Look::Claim ? kGreenButton : kOrangeButton);
        // Set for all three looks, so a button greyed while waiting comes back to life when its
        // row is filled again as claimable.
        button.setEnabled(look != Look::Waiting);
        button.setBright(look != Look::Waiting);
        label.setGrey(look == Look::Waiting);
        if (look == Look::Waiting) label.loadTexture(kWaitLabel);
        else if (look == Look::Claim) label.loadTexture(kClaimLabel);
        else label.loadTexture(target.button.goToKey == style.ownLabelKey ? std::string(style.ownLabelImage) : kGoLabel);
        // `target` and the callback are captured by value, as both references end with this call.
        // A waiting row gets no tap.
        if (look == Look::GoTo) cell.onTap(button, [go = taps.goTo, target] { go(target); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        if (look == Look::Claim) cell.onTap(button, [claim = taps.claim, target] { claim(target); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        return;
    }
    // Also reached with status 0 when the button's kind is neither "Incomplete" nor "Goto", so the
    // log line can appear for a status that was read.
    case Look::Unset:
        cclog(std::string(style.event) + ": failed to get status of target " + target.idText);
        return;
    }
}

void showGains(const Gains& gains) {
    PromptArg::List lines;
    if (gains.awards) {
        for (const AwardRecord& a : *gains.awards) {
            const Award shown = UserData::getAward(a);
            lines.emplace_back(formatText(getLocalString("E_STR_YOUR_GAIN_MATERIAL"), {FormatArg(a.count), FormatArg(shown.name)}));
        }
    }
    // Equipment comes as ids only, so the pieces must be findable before this runs; an id that
    // `findById` does not know gives no line.
    for (const std::int64_t id : gains.equip.ids) {
        const std::optional<Equip> piece = Equip::findById(id);
        if (!piece) continue;
        // The inner list pairs the text with its own colour; the award lines are plain text and
        // take the green passed below.
        lines.emplace_back(PromptArg::List{formatText(getLocalString("E_STR_GAIN_EQUIP_DESC"), {FormatArg(piece->getName())}),
                                           Equip::getColorByQuality(static_cast<double>(piece->getQuality()))});
    }
    if (!lines.empty()) GameController::showPromptsEx(PromptArg(std::move(lines)), COLOR_TYPE::GREEN);
}

void markDay(host::ui::Button& button, bool selected) { button.loadTextureNormal(selected ? kSelectedDay : kOtherDay); }

// Has to run for the tab being left as well as the new one, since it also turns touch back on. A
// day button keeps its touch, and `pickDay` answers a tap on the chosen day with false.
void markTab(host::ui::Button& button, bool selected) {
    button.loadTextureNormal(selected ? kSelectedTab : kOtherTab);
    button.setTouchEnabled(!selected);
}

}  // namespace vestrano::growth
