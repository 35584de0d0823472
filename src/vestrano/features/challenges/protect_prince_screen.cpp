/*
 * Shows the day's progress through the waves and leads to the difficulty picker. On opening it
 * draws at once from the stored count, then asks the server and redraws only if the count differs.
 * Update messages can repaint the whole screen or just the food price. Everything is derived from
 * the stores at each draw, so the screen holds widgets and no count of its own. The protect button
 * runs the fight's own check first and opens the picker only when nothing refuses.
 */
#include "vestrano/features/challenges/protect_prince_screen.h"

#include <string>

#include "host/actions.h"
#include "vestrano/features/challenges/protect_commands.h"
#include "vestrano/features/challenges/protect_select_screen.h"
#include "vestrano/features/challenges/stage_marker.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr GuideWidget kMainTargets[] = {GuideWidget::PROTECT_DOPROTECT};
constexpr host::Color kFoodShort{230, 45, 40};
constexpr host::Color kFoodEnough{255, 226, 34};
constexpr double kMarkerRun = 0.5;
constexpr host::Point kBossAt{174, 40};

class ProtectMainScreen : public Screen<ProtectMainScreen, ProtectPrincePanel> {
public:
    static constexpr ScreenDecl kScreen{ProtectPrincePanel::kScreenName, "panel/protect_prince_panel.json",
                                      "protect_bg_img", "protect_bg_img"};

    [[nodiscard]] host::Widget protectButton() const { return protect_.widget(); }

private:
    void onInit() override {
        const std::string bg = "protect_bg_img/";
        closeButton(bind<host::ui::Button>(bg + "close_btn"));
        onTap(bind<host::ui::Button>(bg + "help_btn"), [] { HelpPanel::show("Protect"); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        protect_ = bind<host::ui::Button>(bg + "protect_btn");
        caption_ = bind<host::ui::ImageView>(bg + "protect_btn/btn_img");
        onTap(protect_, [this] { onProtect(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        enemy_ = bind<host::ui::Node>(bg + "enemy_pl");
        foodIcon_ = bind<host::ui::ImageView>(bg + "food_ico");
        food_ = bind<host::ui::Label>(bg + "food_ico/food_label");
        finish_ = bind<host::ui::ImageView>(bg + "finish_img");
        plaint_ = bind<host::ui::ImageView>(bg + "plaint_img");
        wave_ = bind<host::ui::Label>(bg + "plaint_img/bo_label");
        bar_ = bind<host::ui::LoadingBar>(bg + "pro_bg_img/pro_loadingbar");
        marker_ = bind<host::ui::ImageView>(bg + "pro_bg_img/dao_ico");
        echo_ = bind<host::ui::ImageView>(bg + "pro_bg_img/dao_ico/clone_ico");
        // Drawn before the request goes out, so the screen shows the stored count while the answer
        // is on its way.
        draw(false);
        subscribe(UiMan::MSG::PROTECT_MAIN_UPDATE_ALL, [this](const Json&) { draw(true); });
        subscribe(UiMan::MSG::PROTECT_MAIN_UPDATE_FOOD, [this](const Json&) { drawFood(); });
        request(protect::GetProtect(), {.redraw = [this](const protect::DayState& day) {
                    // An unchanged count needs no redraw, since the first draw already showed it.
                    if (day.changed) draw(true);
                }});
    }

    void onShow() override { PlayerGuideData::runCheckSequence(kMainTargets); }
    void onHide() override { PlayerGuideData::closePanel(); }

    // The first draw sets everything at once; a redraw runs the bar and the marker to the count.
    void draw(bool animated) {
        using namespace host::actions;
        const std::int64_t count = protect::heldCount(ProtectData::getData().count);
        // A redraw may arrive while the last run or the bobbing is still going. Stopping the
        // actions and resetting the scales keeps old and new movements from mixing and clears a
        // scale left halfway.
        marker_.stopAllActions();
        echo_.stopAllActions();
        bar_.stopAllActions();
        marker_.setScale(1);
        echo_.setScale(1);
        // Two waves won of five give 2 * 100 / 5 = 40 percent.
        const double percent = static_cast<double>(count) * 100 / protect::kWaves;
        if (animated) bar_.runAction(ProgressTo(kMarkerRun, percent));
        else bar_.setPercent(percent);
        const host::Point point = protect::markerPoint(count);
        const bool done = protect::dayDone(count);
        enemy_.setVisible(!done);
        foodIcon_.setVisible(!done);
        plaint_.setVisible(!done);
        finish_.setVisible(done);
        caption_.loadTexture(done ? "uires/ui_3rd/common/font/mingrizaizhan.png" : "uires/ui_3rd/common/font/diyulaixi.png");
        protect_.setEnabled(!done);
        protect_.setBright(!done);
        // An animated redraw leaves the marker where it stands, so that the move below starts from
        // there.
        if (!animated) marker_.setPosition(point.x, point.y);
        // A finished day still runs the marker to the end of the track, but has no next wave: its
        // text, price and boss are skipped and their widgets stay hidden.
        if (done) {
            if (animated) marker_.runAction(MoveTo(kMarkerRun, point));
            return;
        }
        // The bobbing starts only when the move has ended: startMarker() stops all the marker's
        // actions, so calling it right away would cut the move short.
        if (animated) marker_.runAction(Sequence({MoveTo(kMarkerRun, point), CallFunc(guard([this] { startMarker(); }))}));
        else startMarker();
        wave_.setText(getLocalString(protect::waveTextKey(count)));
        drawFood();
        drawBoss(count);
    }

    // The marker bobs and sends out an echo, for as long as the screen lives.
    void startMarker() {
        marker_.stopAllActions();
        challenges::bobMarker(marker_, guard([this] { challenges::restartEcho(echo_); }));
    }

    // Separate from draw() so that a change of food repaints the price without restarting the
    // marker. The colour uses the same comparison as the fight's check: with a price of 20,
    // holding 20 counts as enough and holding 19 as short.
    void drawFood() {
        const std::int64_t cost = protect::nextWaveCost(ProtectData::getData().count).value_or(0);
        food_.setText(std::to_string(cost));
        food_.setColor(PlayerCoreData::getFoodValue() < cost ? kFoodShort : kFoodEnough);
    }

    // The first difficulty's boss of the next wave, whatever difficulty is chosen later.
    void drawBoss(std::int64_t count) {
        // Emptied first, as each redraw adds a new figure and the old ones would pile up. If no
        // boss is found, the container stays empty.
        enemy_.removeAllChildren();
        const std::optional<protect::BossFigure> boss = protect::mainBoss(count);
        if (!boss) return;
        host::WidgetPtr made = host::Widget::createLegion(true);
        host::Widget(made).setName("boss_legion");
        host::ui::Legion figure = host::ui::as<host::ui::Legion>(host::Widget(made));
        enemy_.addChild(figure, 1);  // the container owns it from here
        figure.updateRoleId(boss->id);
        figure.SetSoliderType(boss->soldier);
        figure.SetGodType(boss->god);
        figure.InitSoldiers(boss->soldierLevel, true);
        // A boss with a god value above 0 stands at full size, any other at 0.8.
        figure.setScale(boss->scale());
        figure.setPosition(kBossAt.x, kBossAt.y);
    }

    // The wave's fight refuses here already, before its difficulty is chosen.
    void onProtect() {
        // The level 1 is only needed to build the command: its check reads the stored count and
        // the food, not the level, so the answer holds for every difficulty. Nothing is sent here.
        if (refuses(protect::FightProtect(1), [this](const Refusal& no) {
                if (no.textKey != protect::FightProtect::kShortOfFood)
                    return GameController::showPrompts(no.text, COLOR_TYPE::RED);
                // A shortage of food leads to an offer to buy some instead of a red prompt;
                // drawFood() goes along as the callback that repaints the price and its colour.
                GameController::VipPromptTips(VIP_PROMPT_TYPE::FOOD, guard([this] {
                    requireModule(BuyFoodPanel::kModulePath);
                    BuyFoodPanel::show(guard([this] { drawFood(); }));
                }));
            }))
            return;
        requireModule(ProtectSelectDiffPanel::kModulePath);
        ProtectSelectDiffPanel::show();
    }

    host::ui::Button protect_;
    host::ui::ImageView caption_, foodIcon_, finish_, plaint_, marker_, echo_;
    host::ui::Node enemy_;
    host::ui::Label food_, wave_;
    host::ui::LoadingBar bar_;
};

}  // namespace

void ProtectPrincePanel::load() { ModuleState<ProtectPrincePanel>::create(); }
ProtectPrincePanel& ProtectPrincePanel::instance() { return ModuleState<ProtectPrincePanel>::instance(); }

void ProtectPrincePanel::enter() {
    instance();  // raises when the module is not loaded
    ProtectMainScreen::open();
}

// Asks for the living screen at each call instead of keeping the widget, so a closed screen yields
// an empty one.
host::Widget ProtectPrincePanel::protectBtn() {
    if (const auto screen = ProtectMainScreen::current()) return screen->protectButton();
    return {};
}

}  // namespace vestrano
