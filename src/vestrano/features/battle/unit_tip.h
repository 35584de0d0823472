#pragma once
// The tip card of a unit on the battlefield while a finger holds its square: the head with its
// quality frame, the name in its colour, the level, the skill's name, the soldier type's icon and
// two bars, health of the full health and morale of 400. The battlefield makes it, places it,
// hands it the unit's health and morale changes while it is shown and removes it.
#include <cstdint>
#include <memory>

#include "host/typed_widget.h"
#include "host/widget.h"

namespace vestrano {

class HeroTip {
public:
    static constexpr const char* kModulePath = "vestrano/battle/tips/hero_tip";
    static constexpr const char* kLayout = "panel/battle_tips_panel.json";
    static constexpr double kBarSeconds = 0.3;
    static void load() {}  // the class only; a tip lives on its battlefield

    // A tip of a hero (a card of the player's) or a monster (a "monsters.dat" row); its widget
    // is made but added nowhere: the caller places it. Null when the layout cannot be built.
    static std::shared_ptr<HeroTip> createTip(bool isHome, std::int64_t roleId, int soldierType, double level,
                                              double skillSel, double totHealth, double roleLv, int initPos);

    // The text shows the value given; the bar its share of the full health, clamped.
    void updateHealth(double health, bool animated);
    void updatePower(double power, bool animated);
    [[nodiscard]] bool match(bool home, std::int64_t id, int pos) const {
        return home == isHome && id == roleId && pos == initPos;
    }
    [[nodiscard]] host::Widget widget() const { return host::Widget(owned_); }

    bool isHome = true;
    std::int64_t roleId = 0;
    double totalHealth = 0;
    int initPos = 0;

private:
    explicit HeroTip(host::WidgetPtr owned);
    void fillHero(int soldierType, double skillSel, double roleLv);
    void fillMonster(double roleLv);
    static void runBar(const host::ui::LoadingBar& bar, double percent, bool animated);

    host::WidgetPtr owned_;  // kept while the tip is: the battlefield's root owns it too once added
    host::ui::Label healthLabel_, powerLabel_, nameLabel_, skillNameLabel_, levelLabel_;
    host::ui::LoadingBar healthBar_, powerBar_;
    host::ui::ImageView head_, photo_;
};

}  // namespace vestrano
