/*
 * Shows a hero's skills as a hub tab and lets the player choose which one is worn. The constructor
 * binds the widgets and ends with fill(), which reads the hero's skill slots and stores each
 * beside its widgets. A tap goes to choose(), which works on that stored data and sends a request;
 * the reply's redraw callback runs fill() again, so the new choice appears only after the server
 * has answered.
 */
#include "vestrano/features/heroes/skill_tab.h"

#include <array>
#include <optional>
#include <string>

#include "host/audio.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_hub_rules.h"
#include "vestrano/features/heroes/hero_commands.h"

namespace vestrano {

namespace {

constexpr const char* kOpenFrame = "uires/ui_3rd/common/bg/frame_orange.png";
constexpr const char* kLockedFrame = "uires/ui_3rd/common/bg/gird_gray.png";
constexpr double kDescWidth = 236;

// Three slots can be chosen and are kept in slots_; the fourth is set up once in the constructor
// and not touched by fill().
class SkillTab final : public HubTab {
public:
    SkillTab(ScreenBase& hub, std::int64_t roleId)
        : HubTab(hub, RoleSkillPanel::kLayout, "failed to create RoleSkillPanel", roleId) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            // The layout counts from 1: index 0 binds skill_img/skill_1_bg.
            const std::string bg = std::string("skill_img/skill_").append(std::to_string(i + 1)).append("_bg");
            Slot& s = slots_[i];
            s.bg = bind<host::ui::ImageView>(bg);
            s.frame = bind<host::ui::ImageView>(bg + "/skill_frame_img");
            s.icon = bind<host::ui::ImageView>(bg + "/skill_ico");
            s.nameBg = bind<host::ui::ImageView>(bg + "/name_bg");
            s.name = bind<host::ui::Label>(bg + "/skill_name_tx");
            s.desc = bind<host::ui::Label>(bg + "/skill_desc_tx");
            s.mark = bind<host::ui::ImageView>(bg + "/select_skill_ico");
            onTap(s.bg, [this, i] { choose(i); });
        }
        // The awakening skill's slot is always greyed and takes no taps.
        const std::string awake = "skill_img/skill_4_bg";
        auto bg4 = bind<host::ui::ImageView>(awake);
        bg4.setTouchEnabled(false);
        for (host::ui::Node n : {host::ui::Node(bg4.widget()), host::ui::Node(bind<host::ui::ImageView>(awake + "/skill_frame_img").widget()),
                                 host::ui::Node(bind<host::ui::ImageView>(awake + "/skill_ico").widget()),
                                 host::ui::Node(bind<host::ui::ImageView>(awake + "/name_bg").widget())})
            grey(n, true);
        // Last, because it draws into the widgets bound above.
        fill();
    }

    void redraw() override { fill(); }

private:
    struct Slot {
        host::ui::ImageView bg, frame, icon, nameBg, mark;
        host::ui::Label name, desc;
        // The skill as last drawn, so a tap acts on what the player sees.
        role_hub::SkillSlot skill;
    };

    static void grey(host::ui::Node node, bool on) {
        host::Widget w = node.widget();
        w.setGrey(on);
    }

    void onRelease() override {
        // Once released, the tab no longer names a hero.
        roleID_ = 0;
        cclog("[RoleSkillPanel release]");
    }

    void fill() {
        const std::optional<Role> hero = Role::findById(roleID_);
        // Without the hero, the slots keep what they showed before.
        if (!hero) {
            cclog("RoleSkillPanel: no hero " + std::to_string(roleID_));
            return;
        }
        const std::vector<role_hub::SkillSlot> skills = role_hub::skillSlots(*hero);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            // The result is indexed without a check, so skillSlots() must return at least as many
            // entries as slots_ holds.
            s.skill = skills[i];
            s.icon.loadTexture(s.skill.icon);
            s.name.setText(s.skill.name);
            s.mark.setVisible(s.skill.active);
            // A locked skill takes no taps, is greyed, and has its text in red on the grey frame.
            // Each of these is set for open skills as well, so a slot that has since been unlocked
            // recovers on the next fill.
            s.bg.setTouchEnabled(s.skill.open);
            for (host::ui::Node n : {host::ui::Node(s.bg.widget()), host::ui::Node(s.nameBg.widget()),
                                     host::ui::Node(s.icon.widget())})
                grey(n, !s.skill.open);
            s.frame.loadTexture(s.skill.open ? kOpenFrame : kLockedFrame);
            s.desc.setText(s.skill.text);
            s.desc.setColor(s.skill.open ? host::Color{255, 255, 255} : host::Color{255, 0, 0});
            s.desc.setTextAreaSize({kDescWidth, 0});
        }
    }

    void choose(std::size_t i) {
        const role_hub::SkillSlot& skill = slots_[i].skill;
        // Tapping the skill already worn sends nothing. The lock is tested here as well as through
        // the touch setting.
        if (!skill.open || skill.active) return;
        host::sound().PlayGameSound(host::GameSound::E_CHICK_EFFECT);
        // Copied out first, because skill refers into slots_, which fill() overwrites.
        const std::int64_t rid = roleID_, id = skill.skillId;
        // A refusal is logged by the reply reader; the tab keeps the old skill.
        request(WearSkill(rid, id), {.redraw = [this](const NoResult&) { fill(); }});
    }

    // The size sets how many slots the constructor binds and fill() draws.
    std::array<Slot, 3> slots_;
};

}  // namespace

void RoleSkillPanel::load() { ModuleState<RoleSkillPanel>::create(); }

// The caller owns the tab, which is bound and drawn by the time it is returned.
std::unique_ptr<HubTab> RoleSkillPanel::create(ScreenBase& hub, std::int64_t roleId) {
    return std::make_unique<SkillTab>(hub, roleId);
}

}  // namespace vestrano
