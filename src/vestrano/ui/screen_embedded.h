#pragma once
// Embedded panels: a part of a screen built from a layout file of its own and placed inside
// it (the hero hub's tabs, a map's side panels), written in the screen pattern.
//
// A panel is a class `Foo : public EmbeddedPanel` made with its owning screen and its layout.
// Everything it registers through this base (taps, bus subscriptions, timers, request redraws)
// is tied to both lives: it runs only while the owner is alive and the panel not released,
// and it ends, without hand code, when the panel is released or the owning screen is
// destroyed, whichever comes first. A request's apply (the server's changes) still runs when
// either has gone, as a screen's does.
//
// Widgets are bound below the panel's root as a screen binds its own (`bind`, `bindOptional`):
// a missing one fails with one log line naming the panel's layout and the path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scheduler.h"
#include "host/typed_widget.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/ties.h"

namespace vestrano {

class EmbeddedPanel {
public:
    EmbeddedPanel(const EmbeddedPanel&) = delete;
    EmbeddedPanel& operator=(const EmbeddedPanel&) = delete;
    virtual ~EmbeddedPanel();

    // The panel's widget tree; a dead handle once released.
    [[nodiscard]] host::ui::Node panel() const;
    [[nodiscard]] const std::string& layout() const { return layout_; }
    // Not released, and its owning screen alive.
    [[nodiscard]] bool alive() const;
    // Released, or its owning screen destroyed: its ties have ended.
    [[nodiscard]] bool released() const { return !ties_->alive(); }
    // Places the panel under `parent` of the owning screen.
    void placeIn(const host::ui::Node& parent, host::Point position, int z) const;
    // Ends everything the panel registered and removes its tree from its parent with clean-up.
    // Releasing twice does nothing the second time.
    void release();

protected:
    // Builds the tree from `layout` through the host's widget factory. A missing layout raises
    // `Error(failText)`, the panel's own assertion.
    EmbeddedPanel(ScreenBase& owner, std::string layout, const std::string& failText);

    // Runs at release, before the tree goes (the panel's own log line, its fields).
    virtual void onRelease() {}

    [[nodiscard]] ScreenBase& owner() const { return owner_; }

    template <class T>
    [[nodiscard]] T bind(std::string_view path) const {
        return ScreenBase::typed<T>(owner_.find(panel().widget(), path, ScreenBase::kindOf<T>(), true));
    }
    template <class T>
    [[nodiscard]] T bindOptional(std::string_view path) const {
        return ScreenBase::typed<T>(owner_.find(panel().widget(), path, ScreenBase::kindOf<T>(), false));
    }
    // A widget below `under`, a part of the panel made at run time (a row cloned from a template).
    template <class T>
    [[nodiscard]] T bind(const host::ui::Node& under, std::string_view path) const {
        return ScreenBase::typed<T>(owner_.find(under.widget(), path, ScreenBase::kindOf<T>(), true));
    }

    // Its ties (ties.h): the same core as the owning screen's, over the panel's own lifetime.
    // `fn` wrapped so that it runs only while the panel is alive.
    [[nodiscard]] std::function<void()> guard(std::function<void()> fn) const { return ties_->guard(std::move(fn)); }
    void onTap(const host::ui::Node& widget, std::function<void()> fn) const { ties_->onTap(widget, std::move(fn)); }
    void onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const {
        ties_->onTap(widget, std::move(fn), sound);
    }
    void subscribe(UiMan::Msg msg, std::function<void(const Json& param)> fn) { ties_->subscribe(msg, std::move(fn)); }
    void unsubscribe(UiMan::Msg msg) { ties_->unsubscribe(msg); }
    // Answers a tutorial pointer message as the screen's `pointer` does, while the panel is alive.
    void pointer(UiMan::Msg msg, const host::ui::Node& widget) { ties_->pointer(msg, widget); }
    void pointer(UiMan::Msg msg, std::function<host::Widget()> find) { ties_->pointer(msg, std::move(find)); }
    // A scroll or list view's event (a scroll that stopped), while the panel is alive.
    void onViewEvent(const host::ui::ScrollView& view, host::WidgetEvent event, std::function<void()> fn) const;
    host::TimerId after(double seconds, std::function<void()> fn, const std::string& label) {
        return ties_->after(seconds, std::move(fn), label);
    }
    host::TimerId every(double interval, std::function<void(double dt)> fn, const std::string& label) {
        return ties_->every(interval, std::move(fn), label);
    }
    void nextFrame(std::function<void()> fn, const std::string& label) { ties_->nextFrame(std::move(fn), label); }
    void stopTimer(host::TimerId id) { ties_->stopTimer(id); }
    // A frame timeline, as the screen's (Ties::playFrames), tied to the panel.
    host::TimerId playFrames(std::vector<FrameStep> steps, int endFrame, std::function<void()> atEnd,
                             const std::string& label) {
        return ties_->playFrames(std::move(steps), endFrame, std::move(atEnd), label);
    }
    // Sent as the owner sends it (its module's in-flight keys); the redraw and the failure run
    // only while the panel is alive.
    template <class Cmd>
    bool request(Cmd cmd, OnReply<typename Cmd::ResultType> on = {}) {
        const LifeRef life = ties_->ref();
        if (on.redraw)
            on.redraw = [life, redraw = std::move(on.redraw)](const typename Cmd::ResultType& result) {
                if (life.alive()) redraw(result);
            };
        if (on.failed)
            on.failed = [life, failed = std::move(on.failed)](const Reply& reply) {
                if (life.alive()) failed(reply);
            };
        return owner_.request(std::move(cmd), std::move(on));
    }

private:
    ScreenBase& owner_;
    std::string layout_;
    std::shared_ptr<Ties> ties_;
    host::WidgetPtr owned_;  // the tree until it is placed
    host::Widget root_;
};

}  // namespace vestrano
