/*
 * Builds the tip card from its layout and fills it once, from the player's card or else from the
 * monster table. Health and morale are not set at creation: updateHealth and updatePower write the
 * text and move the bars, either at once or by a timed action. The total health given at creation
 * is the measure for the health bar.
 */
#include "vestrano/features/battle/unit_tip.h"

#include <algorithm>
#include <string>

#include "host/actions.h"
#include "host/host.h"
#include "host/texts.h"
#include "host/window_manager.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/runtime/value.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

// The first row that matches both numbers wins, and no match gives an empty name. A column that is
// not a number never matches.
std::string skillNameOf(int soldierType, double skill) {
    for (const auto& row : GameData::instance().getArrayData("skill.dat"))
        if (toNumber(row->get("Soldier")) == double(soldierType) && toNumber(row->get("Skill")) == skill)
            return row->get("SkillName");
    return "";
}

std::string whole(double n) { return formatText("%d", {n}); }

}  // namespace

HeroTip::HeroTip(host::WidgetPtr owned) : owned_(std::move(owned)) {
    const WidgetBinder w(widget(), kLayout);
    healthLabel_ = w.bind<host::ui::Label>("shibing_pt_tx");
    powerLabel_ = w.bind<host::ui::Label>("shiqi_pt_tx");
    healthBar_ = w.bind<host::ui::LoadingBar>("shibing_exp_bar");
    powerBar_ = w.bind<host::ui::LoadingBar>("shiqi_exp_bar");
    head_ = w.bind<host::ui::ImageView>("role_ico");
    photo_ = w.bind<host::ui::ImageView>("role_photo_ico");
    nameLabel_ = w.bind<host::ui::Label>("role_name_tx");
    skillNameLabel_ = w.bind<host::ui::Label>("skill_name_tx");
    levelLabel_ = w.bind<host::ui::Label>("lv_tx");
}

std::shared_ptr<HeroTip> HeroTip::createTip(bool isHome, std::int64_t roleId, int soldierType, double /*level*/,
                                            double skillSel, double totHealth, double roleLv, int initPos) {
    host::WidgetPtr owned = host::windows().createWidgetByName(kLayout);
    if (!owned) return nullptr;
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<HeroTip> tip(new HeroTip(std::move(owned)));
    tip->isHome = isHome;
    tip->roleId = roleId;
    tip->totalHealth = totHealth;
    tip->initPos = initPos;
    // A hero card is tried first, so it wins if a monster has the same id. With neither, the head,
    // name, skill and level stay as the layout has them.
    if (RoleCard::findById(roleId)) tip->fillHero(soldierType, skillSel, roleLv);
    else if (BattleConfig::getMonsterCfgByID(double(roleId))) tip->fillMonster(roleLv);
    // The icon is optional in the layout; a tip without it is still returned.
    if (auto image = WidgetBinder(tip->widget(), kLayout).bindOptional<host::ui::ImageView>("soldiers_type_ico")) {
        image.loadTexture(Role::getSoldierTypeIcoUrl(soldierType));
        image.setAnchorPoint({0.5, 0.5});
    }
    return tip;
}

// Reads the card without a check, so it may be called only when findById has a card for roleId, as
// createTip makes sure.
void HeroTip::fillHero(int soldierType, double skillSel, double roleLv) {
    std::optional<RoleCard> card = RoleCard::findById(roleId);
    head_.loadTexture(card->getResource(RESOURCE_TYPE::ICON));
    photo_.loadTexture(card->getFrameUrl());
    nameLabel_.setText(card->getName());
    nameLabel_.setColor(card->getNameC3BColor());
    skillNameLabel_.setText(skillNameOf(soldierType, skillSel));
    levelLabel_.setText(whole(roleLv));
}

// Needs a monster row for roleId, which createTip has checked before the call.
void HeroTip::fillMonster(double roleLv) {
    RowPtr row = BattleConfig::getMonsterCfgByID(double(roleId));
    head_.loadTexture(BattleConfig::getMonsterRes(double(roleId), 0));
    photo_.loadTexture("");
    nameLabel_.setText(row->get("Name"));
    nameLabel_.setColor(host::Color3{});
    skillNameLabel_.setText(BattleConfig::getMonsterSkillName(double(roleId)));
    std::optional<double> level = toNumber(row->get("Level"));
    // The monster's own level wins when it is a number above 0; otherwise the level handed in is
    // shown.
    levelLabel_.setText(whole(level && *level > 0 ? *level : roleLv));
}

void HeroTip::runBar(const host::ui::LoadingBar& bar, double percent, bool animated) {
    host::ui::LoadingBar b = bar;
    if (!animated) {
        b.setPercent(percent);
        return;
    }
    // Ends a running progress action first, so that two of them do not pull the bar to different
    // values.
    b.stopAllActions();
    b.runAction(host::actions::ProgressTo(kBarSeconds, percent));
}

void HeroTip::updateHealth(double health, bool animated) {
    const host::Texts& texts = host::texts();
    // The text is not clamped: health 700 of 600 reads as such while the bar stays at 100.
    healthLabel_.setText(texts.numToStr(std::int64_t(health)) + "/" + texts.numToStr(std::int64_t(totalHealth)));
    // A full health of 0 or less leaves the bar empty: there is no share to show.
    double share = totalHealth > 0 ? std::clamp(health, 0.0, totalHealth) / totalHealth * 100 : 0;
    runBar(healthBar_, share, animated);
}

void HeroTip::updatePower(double power, bool animated) {
    constexpr double kFull = BattleConfig::ANGER_BOILING_POINT;  // full morale
    powerLabel_.setText(whole(power) + "/" + whole(kFull));
    // With a full morale of 400, a power of 100 gives 25 percent and one of 500 still gives 100.
    runBar(powerBar_, std::clamp(power, 0.0, kFull) / kFull * 100, animated);
}

}  // namespace vestrano
