/*
 * Plays a comic page by page. Each showPanel method puts its pictures in their starting state and
 * hands play a list of steps with frame numbers and an end frame. Until that frame playing_ holds
 * off taps; afterwards a tap goes through tapped, which hides the page and starts the next. The
 * fifth page plays twice, with step5_ telling its halves apart, and the tap after the second half
 * closes the screen and opens the main city.
 */
#include "vestrano/features/tutorial/cartoon_screen.h"

#include <array>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/audio.h"
#include "host/city.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/features/chat/chat.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;
using Img = host::ui::ImageView;

constexpr double kPageW = 960;
constexpr double kPageH = 640;
constexpr const char* kErtiao = "Music/majiang_ertiao.mp3";
constexpr const char* kPeng = "Music/majiang_peng.mp3";
constexpr const char* kHit = "Music/majiang_hit.mp3";
constexpr const char* kHit2 = "Music/majiang_hit2.mp3";

// Turns a frame count into seconds, so an action's length can be read against the step numbers:
// one of 30 frames begun at step 0 ends at frame 30.
double frames(int n) { return n * ScreenBase::kFrameSeconds; }

void sound(const char* file) { host::sound().playSound(0, file); }

void place(Img& img, double x, double y) { img.setPosition(x, y); }
void appear(Img& img) { img.setVisible(true); }

class CartoonScreen : public Screen<CartoonScreen, CartoonPanel> {
public:
    static constexpr ScreenDecl kScreen{CartoonPanel::kScreenName, "panel/cartoon_panel.json", "black_bg_img", "black_bg_img",
                                        ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    // The pictures of the pages, by page.
    Img p1_, ertiao_, p2_, p3_;
    Img p4_, hehe_;
    Img zimo_, qing_, yi_, se_;
    Img p8_, p9_, p10_;
    Img p11_, p12_, p13_, p14_, p15_;
    // Page n sits at index n - 1.
    std::array<host::ui::Node, CartoonPanel::kPages> pages_;
    host::Size win_;
    int step5_ = 0;      // 1 once the fifth page's first half was tapped away
    bool playing_ = false;

    Img pic(int page, const char* name) { return bind<Img>("black_bg_img/chapter_" + std::to_string(page) + "_panel/" + name); }

    void onInit() override {
        win_ = host::director().getWinSize();
        for (int i = 0; i < CartoonPanel::kPages; ++i) {
            pages_[i] = bind<host::ui::Node>("black_bg_img/chapter_" + std::to_string(i + 1) + "_panel");
            pages_[i].setVisible(false);
            // Centres the 960 by 640 page in the window: a width of 1136 shifts it by 88. The
            // start positions further down subtract this shift to reach the window's edge.
            pages_[i].setPosition((win_.width - kPageW) / 2, (win_.height - kPageH) / 2);
            // The page number is captured as a value of its own, because i changes with the loop.
            onTap(pages_[i], [this, page = i + 1] { tapped(page); });
        }
        p1_ = pic(1, "1_img"), ertiao_ = pic(1, "ertiao_img"), p2_ = pic(1, "2_img"), p3_ = pic(1, "3_img");
        p4_ = pic(2, "4_img"), hehe_ = pic(2, "hehe_img");
        zimo_ = pic(3, "zimo_img"), qing_ = pic(3, "qing_img"), yi_ = pic(3, "yi_img"), se_ = pic(3, "se_img");
        p8_ = pic(4, "8_img"), p9_ = pic(4, "9_img"), p10_ = pic(4, "10_img");
        p11_ = pic(5, "11_img"), p12_ = pic(5, "12_img"), p13_ = pic(5, "13_img"), p14_ = pic(5, "14_img"), p15_ = pic(5, "15_img");
        step5_ = 0;
        showPanel1();
    }

    // A page's timeline: no taps while it plays, taps again at its end frame.
    void play(int page, std::vector<FrameStep> steps, int endFrame) {
        // The end callback keeps this reference, which holds because pages_ is a member and its
        // elements do not move.
        host::ui::Node& panel = pages_[page - 1];
        panel.setTouchEnabled(false);
        playing_ = true;
        panel.setVisible(true);
        playFrames(std::move(steps), endFrame, [this, &panel] {
            playing_ = false;
            panel.setTouchEnabled(true);
        }, "cartoon page " + std::to_string(page));
    }

    void tapped(int page) {
        // A second barrier beside the panel's own touch switch: no page can be left while a
        // timeline runs.
        if (playing_) return;
        switch (page) {
            case 1: return closePanel(1, &CartoonScreen::showPanel2);
            case 2: return closePanel(2, &CartoonScreen::showPanel3);
            case 3: return closePanel(3, &CartoonScreen::showPanel4);
            case 4: return closePanel(4, &CartoonScreen::showPanel5_0);
            default:
                if (step5_ == 0) {
                    // Set before the second half starts, so the next tap accepted takes the other
                    // branch and closes the comic.
                    step5_ = 1;
                    showPanel5_1();
                } else {
                    closePanel5();
                }
        }
    }

    void closePanel(int page, void (CartoonScreen::*next)()) {
        // The old page goes first; the next one becomes visible in its own call to play.
        pages_[page - 1].setVisible(false);
        (this->*next)();
    }

    void showPanel1() {
        // In page coordinates the window's left edge is at -(width - 960) / 2. For a width of 1136
        // the picture starts at -88 - 960 = -1048 and slides to 0.
        place(p1_, -(win_.width - kPageW) / 2 - kPageW, 640);
        ertiao_.setVisible(false);
        // Both opacity and visibility are reset: FadeIn raises the opacity from 0, but the picture
        // shows only once its step calls appear.
        place(p2_, 960, 580), p2_.setOpacity(0), p2_.setVisible(false);
        p3_.setVisible(false);
        // The steps are timed to meet: the second picture moves from 70 to 130, just as the third
        // appears, and the last scaling runs from 150 to the end frame, 160.
        play(1,
             {{0, [this] { p1_.runAction(act::MoveTo(frames(30), {0, 640})); }},
              {50, [this] { appear(ertiao_), sound(kErtiao); }},
              {70, [this] {
                   appear(p2_);
                   p2_.runAction(act::Spawn({act::MoveTo(frames(60), {960, 640}), act::FadeIn(frames(60))}));
               }},
              {130, [this] { appear(p3_), p3_.runAction(act::ScaleTo(frames(10), 1.5, 2.5)); }},
              {135, [] { sound(kPeng); }},
              {150, [this] { p3_.runAction(act::ScaleTo(frames(10), 1, 1)); }}},
             160);
    }

    void showPanel2() {
        p4_.setOpacity(0), p4_.setVisible(false);
        hehe_.setOpacity(0), hehe_.setRotation(-45), place(hehe_, 674, 570), hehe_.setVisible(false);
        play(2,
             {{0, [this] { appear(p4_), p4_.runAction(act::FadeIn(frames(60))); }},
              {50, [this] {
                   appear(hehe_);
                   // The turn and the fade last as long as the first leg of the move, 30 frames;
                   // the second leg of 20 then brings the picture to its resting place.
                   hehe_.runAction(act::Spawn({act::Sequence({act::MoveTo(frames(30), {400, 400}), act::MoveTo(frames(20), {474, 470})}),
                                               act::RotateTo(frames(30), 0), act::FadeIn(frames(30))}));
               }}},
             80);
    }

    void shake() {
        // The offsets add up to zero (10 - 20 + 10), so the page ends where it began. One shake
        // takes 4 frames, so those at 44, 54 and 64 never overlap.
        pages_[2].runAction(act::Sequence({act::MoveBy(frames(1), {0, 10}), act::MoveBy(frames(2), {0, -20}), act::MoveBy(frames(1), {0, 10})}));
    }

    void showPanel3() {
        zimo_.setOpacity(0), zimo_.setVisible(false);
        for (Img* img : {&qing_, &yi_, &se_}) img->setScale(3), img->setVisible(false);
        // Shrinks from the scale of 3 set above to 1 in 4 frames. Each shake and hit sound is
        // placed 4 frames after its stamp, at the moment it lands.
        auto stamp = [](Img& img) { appear(img), img.runAction(act::ScaleTo(frames(4), 1)); };
        play(3,
             {{0, [this] { appear(zimo_), zimo_.runAction(act::FadeIn(frames(30))); }},
              {40, [this, stamp] { stamp(qing_); }},
              {44, [this] { shake(), sound(kHit); }},
              {50, [this, stamp] { stamp(yi_); }},
              {54, [this] { shake(), sound(kHit); }},
              {60, [this, stamp] { stamp(se_); }},
              {64, [this] { shake(), sound(kHit2); }}},
             70);
    }

    void showPanel4() {
        place(p8_, -(win_.width - kPageW) / 2 - 395, 320);
        place(p9_, 548, 640 + win_.height / 2);
        // The window's right edge is at width / 2 + 480 in page coordinates, so this start lies
        // 351 beyond it; the other two pictures start beyond the left and top edges.
        place(p10_, win_.width / 2 + 480 + 351, 320);
        for (Img* img : {&p8_, &p9_, &p10_}) img->setVisible(false);
        play(4,
             {{0, [this] {
                   for (Img* img : {&p8_, &p9_, &p10_}) appear(*img);
                   p8_.runAction(act::MoveTo(frames(10), {0, 320}));
                   p9_.runAction(act::MoveTo(frames(10), {548, 320}));
                   p10_.runAction(act::MoveTo(frames(10), {960, 320}));
               }}},
             10);
    }

    void showPanel5_0() {
        // Starts below the window, whose bottom edge is at 320 - height / 2. The three pictures
        // follow one another without overlap, at 0, 20 and 40, for 20 frames each.
        place(p11_, 480, 320 - win_.height / 2 - 268), appear(p11_);
        place(p12_, 480 - win_.width / 2 - 222, 280), appear(p12_);
        p13_.setOpacity(0), appear(p13_);
        p14_.setVisible(false), p15_.setVisible(false);
        play(5,
             {{0, [this] { p11_.runAction(act::MoveTo(frames(20), {480, 320})); }},
              {20, [this] { p12_.runAction(act::MoveTo(frames(20), {166, 280})); }},
              {40, [this] { p13_.runAction(act::FadeIn(frames(20))); }}},
             60);
    }

    void showPanel5_1() {
        // The page itself and its first picture stay on show; only these two make way for the
        // second half's pictures.
        p12_.setVisible(false), p13_.setVisible(false);
        place(p14_, win_.width / 2 + 480 + 200, 224), appear(p14_);
        p15_.setOpacity(0), appear(p15_);
        play(5,
             {{0, [this] { p14_.runAction(act::MoveTo(frames(20), {780, 224})); }},
              {20, [this] { p15_.runAction(act::FadeIn(frames(20))); }}},
             40);
    }

    // The game goes on in the main city, with its music whatever the tutorial's step.
    void closePanel5() {
        pages_[4].setVisible(false);
        close();
        host::city().OpenMainCity();
        host::city().UpdateMainCityFunctionOpened();
        NewsManager::launchNews();
        host::sound().PlayGameBGM(host::Bgm::E_CITY_BGM);
    }
};

}  // namespace

void CartoonPanel::load() { ModuleState<CartoonPanel>::create(); }
CartoonPanel& CartoonPanel::instance() { return ModuleState<CartoonPanel>::instance(); }

void CartoonPanel::open() {
    // Called for its check alone: it raises when the module is not loaded, before a screen is
    // built.
    instance();
    CartoonScreen::open();
}

}  // namespace vestrano
