#include "vestrano/ui/screen_embedded.h"

#include <utility>

#include "host/host.h"
#include "host/window_manager.h"
#include "vestrano/runtime/error.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/runtime/json.h"

namespace vestrano {

EmbeddedPanel::EmbeddedPanel(ScreenBase& owner, std::string layout, const std::string& failText)
    : owner_(owner), layout_(std::move(layout)) {
    owned_ = host::windows().createWidgetByName(layout_);
    if (!owned_) throw Error(failText);
    root_ = host::Widget(owned_);
    owner_.adopt(ties_);
}

EmbeddedPanel::~EmbeddedPanel() { ties_->end(); }

host::ui::Node EmbeddedPanel::panel() const { return host::ui::Node(ties_->life.alive() ? root_ : host::Widget()); }

bool EmbeddedPanel::alive() const { return ties_->life.alive() && owner_.alive(); }

void EmbeddedPanel::placeIn(const host::ui::Node& parent, host::Point position, int z) const {
    host::Widget w = root_;
    w.setPosition(position);
    host::Widget p = parent.widget();
    p.addChild(w, z);
}

void EmbeddedPanel::release() {
    if (!ties_->life.alive()) return;
    onRelease();
    ties_->end();
    host::Widget w = root_;
    if (w) w.removeFromParent();
    owned_.reset();
    root_ = host::Widget();
}

std::function<void()> EmbeddedPanel::guard(std::function<void()> fn) const {
    return [gate = owner_.gate(), life = ties_->life.ref(), fn = std::move(fn)] {
        if (!life.alive()) return;
        if (const auto keep = gate.enter()) fn();
    };
}

void EmbeddedPanel::onTap(const host::ui::Node& widget, std::function<void()> fn) const {
    host::Widget w = widget.widget();
    w.addClickEventListener([g = guard(std::move(fn))](host::Widget) { g(); });
}

void EmbeddedPanel::onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const {
    GameController::addButtonSound(widget.widget(), sound);
    onTap(widget, std::move(fn));
}

void EmbeddedPanel::pointer(UiMan::Msg msg, const host::ui::Node& widget) {
    subscribe(msg, [w = widget.widget()](const Json& param) {
        if (w.alive()) openGuidePointer(w, param);
    });
}

void EmbeddedPanel::subscribe(UiMan::Msg msg, std::function<void(const Json& param)> fn) {
    UiMan::registerMessage(msg, ties_->life,
                           [gate = owner_.gate(), life = ties_->life.ref(), fn = std::move(fn)](const std::string&,
                                                                                                const Json& p) {
                               if (!life.alive()) return;
                               if (const auto keep = gate.enter()) fn(p);
                           });
}

void EmbeddedPanel::onViewEvent(const host::ui::ScrollView& view, host::WidgetEvent event,
                                std::function<void()> fn) const {
    owner_.onViewEvent(view, event, guard(std::move(fn)));
}

void EmbeddedPanel::unsubscribe(UiMan::Msg msg) { UiMan::unregisterMessage(msg, ties_->life); }

host::TimerId EmbeddedPanel::after(double seconds, std::function<void()> fn, const std::string& label) {
    const host::TimerId id = host::scheduler().delay(seconds, guard(std::move(fn)), layout_ + " " + label);
    std::erase_if(ties_->timers, [](host::TimerId t) { return !host::scheduler().isScheduled(t); });
    ties_->timers.push_back(id);
    return id;
}

host::TimerId EmbeddedPanel::every(double interval, std::function<void(double dt)> fn, const std::string& label) {
    auto tick = [gate = owner_.gate(), life = ties_->life.ref(), fn = std::move(fn)](double dt) {
        if (!life.alive()) return;
        if (const auto keep = gate.enter()) fn(dt);
    };
    const host::TimerId id = host::scheduler().schedule(std::move(tick), interval, false, layout_ + " " + label);
    ties_->timers.push_back(id);
    return id;
}

void EmbeddedPanel::stopTimer(host::TimerId id) {
    host::scheduler().unschedule(id);
    std::erase(ties_->timers, id);
}

host::TimerId EmbeddedPanel::playFrames(std::vector<FrameStep> steps, int endFrame,
                                        std::function<void()> atEnd, const std::string& label) {
    auto id = std::make_shared<host::TimerId>();
    *id = every(ScreenBase::kFrameSeconds,
                frameTimeline(std::move(steps), endFrame, std::move(atEnd), [this, id] { stopTimer(*id); }), label);
    return *id;
}

}  // namespace vestrano
