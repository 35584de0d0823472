#pragma once
// The first-login intro: shown once, on a player's very first entry, in place of the main
// city. Nine bars fill one after another over about ten seconds; a tap hurries them all to
// full, and the next tap (or any tap after ten seconds) closes the intro and the game begins
// in the main city.
namespace vestrano {

class FirstLoginPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/player_guide/first_login_panel";
    static constexpr const char* kScreenName = "first-login-panel-in-vst";
    static constexpr int kBars = 9;
    static constexpr double kClosableAfter = 10;

    // When each bar starts filling and how long its fill runs, in seconds after the opening.
    struct BarRun {
        double start;
        double run;
    };
    static constexpr BarRun kTimeline[kBars] = {{0.1, 0.8}, {1.0, 0.8}, {2.0, 1.4}, {3.6, 1.0}, {4.8, 1.0},
                                                {6.0, 1.0}, {7.2, 0.8}, {8.2, 1.2}, {9.6, 0.8}};

    static void load();
    static FirstLoginPanel& instance();

    // Builds a new intro and starts its bars.
    static void open();
};

}  // namespace vestrano
