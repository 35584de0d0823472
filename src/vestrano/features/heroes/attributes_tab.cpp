/*
 * Draws a hero's portrait, fight force and attributes into a scrolling list, with a further
 * section for god bonuses when there is text for it. The constructor binds the fixed widgets into
 * arrays, and fill() then writes to them by index, so the tables, the bound arrays and the value
 * lists must keep one order. The god widgets are not held as members: each fill looks them up and
 * creates, updates or removes them. That lets a redraw start from either state.
 */
#include "vestrano/features/heroes/attributes_tab.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "host/widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_hub_rules.h"

namespace vestrano {

namespace {

// A secondary attribute: its two labels, its name text and its chance text.
struct Secondary {
    // The stem of two widget names: "miss" binds miss_tx for the value and miss_ex_tx for the
    // chance.
    const char* label;
    const char* nameKey;
    const char* chanceKey;
};
// The order must match rows in fill(), which pairs its values with these texts by index alone. A
// new attribute needs an entry in both places; value_ and chance_ take their size from here.
constexpr std::array<Secondary, 6> kSecondary{{
    {"critdamage", "E_STR_EXPERIENCE_CRITDAMAGE", "E_STR_CRIT_DAMAGE_PERCENT_DESC"},
    {"miss", "E_STR_EXPERIENCE_MISS", "E_STR_MISS_PERCENT_DESC"},
    {"block", "E_STR_EXPERIENCE_BLOCK", "E_STR_BLOCK_PERCENT_DESC"},
    {"fortitude", "E_STR_EXPERIENCE_FORTITUDE", "E_STR_REDUCE_ENEMY_CRITDAMAGE"},
    {"hit", "E_STR_EXPERIENCE_HIT", "E_STR_REDUCE_ENEMY_HIT"},
    {"unblock", "E_STR_EXPERIENCE_UNBLOCK", "E_STR_REDUCE_ENEMY_BLOCK"},
}};

// The god section sits below the last secondary attribute.
constexpr double kGodLineY = 150;
// Shared by the separator and the text, so both end at the same x.
constexpr double kGodTextWidth = 320;

// Holds the widgets and the hero's id; the hero is found again on each fill, so a redraw shows its
// present attributes.
class MoreAttrTab final : public HubTab {
public:
    MoreAttrTab(ScreenBase& hub, std::int64_t roleId)
        : HubTab(hub, RoleMoreAttrPanel::kLayout, "failed to create RoleMoreAttrPanel", roleId) {
        frame_ = bind<host::ui::ImageView>("attr_img/frame_img");
        photo_ = bind<host::ui::ImageView>("attr_img/frame_img/photo_ico");
        name_ = bind<host::ui::Label>("attr_img/name_tx");
        force_ = bind<host::ui::Label>("attr_img/fight_force_tx");
        sv_ = bind<host::ui::ScrollView>("attr_img/attr_sv");
        effect_ = bind<host::ui::Label>("attr_sv/effect_tx");
        attackIco_ = bind<host::ui::ImageView>("attr_sv/attack_ico");
        attackName_ = bind<host::ui::Label>("attr_sv/attack_name_tx");
        // mainCount_ is the index while binding and ends at 4. These names must stay in the order
        // of mains in fill(): attack, defence, mdefence, health.
        for (const char* main : {"attack_tx", "defence_tx", "mdefence_tx", "health_tx"})
            main_[mainCount_++] = bind<host::ui::Label>(std::string("attr_sv/") + main);
        for (std::size_t i = 0; i < kSecondary.size(); ++i) {
            value_[i] = bind<host::ui::Label>(std::string("attr_sv/") + kSecondary[i].label + "_tx");
            chance_[i] = bind<host::ui::Label>(std::string("attr_sv/") + kSecondary[i].label + "_ex_tx");
        }
        fill();
    }

    void redraw() override { fill(); }

private:
    void onRelease() override {
        roleID_ = 0;
        cclog("[RoleMoreAttrPanel release]");
    }

    // If the hero is not found, this logs and returns before changing a widget, so the earlier
    // contents stay.
    void fill() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) {
            cclog("RoleMoreAttrPanel: no hero " + std::to_string(roleID_));
            return;
        }
        frame_.loadTexture(hero->getFrameUrl());
        photo_.loadTexture(hero->getResource(RESOURCE_TYPE::ICON));
        name_.setText(hero->getName());
        name_.setColor(hero->getNameColor());
        // The fight force first: reading it fills the attribute cache the values come from.
        force_.setText(numberText(double(hero->getFightForce())));
        sv_.setClippingEnabled(true);
        // Runs on each fill, so a redraw also takes a list the player has scrolled back to its
        // top.
        sv_.jumpToTop();
        effect_.setText(formatText(getLocalString("E_STR_EFFECT_TO_ENEMY_DESC"), {PlayerCoreData::getPlayerLevel()}));
        const bool magic = role_hub::isMagic(*hero);
        attackIco_.loadTexture(magic ? "uires/ui_3rd/common/image/icon_mattack.png"
                                     : "uires/ui_3rd/common/image/icon_attack.png");
        attackName_.setText(hero->getAttackName());
        const std::int64_t mains[] = {hero->getAttack(), hero->getDefence(), hero->getMDefence(),
                                      hero->getSoldierHealth()};
        for (std::size_t i = 0; i < mainCount_; ++i) main_[i].setText(numberText(double(mains[i])));
        // Critical damage is the one row whose chance text takes two numbers, the chance and the
        // damage; the other five pass one.
        const auto [crit, critDamage] = hero->getCritDamageEx();
        // Each entry pairs the attribute's value with the numbers for its chance text, in the
        // order of kSecondary.
        const std::pair<std::int64_t, std::vector<double>> rows[] = {
            {hero->getCritDamage(), {crit, critDamage}}, {hero->getMiss(), {hero->getMissEx()}},
            {hero->getBlock(), {hero->getBlockEx().first}},  {hero->getFortitude(), {hero->getFortitudeEx()}},
            {hero->getHit(), {hero->getHitEx()}},            {hero->getUnblock(), {hero->getUnblockEx()}},
        };
        for (std::size_t i = 0; i < kSecondary.size(); ++i) {
            // A name text of "Miss" with a value of 120 would read "Miss: 120".
            value_[i].setText(getLocalString(kSecondary[i].nameKey) + ": " + numberText(double(rows[i].first)));
            chance_[i].setText(role_hub::chanceLabel(kSecondary[i].chanceKey, rows[i].second));
        }
        showGodText(role_hub::godText(*hero));
    }

    // The separator, heading and text of the god bonuses, made when first needed and taken
    // away when the hero wears no god equipment.
    void showGodText(const std::string& text) {
        // The three pieces are looked up by name each time, since an earlier call may have created
        // or removed them. The names given at creation below must therefore match these paths.
        host::ui::Node inner = sv_.getInnerContainer();
        auto line = bindOptional<host::ui::ImageView>("attr_sv/line_3");
        auto title = bindOptional<host::ui::Label>("attr_sv/god_attr_name_tx");
        auto body = bindOptional<host::ui::RichText>("attr_sv/god_attr_tx");
        // Clears what an earlier call added. On a first fill some or all of the pieces may be
        // absent, which the test in the loop allows for.
        if (text.empty()) {
            for (host::ui::Node n : {host::ui::Node(line.widget()), host::ui::Node(title.widget()),
                                     host::ui::Node(body.widget())})
                if (n) n.removeFromParent();
            // Without the god section the list is fixed in place; the end of this method turns
            // scrolling on again when there is text.
            sv_.setDirection(host::ScrollDirection::None);
            return;
        }
        // Each piece is tested on its own, so a repeated call with text adds no duplicates and a
        // piece already there is kept.
        if (!line) {
            host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "line_3");
            host::Widget w(made);
            w.loadTexture("uires/ui_3rd/common/image/line_10.png");
            w.setAnchorPoint({0, 0.5});
            w.setPosition(10, kGodLineY);
            w.setSize({kGodTextWidth, 4});
            inner.addChild(host::ui::Node(w));
        }
        if (!title) {
            host::WidgetPtr made = host::Widget::create(host::WidgetKind::Label, "god_attr_name_tx");
            host::Widget w(made);
            w.setFontSize(26);
            w.setText(getLocalString("E_STR_GOD_ATTR_STAT"));
            w.setAnchorPoint({0, 0.5});
            // The offsets stack the section downward from the separator at 150: the heading is
            // centred on 126 and the text begins at 106.
            w.setPosition(10, kGodLineY - 24);
            inner.addChild(host::ui::Node(w));
        }
        if (!body) {
            host::WidgetPtr made = host::Widget::create(host::WidgetKind::RichText, "god_attr_tx");
            host::Widget w(made);
            w.setFontSize(24);
            w.setColor({255, 0, 0});
            // Anchored by its top edge, so longer text extends downward and does not run into the
            // heading.
            w.setAnchorPoint({0, 1});
            w.setSize({kGodTextWidth, 0});
            w.setPosition(10, kGodLineY - 44);
            inner.addChild(host::ui::Node(w));
            // The lookup at the top found nothing, so the handle has to be fetched again after the
            // child is added; setText below needs it. The separator and heading are complete once
            // created and need no handle.
            body = bind<host::ui::RichText>("attr_sv/god_attr_tx");
        }
        // Reached for both a new and an existing text widget, so changed bonuses replace the old
        // text.
        body.setText(text);
        sv_.setDirection(host::ScrollDirection::Vertical);
    }

    host::ui::ImageView frame_, photo_, attackIco_;
    host::ui::Label name_, force_, effect_, attackName_;
    host::ui::ScrollView sv_;
    std::array<host::ui::Label, 4> main_;
    // The number of main_ entries bound so far; fill() uses it as its loop limit.
    std::size_t mainCount_ = 0;
    std::array<host::ui::Label, kSecondary.size()> value_, chance_;
};

}  // namespace

void RoleMoreAttrPanel::load() { ModuleState<RoleMoreAttrPanel>::create(); }

std::unique_ptr<HubTab> RoleMoreAttrPanel::create(ScreenBase& hub, std::int64_t roleId) {
    return std::make_unique<MoreAttrTab>(hub, roleId);
}

}  // namespace vestrano
