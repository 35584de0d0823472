/*
 * Turns pit records and settings into the times, gold figures and texts that the mine screens
 * show, and puts the questions and prompts around an occupation or a retreat. The time left is
 * worked out in one place, from the pit's start, the occupation time and the server's clock, and
 * the gold of a holding is built on it. No results are kept between calls, so a caller gets
 * figures for the moment it asks.
 */
#include "vestrano/features/mines/mine_rules.h"

#include <algorithm>
#include <cmath>

#include "host/ui_services.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/object_enums.h"

namespace vestrano::mine {

std::int64_t gradeOf(std::int64_t district) { return std::min(district, kGrades); }

std::string titleImage(std::int64_t grade) {
    return "uires/ui_3rd/common/font/goldmine" + std::to_string(grade) + "_name.png";
}

std::string mineImage(std::int64_t grade) {
    return "uires/ui_3rd/common/function/goldmine/goldmine" + std::to_string(grade) + ".png";
}

std::int64_t occupySeconds() {
    const double hours = getGlobalIntegerValue("MineOccupyTime", 0);
    return hours > 0 ? clampedAmount(hours * 3600) : 0;
}

std::int64_t timeLeftOf(const MinePit& pit) {
    // Not held at 0, so an ended holding can be told apart: a start of 1000 with 3600 seconds
    // gives 600 at server time 4000 and -400 at 5000.
    return subSaturated(addSaturated(pit.start, occupySeconds()), UserData::getServerTime());
}

Holding holdingOf(const MinePit& pit, double fullYield) {
    const std::int64_t total = occupySeconds();
    const std::int64_t atEnd = addSaturated(clampedAmount(fullYield), pit.income);
    if (total <= 0) return {0, atEnd, atEnd};  // no occupation time: every holding has ended
    // The clamp keeps the gathered share between nothing and the full yield, even when the start
    // lies ahead of the server's clock or the end is long past.
    const std::int64_t left = std::clamp<std::int64_t>(timeLeftOf(pit), 0, total);
    const double passed = static_cast<double>(total - left);
    // With 28800 seconds in total, 7200 left, a yield of 1000 and 50 extra, 21600 have passed: 750
    // + 50 = 800 so far and 1050 at the end.
    const std::int64_t soFar = addSaturated(clampedAmount(std::floor(passed * fullYield / static_cast<double>(total))), pit.income);
    return {left, soFar, atEnd};
}

std::string levelBand(std::int64_t level) {
    if (level >= 70) return formatText(getLocalString("E_STR_GOLDMINE_BIG_LV"), {70});
    const auto l = static_cast<double>(level);
    // Level 34 gives 30 to 39. Level 5 gives 1 to 9, its low end lifted from 0. The + 1 in the
    // high end matters at round levels: without it level 30 would end at 29.
    const double low = std::max(1.0, std::floor(l / 10) * 10);
    const double high = std::ceil((l + 1) / 10) * 10 - 1;
    return formatText(getLocalString("E_STR_GOLDMINE_LEVEL"), {low, high});
}

namespace {
constexpr int kCountdownTag = 999;
}  // namespace

host::Point beside(const host::ui::Label& label) {
    const host::Point at = label.getPosition();
    // The anchor tells how much of the width lies right of the position: x 100, width 80 and
    // anchor 0.5 give 100 + 40 + 6 = 146.
    return {at.x + (1 - label.getAnchorPoint().x) * label.getSize().width + 6, at.y};
}

void addCountdown(host::ui::Node parent, double size, host::Point at, host::Point anchor, std::int64_t seconds) {
    // The old label goes first, since two children under one tag could no longer be told apart by
    // removeCountdown.
    removeCountdown(parent);
    const host::WidgetPtr node = host::UICDLabel::create();
    host::Widget holder = parent.widget();
    holder.addChild(node, 1, kCountdownTag);
    host::UICDLabel countdown(node);
    countdown.setFontSize(size);
    countdown.setFontColor(COLOR_TYPE::RED);
    // "HH:MM:SS" takes eight half-width characters on one line.
    host::Widget label = countdown.widget();
    label.setSize({size * 4.5, size * 1.25});
    label.setTextHorizontalAlignment(anchor.x == 0.5 ? host::HAlign::Center : host::HAlign::Left);
    label.setTextVerticalAlignment(host::VAlign::Center);
    countdown.widget().setAnchorPoint(anchor);
    countdown.widget().setPosition(at.x, at.y);
    countdown.setTime(static_cast<double>(seconds));
}

void removeCountdown(host::ui::Node parent) {
    host::Widget holder = parent.widget();
    if (holder.getChildByTag(kCountdownTag).alive()) holder.removeChildByTag(kCountdownTag);
}

bool holdsPit() { return MineData::getQuality() > 0; }

void refuse(const char* key) { GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED); }

void tellRefusal(const Refusal& no) {
    if (no.textKey == MineOccupy::kShortOfGold) return GameController::VipPromptTips(VIP_PROMPT_TYPE::BUY_GOLD);
    if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
}

void checkOccupation(const std::function<void(bool cash)>& send) {
    if (MineData::getLeftTimes() > 0) {
        send(false);
        return;
    }
    if (MineData::getCashTimes() <= 0) {
        refuse("E_STR_OCCUPATION_TIMES_RUN_OUT");
        return;
    }
    const std::optional<std::int64_t> price = PlayerCoreData::getBuyCostByKeyAndTimes("CashMine", MineData::getUseCashTimes());
    if (!price) {
        cclog("mine: buy.dat has no CashMine price: no paid occupation");
        return;
    }
    GameController::showMessageBox(formatText(getLocalString("E_STR_SPEND_CASH_FOR_CAPTURE"), {*price}),
                                   MESSAGE_BOX_TYPE::OK_CANCEL, [send, price = *price] {
                                       // The balance is read on confirming, as it may have changed
                                       // while the box stood open, and is compared with the very
                                       // price the box showed.
                                       if (PlayerCoreData::getCashValue() >= price) send(true);
                                       else GameController::VipPromptTips(VIP_PROMPT_TYPE::CASH);
                                   });
}

void tellRetreat(const Retreat& retreat) {
    // A lost pit without a name falls through to the plain payout box, which is shown for 0 gold
    // too.
    if (retreat.lost && !retreat.name.empty()) {
        GameController::showMessageBox(formatText(getLocalString("E_STR_GOLDMINE_FAILED"), {retreat.name, retreat.gold}));
    } else {
        GameController::showMessageBox(formatText(getLocalString("E_STR_GOLDMINE_GET_GOLD_BACK"), {retreat.gold}));
    }
}

}  // namespace vestrano::mine
