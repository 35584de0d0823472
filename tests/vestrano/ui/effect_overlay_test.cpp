#include "vestrano/ui/effect_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace animation_panel_test {

constexpr const char* kOverlay = AnimationPanel::kScreenName;

struct Stand {
    static constexpr const char* kModulePath = "test/overlay_stand";
};

// A screen of the test's own whose picture the in-screen effects cover.
class StandScreen : public Screen<StandScreen, Stand> {
public:
    static constexpr ScreenDecl kScreen{"overlay-stand", "panel/overlay_stand.json", "stand_bg", "stand_bg"};
    void play(const std::string& name, const Json& args, std::function<void()> done) {
        AnimationPanel::open(name, args, *this, bind<host::ui::Node>("picture_img"), std::move(done));
    }

private:
    void onInit() override {}
};

const Json kStand = Json::parse(R"({"kind": "Layout", "name": "stand_bg", "size": [960, 640], "children": [
  {"kind": "ImageView", "name": "picture_img", "position": [480, 320], "size": [800, 500]}]})");

class AnimationPanelScreen : public testing::OwnScreenTest<Stand> {
protected:
    AnimationPanelScreen() : OwnScreenTest("panel/overlay_stand.json", kStand, {"overlay-stand"}) {}
    void SetUp() override {
        OwnScreenTest::SetUp();
        host_.director().setAnimationInterval(ScreenBase::kFrameSeconds);
        requireModule(AnimationPanel::kModulePath);
        UiMan::registerMessage(UiMan::MSG::ANIMATION_PLAY_END, spy_,
                               [this](const std::string&, const Json&) { log_.push_back("end message"); });
    }
    void frames(int n) { host_.advance(n * ScreenBase::kFrameSeconds); }
    std::function<void()> note() {
        return [this] { log_.push_back(present(kOverlay) || overlay().alive() ? "callback (overlay still there)" : "callback"); };
    }
    host::Widget overlay() { return widget("overlay-stand", "picture_img/animation_root"); }
    // The sprites of a texture on the overlay's background.
    std::vector<host::Widget> on(const host::Widget& bg, const std::string& texture) {
        std::vector<host::Widget> out;
        for (const host::Widget& c : bg.getChildren())
            if (c.getTexture() == texture) out.push_back(c);
        return out;
    }
    static Json seven() {
        Json p = Json::array();
        for (int i = 0; i < 7; ++i) p.push_back({{"x", -300 + 100 * i}, {"y", 0}});
        return p;
    }
    Lifetime spy_;
    std::vector<std::string> log_;
};

// The balls merge into the middle one; the seventh starts at frame 80 and the overlay goes at
// 95, while it still fades; the callback runs once, then the end message.
TEST_F(AnimationPanelScreen, TheDragonOverlayCountsItsFramesAndEndsInItsOrder) {
    auto stand = StandScreen::open();
    stand->play("dragon", seven(), note());
    ASSERT_TRUE(overlay().alive());
    EXPECT_TRUE(AnimationPanel::playing());
    const host::Widget bg = widget("overlay-stand", "picture_img/animation_root/animation_bg_img");
    EXPECT_EQ(bg.getSize().width, 800);
    EXPECT_EQ(bg.getSize().height, 500);
    const auto balls = on(bg, "uires/ui_3rd/common/button/longzhu_normal.png");
    ASSERT_EQ(balls.size(), 7u);
    host::Widget seventh;  // the one on the seventh position
    for (const host::Widget& b : balls)
        if (b.getPosition() == host::Point{700, 250}) seventh = b;
    ASSERT_TRUE(seventh.alive());
    frames(80);
    EXPECT_EQ(seventh.getNumberOfRunningActions(), 0) << "the seventh has not moved yet";
    frames(1);
    EXPECT_GT(seventh.getNumberOfRunningActions(), 0);
    frames(14);
    EXPECT_TRUE(overlay().alive());
    EXPECT_TRUE(log_.empty());
    frames(1);
    EXPECT_FALSE(overlay().alive());
    EXPECT_EQ(log_, (std::vector<std::string>{"callback", "end message"}));
    EXPECT_TRUE(present("dragon-wish-panel-in-vst")) << "the wishes follow";
    EXPECT_FALSE(AnimationPanel::playing());
}

// A second open while one plays is ignored: the first keeps its timeline and callback.
TEST_F(AnimationPanelScreen, ASecondOpenWhileOnePlaysIsIgnored) {
    auto stand = StandScreen::open();
    stand->play("ronglian", Json{{"pos", Json::array()}}, note());
    AnimationPanel::open("longzhu", Json{{"pos", {{"x", 10}, {"y", 10}}}}, [this] { log_.push_back("second"); });
    stand->play("dragon", seven(), [this] { log_.push_back("third"); });
    EXPECT_FALSE(present(kOverlay));
    EXPECT_EQ(linesHolding("an overlay is playing"), 2);
    frames(51);
    EXPECT_EQ(log_, (std::vector<std::string>{"callback", "end message"}));
}

// The in-screen overlay is a part of its screen: closed mid-effect, the screen takes it along
// (its callback is let go, never run) and the next screen's overlay plays.
TEST_F(AnimationPanelScreen, AnInScreenOverlayGoesWithItsScreen) {
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> held = token;
    StandScreen::open()->play("dragon", seven(), [this, token] { log_.push_back("callback"); });
    token.reset();
    ASSERT_TRUE(AnimationPanel::playing());
    frames(10);
    StandScreen::closeAll();
    frames(2);
    EXPECT_FALSE(present("overlay-stand"));
    EXPECT_FALSE(AnimationPanel::playing());
    EXPECT_TRUE(held.expired()) << "nothing outside the screen kept its overlay";
    frames(100);
    EXPECT_TRUE(log_.empty());
    StandScreen::open()->play("ronglian", Json{{"pos", Json::array()}}, note());
    EXPECT_TRUE(AnimationPanel::playing());
    frames(51);
    EXPECT_EQ(log_, (std::vector<std::string>{"callback", "end message"}));
}

TEST_F(AnimationPanelScreen, TheSmeltingBurstWithoutArgumentsClosesAtOnceAndWithAnEmptyListPlaysItsFrames) {
    auto stand = StandScreen::open();
    stand->play("ronglian", Json::object(), note());
    EXPECT_EQ(log_, (std::vector<std::string>{"callback"})) << "no end message";
    EXPECT_FALSE(overlay().alive());
    log_.clear();
    stand->play("ronglian", Json{{"pos", Json::array({Json::array({-100, 50})})}}, note());
    const host::Widget bg = widget("overlay-stand", "picture_img/animation_root/animation_bg_img");
    frames(2);
    EXPECT_EQ(on(bg, "particles/ronglian/icon.png").size(), 1u);
    frames(19);
    EXPECT_EQ(on(bg, "particles/ronglian/core.png").size(), 2u);
    frames(28);
    EXPECT_TRUE(log_.empty());
    frames(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"callback", "end message"}));
}

TEST_F(AnimationPanelScreen, AnUnknownEffectPlaysNothing) {
    AnimationPanel::open("fireworks", Json::object(), note());
    EXPECT_EQ(log_, (std::vector<std::string>{"callback"}));
    EXPECT_EQ(linesHolding("no effect 'fireworks'"), 1);
    EXPECT_FALSE(AnimationPanel::playing());
}

// The unlock's balls fly to the target; the seventh leaves at 175 and arrives at 200, when the
// overlay goes (the tutorial's report is the step machine's test). No end message.
TEST_F(AnimationPanelScreen, TheUnlockFliesTheBallsToTheTargetAndReportsToTheTutorial) {
    AnimationPanel::open("longzhu", Json{{"pos", {{"x", 880}, {"y", 60}}}},
                         note());
    ASSERT_TRUE(present(kOverlay));
    const host::Widget bg = widget(kOverlay, "animation_bg_img");
    frames(64);
    ASSERT_EQ(bg.getChildren().size(), 5u);  // inner, outer, two lights and the ring: the dragon has gone
    const host::Widget ring = bg.getChildren().back();
    ASSERT_EQ(ring.getChildren().size(), 7u);
    const host::Widget seventh = ring.getChildren().back();
    frames(111);  // frame 175: the seventh leaves
    EXPECT_EQ(seventh.getPosition(), (host::Point{0, 0}));
    frames(2);
    EXPECT_NE(seventh.getPosition(), (host::Point{0, 0}));
    frames(23);
    EXPECT_TRUE(present(kOverlay));
    frames(1);
    EXPECT_FALSE(present(kOverlay));
    EXPECT_EQ(log_, (std::vector<std::string>{"callback"})) << "no end message";
}

}  // namespace
}  // namespace vestrano
