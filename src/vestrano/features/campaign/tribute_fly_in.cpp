/*
 * Shows the tribute's rewards as a stack of copies of one hidden template and flies them to a
 * target point on confirm. Opening reduces the target widget to a point in window coordinates;
 * onInit then builds the copies in reward order. Confirm converts the point to the backdrop's own
 * space, because the copies are its children, and starts one delayed flight for each. The last
 * copy to arrive closes the screen.
 */
#include "vestrano/features/campaign/tribute_fly_in.h"

#include <string>
#include <vector>

#include "host/actions.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/campaign/reward_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;

constexpr host::Point kStack{0, 16};  // where every copy waits, from the backdrop's centre

// The centre of `w` in window coordinates.
host::Point worldCentre(const host::ui::Node& w) {
    // Half the size is the middle in the widget's own space, which the next line converts to
    // window coordinates.
    const host::Size size = w.getSize();
    return w.widget().convertToWorldSpace({size.width / 2, size.height / 2});
}

class UnlockEquipScreen : public Screen<UnlockEquipScreen, UnlockEquipPanel> {
public:
    static constexpr ScreenDecl kScreen{UnlockEquipPanel::kScreenName, "panel/unlock_equip_panel.json", "grey_bg_img",
                                      "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};
    explicit UnlockEquipScreen(host::Point target) : target_(target) {}
    void closeFlyIn() { close(); }

private:
    void onInit() override {
        grey_ = bind<host::ui::ImageView>("grey_bg_img");
        body_ = bind<host::ui::ImageView>("bg_img");
        model_ = bind<host::ui::ImageView>("bg_img/grid_img");
        // The grid serves only as a template and stays hidden; makeCopy turns visibility on for
        // each clone.
        model_.setVisible(false);
        onTap(bind<host::ui::Button>("confirm_btn"), [this] { confirm(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        const auto tributes =
            duplicate::shownRewards(DuplicateData::getBattleDataById(DuplicateData::getProgress(), "UndoTribute").value_or(""));
        // The index passed here decides the drawing order of a copy, and its place in copies_
        // decides when it takes off.
        for (std::size_t i = 0; i < tributes.size(); ++i) copies_.push_back(makeCopy(tributes[i], i));
    }

    [[nodiscard]] host::Point stackPoint() const {
        const host::Size size = grey_.getSize();
        return {size.width / 2 + kStack.x, size.height / 2 + kStack.y};
    }

    host::ui::ImageView makeCopy(const duplicate::RewardSlot& reward, std::size_t i) {
        host::WidgetPtr made = model_.widget().clone();
        host::Widget w(made);
        // Earlier rewards lie on top: copy 0 gets order 999, copy 1 gets 998. As they also leave
        // first, each departure uncovers the next one.
        host::Widget(grey_.widget()).addChild(w, 999 - static_cast<int>(i));
        auto copy = host::ui::as<host::ui::ImageView>(w);
        copy.setVisible(true);
        const host::Point at = stackPoint();
        copy.setPosition(at.x, at.y);
        bind<host::ui::ImageView>(copy, "frame_img").loadTexture(reward.frame);
        bind<host::ui::ImageView>(copy, "type_name_img").loadTexture(reward.typeImage);
        bind<host::ui::Label>(copy, "num_label").setText(reward.corner);
        bind<host::ui::ImageView>(copy, "icon_img").loadTexture(reward.icon);
        return copy;
    }

    // Nothing to fly (no stage passed, or its list empty): confirm closes at once.
    void confirm() {
        // The copies hang on the backdrop and not on this body, so they stay in view when it is
        // hidden.
        body_.setVisible(false);
        if (copies_.empty()) return close();
        // The target is kept in window coordinates, while MoveTo works in the space of the copy's
        // parent, the backdrop.
        const host::Point to = grey_.widget().convertToNodeSpace(target_);
        for (std::size_t i = 0; i < copies_.size(); ++i) {
            host::ui::ImageView copy = copies_[i];
            const bool last = i + 1 == copies_.size();
            // Copy i waits 1 + 0.2 * i seconds, then moves and shrinks to a tenth within half a
            // second. With three copies the last leaves at 1.4 and arrives at 1.9.
            copy.runAction(act::Sequence({act::DelayTime(1 + 0.2 * static_cast<double>(i)),
                                          act::Spawn({act::MoveTo(0.5, to), act::ScaleTo(0.5, 0.1)}),
                                          act::CallFunc(guard([this, copy, last]() mutable {
                                              // Removing the copy ends this very action: decide first.
                                              copy.removeFromParent();
                                              // Every flight takes equally long and starts later
                                              // than the one before, so the highest index is the
                                              // last to land and no copy is still under way at the
                                              // close.
                                              if (last) close();
                                          }))}));
        }
    }

    host::Point target_;
    host::ui::ImageView grey_;
    host::ui::ImageView body_;
    host::ui::ImageView model_;
    // Filled once in onInit, in the order of the rewards.
    std::vector<host::ui::ImageView> copies_;
};

}  // namespace

void UnlockEquipPanel::load() { ModuleState<UnlockEquipPanel>::create(); }

// Only the point is handed on; the popup keeps no hold on the widget and does not follow it if it
// moves later.
void UnlockEquipPanel::open(const host::ui::Node& target) { UnlockEquipScreen::open(worldCentre(target)); }

// Does nothing when the popup is not open.
void UnlockEquipPanel::close() {
    if (auto s = UnlockEquipScreen::current()) s->closeFlyIn();
}

}  // namespace vestrano
