#pragma once
// The solo gauntlet: seven stages fought one after the other against the formation the server
// picks, each for food, through the formation screen or at once; the chest item of stages 2, 5
// and 7 shows when the player comes back from the battle, and a run that has cleared a stage can
// be reset, first free, then for food, as often as the VIP level allows. The screen asks the
// server for the run again whenever it comes back into view after a fight or a reset.
#include "host/widget.h"
#include "vestrano/features/challenges/gauntlet_rules.h"

namespace vestrano {

class OneRide {
public:
    static constexpr const char* kModulePath = gauntlet::kOwner;
    static constexpr const char* kScreenName = "oneride-in-vst";
    static void load();
    static OneRide& instance();

    // From the activity hall, the where-to-get places and the events' go-to buttons (each checks
    // the activity's open level itself): asks for the run, then opens the screen.
    static void enter();
    // The screen on a run fetched already.
    static void open(const gauntlet::Run& run);
    // The challenge button of the gauntlet that is open now; none without one.
    static host::Widget challengeBtn();
};

}  // namespace vestrano
