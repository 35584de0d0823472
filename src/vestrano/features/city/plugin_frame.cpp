/*
 * These helpers keep no state of their own: whether a light is on is read back from the visibility
 * of its two images.
 */
#include "vestrano/features/city/plugin_frame.h"

#include "host/actions.h"
#include "host/host.h"
#include "host/window_manager.h"

namespace vestrano::plugin {

host::WidgetPtr buildFrame(const std::string& layoutPath) { return host::windows().createWidgetByName(layoutPath); }

void tap(const host::Widget& widget, const FrameLife& life, LifeRef load, std::function<void()> fn) {
    host::Widget(widget).addClickEventListener([life, load = std::move(load), fn = std::move(fn)](host::Widget) {
        if (load.alive()) fn();
    });
}

void showLight(const host::Widget& light, const host::Widget& mark, bool restart) {
    if (!light.alive() || !mark.alive()) return;
    // Both images must be visible to count as already shown; if one is hidden, the turn starts
    // afresh.
    if (!restart && light.isVisible() && mark.isVisible()) return;
    host::Widget l = light;
    host::Widget m = mark;
    // The old turn stops first, since two running together would add up to double speed.
    l.stopAllActions();
    l.setVisible(true);
    m.setVisible(true);
    l.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
}

void hideLight(const host::Widget& light, const host::Widget& mark) {
    if (!light.alive() || !mark.alive()) return;
    host::Widget l = light;
    host::Widget m = mark;
    l.stopAllActions();
    l.setVisible(false);
    m.setVisible(false);
}

}  // namespace vestrano::plugin
