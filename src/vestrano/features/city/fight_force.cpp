/*
 * Fills a tip with the total fight force and the fielded heroes' lines. createPanel opens the
 * screen, and its onInit sets the base height, collects the assigned roles and then places their
 * lines. Collecting also grows the background, so the base height has to be set before it. The
 * figures are read once, at opening, and a tip on view does not follow later changes.
 */
#include "vestrano/features/city/fight_force.h"

#include <memory>
#include <string>
#include <vector>

#include "host/director.h"
#include "host/host.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Declared ahead because the screen class uses it before its definition below.
host::WidgetPtr lineLabel(const std::string& text, double x, double y, host::Color colour);

class FightForceScreen : public Screen<FightForceScreen, FightForce> {
public:
    static constexpr ScreenDecl kScreen{"fight-force-vst", "panel/zhan_tips_panel.json", "", "", ZUQ_SHOW::NORMAL, 0,
                                      ZUQ_HIDE::HIDE_NORMAL, false};

private:
    void onInit() override {
        background_ = bind<host::ui::ImageView>("zhan_tips_img");
        total_ = bind<host::ui::Label>("player_num_tx");
        background_.setScale9Enabled(true);
        const double width = background_.getSize().width;
        background_.setPosition(width / 2, host::director().getWinSize().height - 100);
        // The starting height that collectFieldedHeroes reads back and adds to: three heroes make
        // 120 + 3 * 40 = 240.
        background_.setSize({width, FightForce::kMinHeight});
        total_.setText(std::to_string(host::player().getPlayerFightForce()));
        const host::Point at = total_.getPosition();
        cclog("fight force label at " + numberText(at.x) + ", " + numberText(at.y));
        collectFieldedHeroes();
        addHeroLines();
    }

    // The fielded heroes of the host's role objects 1 to 10; the tip grows a line for each.
    void collectFieldedHeroes() {
        roleInfo_.clear();
        // Role objects are numbered from 1, so the loop includes kRoleObjects itself. Empty and
        // unassigned places are skipped, which keeps the lines free of gaps.
        for (int i = 1; i <= FightForce::kRoleObjects; ++i) {
            auto role = host::objects().GetNewRoleObject(i);
            if (role && role->IsAssigned()) roleInfo_.push_back(role);
        }
        const host::Size size = background_.getSize();
        background_.setSize({size.width, size.height + FightForce::kLineHeight * static_cast<double>(roleInfo_.size())});
    }

    void addHeroLines() {
        const double top = total_.getPosition().y;
        for (std::size_t i = 0; i < roleInfo_.size(); ++i) {
            const auto& role = roleInfo_[i];
            // Lines run downwards from the total, with an extra 20 before the first: with the
            // total at y 200 they lie at 140, 100, 60.
            const double y = top - 20 - FightForce::kLineHeight * static_cast<double>(i + 1);
            host::WidgetPtr line = host::Widget::create(host::WidgetKind::Layout, "role_line");
            host::Widget container(line);
            container.addChild(host::Widget(lineLabel(role->GetRoleName(), 70, y, role->GetRoleNameColor())));
            container.addChild(host::Widget(lineLabel(std::to_string(role->GetFightForce()), 198, y, role->GetRoleNameColor())));
            background_.addChild(host::ui::Node(container));
        }
    }

    host::ui::ImageView background_;
    host::ui::Label total_;
    std::vector<std::shared_ptr<host::RoleObject>> roleInfo_;
};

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
    // With no current screen there is nothing to hide, and the call does nothing.
    if (auto s = FightForceScreen::current()) UiMan::hide(s->sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
}

}  // namespace vestrano
