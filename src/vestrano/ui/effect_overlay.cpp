/*
 * Plays short effects as lists of steps, each a frame number with a function, on an overlay that
 * is either its own screen or a panel inside another. Opening is refused while another overlay
 * plays; otherwise the overlay prepares its background and then starts its effect, which builds
 * the steps and hands them to the overlay's timeline. Effects reach the overlay through an
 * abstract stage, so they run on both kinds. At the end the overlay is removed before the caller's
 * callback runs, with a shared pointer keeping it alive meanwhile.
 */
#include "vestrano/ui/effect_overlay.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/effect_sprite.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_embedded.h"
#include "vestrano/ui/screen_table.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/guide_reports.h"

namespace vestrano {

namespace {

namespace act = host::actions;
using host::Point;
using Steps = std::vector<FrameStep>;

constexpr host::BlendFunc kAdditive{host::BlendFactor::SrcAlpha, host::BlendFactor::One};
constexpr const char* kLongzhu = "uires/ui_3rd/common/function/longzhu/";
constexpr const char* kBall = "uires/ui_3rd/common/button/longzhu_normal.png";
constexpr const char* kAlpha = "uires/ui_3rd/common/bg/alpha.png";

// Turns timeline frames into the seconds that actions take, so durations can be matched to step
// numbers: frames(20) is a third of a second.
double frames(int n) { return n * ScreenBase::kFrameSeconds; }
std::string longzhu(const char* file) { return std::string(kLongzhu) + file; }

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

constexpr host::Size kBallSize{73, 73};
constexpr host::Size kGlowSize{240, 240};

host::Widget sprite(host::Widget parent, const std::string& texture, Point at, int z = 0, host::Size size = kBallSize) {
    return addEffectSprite(std::move(parent), texture, at, z, size);
}

host::Widget particle(host::Widget parent, const std::string& plist, Point at, int z = 0) {
    const host::WidgetPtr pMade = host::effects().createParticle(plist);
    host::Widget p(pMade);
    if (!p.alive()) return p;
    host::EffectNode(p).setAutoRemoveOnFinish(true);
    p.setPosition(at);
    parent.addChild(p, z);
    return p;
}

// A point of the arguments: {"x", "y"} or [x, y].
std::optional<Point> readPoint(const Json& value) {
    // An array of exactly two is read by index, other values by the names x and y. If either
    // number is missing the whole point is dropped, not filled with 0.
    const bool pair = value.is_array() && value.size() == 2;
    const auto px = jsonNumber(pair ? value[0] : field(value, "x"));
    const auto py = jsonNumber(pair ? value[1] : field(value, "y"));
    if (!px || !py) return std::nullopt;
    return Point{*px, *py};
}

// Entries that are not points are skipped, so later ones move up: of eight entries with the second
// unreadable, seven remain and index 3 is the fifth entry given.
std::vector<Point> readPoints(const Json& list) {
    std::vector<Point> out;
    if (!list.is_array()) return out;
    for (const Json& p : list)
        if (auto point = readPoint(p)) out.push_back(*point);
    return out;
}

// What an effect plays on: the overlay's background, a timeline tied to the overlay, and its
// removal (hidden, or taken off its parent).
class Stage {
public:
    virtual ~Stage() = default;
    [[nodiscard]] virtual host::ui::ImageView background() const = 0;
    virtual void play(Steps steps, int endFrame, std::function<void()> atEnd) = 0;
    virtual void remove() = 0;
    // The overlay, kept while its end runs: the callback may let its owner go.
    [[nodiscard]] virtual std::shared_ptr<const void> keepAlive() const = 0;
};

// One effect's run: its elements, its timeline and its end.
class Effect {
public:
    Effect(Stage& stage, std::string name, Json args, std::function<void()> callBack)
        : stage_(stage), name_(std::move(name)), args_(std::move(args)), callBack_(std::move(callBack)) {}

    // Called once the stage has its background, since the effects draw on it. An unknown name ends
    // at once: the callback still runs, but no end message is sent.
    void start() {
        bg_ = stage_.background().widget();
        if (name_ == "dragon") return dragon();
        if (name_ == "longzhu") return longzhuEffect();
        if (name_ == "ronglian") return ronglian();
        cclog("animation.open: no effect '" + name_ + "'; nothing played");
        end(false);
    }

private:
    // A point from the background's centre, in the background's own space.
    [[nodiscard]] Point at(Point p) const {
        // Children are placed from the background's corner, hence the half size: on a 640 by 960
        // background, {0, -20} becomes {320, 460}. The background must have its final size by
        // then.
        const host::Size size = bg_.getSize();
        return {size.width / 2 + p.x, size.height / 2 + p.y};
    }

    // The overlay goes, then the callback, then (for the in-screen effects) the end message.
    // The overlay is kept to the end of this call, which it may be running.
    void end(bool endMessage) {
        const std::shared_ptr<const void> keep = stage_.keepAlive();
        // The callback is moved to a local because removal can let go of this effect's owner.
        // Removing first also means that an in-screen overlay no longer counts as playing when the
        // callback runs, so the callback can open another.
        const std::function<void()> callBack = std::move(callBack_);
        stage_.remove();
        if (callBack) callBack();
        if (endMessage) UiMan::sendMessage(UiMan::MSG::ANIMATION_PLAY_END);
    }

    static void dragonBall(host::Widget ball) { playHostEffect(std::move(ball), "dragon_ball", {36.5, 36.5}); }

    // The seven balls of the page light one by one and merge into the middle one.
    void dragon() {
        const std::vector<Point> pos = readPoints(args_);
        // The arguments themselves are the list here. Positions past the seventh are ignored; with
        // fewer, the end message is still sent but the wish screen is not opened.
        if (pos.size() < 7) {
            cclog("animation.open: \"dragon\" needs seven positions, got " + std::to_string(pos.size()));
            return end(true);
        }
        bg_.loadTexture("uires/ui_3rd/common/bg/big_grey.png");
        std::array<host::Widget, 7> balls, circles;
        for (int i = 0; i < 7; ++i) {
            // The middle ball, index 3, stands one layer higher, so the others slide in beneath
            // it; the circles at 50 and the later glow at 60 stay under the balls.
            balls[i] = sprite(bg_, kBall, at(pos[i]), i == 3 ? 101 : 100);
            circles[i] = sprite(bg_, longzhu("outer_2.png"), at(pos[i]), 50, {110, 110});
            circles[i].setOpacity(0);
            circles[i].setScale(0.3);
            circles[i].runAction(act::RepeatForever(act::RotateBy(4, 360)));
        }
        Steps steps;
        // Ball k lights at frame 7k, from 0 to 42. Its circle flashes for half a second, about 30
        // frames, so neighbouring flashes overlap. Captures are const in this lambda, so the
        // action runs on a local copy of the handle.
        for (int k = 0; k < 7; ++k)
            steps.push_back({7 * k, [balls, circles, k] {
                                 dragonBall(balls[k]);
                                 host::Widget c = circles[k];
                                 c.runAction(act::Sequence({act::FadeIn(0.1), act::FadeOut(0.4)}));
                             }});
        steps.push_back({60, [circles] {
                             for (host::Widget c : circles) c.setOpacity(255);
                         }});
        const Point middle = at(pos[3]);
        // The circle grows for 20 frames, holds for 10 and shrinks for 4: from 61 that gives 81,
        // 91 and 95, where the timeline ends.
        steps.push_back({61, [this, circles, middle] {
                             host::Widget c = circles[3];
                             c.runAction(act::Sequence({act::ScaleTo(frames(20), 1), act::DelayTime(frames(10)),
                                                        act::ScaleTo(frames(4), 0.7)}));
                             host::Widget glow = sprite(bg_, longzhu("inner_2.png"), middle, 60, kGlowSize);
                             glow.setScale(0.2);
                             glow.runAction(act::ScaleTo(frames(20), 1));
                         }});
        constexpr std::array<int, 6> kOrder{2, 4, 1, 5, 0, 6};  // balls 3, 5, 2, 6, 1, 7
        for (std::size_t j = 0; j < kOrder.size(); ++j) {
            const int i = kOrder[j];
            // The balls leave three frames apart, from 65 to 80. Each waits 10 frames and fades
            // over 6, so it is gone 2 frames before its 18-frame move would reach the middle.
            steps.push_back({65 + 3 * static_cast<int>(j), [ball = balls[i], circle = circles[i], middle]() mutable {
                                 ball.runAction(act::Spawn(
                                     {act::MoveTo(frames(18), middle),
                                      act::Sequence({act::DelayTime(frames(10)),
                                                     act::Spawn({act::FadeOut(frames(6)), act::ScaleTo(frames(6), 0.6)})})}));
                                 circle.runAction(act::FadeOut(frames(18)));
                             }});
        }
        steps.push_back({76, [ball = balls[3]]() mutable {
                             const host::Size size = ball.getSize();
                             host::Widget light = sprite(ball, longzhu("light_ball.png"), {size.width / 2, size.height / 2});
                             light.setOpacity(0);
                             light.runAction(act::FadeIn(frames(20)));
                         }});
        stage_.play(std::move(steps), 95, [this] {
            // Once end() returns, this object may have no owner left, so the lines after it read
            // no member. The wish screen opens after the callback has run.
            end(true);
            if (const ScreenEntry* wishes = findScreen(AnimationPanel::kWishScreen)) wishes->open(Json());
            else cclog(std::string("animation: no screen named ") + AnimationPanel::kWishScreen + " to open");
        });
    }

    // The dragon shrinks away, seven balls gather on a ring, spin, and fly one after another to
    // the target (the campaign button); the tutorial hears of it at the end.
    void longzhuEffect() {
        // The target comes in window points and becomes an offset from the window's centre: in a
        // 640 by 960 window, {600, 100} becomes {280, -380}.
        const std::optional<Point> pos = readPoint(field(args_, "pos"));
        const host::Size win = host::director().getWinSize();
        const Point target = pos ? Point{pos->x - win.width / 2, pos->y - win.height / 2} : Point{0, 0};
        if (!pos) cclog("animation.open: \"longzhu\" has no target; the balls fly to the centre");
        // Some steps make the widgets and later ones use them, so the steps share this one holder;
        // handles copied now would still be empty.
        auto e = std::make_shared<Longzhu>();
        Steps steps;
        steps.push_back({0, [this, e] {
                             e->inner = sprite(bg_, longzhu("inner.png"), at({0, -20}), 0, {360, 360});
                             e->outer = sprite(bg_, longzhu("outer.png"), at({0, -20}), 0, {400, 400});
                             for (auto [w, turn] : {std::pair{e->inner, 30.0}, std::pair{e->outer, -30.0}}) {
                                 w.setOpacity(0);
                                 w.runAction(act::RepeatForever(act::RotateBy(frames(60), turn)));
                                 w.runAction(act::FadeIn(frames(10)));
                             }
                             e->light1 = sprite(bg_, longzhu("core.png"), at({0, -20}), 0, {120, 120});
                             e->light1.setBlendFunc(kAdditive);
                             e->light1.setScale(3.5);
                             e->light1.setRotation(120);
                             e->light1.runAction(act::RepeatForever(act::RotateBy(frames(60), 20)));
                             e->light2 = sprite(bg_, longzhu("core.png"), at({0, -20}), 0, {120, 120});
                             e->light2.setBlendFunc(kAdditive);
                             e->light2.setScale(3);
                             e->light2.runAction(act::RepeatForever(act::RotateBy(frames(60), -20)));
                             e->dragon = sprite(bg_, longzhu("shenlong.png"), at({0, -10}), 0, {700, 500});
                             e->dragon.setScale(0.5);
                             e->dragon.runAction(act::RepeatForever(
                                 act::Sequence({act::MoveBy(frames(15), {0, -20}), act::MoveBy(frames(15), {0, 20})})));
                         }});
        // The endless bobbing is stopped so that the dragon shrinks in place and removes itself at
        // 60. The two lights are faded but kept, because the step at 110 shows them again.
        steps.push_back({40, [e] {
                             e->light1.runAction(act::FadeOut(frames(20)));
                             e->light2.runAction(act::FadeOut(frames(20)));
                             e->dragon.stopAllActions();
                             e->dragon.runAction(act::Sequence({act::ScaleTo(frames(20), 0.1), act::RemoveSelf()}));
                         }});
        steps.push_back({45, [this, e] {
                             // A ring of no extent: its children stand in points from its centre.
                             const host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView);
                             e->ring = host::Widget(made);
                             e->ring.loadTexture(kAlpha);
                             e->ring.setAnchorPoint({0.5, 0.5});
                             e->ring.setSize({0, 0});
                             e->ring.setPosition(at(kRingAt));
                             e->ring.setOpacity(255);
                             bg_.addChild(e->ring);
                         }});
        // Ball i appears at 45 + 3i and grows for 10 frames, so the last, from 63, is full size at
        // 73, just when the ring starts to turn. The step that makes the ring is also at 45 and is
        // listed first, because ball 0 needs it as its parent.
        for (int i = 0; i < 7; ++i)
            steps.push_back({45 + 3 * i, [e, i] {
                                 e->balls[i] = sprite(e->ring, kBall, kRing[i]);
                                 e->balls[i].setScale(0.1);
                                 e->balls[i].runAction(act::ScaleTo(frames(10), 1));
                             }});
        steps.push_back({73, [e] { e->ring.runAction(act::EaseIn(act::RotateBy(frames(60), 720), 80.0 / 60)); }});
        // The balls draw in to the ring's centre while it turns. The last starts at 90 and takes
        // 30 frames, arriving at 120, when the ring is stopped.
        for (int i = 0; i < 7; ++i)
            steps.push_back({84 + i, [e, i] { e->balls[i].runAction(act::EaseIn(act::MoveTo(frames(30), {0, 0}), 30.0 / 60)); }});
        steps.push_back({110, [e] {
                             for (host::Widget light : {e->light1, e->light2})
                                 light.runAction(act::Sequence({act::FadeIn(frames(20)), act::FadeOut(frames(20)), act::RemoveSelf()}));
                         }});
        steps.push_back({120, [e] { e->ring.stopAllActions(); }});
        steps.push_back({144, [e] {
                             for (host::Widget w : {e->inner, e->outer}) w.runAction(act::Sequence({act::FadeOut(frames(60)), act::RemoveSelf()}));
                         }});
        // The ring stands off the centre: the target in its space.
        const Point t{target.x - kRingAt.x, target.y - kRingAt.y};
        steps.push_back({145, [e, t] {
                             // The ring's turn is undone first: its children turn with it, and a
                             // leftover angle would send the balls to a rotated target. They sit
                             // at its centre by then, so the reset does not shift them.
                             e->ring.setRotation(0);
                             for (int i = 0; i < 7; ++i) {
                                 host::Widget ball = e->balls[i];
                                 ball.stopAllActions();
                                 // Ball i waits 5i frames and flies for 25: the last leaves at 175
                                 // and lands at 200, the timeline's end.
                                 ball.runAction(act::Sequence({act::DelayTime(frames(5 * i)),
                                                               act::BezierTo(frames(25), kP1[i], plus(t, kP2[i]), t),
                                                               act::RemoveSelf()}));
                             }
                         }});
        stage_.play(std::move(steps), 200, [this] {
            GuideReports::updateOpenSystem(Json(2));
            end(false);
        });
    }

    // Light balls fly from the smelted slots into the centre, then a burst and two flashes.
    void ronglian() {
        // Empty arguments play nothing and send no end message. Other arguments without readable
        // positions still play the effects at the centre, with no icons or flying balls.
        if (isEmptyValue(args_)) return end(false);
        const std::vector<Point> slots = readPoints(field(args_, "pos"));
        Steps steps;
        // The icons fade over 27 frames while the balls move to the centre, arriving at 21; the
        // burst at 16 and the flashes at 20 come just before that.
        steps.push_back({1, [this, slots] {
                             particle(bg_, "particles/ronglian/ui_ronglian_xishou.plist", at({0, 0})).setScale(4);
                             for (const Point p : slots) {
                                 host::Widget icon = sprite(bg_, "particles/ronglian/icon.png", at(p), 0, {60, 60});
                                 icon.setOpacity(255);
                                 icon.runAction(act::FadeOut(frames(27)));
                                 host::Widget ball = particle(bg_, "particles/ronglian/ui_ronglian_ball.plist", at(p));
                                 if (ball.alive()) ball.runAction(act::MoveTo(frames(20), at({0, 0})));
                             }
                         }});
        steps.push_back({16, [this] { particle(bg_, "particles/ronglian/ui_ronglian_boomp1.plist", at({0, 0})).setScale(2); }});
        steps.push_back({20, [this] {
                             // Both flashes start in the same pose and then part: the first twists
                             // back and is gone by 40, the second grows and twists on until 45,
                             // before the timeline ends at 50.
                             for (int k = 0; k < 2; ++k) {
                                 host::Widget flash = sprite(bg_, "particles/ronglian/core.png", at({0, 0}), 0, {120, 120});
                                 flash.setScale(2);
                                 flash.setRotation(5.68);
                                 flash.setSkewX(5.68);
                                 flash.setSkewY(-5.68);
                                 flash.setBlendFunc(kAdditive);
                                 flash.setOpacity(k == 0 ? 255 : 254);
                                 if (k == 0)
                                     flash.runAction(act::Spawn({act::RotateTo(frames(20), -16), act::SkewTo(frames(20), -16, 16),
                                                                 act::FadeOut(frames(20))}));
                                 else
                                     flash.runAction(act::Spawn({act::ScaleTo(frames(25), 2.3), act::RotateTo(frames(25), 23),
                                                                 act::SkewTo(frames(25), 23, -23), act::FadeOut(frames(25))}));
                             }
                         }});
        stage_.play(std::move(steps), 50, [this] { end(true); });
    }

    struct Longzhu {
        host::Widget inner, outer, light1, light2, dragon, ring;
        std::array<host::Widget, 7> balls;
    };
    static constexpr Point kRingAt{0, -10};
    static constexpr std::array<Point, 7> kRing{{{0, 130}, {110, 78}, {136, -40}, {58, -132}, {-58, -132}, {-136, -40}, {-110, 78}}};
    // Curve points for the flight, one per ball: kP1 counts from the ring's centre, kP2 from the
    // target, to which it is added when the balls leave.
    static constexpr std::array<Point, 7> kP1{{{-80, 100}, {-120, 100}, {-100, -120}, {-60, -60}, {-120, 60}, {-50, -20}, {-70, -100}}};
    static constexpr std::array<Point, 7> kP2{{{100, 100}, {120, 100}, {100, 20}, {60, 60}, {120, 60}, {50, 120}, {70, 60}}};

    Stage& stage_;
    std::string name_;
    Json args_;
    std::function<void()> callBack_;
    host::Widget bg_;
};

constexpr ScreenDecl kOverlayScreen{AnimationPanel::kScreenName, AnimationPanel::kLayout, "animation_bg_img",
                                    "animation_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

// The own-screen form: the overlay is a screen over the window.
class OverlayScreen : public Screen<OverlayScreen, AnimationPanel>, public Stage {
public:
    static constexpr const ScreenDecl& kScreen = kOverlayScreen;
    OverlayScreen(std::string name, Json args, std::function<void()> callBack)
        : effect_(*this, std::move(name), std::move(args), std::move(callBack)) {}

    [[nodiscard]] host::ui::ImageView background() const override { return bg_; }
    void play(Steps steps, int endFrame, std::function<void()> atEnd) override {
        playFrames(std::move(steps), endFrame, std::move(atEnd), "effect overlay");
    }
    void remove() override { close(); }
    [[nodiscard]] std::shared_ptr<const void> keepAlive() const override { return shared_from_this(); }

private:
    void onInit() override {
        // Bound first, because start() asks for the background straight away. start() stays last,
        // because an effect with nothing to play ends inside it and closes this screen.
        bg_ = bind<host::ui::ImageView>("animation_bg_img");
        bg_.setTouchEnabled(true);  // takes the taps that land on it
        effect_.start();
    }
    host::ui::ImageView bg_;
    Effect effect_;
};

// The parent form: the overlay covers a widget of a screen, above its other children.
class OverlayPanel : public EmbeddedPanel, public Stage, public std::enable_shared_from_this<OverlayPanel> {
public:
    // Until the effect ends (the panel's release) or the panel goes with its screen.
    [[nodiscard]] LifeRef playing() const { return playing_.ref(); }
    OverlayPanel(ScreenBase& owner, const host::ui::Node& parent, std::string name, Json args,
                 std::function<void()> callBack)
        : EmbeddedPanel(owner, AnimationPanel::kLayout, "failed to create the effect overlay"),
          effect_(*this, std::move(name), std::move(args), std::move(callBack)) {
        const host::Size size = parent.getSize();
        placeIn(parent, {0, 0}, 999);
        // Root and background both get the parent's size. The background is anchored by its
        // middle, so it goes to half that size, {300, 200} in a parent of 600 by 400, and at()
        // then counts from the parent's centre.
        host::ui::Node root = panel();
        root.setSize(size);
        bg_ = bind<host::ui::ImageView>("animation_bg_img");
        bg_.setTouchEnabled(true);
        bg_.loadTexture(kAlpha);
        bg_.setScale9Enabled(true);
        bg_.setSize(size);
        bg_.setAnchorPoint({0.5, 0.5});
        bg_.setPosition(size.width / 2, size.height / 2);
    }
    // Separate from the constructor because an effect can end at once, and keepAlive() needs the
    // object to be held by a shared pointer already.
    void start() { effect_.start(); }

    [[nodiscard]] host::ui::ImageView background() const override { return bg_; }
    void play(Steps steps, int endFrame, std::function<void()> atEnd) override {
        playFrames(std::move(steps), endFrame, std::move(atEnd), "effect overlay");
    }
    void remove() override { release(); }
    [[nodiscard]] std::shared_ptr<const void> keepAlive() const override { return shared_from_this(); }

private:
    // The life ends here and not with the destructor: end() keeps the panel alive while the
    // callback runs, and playing() has to be false by then.
    void onRelease() override { playing_.end(); }
    Lifetime playing_;
    host::ui::ImageView bg_;
    Effect effect_;
};

// A second overlay while one plays is not opened: the first keeps its timeline and callback.
bool refuseSecond(const std::string& name) {
    if (!AnimationPanel::playing()) return false;
    cclog("animation.open: an overlay is playing; \"" + name + "\" is not opened");
    return true;
}

}  // namespace

void AnimationPanel::load() { ModuleState<AnimationPanel>::create(); }

bool AnimationPanel::playing() {
    return OverlayScreen::current() != nullptr || ModuleState<AnimationPanel>::instance().inScreen_.alive();
}

void AnimationPanel::open(const std::string& name, const Json& args, std::function<void()> callBack) {
    if (refuseSecond(name)) return;
    // Made before it is shown: the screen's init starts the effect.
    OverlayScreen::open(name, args.is_null() ? Json::object() : args, std::move(callBack));
}

void AnimationPanel::open(const std::string& name, const Json& args, ScreenBase& owner, const host::ui::Node& parent,
                          std::function<void()> callBack) {
    if (refuseSecond(name)) return;
    auto panel = std::make_shared<OverlayPanel>(owner, parent, name, args.is_null() ? Json::object() : args,
                                                std::move(callBack));
    // The owner holds the panel, and its life is stored, before the start: an effect that ends
    // inside start() runs its callback there, and if that opened another overlay, a later
    // assignment would overwrite the new one's life.
    owner.keep(panel);
    ModuleState<AnimationPanel>::instance().inScreen_ = panel->playing();
    panel->start();
}

}  // namespace vestrano
