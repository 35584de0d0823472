/*
 * Builds a host widget, anchors it at its middle so that `at` marks its centre, and attaches it to
 * the parent; a plain sprite goes back to the caller, while an effect node is left to destroy
 * itself.
 */
#include "vestrano/ui/effect_sprite.h"

#include "host/effects.h"
#include "host/host.h"

namespace vestrano {

host::Widget addEffectSprite(host::Widget parent, const std::string& texture, host::Point at, int z, host::Size size) {
    const host::WidgetPtr made = host::Widget::create(host::WidgetKind::Sprite);
    host::Widget s(made);
    s.loadTexture(texture);
    s.setSize(size);
    s.setAnchorPoint({0.5, 0.5});
    s.setPosition(at);
    parent.addChild(s, z);
    return s;
}

void playHostEffect(host::Widget parent, const std::string& name, host::Point at) {
    const host::WidgetPtr made = host::effects().createUIEffect();
    host::Widget node(made);
    host::EffectNode effect(node);
    effect.Show(name, 0);
    node.setAnchorPoint({0.5, 0.5});
    effect.SetAutoDestroy(true);
    node.setPosition(at);
    parent.addChild(node);
}

}  // namespace vestrano
