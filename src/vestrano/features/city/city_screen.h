#pragma once
// The main city scene: the hub the player comes back to between features. A backdrop larger
// than the window scrolls under the ten building buttons (panel/mainscene/city); the plug-in
// frames, the loudspeaker marquee and the chat drawer lie over it. While it is built it runs
// the status checks on timers, harvests food in the background, claims idle rewards at its
// first show, offers the seven-day sale advert once and reports its showing to the tutorial.
//
// The host builds it through the entry showCityScene (after the login road, after the first-
// login intro). It opens one city at a time: a second showCityScene while a city is built
// closes the old one first (its timers, subscriptions and chat drawer end at once) and builds
// a new one from the start.
#include <memory>
#include <string>

#include "host/widget.h"
#include "vestrano/runtime/value.h"

namespace vestrano {


class CityScene {
public:
    static constexpr const char* kModulePath = "vestrano/panel/mainscene/city_panel";
    static constexpr const char* kScreenName = "CMainScenePanel";
    static constexpr const char* kLayout = "panel/city_panel.json";
    // The status checks' interval when global.dat has no CheckBuildingStatusInterval.
    static constexpr double kDefaultStatusInterval = 30;
    // The background harvest: at most one in flight, once this long after the last one.
    static constexpr std::int64_t kHarvestSeconds = 360;
    // The food tick, which looks whether a harvest is due.
    static constexpr double kFoodTickSeconds = 1;
    // The seven-day advert's level when global.dat has no SevenDayADLevel.
    static constexpr double kDefaultAdLevel = 25;

    static void load();
    static void destroy();

    // Builds and shows the city; a city already built is closed first.
    void showCityScene();
    // The currency bar with rolling counters and the player-info frame; the second only the frame.
    void updateMainCity();
    void updatePlayerInfo();
};

// How the backdrop covers the window: scaled by the larger of the two ratios, it scrolls along
// the axis in which it overflows; vertical when the ratios are equal (nothing overflows then).
struct BackdropFit {
    double scale;
    bool vertical;
};
BackdropFit fitBackdrop(host::Size window, host::Size backdrop);

// The food tick's rule: 360 s or more since the last harvest and the food below the level's
// cap (FoodMax of level.dat; a level without a row has no room).
bool harvestDue();

// The pause of the background harvest after failed replies: the first failure waits two food
// ticks, each further one twice as long as the one before, up to the status interval; a
// success ends the pause. A server that keeps refusing is then asked once a status interval
// instead of once a tick.
class HarvestBackoff {
public:
    // A food tick `elapsed` seconds after the last one: true when no pause holds the harvest.
    bool ready(double elapsed);
    // A failed reply; `longest` is the status interval (never shorter than a tick).
    void failed(double longest);
    void succeeded() { *this = HarvestBackoff{}; }
    // The pause now in force, in seconds (0: none).
    [[nodiscard]] double pause() const { return pause_; }

private:
    double pause_ = 0;
    double waited_ = 0;
};

// The city scene's module state, loading the module when it is not loaded yet.
CityScene& cityPanel();

// The building button stored under that widget name; a dead handle when no city is built.
host::Widget getBuildBtn(const std::string& name);
// Every stored building's name plate shown, or hidden (the tutorial's actions).
void showBuildsName();
void hideBuildsName();

}  // namespace vestrano
