/*
 * Shows the gold tree and lets the player shake it. openGoldTreePanel fetches the record, and once
 * it is applied show() opens the screen or redraws the open one. Every drawing starts from viewOf,
 * which turns the stored record and the server time into one of four states for the lower part. A
 * tap on the button sends GetTreeReward, whose apply changes the store, and the screen then draws
 * from the store again.
 */
#include "vestrano/features/guild/gold_tree_screen.h"

#include "vestrano/features/guild/gold_tree_store.h"

#include <string>

#include "host/ui_services.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr host::Color kCountdownGreen{50, 240, 50};

class GoldTreeScreen : public Screen<GoldTreeScreen, GoldTreePanel> {
public:
    static constexpr ScreenDecl kScreen{GoldTreePanel::kScreenName, GoldTreePanel::kLayout, "gold_tree_bg_img",
                                      "gold_tree_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::SMART_HIDE};

    void redraw() {
        // The view is worked out anew on every call, and the screen keeps no copy of the record.
        // That lets the countdown, a shake and show() all use this one method.
        const GoldTreePanel::View view = GoldTreePanel::viewOf(GoldTreePanel::tree(), UserData::getServerTime());
        left_.setText(formatText(getLocalString("E_STR_GOLD_TREE_INFO_1"), {FormatArg(view.left)}));
        hour_.setText(formatText(getLocalString("E_STR_GOLD_TREE_INFO_2"), {FormatArg(view.nextHour)}));
        using Lower = GoldTreePanel::Lower;
        // Visibility and touch are switched together, so the button takes taps only in the Shake
        // state.
        shake_.setVisible(view.lower == Lower::Shake);
        shake_.setTouchEnabled(view.lower == Lower::Shake);
        const bool waiting = view.lower == Lower::Wait;
        waitBack_.setVisible(waiting);
        waitCaption_.setVisible(waiting);
        countdown_.setVisible(waiting);
        // The timer is set only in the Wait state, where the time left is at least 1 second.
        if (waiting) countdown_.setTime(static_cast<double>(view.wait));
        const bool why = view.lower == Lower::NoShakesLeft || view.lower == Lower::TreeEmpty;
        reason_.setVisible(why);
        // One label serves both reasons, so its text has to be chosen again at each drawing.
        if (why) reason_.setText(getLocalString(view.lower == Lower::NoShakesLeft ? "E_STR_GOLD_TREE_INFO_4" : "E_STR_GOLD_TREE_INFO_3"));
    }

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("gold_tree_img/close_btn"));
        const std::string main = "main_bg_img/";
        left_ = bind<host::ui::Label>(main + "number_tx");
        hour_ = bind<host::ui::Label>(main + "time_tx");
        shake_ = bind<host::ui::Button>(main + "shake_btn");
        waitBack_ = bind<host::ui::ImageView>(main + "over_time_bg_ico");
        waitCaption_ = bind<host::ui::Label>(main + "over_tiem_tx");
        reason_ = bind<host::ui::Label>(main + "info_1_tx");
        onTap(shake_, [this] { shakeTree(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // This must run after waitCaption_ is bound, because the countdown becomes its child, and
        // before redraw(), which already uses countdown_.
        makeCountdown();
        redraw();
    }

    // Attached to the caption; at zero the screen is drawn anew (the shake comes back).
    void makeCountdown() {
        const host::WidgetPtr node = host::UICDLabel::create();
        host::Widget holder = waitCaption_.widget();
        holder.addChild(node, 1);
        countdown_ = host::UICDLabel(node);
        countdown_.setFontSize(26);
        countdown_.setFontColor(kCountdownGreen);
        host::Widget label = countdown_.widget();
        label.setSize({120, 30});
        // The anchor is the middle of the left edge, so the position below sets where the text
        // starts. With a caption 100 wide and 30 high, the countdown starts at 108 and is centred
        // on 15.
        label.setAnchorPoint({0, 0.5});
        label.setTextVerticalAlignment(host::VAlign::Center);
        label.setPosition(waitCaption_.getSize().width + 8, waitCaption_.getSize().height / 2);
        // The handler does not simply show the button; it asks viewOf again. If the server time is
        // still short of the next shake, the screen stays in Wait with the timer set to the rest.
        countdown_.registerTimeoutHandler(guard([this] { redraw(); }));
    }

    void shakeTree() {
        // The count and time are drawn from the store; the shake itself is used only for its
        // awards, with one green prompt for each. A shake without awards shows no prompt.
        request(GetTreeReward(), {.redraw = [this](const TreeShake& shake) {
                                      redraw();
                                      for (const AwardRecord& award : shake.awards) {
                                          const Award shown = UserData::getAward(award);
                                          // An award without a count is shown as 0.
                                          GameController::showPrompts(formatText(getLocalString("E_STR_ARENA_GET_REWARD"),
                                                                                 {FormatArg(shown.count.value_or(0))}),
                                                                      COLOR_TYPE::GREEN);
                                      }
                                  },
                                  .failed = [](const Reply& reply) {
                                      // Only this refusal code gets a prompt here; other failures
                                      // pass silently through this handler.
                                      if (reply.code == GetTreeReward::kRefusedCode)
                                          GameController::showPrompts(getLocalString("E_STR_GOLD_TREE_INFO_5"), COLOR_TYPE::RED);
                                  }});
    }

    host::ui::Label left_, hour_, waitCaption_, reason_;
    host::ui::Button shake_;
    host::ui::ImageView waitBack_;
    host::UICDLabel countdown_;
};

}  // namespace

void GoldTreePanel::load() {
    // The panel's state and the store are created and destroyed together, so tree() can be used
    // while the module is loaded.
    ModuleState<GoldTreePanel>::create();
    GoldTreeStore::load();
}
void GoldTreePanel::destroy() {
    ModuleState<GoldTreePanel>::destroy();
    GoldTreeStore::destroy();
}
GoldTreePanel& GoldTreePanel::instance() { return ModuleState<GoldTreePanel>::instance(); }
GoldTreeRecord& GoldTreePanel::tree() { return GoldTreeStore::tree(); }

// For example, a count of 2, a last shake at 1000 and 40 remaining give, at 1300, 3 shakes left
// and a wait of 300 seconds. From 1600 on the state is Shake.
GoldTreePanel::View GoldTreePanel::viewOf(const GoldTreeRecord& record, std::int64_t now) {
    View view;
    view.left = kShakesPerDay - record.count;
    // The remainder wraps midnight: at hour 23 the next one is 0.
    view.nextHour = (Time::localDate(now).hour() + 1) % 24;
    // The sum saturates, so an extreme time from the server cannot overflow it.
    const std::int64_t next = addSaturated(record.lastTime, kWaitSeconds);
    // The order of the cases sets which one wins: no shakes left comes before an empty tree, and
    // both come before the wait. No countdown is then shown for a shake that could not be made.
    if (view.left <= 0) view.lower = Lower::NoShakesLeft;
    else if (record.remain <= 0) view.lower = Lower::TreeEmpty;
    else if (next <= now) view.lower = Lower::Shake;
    else {
        view.lower = Lower::Wait;
        // This branch is reached only when next is later than now, which is why the wait is never
        // below 1.
        view.wait = subSaturated(next, now);
    }
    return view;
}

void GoldTreePanel::show() {
    // Opened again while it stands (the chat's button over it): it shows the new record.
    if (const auto screen = GoldTreeScreen::current()) screen->redraw();
    else GoldTreeScreen::open();
}

void GoldTreePanel::close() { GoldTreeScreen::closeAll(); }

void openGoldTreePanel() {
    requireModule(GoldTreePanel::kModulePath);
    // The screen is opened from the callback and not right after sending, so its first drawing
    // finds the fetched record in the store.
    sendCommand(GetCashTree(), ModuleState<GoldTreePanel>::loadRef(), [](const SettledOf<GetCashTree>& settled) {
        if (settled.applied()) GoldTreePanel::show();
    });
}

}  // namespace vestrano
