/*
 * Builds the two animations of a stage marker: an endless bob that calls back once per round, and
 * the single echo to be started from that callback.
 */
#include "vestrano/features/challenges/stage_marker.h"

#include <utility>

#include "host/actions.h"

namespace vestrano::challenges {

void bobMarker(host::ui::ImageView& marker, std::function<void()> echo) {
    using namespace host::actions;
    marker.runAction(RepeatForever(Sequence({MoveBy(0.2, {0, 15}), MoveBy(0.2, {0, -15}), CallFunc(std::move(echo)), DelayTime(1.1)})));
}

void restartEcho(host::ui::ImageView& echo) {
    using namespace host::actions;
    // An echo still running would go on fading and scaling against the reset below, so it is
    // stopped first.
    echo.stopAllActions();
    echo.setOpacity(255);
    echo.setScale(1);
    echo.runAction(Sequence({Spawn({FadeOut(0.6), ScaleTo(0.6, 2)}), DelayTime(0.5)}));
}

}  // namespace vestrano::challenges
