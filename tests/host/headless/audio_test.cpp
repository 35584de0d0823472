/*
 * Checks the headless sound log, which records calls with their simulated time instead of making
 * noise. The calls go in through h.sound(), and played(kind) or events() read them back. Delayed
 * sounds need advance before they appear.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

namespace audio_test {

using host::Bgm;
using host::GameSound;
using host::headless::HeadlessHost;

// Stops are logged as well as starts: two tracks, one effect, the stop and the deactivation make
// five events. The effect is the second of them, logged after one simulated second.
TEST(Sound, MusicAndEffectsAreRecordedWithTheirTimes) {
    HeadlessHost h;
    auto& s = h.sound();
    s.PlayGameBGM(Bgm::E_CITY_BGM);
    h.advance(1);
    s.PlayGameSound(GameSound::E_OPENFUN_EFFECT);
    s.PlayGameBGM(Bgm::E_BATTLE_BGM);
    EXPECT_EQ(s.currentBgm(), Bgm::E_BATTLE_BGM);
    s.StopGameBGM();
    EXPECT_FALSE(s.currentBgm());
    s.deactivateSndEffect();
    EXPECT_EQ(s.played("bgm"), (std::vector<std::string>{"E_CITY_BGM", "E_BATTLE_BGM"}));
    EXPECT_EQ(s.played("sound"), std::vector<std::string>{"E_OPENFUN_EFFECT"});
    EXPECT_EQ(s.events().size(), 5u);
    EXPECT_NEAR(s.events()[1].time, 1.0, 1e-9);
}

TEST(Sound, ADelayedFilePlaysWhenItsDelayHasPassed) {
    HeadlessHost h;
    h.director().setAnimationInterval(1.0 / 40);
    h.sound().playSound(0.5, "sound/hit.mp3");
    EXPECT_TRUE(h.sound().played("file").empty()) << "nothing plays inside the call";
    h.advance(0.45);
    EXPECT_TRUE(h.sound().played("file").empty());
    h.advance(0.1);
    ASSERT_EQ(h.sound().played("file"), std::vector<std::string>{"sound/hit.mp3"});
    // The sound may come on the first frame at or after 0.5 s; the 1e-9 absorbs the rounding of
    // summed frame times.
    EXPECT_GE(h.sound().events().back().time, 0.5 - 1e-9);
}

TEST(Sound, VolumesAreStoredExactly) {
    HeadlessHost h;
    for (double v : {0.0, 1.0, 0.35}) {
        h.sound().setBackgroundMusicVolume(v);
        // The two volumes get different numbers, so storing one in place of the other would show.
        h.sound().setEffectsVolume(1 - v);
        EXPECT_EQ(h.sound().getBackgroundMusicVolume(), v);
        EXPECT_EQ(h.sound().getEffectsVolume(), 1 - v);
    }
}

// The click listener notes how many button sounds exist when it runs. It sees 0 and then 1, so
// each tap's sound is logged after its click. The button gets touch, a size and a place in the top
// view before it is tapped.
TEST(Sound, ABoundButtonPlaysItsSoundAfterTheClickOnEachTap) {
    HeadlessHost h;
    host::WidgetPtr owner = host::Widget::create(host::WidgetKind::Button, "close_btn");
    host::Widget button(owner);
    button.setTouchEnabled(true);
    button.setSize({20, 20});
    h.windows().AddToTopView(button);
    std::vector<std::string> order;
    button.addClickEventListener([&](host::Widget) {
        order.push_back("click, sounds so far: " + std::to_string(h.sound().played("button").size()));
    });
    h.sound().addSoundIdToButton(button, host::kCloseSound);
    EXPECT_EQ(h.touch().tap(button), "");
    EXPECT_EQ(h.touch().tap(button), "");
    EXPECT_EQ(order, (std::vector<std::string>{"click, sounds so far: 0", "click, sounds so far: 1"}));
    EXPECT_EQ(h.sound().played("button"), (std::vector<std::string>{"110", "110"}));
}

}  // namespace
