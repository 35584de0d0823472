/*
 * Adds or removes one particle child on an item's frame, with the child's tag as the only record
 * of whether it is there.
 */
#include "vestrano/ui/god_flare.h"

#include "host/effects.h"
#include "host/host.h"

namespace vestrano {

void showGodFlare(host::Widget frame, bool god) {
    if (!god) {
        if (frame.getChildByTag(kGodFlareTag)) frame.removeChildByTag(kGodFlareTag, true);
        return;
    }
    if (frame.getChildByTag(kGodFlareTag)) return;
    host::WidgetPtr made = host::effects().createParticle("particles/icon_flare/icon_flare.plist");
    host::EffectNode flare{host::Widget(made)};
    flare.setPositionType(host::ParticlePositionType::Relative);
    // Keeps the node under the frame after its particles finish, so the tag lookup still finds it.
    flare.setAutoRemoveOnFinish(false);
    host::Widget w = flare.widget();
    w.setPosition(0, 0);
    frame.addChild(w, kGodFlareTag, kGodFlareTag);
}

}  // namespace vestrano
