#pragma once
// The flowing fight-force text: an overlay near the bottom-right corner that can show a change
// of fight force as counting numbers. Loading the module builds the overlay once, hidden; its
// entry `showFightForceFlowText` does nothing, so nothing runs the change display.
#include <cstdint>

#include "host/scheduler.h"
#include "host/widget.h"

namespace vestrano {

class FightForceFlowText {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/fightforceflowtext";
    static constexpr double kCountSeconds = 0.5;
    static constexpr double kTick = 0.05;
    // Builds the overlay on the top view (an overlay of an earlier load is taken away first).
    static void load();
    static void destroy();
    static FightForceFlowText& instance();

    // The change display the overlay keeps ready: the base number shows `now`, the rise or
    // fall counts up from 0 in half a second.
    void display(std::int64_t before, std::int64_t now);

    host::WidgetPtr container;
    host::Widget base, reduce, add, caption;
    double remaining = 0;
    host::TimerId timer = 0;
    bool ticking = false;

private:
    void tick(std::int64_t before, std::int64_t now, double dt);
    void finish(std::int64_t before, std::int64_t now);
    void stopTimer();
};

// Does nothing.
void showFightForceFlowText(std::int64_t before, std::int64_t now);

}  // namespace vestrano
