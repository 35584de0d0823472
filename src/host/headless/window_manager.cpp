#include "host/headless/window_manager.h"

#include <algorithm>

#include "host/newest.h"

namespace host::headless {

WindowManager::WindowManager(Loop& loop, host::Console& console, host::Trap& trap, Layouts& layouts,
                             host::Director& director)
    : loop_(loop), console_(console), trap_(trap), layouts_(layouts), director_(director) {
    topView_ = host::Widget::create(host::WidgetKind::Layer, "top_view");
}

WindowManager::~WindowManager() = default;

host::SceneObject WindowManager::createObj(const std::string& layoutPath, const std::string& screenName) {
    return createObj(layoutPath, screenName, false, false, false);
}

host::SceneObject WindowManager::createObj(const std::string& layoutPath, const std::string& screenName,
                                           bool a, bool b, bool c) {
    host::WidgetPtr root = layouts_.create(layoutPath);
    if (!root) {
        console_.show("createObj: no layout '" + layoutPath + "' for screen '" + screenName + "'");
        return {};
    }
    auto s = std::make_shared<host::Screen>();
    s->layoutPath = layoutPath;
    s->name = screenName;
    s->flags[0] = a;
    s->flags[1] = b;
    s->flags[2] = c;
    s->root = std::move(root);
    objects_.push_back(s);
    return host::SceneObject(s);
}

void WindowManager::ShowObject(const host::SceneObject& obj, int showMode, int layer) {
    ScreenPtr s = obj.lock();
    if (!s) {
        console_.show("ShowObject: the scene object is gone");
        return;
    }
    if (s->state == host::ScreenState::Shown) {
        console_.show("ShowObject: '" + s->name + "' is already shown");
        return;
    }
    if (IsPanelPresent(s->name)) console_.show("ShowObject: warning: another shown screen is named '" + s->name + "'");
    ScreenPtr previousFront = s->overlay() ? nullptr : frontScreen();
    s->state = host::ScreenState::Shown;
    s->covered = false;
    s->layer = layer;
    s->showMode = showMode;
    s->showSeq = ++showSeq_;
    shown_.push_back(s);
    record(ScreenEvent::Kind::Shown, *s, showMode);
    if (previousFront) cover(previousFront);
    if (!s->initialised) {
        s->initialised = true;
        fitAdaptation(s);
        run(s, "init", s->onInit);
    }
    // Init may have hidden the screen, or shown another one above it.
    if (s->state == host::ScreenState::Shown && !s->covered) run(s, "show", s->onShow);
}

void WindowManager::HideObject(const host::SceneObject& obj, int hideMode) {
    ScreenPtr s = obj.lock();
    if (!s) {
        console_.show("HideObject: the scene object is gone");
        return;
    }
    if (s->state != host::ScreenState::Shown) {
        console_.show("HideObject: '" + s->name + "' is not shown");
        return;
    }
    for (const auto& listener : std::vector(hideListeners_)) listener.second(obj);
    if (s->state != host::ScreenState::Shown) return;  // a listener cannot hide it, but be safe
    const bool inView = !s->covered;
    shown_.erase(std::find(shown_.begin(), shown_.end(), s));
    s->state = host::ScreenState::Hidden;
    s->covered = false;
    record(ScreenEvent::Kind::Hidden, *s, hideMode);
    // What follows the hide handler happens even when the handler fails. A screen hidden from
    // inside another's hide handler (the tutorial's pointer, closed as its screen goes) leaves
    // the screen below to the outer hide: it shows once, after the outer handler has run.
    auto rest = [this, s] {
        if (hiding_ == 0) uncoverFront();
        if (destroyInsideHide_) {
            destroy(s);
        } else {
            // Weak: a screen still waiting when the host ends dies with the window manager.
            std::weak_ptr<host::Screen> weak = s;
            loop_.post([this, weak] {
                if (auto pending = weak.lock()) destroy(pending);
            }, "destroy screen " + s->name);
        }
    };
    if (inView) {
        ++hiding_;
        try {
            run(s, "hide", s->onHide);
        } catch (...) {
            --hiding_;
            rest();
            throw;
        }
        --hiding_;
    }
    rest();
}

int WindowManager::addHideListener(HideListener listener) {
    hideListeners_.emplace_back(++hideListenerIds_, std::move(listener));
    return hideListenerIds_;
}

void WindowManager::removeHideListener(int id) {
    std::erase_if(hideListeners_, [id](const auto& l) { return l.first == id; });
}

bool WindowManager::IsPanelPresent(std::string_view name) const {
    return std::any_of(shown_.begin(), shown_.end(), [&](const ScreenPtr& s) { return s->name == name; });
}

void WindowManager::AddToTopView(const host::Widget& widget) {
    const host::Size win = director_.getWinSize();
    host::Widget top(topView_);
    top.setPosition(win.width / 2, win.height / 2);
    top.addChild(widget);
}

host::WidgetPtr WindowManager::createWidgetByName(const std::string& layoutPath) {
    return layouts_.create(layoutPath);
}

void WindowManager::forceUpdate() {
    const std::vector<ScreenPtr> screens = shown_;
    for (const ScreenPtr& s : screens)
        if (s->state == host::ScreenState::Shown) run(s, "force update", s->onForceUpdate);
}

std::vector<host::SceneObject> WindowManager::stack(int layer) const {
    std::vector<host::SceneObject> out;
    for (const ScreenPtr& s : shown_)
        if (s->layer == layer) out.emplace_back(s);
    return out;
}

std::vector<host::SceneObject> WindowManager::shown() const {
    return std::vector<host::SceneObject>(shown_.begin(), shown_.end());
}

host::SceneObject WindowManager::front() const { return host::SceneObject(frontScreen()); }

host::SceneObject WindowManager::findShown(std::string_view name) const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if ((*it)->name == name) return host::SceneObject(*it);
    return {};
}

bool WindowManager::takesTouches(const host::Widget& root) const {
    if (!root) return false;
    if (root == host::Widget(topView_)) return true;
    return std::any_of(shown_.begin(), shown_.end(), [&](const ScreenPtr& s) {
        return !s->covered && root == host::Widget(s->root);
    });
}

WindowManager::ScreenPtr WindowManager::frontScreen() const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (!(*it)->overlay()) return *it;
    return nullptr;
}

void WindowManager::cover(const ScreenPtr& s) {
    if (s->covered) return;
    s->covered = true;
    record(ScreenEvent::Kind::Covered, *s, 0);
    run(s, "hide", s->onHide);
}

void WindowManager::uncoverFront() {
    ScreenPtr f = frontScreen();
    if (!f || !f->covered) return;
    f->covered = false;
    record(ScreenEvent::Kind::Uncovered, *f, 0);
    run(f, "show", f->onShow);
}

namespace {

// The window point where `w`'s anchor lies.
host::Point anchorInWindow(const host::Widget& w) {
    const host::Size size = w.getSize();
    const host::Point a = w.getAnchorPoint();
    return w.convertToWorldSpace({a.x * size.width, a.y * size.height});
}

// Moves `w` so that its anchor lies on the window point `at`.
void placeAnchorAt(host::Widget& w, host::Point at) {
    const host::Widget parent = w.getParent();
    w.setPosition(parent ? parent.convertToNodeSpace(at) : at);
}

}  // namespace

// As the native host fits a screen: the background takes the window's size and lies over the
// whole window, whatever its anchor; the content keeps its size and its place relative to the
// window's centre, the layout's root size being the window it was laid out for. On a window of
// that size the content stays where the layout puts it.
void WindowManager::fitAdaptation(const ScreenPtr& s) {
    host::Widget root(s->root);
    auto lookup = [&](const std::string& name) {
        if (name.empty()) return host::Widget();
        host::Widget w = root.getName() == name ? root : root.getChildByName(name);
        if (!w) console_.show("setAdaptInfo: layout '" + s->layoutPath + "' has no widget '" + name + "'");
        return w;
    };
    const host::Size win = director_.getWinSize();
    host::Widget bg = lookup(s->adaptBackground);
    host::Widget content = lookup(s->adaptContent);
    if (bg) {
        bg.setSize(win);
        const host::Point a = bg.getAnchorPoint();
        placeAnchorAt(bg, {a.x * win.width, a.y * win.height});
    }
    const host::Size design = root.getSize();
    if (content && content != bg && design.width > 0 && design.height > 0) {
        const host::Point at = anchorInWindow(content);
        placeAnchorAt(content, {at.x + (win.width - design.width) / 2, at.y + (win.height - design.height) / 2});
    }
}

void WindowManager::destroy(const ScreenPtr& s) {
    if (s->state != host::ScreenState::Hidden) return;  // shown again, or already destroyed
    s->state = host::ScreenState::Destroyed;
    record(ScreenEvent::Kind::Destroyed, *s, 0);
    objects_.erase(std::remove(objects_.begin(), objects_.end(), s), objects_.end());
    // The widgets die after the destroy handler, even when it fails; nodes a pool retains are
    // only detached.
    try {
        run(s, "destroy", s->onDestroy);
    } catch (...) {
        s->root.reset();
        throw;
    }
    s->root.reset();
}

void WindowManager::run(const ScreenPtr& s, const char* what, const host::Handler& handler) {
    if (!handler) return;
    host::Handler fn = handler;  // the handler may replace itself while it runs
    trap_.guard("screen " + s->name + " " + what, fn);
}

void WindowManager::record(ScreenEvent::Kind kind, const host::Screen& s, int mode) {
    events_.push_back({kind, s.name, mode, s.layer, loop_.now()});
    host::keepNewest(events_);
}

}  // namespace host::headless
