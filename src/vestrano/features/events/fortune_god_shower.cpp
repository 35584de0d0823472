/*
 * Gives each sprite its own random flight time, landing height and fade, and lets it remove itself
 * at the end.
 */
#include "vestrano/features/events/fortune_god_shower.h"

#include "host/actions.h"
#include "host/device.h"
#include "host/host.h"
#include "vestrano/ui/effect_sprite.h"

namespace vestrano {

void playShower(host::Widget node, const std::string& texture) {
    namespace act = host::actions;
    host::Device& dice = host::device();
    const host::Point start{0, 210};
    for (int i = 1; i <= kShowerSprites; ++i) {
        host::Widget sprite = addEffectSprite(node, texture, start, 999, {30, 30});
        const auto r = static_cast<double>(dice.randomInt(1, 80));
        const double seconds = static_cast<double>(dice.randomInt(10, 20)) / 10;
        const auto fade = static_cast<double>(dice.randomInt(1, 4));
        // Sprite 1 gets -24 and lands at x = -24 * 14 = -336, sprite 25 at 0, sprite 50 at 350.
        // With r from 1 to 80 the landing height lies between -234 and -155.
        const double spread = i - 25;
        sprite.runAction(act::Sequence({act::BezierTo(seconds, start, {spread * 12, 160}, {spread * 14, -235 + r}),
                                        act::MoveBy(0.1, {0, 35}), act::MoveBy(0.2, {0, -35}), act::FadeOut(fade),
                                        act::RemoveSelf()}));
    }
}

}  // namespace vestrano
