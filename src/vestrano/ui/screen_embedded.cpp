/*
 * Builds a widget tree from a layout and hangs its callbacks on one Ties object, which ends at
 * release, at destruction or with the owning screen.
 */
#include "vestrano/ui/screen_embedded.h"

#include <utility>

#include "host/host.h"
#include "host/window_manager.h"
#include "vestrano/runtime/error.h"

namespace vestrano {

EmbeddedPanel::EmbeddedPanel(ScreenBase& owner, std::string layout, const std::string& failText)
    : owner_(owner), layout_(std::move(layout)), ties_(std::make_shared<Ties>(owner, layout_)) {
    owned_ = host::windows().createWidgetByName(layout_);
    if (!owned_) throw Error(failText);
    root_ = host::Widget(owned_);
    owner_.adopt(ties_);
}

EmbeddedPanel::~EmbeddedPanel() { ties_->end(); }

host::ui::Node EmbeddedPanel::panel() const { return host::ui::Node(ties_->alive() ? root_ : host::Widget()); }

bool EmbeddedPanel::alive() const { return ties_->alive() && owner_.alive(); }

void EmbeddedPanel::placeIn(const host::ui::Node& parent, host::Point position, int z) const {
    host::Widget w = root_;
    w.setPosition(position);
    host::Widget p = parent.widget();
    p.addChild(w, z);
}

void EmbeddedPanel::release() {
    if (!ties_->alive()) return;
    // The ties must still be live here: onRelease can reach the tree through panel(), which gives
    // an empty handle once they end.
    onRelease();
    ties_->end();
    host::Widget w = root_;
    if (w) w.removeFromParent();
    owned_.reset();
    root_ = host::Widget();
}

void EmbeddedPanel::onViewEvent(const host::ui::ScrollView& view, host::WidgetEvent event,
                                std::function<void()> fn) const {
    // The owner keeps this handler until it is itself destroyed, so the guard is what silences it
    // after the panel is released.
    owner_.onViewEvent(view, event, guard(std::move(fn)));
}

}  // namespace vestrano
