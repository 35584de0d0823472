/*
 * Runs the fortune god's main screen: it draws the stored record, sends collects and leads to the
 * treasure box. Opening asks the server first and shows the screen only once the reply has been
 * applied, because the screen itself reads nothing but local data. Every later change comes back
 * to update, whether from a collect, the countdown's end or the box screen's claim. The module,
 * not the screen, remembers the gold last shown.
 */
#include "vestrano/features/events/fortune_god_screen.h"

#include <string>

#include "host/actions.h"
#include "host/ui_services.h"
#include "vestrano/features/events/fortune_god_box_screen.h"
#include "vestrano/features/events/fortune_god_rules.h"
#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/fortune_god_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace fg = fortune_god;

class FortuneGodScreen : public Screen<FortuneGodScreen, GetGoldPanel> {
public:
    static constexpr ScreenDecl kScreen{GetGoldPanel::kScreenName, "panel/get_gold_panel.json", "get_gold_bg_img",
                                      "get_gold_img", ZUQ_SHOW::NORMAL};

    // Redraws everything from stored data, so it can be called at any time after onInit has bound
    // the widgets. Below the day's cap, a running cooldown shows the countdown and disables the
    // button, and a finished one does the reverse. At the cap the countdown is hidden and the
    // button disabled.
    void update() {
        const fg::Record r = fg::recordOf(GetGoldData::getGetGoldData());
        drawGold();
        info_.setText(fg::boxText(r));
        times_.setText(fg::dayText(r));
        // One reading of the server's time serves both tests, so countdown and button can't
        // disagree across a second's change.
        const std::int64_t now = UserData::getServerTime();
        const bool counting = fg::countdownShown(r, now);
        if (counting) countdown_.setTime(static_cast<double>(fg::cooldownLeft(r, now)));
        countdown_.setVisible(counting);
        const bool offered = fg::mayCollect(r, now);
        collect_.setEnabled(offered);
        collect_.setBright(offered);
    }

private:
    void onInit() override {
        const std::string root = "get_gold_img/";
        closeButton(bind<host::ui::Button>(root + "close_btn"));
        onTap(bind<host::ui::Button>(root + "gold_box_btn"), [this] { openBox(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        gold_ = bind<host::ui::Label>(root + "gold_num_tx");
        info_ = bind<host::ui::Label>(root + "info_tx");
        times_ = bind<host::ui::Label>(root + "times_tx");
        main_ = bind<host::ui::ImageView>(root + "main_img");
        collect_ = bind<host::ui::Button>(root + "get_gold_btn");
        onTap(collect_, [this] { collect(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);

        host::WidgetPtr made = host::UICDLabel::create();
        countdown_ = host::UICDLabel(host::Widget(made));
        countdown_.setFontSize(26);
        countdown_.setFontColor({50, 240, 50});
        host::Widget cd = countdown_.widget();
        cd.setAnchorPoint({0.5, 0.5});
        cd.setPosition(63, 30);
        // The countdown is a child of the day's count label, so its position is relative to that
        // label and it moves with it.
        host::Widget(times_.widget()).addChild(cd);
        // When the time runs out, update works the state out afresh instead of just enabling the
        // button, so the day's cap still counts.
        countdown_.registerTimeoutHandler(guard([this] { update(); }));
        update();
    }

    // The gold, rolled from the value last shown when it changed, with a pulse.
    void drawGold() {
        GetGoldPanel& module = GetGoldPanel::instance();
        const std::int64_t gold = PlayerCoreData::getGoldValue();
        const std::string words = toWordsNumber(static_cast<double>(gold));
        // oldGold starts at 0, so the first drawing after the module loads rolls up from 0 unless
        // the player has no gold.
        if (gold != module.oldGold) {
            namespace act = host::actions;
            // A pulse still running would end by writing its own older amount over the new one.
            gold_.stopAllActions();
            gold_.setText(words);
            gold_.runNumber(module.oldGold, gold, 1);
            host::Widget label = gold_.widget();
            // The pulse takes 0.6 + 0.6 = 1.2 seconds, then writes the worded amount again, so the
            // label ends in that form whatever the rolling left. Label and words are captured by
            // value because the locals are gone by then.
            gold_.runAction(act::Sequence({act::ScaleTo(0.6, 1.4), act::ScaleTo(0.6, 1.0),
                                           act::CallFunc([label, words]() mutable { label.setText(words); })}));
        } else {
            gold_.setText(words);
        }
        module.oldGold = gold;
    }

    void collect() {
        request(fg::ReceiveFortuneGod(), {.redraw = [this](const fg::Collect& c) {
                    GameController::showPrompts(formatText(getLocalString("E_STR_GAIN_GOLD_DESC"), {c.gold}), COLOR_TYPE::GREEN);
                    playShower(main_.widget(), kGoldCoin);
                    // Rolls the gold, starts the new cooldown's countdown and updates the day's
                    // count in one go.
                    update();
                }});
    }

    void openBox() {
        // An empty box is answered here with a prompt. One with gold opens even before enough
        // collects were made; its own screen then keeps the claim disabled.
        if (fg::recordOf(GetGoldData::getGetGoldData()).goldInBox <= 0) {
            GameController::showPrompts(getLocalString("E_STR_GET_GOLD_BOX_EMPTY"), COLOR_TYPE::RED);
            return;
        }
        requireModule(GetGoldAwardPanel::kModulePath);
        GetGoldAwardPanel::open();
    }

    host::ui::Label gold_, info_, times_;
    host::ui::ImageView main_;
    host::ui::Button collect_;
    host::UICDLabel countdown_;
};

}  // namespace

void GetGoldPanel::load() { ModuleState<GetGoldPanel>::create(); }
GetGoldPanel& GetGoldPanel::instance() { return ModuleState<GetGoldPanel>::instance(); }

void GetGoldPanel::open() {
    instance();  // raises when the module is not loaded
    // Bound to the module's load, not to a screen, as none is open yet.
    sendCommand(fg::GetFortuneGod(), ModuleState<GetGoldPanel>::loadRef(), [](const SettledOf<fg::GetFortuneGod>& settled) {
        if (settled.applied()) show();
    });
}

void GetGoldPanel::show() { FortuneGodScreen::open(); }

void GetGoldPanel::update() {
    // Without an open screen there is nothing to redraw; the next one reads the record when it is
    // built.
    if (auto s = FortuneGodScreen::current()) s->update();
}

}  // namespace vestrano
