/*
 * Forwards calls on the weak `Panel` and `SceneObject` handles to the `Screen` record behind them.
 * The `Panel` methods here first turn the weak pointer into a shared one through `lock`, which
 * logs the operation when the record is gone; the method then skips its work or returns a dead
 * widget. The `SceneObject` getters read the record without logging.
 */
#include "host/window_manager.h"

#include "host/console.h"
#include "host/host.h"

namespace host {

namespace {
// The host may not be installed, or may have no console, when a handle is used; then nothing is
// logged.
void logDead(std::string_view op) {
    if (installed() && services().console != nullptr)
        console().show(std::string(op) + ": the scene object is gone");
}
}  // namespace

// The returned pointer keeps the record alive while the caller works on it, even if its owner lets
// go meanwhile.
std::shared_ptr<Screen> Panel::lock(std::string_view op) const {
    auto s = screen_.lock();
    if (!s) logDead(op);
    return s;
}

Widget Panel::GetRawPanel() const {
    auto s = lock("GetRawPanel");
    return s ? Widget(s->root) : Widget();
}

void Panel::setAdaptInfo(std::string background, std::string content) {
    if (auto s = lock("setAdaptInfo")) {
        s->adaptBackground = std::move(background);
        s->adaptContent = std::move(content);
    }
}

void Panel::setAdaptInfo(std::string background, std::string content, bool a, bool b, bool c) {
    if (auto s = lock("setAdaptInfo")) {
        s->adaptBackground = std::move(background);
        s->adaptContent = std::move(content);
        s->adaptFlags[0] = a;
        s->adaptFlags[1] = b;
        s->adaptFlags[2] = c;
        // Marks the three flags as given; the overload without flags leaves both them and this
        // mark as they were.
        s->hasAdaptFlags = true;
    }
}

void Panel::registerInitHandler(Handler fn) {
    // Setting a handler replaces the earlier one: the record has one slot per event.
    if (auto s = lock("registerInitHandler")) s->onInit = std::move(fn);
}
void Panel::registerOnShowHandler(Handler fn) {
    if (auto s = lock("registerOnShowHandler")) s->onShow = std::move(fn);
}
void Panel::registerOnHideHandler(Handler fn) {
    if (auto s = lock("registerOnHideHandler")) s->onHide = std::move(fn);
}
void Panel::registerOnDestroyHandler(Handler fn) {
    if (auto s = lock("registerOnDestroyHandler")) s->onDestroy = std::move(fn);
}
void Panel::registerForceUpdateHandler(Handler fn) {
    if (auto s = lock("registerForceUpdateHandler")) s->onForceUpdate = std::move(fn);
}

// A screen that closed while a reply or a timer was on its way is not a fault of its layout:
// the lookup gives a dead handle, so the redraw through it does nothing.
Widget Panel::find(std::string_view name) const {
    auto s = lock("find " + std::string(name));
    return s ? Widget(s->root).requireChild(name) : Widget();
}

Widget Panel::find(std::string_view name, WidgetKind kind) const {
    auto s = lock("find " + std::string(name));
    return s ? Widget(s->root).requireChild(name, kind) : Widget();
}

bool SceneObject::isShown() const {
    auto s = screen_.lock();
    return s && s->state == ScreenState::Shown;
}

std::string SceneObject::name() const {
    auto s = screen_.lock();
    return s ? s->name : std::string();
}

}  // namespace host
