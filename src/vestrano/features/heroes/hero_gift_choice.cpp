/*
 * Lets the player pick one hero of a gift and asks the server for it. A tap on a hero stores its
 * position, moves the mark and sends SWITCH_GOD_HERO, on which the gift screen shows that hero
 * beside its list. The get button sends GetGodRole for the stored position; on the reply the
 * awards are shown, GAIN_GOD_HERO carries the reply's data to the gift screen, and this screen
 * closes. Until a hero is tapped the position is 0 and the button only brings up a prompt.
 */
#include "vestrano/features/heroes/hero_gift_choice.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kFrameDir = "uires/ui_3rd/common/bg/frame_";
constexpr const char* kReward = "paper_img/reward_bg_img/";

class SelectScreen : public Screen<SelectScreen, SelectGodRolePanel> {
public:
    static constexpr ScreenDecl kScreen{SelectGodRolePanel::kScreenName,
                                      "panel/select_god_role_panel.json",
                                      "grey_bg_img",
                                      "grey_bg_img",
                                      ZUQ_SHOW::SMART,
                                      0,
                                      ZUQ_HIDE::SMART_HIDE,
                                      true,
                                      false,
                                      RoleGiveGodRolePanel::kModulePath};
    // Keeps its own copy of the group, so a position goes on meaning the same hero while the gift
    // screen rebuilds its list.
    explicit SelectScreen(GiftGroup group) : group_(std::move(group)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::ImageView>("grey_bg_img"), [this] { close(); });
        onTap(bind<host::ui::Button>("paper_img/get_btn"), [this] { getReward(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string n = std::to_string(k + 1);
            const std::string frameName = std::string(kReward) + "role_frame_" + n + "_bg";
            auto frame = bind<host::ui::ImageView>(frameName);
            auto choice = bind<host::ui::ImageView>(std::string(kReward) + "select_" + n + "_img");
            // Bound before the `continue` below, because updateSelectImg() goes over both marks
            // even when the group has only one hero.
            marks_[k] = bind<host::ui::ImageView>(std::string(kReward) + "select_" + n + "_img/icon_img");
            const bool shown = k < group_.heroes.size();
            frame.setVisible(shown);
            choice.setVisible(shown);
            if (!shown) continue;
            const GiftHero& hero = group_.heroes[k];
            frame.loadTexture(kFrameDir + hero.quality + ".png");
            bind<host::ui::ImageView>(frameName + "/photo_ico").loadTexture(hero.icon);
            bind<host::ui::Label>(frameName + "/corner_label").setText(std::string("x").append(std::to_string(hero.count)));
            auto name = bind<host::ui::Label>(frameName + "/name_label");
            name.setText(hero.name);
            name.setColor(GameController::getCCColor(hero.quality));
            choice.setTouchEnabled(true);
            // Positions count from 1, since 0 stands for no choice. Only a shown hero gets a tap
            // handler, so a stored position always has a hero in the group and getReward() can
            // index with it.
            onTap(choice, [this, pos = static_cast<int>(k) + 1] { choose(pos); });
        }
        updateSelectImg();
    }

    void choose(int pos) {
        selectPos_ = pos;
        updateSelectImg();
        // Only the position travels; the gift screen applies it to the group it selected before it
        // opened this screen.
        UiMan::sendMessage(UiMan::MSG::SWITCH_GOD_HERO, Json{{"pos", pos}});
    }

    // The mark of the chosen hero only; none while nothing is chosen.
    void updateSelectImg() {
        for (std::size_t k = 0; k < marks_.size(); ++k) marks_[k].setVisible(selectPos_ == static_cast<int>(k) + 1);
    }

    void getReward() {
        if (selectPos_ == 0) {
            GameController::showPrompts(getLocalString("E_STR_GIVE_GOD_SELECT"), COLOR_TYPE::RED);
            return;
        }
        const GiftHero& hero = group_.heroes[static_cast<std::size_t>(selectPos_ - 1)];
        request(GetGodRole(hero.id), {.redraw = [this](const GodTaken& taken) {
                    PlayerGuideData::updateGoal(GuideGoal::GainGodHero, Json(1));
                    if (!taken.awards.empty()) GameController::showAwardsFlowText(taken.awards, COLOR_TYPE::GREEN);
                    // The reply's data goes out as it came, not the parsed state: the gift screen
                    // reads `god` from it again and rebuilds its list.
                    UiMan::sendMessage(UiMan::MSG::GAIN_GOD_HERO, taken.data);
                    close();
                }});
    }

    GiftGroup group_;
    int selectPos_ = 0;  // 1 or 2 once chosen
    std::array<host::ui::ImageView, 2> marks_;
};

}  // namespace

void SelectGodRolePanel::load() { ModuleState<SelectGodRolePanel>::create(); }

void SelectGodRolePanel::show(const GiftGroup& group) {
    requireModule(kModulePath);
    SelectScreen::open(group);
}

}  // namespace vestrano
