// The battlefield's screen effects: the white flash and the shake a skill calls for, and the
// full-screen skill splash before a big skill of the player's side.
#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

using namespace host::actions;

// Frames are numbered 0 to 13. At 1/14 s a frame they run for about one second, inside the 1.1 s
// after which the splash is reset.
constexpr int kSplashFrames = 14;
constexpr double kFlashSeconds = 0.06;

std::vector<std::string> splashFrames() {
    std::vector<std::string> frames;
    for (int i = 0; i < kSplashFrames; ++i) frames.push_back("animation/effect/" + std::to_string(i) + ".png");
    return frames;
}

// A timed wait, or nothing for none.
std::vector<host::ActionPtr> waitFirst(double delay) {
    std::vector<host::ActionPtr> steps;
    if (delay > 0) steps.push_back(DelayTime(delay));
    return steps;
}

// Scans the whole table for the row whose soldier type and skill both match. A cell that does not
// read as a number matches nothing, and null comes back when no row fits, so the caller must test
// it.
RowPtr skillRow(int soldierType, double skill) {
    for (const auto& row : GameData::instance().getArrayData("skill.dat"))
        if (toNumber(row->get("Soldier")) == double(soldierType) && toNumber(row->get("Skill")) == skill) return row;
    return nullptr;
}

}  // namespace

void SlayFieldPanel::whiteScreenEffect(double delay) {
    // A flash still running or waiting is dropped, so two of them never work on the opacity at
    // once.
    white_.stopAllActions();
    white_.setOpacity(0);
    std::vector<host::ActionPtr> steps = waitFirst(delay);
    steps.push_back(FadeIn(kFlashSeconds));
    steps.push_back(FadeOut(kFlashSeconds));
    white_.runAction(Sequence(std::move(steps)));
}

void SlayFieldPanel::shakeScreenEffect(double delay) {
    // Up and down about where the background stands: 0.09 s in all, back where it started.
    std::vector<host::ActionPtr> steps = waitFirst(delay);
    steps.push_back(MoveBy(0.0075, {0, 15}));
    // The offset from rest goes 15, -15, 15, -15, 15, -15, and the closing 15 brings it to 0.
    // Changing one step means rebalancing the others, or the background drifts a little with each
    // shake.
    for (double dy : {-30.0, 30.0, -30.0, 30.0, -30.0}) steps.push_back(MoveBy(0.015, {0, dy}));
    steps.push_back(MoveBy(0.0075, {0, 15}));
    bg_.runAction(Sequence(std::move(steps)));
}

// True tells playNextTurn to stop there: the turn pointer has not moved, and playAfterSplash plays
// this same record once the splash is over.
bool SlayFieldPanel::playScreenEffect(const SSingleAtkInfo& turn) {
    if (!CoreBattle::isFightEffectOn() || !turn.isAtk) return false;
    const BattleLegion* unit = getLegionByPos(true, turn.atkPos);
    // A hidden unit gets no splash, since its record may be the one that makes it appear.
    if (unit == nullptr || !unit->rootNode().isVisible()) return false;
    RowPtr skill = skillRow(unit->getSoldierType(), turn.skillID);
    if (!skill || toNumber(skill->get("ScreenShow")) != 1.0) return false;
    // Only role ids below 10000 are looked up in the role table for a picture.
    if (unit->getRoleId() >= 10000) return false;
    const Row* role = GameData::instance().rowOf("role.dat", std::to_string(unit->getRoleId()));
    if (!role) return false;
    showScreenEffect("uires/ui_3rd/icon/" + role->get("Url"), skill->get("SkillName"), true);
    return true;
}

void SlayFieldPanel::showScreenEffect(const std::string& icon, const std::string& skillName, bool fromLeft) {
    const host::Size win = host::director().getWinSize();
    black_.setVisible(true);
    host::WidgetPtr owned = host::Widget::create(host::WidgetKind::Sprite, "splash_sprite");
    host::Widget sprite(owned);
    sprite.setAnchorPoint({0, 0});
    sprite.setPosition(0, 0);
    if (!fromLeft) {
        // Mirroring about the left edge turns the picture out to the left of its position, so it
        // is moved to the window's right edge to cover the window again.
        sprite.setScaleX(-1);
        sprite.setPosition(win.width, 0);
    }
    host::Widget backdrop = black_.widget();
    backdrop.addChild(sprite);
    // The sprite is made anew for each splash and removes itself, otherwise they would pile up
    // under the black screen.
    sprite.runAction(Sequence({Animate(splashFrames(), 1.0 / kSplashFrames), RemoveSelf()}));
    skillName_.setText(skillName);
    skillBg_.runAction(Sequence({Spawn({ScaleTo(0.15, 1), FadeIn(0.15)}), DelayTime(0.6),
                                 Spawn({ScaleTo(0.25, 3), FadeOut(0.25)})}));
    for (int i = 1; i <= 3; ++i) {
        host::ui::ImageView& role = roles_[i - 1];
        role.loadTexture(icon);
        if (!fromLeft) role.setPosition(win.width + 200 + 40 * i, 0);
        // Each picture arrives a little after the one before. The third needs 0.3 + 0.6 + 0.25 =
        // 1.15 s, so the reset at 1.1 s cuts off its last moment.
        role.runAction(Sequence({Spawn({MoveTo(0.1 + 0.05 * i, {win.width / 2, 0}), FadeIn(0.15 + 0.05 * i)}),
                                 DelayTime(0.6), Spawn({ScaleTo(0.25, 5), FadeOut(0.25)})}));
    }
    // The gap between the two calls leaves the field clear for 0.1 s before the attack begins.
    black_.runAction(Sequence({DelayTime(kSplashSeconds), CallFunc(later(&SlayFieldPanel::resetSplash)),
                               DelayTime(kSplashGap), CallFunc(later(&SlayFieldPanel::playAfterSplash))}));
}

// The splash's widgets back at their starting values for the next one.
void SlayFieldPanel::resetSplash() {
    // The actions of the black screen itself are not stopped here: this call runs from its
    // sequence, which still holds the wait and the call to playAfterSplash.
    black_.setVisible(false);
    skillBg_.stopAllActions();
    skillBg_.setScale(4);
    skillBg_.setOpacity(0);
    constexpr int kOpacity[] = {200, 100, 0};
    for (int i = 1; i <= 3; ++i) {
        host::ui::ImageView& role = roles_[i - 1];
        role.stopAllActions();
        role.setPosition(-200 - 40 * i, 0);
        role.setOpacity(kOpacity[i - 1]);
        role.setScale(1);
    }
}

}  // namespace vestrano
