/*
 * Builds a tip panel with the player's total fight force and a line for each assigned hero.
 * Opening the screen stores its widgets in the shared FightForce instance, sets the starting
 * height, then collects the heroes and draws their lines. The order matters: collecting fills the
 * list that drawing reads, and both work on the widget handles stored just before. As the instance
 * is shared, its handles refer to the tip initialised last.
 */
#include "vestrano/mcplugin/fightforce.h"

#include <string>

#include "host/director.h"
#include "host/host.h"
#include "host/player.h"
#include "vestrano/helper/basic.h"
#include "vestrano/module.h"
#include "vestrano/panel/screen.h"

namespace vestrano {

namespace {

class FightForceScreen : public Screen<FightForceScreen, FightForce> {
public:
    static constexpr ScreenDecl kScreen{"fight-force-vst", "panel/zhan_tips_panel.json", "", "", ZUQ_SHOW::NORMAL, 0,
                                      ZUQ_HIDE::HIDE_NORMAL, false};

private:
    void onInit() override {
        FightForce& self = FightForce::instance();
        self.widget = root().widget();
        auto background = bind<host::ui::ImageView>("zhan_tips_img");
        auto total = bind<host::ui::Label>("player_num_tx");
        self.rootImg = background.widget();
        self.totalForecTx = total.widget();
        // Scale-9 stretches the middle of the image and leaves its corners alone, so the
        // background can grow with the number of heroes without distorting its border.
        background.setScale9Enabled(true);
        const double width = background.getSize().width;
        background.setPosition(width / 2, host::director().getWinSize().height - 100);
        // Sets the base height before getRoleObject adds to it; done afterwards, it would discard
        // the room made for the hero lines.
        background.setSize({width, FightForce::kMinHeight});
        total.setText(std::to_string(host::player().getPlayerFightForce()));
        const host::Point at = total.getPosition();
        cclog("fight force label at " + numberText(at.x) + ", " + numberText(at.y));
        self.getRoleObject();
        self.InitRoleFightForce();
    }
};

// Makes a free-standing label; it appears only once the caller has added it to a parent.
host::WidgetPtr lineLabel(const std::string& text, double x, double y, host::Color colour) {
    host::WidgetPtr label = host::Widget::create(host::WidgetKind::Label);
    host::Widget l(label);
    l.setText(text);
    l.setPosition(x, y);
    l.setFontSize(28);
    l.setFontName("Aril");
    l.setColor(colour);
    return label;
}

}  // namespace

void FightForce::load() { ModuleState<FightForce>::create(); }

FightForce& FightForce::instance() { return ModuleState<FightForce>::instance(); }

void FightForce::createPanel() {
    instance();  // raises when the module is not loaded, before anything is built
    FightForceScreen::open();
}

void FightForce::closePanel() {
    // Without a current tip this does nothing, so it can be called when none is open.
    if (auto s = FightForceScreen::current()) UiMan::hide(s->sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
}

void FightForce::getRoleObject() {
    // The list is rebuilt from scratch, so heroes of an earlier tip do not show up in this one.
    roleInfo.clear();
    for (int i = 1; i <= kRoleObjects; ++i) {
        auto role = host::objects().GetNewRoleObject(i);
        // Empty slots and unassigned heroes are skipped, so the list may be shorter than the slot
        // range and its positions are not slot numbers.
        if (role && role->IsAssigned()) roleInfo.push_back(role);
    }
    rolecount = static_cast<int>(roleInfo.size());
    const host::Size size = rootImg.getSize();
    // Grows the current height rather than setting an absolute one, so it must run once per tip.
    // With three heroes the base of 120 becomes 120 + 40 * 3 = 240.
    rootImg.setSize({size.width, size.height + kLineHeight * rolecount});
}

void FightForce::InitRoleFightForce() {
    const double top = totalForecTx.getPosition().y;
    for (std::size_t i = 0; i < roleInfo.size(); ++i) {
        const auto& role = roleInfo[i];
        // Lines are placed downwards from the total's label: the first sits 60 below it (20 + 40),
        // the second 100 below. The step is the same kLineHeight by which getRoleObject grew the
        // background, so the two must change together.
        const double y = top - 20 - kLineHeight * static_cast<double>(i + 1);
        host::WidgetPtr line = host::Widget::create(host::WidgetKind::Layout, "role_line");
        host::Widget container(line);
        container.addChild(host::Widget(lineLabel(role->GetRoleName(), 70, y, role->GetRoleNameColor())));
        container.addChild(host::Widget(lineLabel(std::to_string(role->GetFightForce()), 198, y, role->GetRoleNameColor())));
        rootImg.addChild(container);
    }
}

}  // namespace vestrano
