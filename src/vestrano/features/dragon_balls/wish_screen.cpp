/*
 * Plays the wish sequence as a step machine driven by one button: each accepted tap raises taps_,
 * and the count picks the next stage. A stage rests or hides the button while its animation runs,
 * and a delayed callback hands it back, so taps in between are dropped. After the weapon has
 * become a box, it is openBox() that returns the button for the closing tap. Amounts and the hero
 * come from the record in DragonWishData, which the sequence changes only to mark its gold as
 * credited.
 */
#include "vestrano/features/dragon_balls/wish_screen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/actions.h"
#include "host/city.h"
#include "host/device.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/dragon_balls/wish_data.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/ui/effect_sprite.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

static_assert(std::string_view(DragonWishPanel::kScreenName) == AnimationPanel::kWishScreen,
              "the wish effect opens this screen by its name");

namespace {

namespace act = host::actions;
using host::Point;

// Adds the picture's colour, weighted by its alpha, to what is already drawn, so glows brighten
// the background instead of covering it.
constexpr host::BlendFunc kAdditive{host::BlendFactor::SrcAlpha, host::BlendFactor::One};
constexpr const char* kFont = "uires/ui_3rd/common/font/";
constexpr double kLock = 1.5;  // the button rests this long after the first two wishes
constexpr int kCoins = 100;

// Animation lengths below are counted in frames and turned into seconds here, the unit the actions
// take.
double frames(int n) { return n * ScreenBase::kFrameSeconds; }
std::string font(const char* file) { return std::string(kFont) + file; }


// The state that drives the stages is taps_ and boxOpened_; weapon_, box_ and pointer_ are made by
// one stage and used by a later one, so the stages depend on running in order.
class DragonWishScreen : public Screen<DragonWishScreen, DragonWishPanel> {
public:
    static constexpr ScreenDecl kScreen{DragonWishPanel::kScreenName, "panel/dragon_wish_panel.json", "grey_bg_img",
                                        "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    // Binding comes first: widgetInit() and playAnimation() both use the bound widgets, and the
    // added sprites are placed by the size of grey_.
    void onInit() override {
        grey_ = bind<host::ui::ImageView>("grey_bg_img");
        bg_ = bind<host::ui::ImageView>("bg_img");
        universe_ = bind<host::ui::ImageView>("universe_img");
        button_ = bind<host::ui::Button>("wish_btn");
        buttonText_ = bind<host::ui::ImageView>("wish_btn/btn_name_img");
        caption_ = bind<host::ui::ImageView>("wish_name_img");
        captionBg_ = bind<host::ui::ImageView>("wish_bg_img");
        goldNum_ = bind<host::ui::LabelAtlas>("gold_num_labelatlas");
        effectBg_ = bind<host::ui::ImageView>("effect_bg_img");
        dragon_ = bind<host::ui::ImageView>("dragon_img");
        // Array index and widget name differ by one: grids_[0] is grid_1_img and grids_[2] is
        // grid_3_img.
        for (int i = 0; i < 3; ++i) grids_[i] = bind<host::ui::ImageView>("grid_" + std::to_string(i + 1) + "_img");
        corner_ = bind<host::ui::Label>("grid_1_img/corner_label");
        widgetInit();
        playAnimation();
    }

    void widgetInit() {
        const host::Size win = host::director().getWinSize();
        const host::Size size = bg_.getSize();
        // A picture without a size would make the ratios below divide by zero, so it keeps its
        // scale.
        if (size.width > 0 && size.height > 0) {
            // The larger ratio makes the picture cover the window, cropping the excess: an 800x600
            // window and a 400x400 picture give max(2, 1.5) = 2, so 800x800. The smaller one would
            // leave bare strips at the sides.
            const double s = std::max(win.width / size.width, win.height / size.height);
            bg_.setScale(s);
            universe_.setScale(s);
        }
        universe_.runAction(act::RepeatForever(act::RotateBy(20, -360)));
        button_.setTouchEnabled(true);
        onTap(button_, [this] { tapped(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // Half the size of grey_, in its own coordinates, because the sprites are added as its
    // children.
    [[nodiscard]] Point centre() const {
        const host::Size size = grey_.getSize();
        return {size.width / 2, size.height / 2};
    }
    // Positions in the stages are offsets from the middle; this turns them into coordinates of
    // grey_. In a grey_ of 960x640, {0, 100} becomes {480, 420}.
    [[nodiscard]] Point at(Point p) const { return {centre().x + p.x, centre().y + p.y}; }
    host::Widget add(const std::string& texture, Point p, int z, host::Size size) {
        return addEffectSprite(grey_.widget(), texture, at(p), z, size);
    }

    // The opening burst: one inner picture, two outer rings and two lights, all centred at the
    // same z. Nothing waits for it, so the first wish can be tapped while it still plays.
    void playAnimation() {
        const std::string dir = "uires/ui_3rd/common/function/longzhu/";
        host::Widget inner = add(dir + "inner_3.png", {0, 0}, 900, {200, 200});
        inner.setScale(2.75);
        inner.runAction(act::Spawn({act::ScaleBy(frames(21), 1.5), act::FadeOut(frames(21))}));
        // The same ring twice: the second starts a quarter larger and turned by 60 degrees, so the
        // two do not lie exactly over each other.
        for (const bool turned : {false, true}) {
            host::Widget outer = add(dir + "outer_3.png", {0, 0}, 900, {200, 200});
            outer.setScale(turned ? 1.25 : 1);
            if (turned) outer.setRotation(60);
            outer.runAction(act::Spawn({act::ScaleBy(frames(17), 4.04), act::FadeOut(frames(17))}));
        }
        for (const auto& [scale, rotation, turn] : {std::tuple{3.5, 0.0, 15.0}, std::tuple{3.0, 151.0, -25.0}}) {
            host::Widget light = add(dir + "light_2.png", {0, 0}, 900, {200, 200});
            light.setScale(scale);
            light.setRotation(rotation);
            light.setBlendFunc(kAdditive);
            // Two actions run side by side on each light: it holds for 6 frames and fades over 23,
            // 29 in all, while it turns for 28, so the turning lasts nearly to the end of the
            // fade.
            light.runAction(act::Sequence({act::DelayTime(frames(6)), act::FadeOut(frames(23))}));
            light.runAction(act::RotateBy(frames(28), turn));
        }
    }

    // Taps while the button rests or is hidden are not counted.
    void tapped() {
        // Tested before the count is raised; otherwise a tap during a rest would use up a stage
        // and the sequence would skip it.
        if (!button_.isTouchEnabled() || !button_.isVisible()) return;
        // The count alone decides the stage, so a new stage needs its own case here and shifts the
        // ones after it. The fifth tap lands in the default and closes.
        switch (++taps_) {
            case 1: return doWish1();
            case 2: return doWish2();
            case 3: return doWish3();
            case 4: return scaleWeapon();
            default: return close();
        }
    }

    // Gives 0 both without a record and for a record without gold, so the label, the prompt and
    // the box corner have a number to show.
    [[nodiscard]] std::int64_t gold() const {
        const std::optional<WishRecord>& record = DragonWishData::getData();
        return record && record->gold ? *record->gold : 0;
    }

    // The amount is shown on every run of the sequence, while creditGold() decides whether it is
    // still owed.
    void doWish1() {
        button_.setTouchEnabled(false);
        effectBg_.setVisible(true);
        effectBg_.setOpacity(60);
        caption_.loadTexture(font("dragon_dowish_1.png"));
        goldNum_.setVisible(true);
        goldNum_.setStringValue(std::to_string(gold()));
        GameController::showPrompts(formatText(getLocalString("E_STR_GET_GOLD"), {FormatArg(gold())}), COLOR_TYPE::GREEN);
        creditGold();
        goldRain();
        // When the rest ends, the caption and the button's text already announce the second wish,
        // whose stage runs on the next tap.
        after(kLock, [this] {
            effectBg_.setVisible(false);
            button_.setTouchEnabled(true);
            caption_.loadTexture(font("nianqingren_2.png"));
            buttonText_.loadTexture(font("dragon_wish_2.png"));
            goldNum_.setVisible(false);
        }, "wish 1");
    }

    // The record's gold reaches the player once, however often the sequence is shown.
    static void creditGold() {
        // Must be a reference: marking a copy would leave the stored record uncredited and pay the
        // gold again at the next showing. A new light reply brings a fresh record with the mark
        // unset.
        std::optional<WishRecord>& record = DragonWishData::getData();
        if (!record || record->goldCredited) return;
        // A record without gold is marked as well, and 0 is added.
        record->goldCredited = true;
        PlayerCoreData::addGoldDelta(record->gold.value_or(0));
        host::city().UpdateMainCity();
    }

    // Throws the coins from one point above the middle and spreads them by their number. Coin 80
    // curves through x = (80 - 50) * 10 = 300 and lands at (80 - 50) * 15 = 450; coin 50 falls
    // straight down, and lower numbers go left.
    void goldRain() {
        host::Device& device = host::device();
        for (int i = 1; i <= kCoins; ++i) {
            host::Widget coin = add("uires/ui_3rd/icon/res/gold.png", {0, 100}, 999, {30, 30});
            // The draws vary landing height, flight and fade, so the coins do not move as one row:
            // a draw of 40 lands at y = -280 + 40 = -240, and a draw of 15 makes a flight of 1.5
            // seconds.
            const double land = -280 + static_cast<double>(device.randomInt(1, 80));
            const double flight = static_cast<double>(device.randomInt(10, 20)) / 10;
            const double fade = static_cast<double>(device.randomInt(1, 4));
            // After landing, a coin bounces up 35 and back, fades and removes itself; without the
            // last action a hundred invisible widgets would stay under grey_.
            coin.runAction(act::Sequence({act::BezierTo(flight, at({0, 100}), at({(i - 50) * 10.0, 160}), at({(i - 50) * 15.0, land})),
                                          act::MoveBy(0.1, {0, 35}), act::MoveBy(0.2, {0, -35}), act::FadeOut(fade),
                                          act::RemoveSelf()}));
        }
    }

    // The hero result screen needs both snapshots and the new hero; without them the wish
    // goes on without it.
    void doWish2() {
        button_.setTouchEnabled(false);
        caption_.loadTexture(font("dragon_dowish_2.png"));
        showHeroResult(DragonWishData::getData(), "dragonWishPanel");
        // The rest counts from this tap, whether or not the result screen opened, and does not
        // wait for that screen to close.
        after(kLock, [this] {
            button_.setTouchEnabled(true);
            caption_.loadTexture(font("nianqingren_3.png"));
            buttonText_.loadTexture(font("dragon_wish_3.png"));
        }, "wish 2");
    }

    void doWish3() {
        // The casts give the list one element type, as these are widgets of different classes.
        // Hiding the button is enough to block taps, because tapped() tests visibility too.
        for (host::ui::Node* w : {static_cast<host::ui::Node*>(&dragon_), static_cast<host::ui::Node*>(&captionBg_),
                                  static_cast<host::ui::Node*>(&caption_), static_cast<host::ui::Node*>(&button_)})
            w->setVisible(false);
        effectBg_.setVisible(true);
        effectBg_.setOpacity(100);
        // Kept in a member because scaleWeapon() shrinks and removes it on the next tap.
        weapon_ = add("", {0, 0}, 200, {240, 240});
        host::effects().addSpriteFramesWithFile("animation/effect/ui/new_weapon.plist", "animation/effect/ui/new_weapon.png");
        std::vector<std::string> pictures;
        for (int k = 0; k < 12; ++k) {
            const std::string name = std::to_string(k) + ".png";
            pictures.push_back(host::effects().getSpriteFrameByName(name));
            // Frame names as plain as "0.png" can clash with those of another sheet, so each is
            // dropped from the cache once its picture has been taken.
            host::effects().removeSpriteFrameByName(name);
        }
        // Twelve pictures of 4 frames each play for 48 frames in all. The picture list is moved
        // from here and must not be used afterwards.
        weapon_.runAction(act::Animate(std::move(pictures), frames(4)));
        const host::WidgetPtr sparkMade = host::effects().createParticle("particles/new_weapon/ui_weapon.plist");
        host::Widget spark(sparkMade);
        // The particle may not have been made; the weapon then appears without its spark and the
        // stage goes on.
        if (spark.alive()) {
            host::EffectNode(spark).setAutoRemoveOnFinish(true);
            spark.setPosition(80, 280);
            weapon_.addChild(spark);
            spark.runAction(act::MoveTo(0.2, {280, 80}));
        }
        // The wait equals the spark's 0.2 second path from (80, 280) to (280, 80), so button and
        // caption return as it arrives.
        after(0.2, [this] {
            button_.setTouchEnabled(true);
            button_.setVisible(true);
            caption_.loadTexture(font("dragon_dowish_3.png"));
            buttonText_.loadTexture(font("dragon_wish_4.png"));
            captionBg_.setVisible(true);
            caption_.setVisible(true);
        }, "wish 3");
    }

    // The button stays hidden from here until openBox(), so no further tap can reach the closing
    // step before the box has been opened.
    void scaleWeapon() {
        effectBg_.setVisible(true);
        effectBg_.setOpacity(100);
        // A wait of 10 frames and a fade of 10 end together with the weapon's 20 frame shrink
        // below.
        effectBg_.runAction(act::Sequence({act::DelayTime(frames(10)), act::FadeIn(frames(10))}));
        button_.setVisible(false);
        captionBg_.setVisible(false);
        caption_.setVisible(false);
        // The box starts from the end of the shrink, so the weapon is gone before the box takes
        // its place.
        weapon_.runAction(act::Sequence({act::ScaleTo(frames(20), 0), act::CallFunc(guard([this] {
                                             const host::WidgetPtr boxMade = host::effects().createParticle("particles/new_weapon/ui_box_1.plist");
                                             host::Widget box(boxMade);
                                             if (box.alive()) {
                                                 host::EffectNode(box).setAutoRemoveOnFinish(true);
                                                 box.setPosition(at({0, 0}));
                                                 // The burst goes to z 201, one above the box that
                                                 // showBox() adds at 200.
                                                 grey_.addChild(host::ui::Node(box), 201);
                                             }
                                             weapon_.removeFromParent();
                                             showBox();
                                         }))}));
    }

    void showBox() {
        for (const auto& [texture, scale, turn] : {std::tuple{"particles/ronglian/core.png", 2.0, 60.0},
                                                   std::tuple{"particles/new_weapon/box_bg.png", 1.5, -60.0}}) {
            host::Widget glow = add(texture, {0, 0}, 200, {300, 300});
            glow.setOpacity(0);
            glow.setScale(scale);
            glow.setBlendFunc(kAdditive);
            glow.runAction(act::Sequence({act::FadeIn(frames(10)), act::RepeatForever(act::RotateBy(frames(80), turn))}));
        }
        // Each flash grows from nothing for 5 frames and fades for 13, which matches its 18 frame
        // turn, and then removes itself.
        for (const auto& [scale, turn] : {std::pair{1.2, -7.0}, std::pair{1.35, 8.0}}) {
            host::Widget flash = add("uires/ui_3rd/common/function/battle_result/light_add.png", {0, 0}, 200, {300, 300});
            flash.setScale(0);
            flash.setBlendFunc(kAdditive);
            flash.runAction(act::Spawn({act::Sequence({act::ScaleTo(frames(5), scale), act::FadeOut(frames(13)), act::RemoveSelf()}),
                                        act::RotateBy(frames(18), turn)}));
        }
        const host::WidgetPtr boxMade = host::Widget::create(host::WidgetKind::ImageView, "box_img");
        host::Widget box(boxMade);
        box.loadTexture("uires/ui_3rd/common/image/box_close.png");
        box.setSize({160, 140});
        box.setPosition(at({0, 0}));
        box.setScale(0);
        grey_.addChild(host::ui::Node(box), 200);
        // boxReady() and openBox() work on this member, so it has to be set before the action
        // below can call back.
        box_ = host::ui::as<host::ui::ImageView>(box);
        // A stretch and settle: 7 frames up to 0.85 wide and 1.35 tall, then 5 frames back to an
        // even 1. Only after these 12 frames does boxReady() make the box tappable.
        box_.runAction(act::Sequence({act::ScaleTo(frames(7), 0.85, 1.35), act::ScaleTo(frames(5), 1),
                                      act::CallFunc(guard([this] { boxReady(); }))}));
    }

    void boxReady() {
        const host::WidgetPtr starsMade = host::effects().createParticle("particles/new_weapon/ui_box_star.plist");
        host::Widget stars(starsMade);
        if (stars.alive()) {
            stars.setPosition(80, 70);
            box_.addChild(host::ui::Node(stars));
        }
        pointer_ = add("uires/ui_3rd/common/function/playerguide/guide_arrow_2.png", {160, 0}, 201, {90, 60});
        pointer_.setFlipX(true);
        host::Widget word = addEffectSprite(pointer_, font("guide_normal.png"), {45, 70}, 1, {90, 30});
        word.setFlipX(true);
        // Moves 20 left and 20 back within one second, so the arrow ends each round where it began
        // and does not drift. The word is its child and moves along.
        pointer_.runAction(act::RepeatForever(act::Sequence({act::MoveBy(0.5, {-20, 0}), act::MoveBy(0.5, {20, 0})})));
        caption_.loadTexture(font("nianqingren_4.png"));
        captionBg_.setVisible(true);
        caption_.setVisible(true);
        // Touch and handler come last, when the pointer exists: openBox() stops and removes it
        // without asking.
        box_.setTouchEnabled(true);
        onTap(box_, [this] { openBox(); });
    }

    // Only the first tap on the box opens it.
    void openBox() {
        if (boxOpened_) return;
        boxOpened_ = true;
        captionBg_.setVisible(false);
        caption_.setVisible(false);
        box_.loadTexture("uires/ui_3rd/common/image/box_open.png");
        // Ends the endless swing before the arrow leaves the screen.
        pointer_.stopAllActions();
        pointer_.removeFromParent();
        buttonText_.loadTexture(font("lingqujiangli_2.png"));
        button_.setVisible(true);
        // taps_ is 4 at this point, so the next tap on the button is the fifth and closes the
        // screen.
        button_.setTouchEnabled(true);
        corner_.setText(toWordsNumber(static_cast<double>(gold())));
        const std::optional<WishRecord>& record = DragonWishData::getData();
        // The second grid takes the frame of the changed hero's quality; without a record, a card
        // or a row it keeps the picture it has.
        if (auto card = record ? RoleCard::findById(record->roleId) : std::nullopt) {
            const RowPtr row = card->getData();
            if (row) grids_[1].loadTexture("uires/ui_3rd/common/bg/frame_" + row->get("Quantity") + ".png");
        }
        for (int i = 0; i < 3; ++i) {
            // Made transparent before it is shown, so it does not flash up ahead of its fade. The
            // delays are 0, 0.5 and 1 second, and the third grid is complete after 1.5 seconds.
            grids_[i].setOpacity(0);
            grids_[i].setVisible(true);
            grids_[i].runAction(act::Sequence({act::DelayTime(i * 0.5), act::FadeIn(0.5)}));
        }
    }

    // Accepted taps on the wish button; taps on the box are not counted here.
    int taps_ = 0;
    bool boxOpened_ = false;
    host::ui::ImageView grey_, bg_, universe_, buttonText_, caption_, captionBg_, effectBg_, dragon_, box_;
    std::array<host::ui::ImageView, 3> grids_;
    host::ui::Button button_;
    host::ui::LabelAtlas goldNum_;
    host::ui::Label corner_;
    host::Widget weapon_, pointer_;
};

}  // namespace

void DragonWishPanel::load() { ModuleState<DragonWishPanel>::create(); }

void DragonWishPanel::open() {
    // The stages read the record through DragonWishData, so its module is required before the
    // screen opens.
    requireModule(DragonWishData::kModulePath);
    DragonWishScreen::open();
}

}  // namespace vestrano
