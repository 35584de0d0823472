#include "vestrano/features/battle/decorate_name.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "host/actions.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/state/game_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/role_card.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {
constexpr std::int64_t kFirstMonsterId = 10000;

struct Plate {
    std::string name;
    host::Color colour;
};

std::optional<Plate> plateOf(std::int64_t roleID) {
    if (roleID < kFirstMonsterId) {
        auto card = RoleCard::findById(roleID);
        if (!card) return std::nullopt;
        return Plate{card->getName(), card->getNameColor()};
    }
    RowPtr row = GameData::instance().getMapData("monsters.dat").find(std::to_string(roleID));
    if (!row) return std::nullopt;
    return Plate{row->get("Name"), GameController::getCCColor(row->get("Quality"))};
}

// The child of `parent` under `tag`, made by `make` (and added) when there is none.
template <class Make>
host::Widget childOrMake(const host::Widget& parent, int tag, Make make) {
    if (host::Widget found = parent.getChildByTag(tag)) return found;
    host::WidgetPtr made = make();
    host::Widget(parent).addChild(made, 0, tag);
    return host::Widget(made);
}

host::WidgetPtr image(const char* name, const char* texture, host::Point at) {
    host::WidgetPtr w = host::Widget::create(host::WidgetKind::ImageView, name);
    host::Widget(w).loadTexture(texture);
    host::Widget(w).setPosition(at);
    host::Widget(w).setCascadeOpacityEnabled(true);  // a fading plate fades what it carries
    return w;
}

host::WidgetPtr bar(const char* name, const char* texture) {
    host::WidgetPtr w = host::Widget::create(host::WidgetKind::LoadingBar, name);
    host::Widget(w).loadTexture(texture);
    return w;
}
}  // namespace

void DecorateLegion::decorateLegionWithName(BattleLegion& target, bool left, std::int64_t roleID) {
    auto plate = plateOf(roleID);
    if (!plate) return;
    host::Widget slate = childOrMake(target.overBg, ICON_TAG, [&] {
        return image("legion_name_slate", SLATE_PATH, {left ? -65.0 : 65.0, 80});
    });
    host::Widget label = childOrMake(slate, NAME_TAG, [] {
        host::WidgetPtr w = host::Widget::create(host::WidgetKind::Label, "legion_name");
        // The plate is a narrow, tall column, 30 across and 160 down. A name is laid out along
        // a 160-wide line and turned a quarter clockwise into that column, so a name of
        // several words reads whole, top to bottom, instead of breaking every two letters.
        host::Widget(w).setTextAreaSize({160, 30});
        host::Widget(w).setRotation(90);
        host::Widget(w).setFontSize(20);
        return w;
    });
    label.setText(plate->name);
    label.setColor(plate->colour);
}

void DecorateLegion::decorateLegionWithHealth(BattleLegion& target, bool left, std::int64_t /*roleID*/) {
    if (target.overBg.getChildByTag(SPRITE_TAG)) return;
    host::WidgetPtr holder = host::Widget::create(host::WidgetKind::Widget, "legion_bars");
    host::Widget(holder).setCascadeOpacityEnabled(true);
    const double x = left ? -10 : 10;
    host::WidgetPtr healthBg = image("legion_health_bg", HEALTH_BG_BAR_RES, {x, 17});
    host::WidgetPtr health = bar("legion_health_bar", HEALTH_BAR_RES);
    host::WidgetPtr angerBg = image("legion_anger_bg", ANGER_BG_BAR_RES, {x, 6});
    host::WidgetPtr anger = bar("legion_anger_bar", ANGER_BAR_RES);
    host::Widget(healthBg).addChild(health, 0, HEALTH_TAG);
    host::Widget(angerBg).addChild(anger, 0, ANGER_TAG);
    host::Widget(holder).addChild(healthBg, 0, HEALTH_BG_TAG);
    host::Widget(holder).addChild(angerBg, 0, ANGER_BG_TAG);
    target.overBg.addChild(holder, 0, SPRITE_TAG);

    // The anger bar starts at the boiling points reached or begun, not at power / 400: full for
    // any power above 0; the first hurt or death sets it to the share.
    const double begun = std::ceil(target.unitStatus.power / BattleConfig::ANGER_BOILING_POINT) * 100;
    host::Widget(health).setPercent(100);
    host::Widget(anger).setPercent(std::isnan(begun) ? 0 : std::clamp(begun, 0.0, 100.0));

    target.healthBar = health;
    target.healthBarBg = healthBg;
    target.angerBar = anger;
    target.angerBarBg = angerBg;
}

void DecorateLegion::setLegionNameVisibilityOff(BattleLegion& legion) {
    if (host::Widget slate = legion.overBg.getChildByTag(ICON_TAG)) slate.runAction(host::actions::FadeOut(0.6));
}

void DecorateLegion::setLegionHealthBarVisibilityOff(BattleLegion& legion) {
    if (host::Widget holder = legion.overBg.getChildByTag(SPRITE_TAG))
        holder.runAction(host::actions::Sequence({host::actions::DelayTime(0.5), host::actions::FadeOut(0.1)}));
}

void DecorateLegion::setLegionNameVisibilityOn(BattleLegion& legion) {
    if (host::Widget slate = legion.overBg.getChildByTag(ICON_TAG)) slate.setOpacity(255);
}

void DecorateLegion::setLegionHealthBarVisibilityOn(BattleLegion& legion) {
    if (host::Widget holder = legion.overBg.getChildByTag(SPRITE_TAG)) holder.setOpacity(255);
}

}  // namespace vestrano
