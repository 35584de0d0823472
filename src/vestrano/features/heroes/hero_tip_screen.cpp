/*
 * Shows one hero or monster as a card of ready-made texts. The screen keeps the record it was
 * opened with, and on init hands it to roleTip, which settles every text and picture before a
 * widget is filled. roleTip picks its source by id: a monster's profile, the player's own hero, or
 * the hero's base row with the record's figures laid over it. The module must be loaded before
 * show is called.
 */
#include "vestrano/features/heroes/hero_tip_screen.h"

#include <optional>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/monster.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// A figure the record carries, else the fallback.
std::string figure(const Json& data, const char* key, double fallback) {
    // The fallback applies only where the field yields no number, so a 0 in the record is shown as
    // 0.
    return numberText(jsonNumber(field(data, key)).value_or(fallback));
}

class RoleTipsScreen : public Screen<RoleTipsScreen, RoleTipsPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleTipsPanel::kScreenName, RoleTipsPanel::kLayout, "tips_bg_img", "tips_bg_img"};
    explicit RoleTipsScreen(Json data) : data_(std::move(data)) {}

private:
    void onInit() override {
        // Both ways of closing, the button and a tap on the background, are bound before the
        // record is checked, so a tip opened on a bad record can still be dismissed.
        closeButton(bind<host::ui::Button>("tips_bg_img/close_btn"));
        auto bg = bind<host::ui::ImageView>("tips_bg_img");
        bg.setTouchEnabled(true);
        onTap(bg, [this] { close(); });
        // Without a whole "rid" there is nothing to look up, and the card keeps the layout's own
        // contents.
        if (!data_.is_object() || !wholeNumber(field(data_, "rid"))) {
            cclog("must be here ...");
            return;
        }
        const RoleTip tip = roleTip(data_);
        const std::string card = "tips_bg_img/tips_img/";
        bind<host::ui::ImageView>(card + "type_ico").loadTexture(tip.typeIcon);
        bind<host::ui::ImageView>(card + "photo_img").loadTexture(tip.picture);
        bind<host::ui::Label>(card + "role_name_tx").setText(tip.name);
        bind<host::ui::Label>(card + "grouth_num_tx").setText(tip.growth);
        bind<host::ui::Label>(card + "attack_num_tx").setText(tip.attack);
        bind<host::ui::Label>(card + "defence_num_tx").setText(tip.defence);
        bind<host::ui::Label>(card + "mdefence_num_tx").setText(tip.mdefence);
        bind<host::ui::Label>(card + "health_num_tx").setText(tip.health);
    }

    Json data_;
};

}  // namespace

RoleTip roleTip(const Json& data) {
    RoleTip tip;
    const double rid = jsonNumber(field(data, "rid")).value_or(0);
    // The bound itself belongs to the heroes: 100000 is looked up as a hero, 100001 as a monster.
    if (rid > RoleTipsPanel::kMonsterIdsAbove) {
        tip.name = loadMonsterProfileString(rid, "Name");
        tip.picture = "uires/ui_3rd/icon/" + loadMonsterProfileString(rid, "URL");
        // The profile gives the soldier type as text; text that is no whole number counts as type
        // 1.
        tip.typeIcon = Role::getSoldierTypeIcoUrl(wholeNumberOfText(loadMonsterProfileString(rid, "Soldier")).value_or(1));
        tip.growth = figure(data, "grouth", 0);
        tip.attack = figure(data, "attack", 0);
        tip.defence = figure(data, "defence", 0);
        tip.mdefence = figure(data, "mdefence", 0);
        tip.health = figure(data, "health", 0);
        return tip;
    }
    const auto id = clampedAmount(rid);
    tip.picture = Role::getResourceByIdAndResType(id, RESOURCE_TYPE::ICON);
    // For an owned hero the record's figures are ignored: {"rid": 2, "attack": 500} still shows
    // the hero's current attack.
    if (const std::optional<Role> hero = Role::findById(id)) {
        // An owned hero shows what it has now.
        tip.typeIcon = hero->getSoldierTypeIco();
        tip.name = hero->getName();
        tip.growth = numberText(hero->getGrowth());
        tip.attack = numberText(double(hero->getAttack()));
        tip.defence = numberText(double(hero->getDefence()));
        tip.mdefence = numberText(double(hero->getMDefence()));
        tip.health = numberText(double(hero->getSoldierHealth()));
        return tip;
    }
    const RowPtr row = Role::getDataById(rid);
    // Gives 0 when the hero has no row or the column holds no number, so an unknown id still
    // yields a complete tip, with an empty name.
    const auto base = [&row](const char* column) { return row ? row->number(column).value_or(0) : 0.0; };
    tip.typeIcon = Role::getSoldierTypeIcoUrl(static_cast<std::int64_t>(base("Soldier")));
    tip.name = row ? row->get("Name") : "";
    // Growth has no base column to fall back on, unlike the four figures below: a record with only
    // "rid" shows growth 0 but attack from the Attack column.
    tip.growth = figure(data, "grouth", 0);
    tip.attack = figure(data, "attack", base("Attack"));
    tip.defence = figure(data, "defence", base("Defence"));
    tip.mdefence = figure(data, "mdefence", base("MagicDefence"));
    tip.health = figure(data, "health", base("Health"));
    return tip;
}

void RoleTipsPanel::load() { ModuleState<RoleTipsPanel>::create(); }

void RoleTipsPanel::show(const Json& data) {
    ModuleState<RoleTipsPanel>::instance();  // raises when the module is not loaded
    RoleTipsScreen::open(data);
}

}  // namespace vestrano
