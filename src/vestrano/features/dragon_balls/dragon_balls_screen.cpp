/*
 * Runs the ball screen: it builds all pages once from the table and the lit count, then changes
 * only the affected widgets as balls are lit. A tap on the light button locks the screen, checks
 * for a refusal and sends the command; the applied reply goes through onLit, which starts the
 * ball's effect, redraws the next ball's cost and may start the summon. The lock ends when the
 * effect ends, when the request is refused, fails or is not sent, or when the summon overlay
 * finishes. busy_, summoning_ and canLight_ together decide which buttons take taps.
 */
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/audio.h"
#include "host/city.h"
#include "host/effects.h"
#include "host/host.h"
#include "host/widget_path.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/features/dragon_balls/dragon_balls.h"
#include "vestrano/features/dragon_balls/wish_data.h"
#include "vestrano/features/dragon_balls/wish_commands.h"
#include "vestrano/features/dragon_balls/attribute_gain_overlay.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/ui/effect_sprite.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

namespace act = host::actions;
using dragon::kPageBalls;

constexpr host::Size kPage{814, 532};
constexpr const char* kLit = "uires/ui_3rd/common/button/longzhu_normal.png";
constexpr const char* kUnlit = "uires/ui_3rd/common/button/longzhu_disable.png";
constexpr const char* kLight = "uires/ui_3rd/common/font/dianliang.png";
constexpr const char* kSummon = "uires/ui_3rd/common/font/zhaohuanshenlong.png";
constexpr const char* kGreen = "<font color=\"#24ff00\">";
constexpr const char* kRed = "<font color=\"#E62D28\">";
constexpr const GuideWidget kTargets[] = {GuideWidget::DRAGONMAIN_ACTIVE, GuideWidget::DRAGONMAIN_CLOSE};

// A material that is not found counts as none held.
std::int64_t materialCount() {
    const auto ball = Material::findById(dragon::kDragonBallMaterial);
    return ball ? ball->getCount() : 0;
}

class DragonMainScreen : public Screen<DragonMainScreen, DragonMainPanel> {
public:
    static constexpr ScreenDecl kScreen{DragonMainPanel::kScreenName, "panel/dragon_main_panel.json", "grey_bg_img",
                                        "grey_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::HIDE_NORMAL};
    explicit DragonMainScreen(DRAGON_ENTER_TYPE type) : type_(type) {}

private:
    // The handles kept for each ball, so that lighting it later can swap its picture and stop its
    // glow without searching the page again.
    struct BallWidgets {
        host::ui::Button button;
        host::ui::ImageView tip;
        host::Widget glow;
    };

    void onInit() override {
        // The table must be read before widgetInit, which sizes the pages and picks the next ball
        // from it.
        balls_ = dragon::balls();
        bg_ = bind<host::ui::ImageView>("bg_img");
        universe_ = bind<host::ui::ImageView>("universe_img");
        model_ = bind<host::ui::ImageView>("balls_bg_img");
        left_ = bind<host::ui::Button>("left_arrow_btn");
        right_ = bind<host::ui::Button>("right_arrow_btn");
        close_ = bind<host::ui::Button>("close_btn");
        active_ = bind<host::ui::Button>("active_balls_btn");
        btnText_ = bind<host::ui::ImageView>("active_balls_btn/btn_name_img");
        panel_ = bind<host::ui::Node>("light_active_panel");
        activeName_ = bind<host::ui::Label>("light_active_panel/active_name_label");
        activeLabel_ = bind<host::ui::Label>("light_active_panel/active_label");
        costIco_ = bind<host::ui::ImageView>("light_active_panel/cost_ball_img");
        cost_ = bind<host::ui::RichText>("light_active_panel/cost_label");
        rewardTips_ = bind<host::ui::ImageView>("zaishouji_tips_img");
        rewardNum_ = bind<host::ui::LabelAtlas>("zaishouji_labelatlas");
        effectBg_ = bind<host::ui::ImageView>("effect_bg_img");
        guided(GuideUI::DRAGON_MAIN, {std::begin(kTargets), std::end(kTargets)});
        widgetInit();
        // Comes after widgetInit, because it reads the page view that buildPages creates.
        updateArrows();
        // The overlay's end message is what closes this screen after a summon.
        subscribe(UiMan::MSG::ANIMATION_PLAY_END, [this](const Json&) { close(); });
        pointer(UiMan::MSG::PLAYERGUIDE_DRAGONMAIN_ACTIVEBTN, active_);
        pointer(UiMan::MSG::PLAYERGUIDE_DRAGONMAIN_CLOSEBTN, close_);
    }

    [[nodiscard]] std::int64_t count() const { return static_cast<std::int64_t>(balls_.size()); }
    [[nodiscard]] std::int64_t pages() const { return dragon::pageCount(count()); }
    // The number is not checked here, so callers first make sure that n lies between 1 and
    // count().
    const dragon::Ball& ball(std::int64_t n) const { return balls_[static_cast<std::size_t>(n - 1)]; }

    void widgetInit() {
        const std::int64_t lit = DragonData::getData().light_num;
        universe_.runAction(act::RepeatForever(act::RotateBy(20, -360)));
        buildPages(lit);
        onTap(left_, [this] { pages_.turn(-1, false); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(right_, [this] { pages_.turn(+1, false); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(close_);
        onTap(bind<host::ui::Button>("property_add_btn"), [] {
            requireModule(PropertyAddPanel::kModulePath);
            PropertyAddPanel::open();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("get_balls_btn"), [this] { getBalls(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(active_, [this] { activeBall(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The count test must come first: with every ball lit there is no ball lit + 1 to look at.
        // A next ball without a bonus of its own is a summoning one and gets the summon caption.
        btnText_.loadTexture(lit < count() && !ball(lit + 1).oneStat ? kSummon : kLight);
        drawNext(lit);
    }

    // Seven balls a page, each page a shown clone of the model page; all pages at once, the
    // page of the next ball shown.
    void buildPages(std::int64_t lit) {
        const host::WidgetPtr viewMade = host::Widget::create(host::WidgetKind::PageView, "balls_pv");
        host::Widget view(viewMade);
        const host::Size bgSize = bg_.getSize();
        view.setSize(kPage);
        view.setPosition((bgSize.width - kPage.width) / 2, (bgSize.height - kPage.height) / 2);
        // Touch stays off while the pages are built and is turned on again at the end.
        view.setTouchEnabled(false);
        bg_.addChild(host::ui::Node(view), 100);
        pageView_ = host::ui::as<host::ui::PageView>(view);
        ballWidgets_.clear();
        ballWidgets_.reserve(balls_.size());
        pages_ = CellPages<dragon::Ball>(*this, pageView_, CellSource::clone(model_),
                                         [this, lit](Cell& cell, std::span<const dragon::Ball> balls, std::size_t first) {
                                             fillPage(cell.node(), balls.size(), static_cast<std::int64_t>(first), lit);
                                         },
                                         {.perPage = static_cast<std::size_t>(kPageBalls), .eager = true,
                                          .turned = [this](std::size_t) { updateArrows(); }});
        // Opens on the next ball's page, held to the last one. With 14 balls and 7 lit, pageOf(8)
        // + 1 = 2, so index 1 is shown; with all 14 lit, pageOf(15) + 1 = 3 is cut to 2, again
        // index 1.
        pages_.setRows(balls_, static_cast<std::size_t>(std::min(dragon::pageOf(lit + 1) + 1, pages()) - 1));
        // Hidden only after the clones are made, so that they are copied from a visible model.
        model_.setVisible(false);
        view.setTouchEnabled(true);
    }

    // A page's clone: its balls, and the places past the last ball hidden.
    void fillPage(host::ui::Node copy, std::size_t balls, std::int64_t first, std::int64_t lit) {
        copy.setPosition(kPage.width / 2, kPage.height / 2);
        for (std::int64_t j = 1; j <= kPageBalls; ++j) {
            auto button = bind<host::ui::Button>(copy, "ball_" + std::to_string(j) + "_btn");
            if (j > static_cast<std::int64_t>(balls)) {
                button.setVisible(false);
                continue;
            }
            // Pushed in ball order, page after page, which is what lets the later code find ball n
            // at index n - 1.
            ballWidgets_.push_back(buildBall(copy, button, first + j, lit));
        }
    }

    BallWidgets buildBall(const host::ui::Node& page, host::ui::Button button, std::int64_t n, std::int64_t lit) {
        // The place on the page, from 1 to 7: ball 9 gives 8 % 7 + 1 = 2. Widget names repeat on
        // every page, so they are built from the place and not from n.
        const std::int64_t place = (n - 1) % kPageBalls + 1;
        auto tip = bind<host::ui::ImageView>(page, "ball_" + std::to_string(place) + "_btn/tips_bg_img");
        auto tipText = bind<host::ui::Label>(page, "ball_" + std::to_string(place) + "_btn/tips_bg_img/tips_label");
        tipText.setTextAreaSize({80, 80});
        tipText.setText(ball(n).desc);
        const host::WidgetPtr glowMade = host::Widget::create(host::WidgetKind::Sprite);
        host::Widget glow(glowMade);
        glow.loadTexture("uires/ui_3rd/common/function/longzhu/light.png");
        glow.setAnchorPoint({0.5, 0.5});
        const host::Size size = button.getSize();
        glow.setPosition(size.width / 2, size.height / 2);
        // Adds the glow, scaled by the colour beneath it, to that colour, so it brightens the ball
        // and does not cover it.
        glow.setBlendFunc({host::BlendFactor::DstColor, host::BlendFactor::One});
        button.addChild(host::ui::Node(glow));
        button.loadTextureNormal(n <= lit ? kLit : kUnlit);
        // The tips of the first six places start unseen and appear on a tap; the seventh place
        // keeps its tip as the layout has it and gets no tap handler.
        if (place < kPageBalls) {
            tip.setOpacity(0);
            onTap(button, [tip]() mutable {
                // Ends a fade still running from an earlier tap, which would otherwise go on
                // dimming the tip; each tap thus gives a full two seconds.
                tip.stopAllActions();
                tip.setOpacity(255);
                tip.runAction(act::Sequence({act::DelayTime(2), act::FadeOut(1)}));
            });
        }
        BallWidgets widgets{button, tip, glow};
        // Just one ball pulses, the next to be lit. The other glows are there but transparent,
        // ready for pulse when their turn comes.
        if (n == lit + 1) pulse(widgets.glow);
        else glow.setOpacity(0);
        return widgets;
    }

    // Repeats a two-second cycle without end; litEffect stops it once the ball is lit.
    static void pulse(host::Widget glow) {
        glow.setOpacity(255);
        glow.runAction(act::RepeatForever(act::Sequence({act::FadeIn(1), act::FadeOut(1)})));
    }

    void updateArrows() {
        // The view counts pages from 0 and pages() counts them from 1, so the index is raised by
        // one before the two are compared.
        const std::int64_t c = pageView_.getCurPageIndex() + 1;
        left_.setEnabled(c > 1);
        left_.setBright(c > 1);
        right_.setEnabled(c < pages());
        right_.setBright(c < pages());
    }

    // The next ball's bonus and cost, and the balls left to the next reward, after `lit`.
    void drawNext(std::int64_t lit) {
        const bool more = lit < count();
        panel_.setVisible(more);
        if (!more) {
            rewardTips_.setVisible(false);
            rewardNum_.setVisible(false);
            return;
        }
        const dragon::Ball& next = ball(lit + 1);
        // The seventh place never shows a bonus, whatever its row holds: with 6 balls lit, 6 % 7
        // is 6 and both labels are hidden.
        const bool bonus = lit % kPageBalls != kPageBalls - 1 && next.oneStat;
        activeName_.setVisible(bonus);
        activeLabel_.setVisible(bonus);
        if (bonus && next.oneStat->value > 0) activeLabel_.setText(dragon::bonusText(*next.oneStat));
        const std::int64_t held = materialCount();
        cost_.setText(std::string(held > 0 ? kGreen : kRed) + std::to_string(held) + "/1</font>");
        // Must be set before setLightTaps, which reads it. The button goes dull and its caption
        // grey when no ball is held.
        canLight_ = held > 0;
        active_.setBright(canLight_);
        btnText_.setGrey(!canLight_);
        // While a light is still under way this leaves the button off, even though the cost has
        // been redrawn; unlock turns it on later.
        setLightTaps(!busy_);
        const std::optional<std::int64_t> left = dragon::ballsToReward(balls_, lit + 1);
        rewardTips_.setVisible(left.has_value());
        rewardNum_.setVisible(left.has_value());
        if (left) rewardNum_.setStringValue(std::to_string(*left));
    }

    // The light button takes taps only with a ball to pay with, and never while a light is
    // on its way or the summon plays.
    void setLightTaps(bool on) { active_.setTouchEnabled(on && (canLight_ || DragonData::getData().light_num >= count())); }
    // Also shuts the close button, so the screen can't be closed by it between the tap and the end
    // of the effect.
    void lock() {
        busy_ = true;
        setLightTaps(false);
        close_.setTouchEnabled(false);
    }
    void unlock() {
        busy_ = false;
        setLightTaps(true);
        // During a summon the close button stays off, whichever path called unlock.
        if (!summoning_) close_.setTouchEnabled(true);
    }

    // Opened from the city, the screen leads on to the duplicate scene before it closes; opened
    // from elsewhere, it only closes.
    void getBalls() {
        if (type_ == DRAGON_ENTER_TYPE::CITY) {
            requireModule(DuplicateScene::kModulePath);
            DuplicateScene::showDuplicateScene();
        }
        close();
    }

    void activeBall() {
        lock();
        // A refused light sends nothing: the reason is shown, green when all balls are already lit
        // and red otherwise, and the lock is undone.
        if (refuses(LightDragonBall(), [](const Refusal& no) {
                GameController::showPrompts(no.text, no.textKey == LightDragonBall::kAllLit ? COLOR_TYPE::GREEN : COLOR_TYPE::RED);
            }))
            return unlock();
        const std::int64_t lit = DragonData::getData().light_num;
        // Turns back to the page of the ball about to be lit if the player has moved away, so that
        // its effect is seen.
        if (pageView_.getCurPageIndex() != dragon::pageOf(lit + 1)) pages_.showPage(static_cast<std::size_t>(dragon::pageOf(lit + 1)));
        const bool sent = request(LightDragonBall(), {.redraw = [this](const Lighting& l) { onLit(l); },
                                                      .failed = [this](const Reply&) { unlock(); },
                                                      .applied = [](const auto&) { host::city().UpdateMainCity(); }});
        // With nothing sent there is no reply to end the lock, so it ends here.
        if (!sent) unlock();
    }

    // The reply has been applied: the lit ball, the next one, the summon or the hero change.
    void onLit(const Lighting& l) {
        const std::int64_t n = l.lightNum;
        // Set before litBall, because a seventh ball runs litEffect at once, and that would unlock
        // the screen if it did not see the summon coming.
        if (l.summon) summoning_ = true;
        // A number with no widget has no effect to wait for, so the lock ends right away.
        if (n >= 1 && n <= static_cast<std::int64_t>(ballWidgets_.size())) litBall(n);
        else unlock();
        // A full page moves the view on: ball 14 gives 14 / 7 = 2, the index of the third page.
        if (n > 0 && n % kPageBalls == 0) pages_.showPage(static_cast<std::size_t>(n / kPageBalls));
        if (n >= 0 && n < count()) {
            // Index n holds ball n + 1, the next one to light.
            pulse(ballWidgets_[static_cast<std::size_t>(n)].glow);
            host::sound().PlayGameSound(host::GameSound::E_DRAGONBEAD_EFFECT);
        }
        if (n >= 1 && n < count()) flyBonus(ball(n));
        if (n < count()) btnText_.loadTexture(ball(std::max<std::int64_t>(n, 0) + 1).oneStat ? kLight : kSummon);
        drawNext(std::max<std::int64_t>(n, 0));
        // The summon takes precedence; a hero result is shown only without one, and only when both
        // the old and the new id are set.
        if (l.summon) summon();
        else if (l.oldRid && l.newRid) showHeroResult(DragonWishData::getData(), "dragonMainPanel");
        // The tutorial is told last, when the buttons and labels already show the new state.
        PlayerGuideData::updateGoal(GuideGoal::LightOneDragon, Json(n));
        PlayerGuideData::runCheckSequence(kTargets);
    }

    void litBall(std::int64_t n) {
        BallWidgets& b = ballWidgets_[static_cast<std::size_t>(n - 1)];
        b.button.loadTextureNormal(kLit);
        auto done = guard([this, n] { litEffect(n); });
        // The seventh ball has no flight; its effect runs before litBall returns.
        if ((n - 1) % kPageBalls + 1 == kPageBalls) return done();
        // A ball flies from the cost icon to the lit place.
        const host::WidgetPtr flyMade = host::Widget::create(host::WidgetKind::ImageView);
        host::Widget fly(flyMade);
        fly.loadTexture("uires/ui_3rd/common/function/longzhu/longzhu.png");
        fly.setVisible(false);
        const host::Size icon = costIco_.getSize();
        const host::Point home{icon.width / 2, icon.height / 2};
        fly.setPosition(home);
        costIco_.addChild(host::ui::Node(fly));
        const host::Size size = b.button.getSize();
        const host::Widget button = b.button.widget();
        // The flying picture is a child of the cost icon, so the middle of the ball's button is
        // taken to world space and then into the icon's own space.
        const host::Point target = costIco_.widget().convertToNodeSpace(button.convertToWorldSpace({size.width / 2, size.height / 2}));
        // The flight lasts 0.5 seconds. The picture is then hidden and sent home in 0.1, so the
        // callback, and with it the unlock, comes about 0.6 seconds after the start.
        fly.runAction(act::Sequence({act::Show(), act::Spawn({act::MoveTo(0.5, target), act::ScaleTo(0.5, 1)}), act::Hide(),
                                     act::Spawn({act::ScaleTo(0.01, 0.5), act::MoveTo(0.1, home)}), act::CallFunc(done)}));
    }

    void litEffect(std::int64_t n) {
        BallWidgets& b = ballWidgets_[static_cast<std::size_t>(n - 1)];
        const host::Size size = b.button.getSize();
        playHostEffect(b.button.widget(), "dragon_ball", {size.width / 2, size.height / 2});
        // The pulse must be stopped before the opacity is set, or its next step would make the
        // glow visible again.
        b.glow.stopAllActions();
        b.glow.setOpacity(0);
        // In a summon the overlay's callback does the unlocking instead.
        if (!summoning_) unlock();
    }

    // The text prompt's lines are plain labels: the bonus goes up as plain text, never as a
    // colour mark the player would read as it stands.
    static void flyBonus(const dragon::Ball& b) {
        // A summoning ball has no bonus to announce.
        if (!b.oneStat) return;
        GameController::FlyPrompt({getLocalString("E_STR_DRAGON_WISH_INFO"),
                                   b.oneStat->value > 0 ? dragon::bonusText(*b.oneStat) : std::string()});
    }

    // The seven balls of the shown page merge over the screen; the overlay's end closes this
    // screen and opens the wishes.
    void summon() {
        effectBg_.setVisible(true);
        pageView_.setVisible(false);
        lock();
        const host::Size bgSize = bg_.getSize();
        Json positions = Json::array();
        // Turns the page index into an index of ballWidgets_: page 1 starts at 7, which is ball 8.
        // The loop stops early on a page with fewer than seven balls.
        const std::int64_t first = pageView_.getCurPageIndex() * kPageBalls;
        for (std::int64_t j = 0; j < kPageBalls && first + j < static_cast<std::int64_t>(ballWidgets_.size()); ++j) {
            const host::Widget button = ballWidgets_[static_cast<std::size_t>(first + j)].button.widget();
            const host::Size size = button.getSize();
            const host::Point p = bg_.widget().convertToNodeSpace(button.convertToWorldSpace({size.width / 2, size.height / 2}));
            // Measured from the middle of the background and not its corner: in one 900 wide, x =
            // 500 becomes 50.
            positions.push_back({{"x", p.x - bgSize.width / 2}, {"y", p.y - bgSize.height / 2}});
        }
        requireModule(AnimationPanel::kModulePath);
        AnimationPanel::open("dragon", positions, *this, bg_, guard([this] {
            // Cleared before unlock, which would otherwise leave the close button off.
            summoning_ = false;
            unlock();
        }));
    }

    // Where the screen was opened from; only getBalls looks at it.
    DRAGON_ENTER_TYPE type_;
    std::vector<dragon::Ball> balls_;
    std::vector<BallWidgets> ballWidgets_;  // by ball, from ball 1
    bool busy_ = false;       // a light is on its way, or its ball still flies
    bool summoning_ = false;  // the summon overlay plays
    // Whether a ball was held when drawNext last ran. It is not refreshed once all balls are lit,
    // where setLightTaps goes by the lit count.
    bool canLight_ = false;
    host::ui::ImageView bg_, universe_, model_, btnText_, costIco_, rewardTips_, effectBg_;
    host::ui::Button left_, right_, close_, active_;
    host::ui::Node panel_;
    host::ui::Label activeName_, activeLabel_;
    host::ui::RichText cost_;
    host::ui::LabelAtlas rewardNum_;
    host::ui::PageView pageView_;
    CellPages<dragon::Ball> pages_;
};

}  // namespace

void DragonMainPanel::load() { ModuleState<DragonMainPanel>::create(); }

void DragonMainPanel::open(DRAGON_ENTER_TYPE type) {
    requireModule(DragonWishData::kModulePath);  // the light's reply keeps its record there
    DragonMainScreen::open(type);
}

}  // namespace vestrano
