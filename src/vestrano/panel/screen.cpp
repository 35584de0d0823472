#include "vestrano/panel/screen.h"

#include "host/host.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"

namespace vestrano {

namespace {

// Kind checks as the widget tree makes them: a list view serves where a scroll view is asked
// for, a text area where a label is, anything where a plain widget is.
bool kindFits(host::WidgetKind actual, host::WidgetKind asked) {
    using K = host::WidgetKind;
    return asked == K::Widget || actual == asked || (asked == K::ScrollView && actual == K::ListView) ||
           (asked == K::Label && actual == K::TextArea);
}

// The first node named `name` in `from`'s subtree (depth first, `from` itself excluded).
host::Widget findBelow(const host::Widget& from, std::string_view name) {
    for (const host::Widget& child : from.getChildren()) {
        if (child.getName() == name) return child;
        if (host::Widget w = findBelow(child, name)) return w;
    }
    return {};
}

}  // namespace

ScreenBase::~ScreenBase() { finish(); }

void ScreenBase::close() const {
    if (obj_.alive()) UiMan::hide(obj_, decl_.hideMode);
}

host::ui::Node ScreenBase::root() const { return host::ui::Node(obj_.getPanelObj().GetRawPanel()); }

host::Widget ScreenBase::find(std::string_view path, host::WidgetKind kind, bool required) const {
    host::Widget at = obj_.getPanelObj().GetRawPanel();
    if (!at) return {};  // the screen is gone: nothing to bind, nothing to report
    std::size_t start = 0;
    bool first = true;
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        at = first && at.getName() == name ? at : findBelow(at, name);
        first = false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    const auto fail = [&](const std::string& why) -> host::Widget {
        if (required) throw host::WidgetError("layout '" + std::string(decl_.layout) + "' " + why);
        return {};
    };
    if (!at) return fail("has no widget '" + std::string(path) + "'");
    if (!kindFits(at.kind(), kind))
        return fail("widget '" + std::string(path) + "' is a " + std::string(host::kindName(at.kind())) + ", not a " +
                    std::string(host::kindName(kind)));
    return at;
}

std::function<void()> ScreenBase::guard(std::function<void()> fn) const {
    return [this, life = life_.ref(), fn = std::move(fn)] {
        if (!life.alive()) return;  // `this` is gone or finished
        if (stale()) {
            close();
            return;
        }
        fn();
    };
}

void ScreenBase::onTap(const host::ui::Node& widget, std::function<void()> fn) const {
    host::ui::Node(widget).addClickEventListener([g = guard(std::move(fn))](host::Widget) { g(); });
}

void ScreenBase::closeButton(const host::ui::Node& widget) const {
    GameController::addButtonSound(widget.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    onTap(widget, [this] { close(); });
}

void ScreenBase::subscribe(std::string_view msg, std::function<void(const Json& param)> fn) {
    UiMan::registerMessage(msg, life_, [this, life = life_.ref(), fn = std::move(fn)](const std::string&, const Json& p) {
        if (!life.alive()) return;
        if (stale()) return close();
        fn(p);
    });
}

void ScreenBase::unsubscribe(std::string_view msg) { UiMan::unregisterMessage(msg, life_); }

host::TimerId ScreenBase::every(double interval, std::function<void(double dt)> fn, const std::string& label) {
    auto g = [this, life = life_.ref(), fn = std::move(fn)](double dt) {
        if (!life.alive()) return;
        if (stale()) return close();
        fn(dt);
    };
    const host::TimerId id = host::scheduler().schedule(std::move(g), interval, false, std::string(decl_.name) + " " + label);
    timers_.push_back(id);
    return id;
}

host::TimerId ScreenBase::after(double seconds, std::function<void()> fn, const std::string& label) {
    const host::TimerId id = host::scheduler().delay(seconds, guard(std::move(fn)), std::string(decl_.name) + " " + label);
    // One-shot calls that already ran would pile up on a screen that stays open for long;
    // sweeping them whenever the list reaches a power of two keeps it bounded.
    if (timers_.size() >= 8 && (timers_.size() & (timers_.size() - 1)) == 0)
        std::erase_if(timers_, [](host::TimerId t) { return !host::scheduler().isScheduled(t); });
    timers_.push_back(id);
    return id;
}

void ScreenBase::nextFrame(std::function<void()> fn, const std::string& label) {
    host::scheduler().nextFrame(guard(std::move(fn)), std::string(decl_.name) + " " + label);
}

void ScreenBase::stopTimer(host::TimerId id) {
    host::scheduler().unschedule(id);
    std::erase(timers_, id);
}

bool ScreenBase::request(ScreenRequest r) {
    if (!r.inFlightKey.empty() && !inFlight_->insert(r.inFlightKey).second) return false;
    // The reply may come after the screen is gone: it holds only what outlives the screen
    // (the in-flight keys, the module's load) and asks the screen's life before a redraw.
    auto reply = [life = life_.ref(), load = load_, keys = inFlight_, key = r.inFlightKey,
                  apply = std::move(r.apply), redraw = std::move(r.redraw),
                  failed = std::move(r.failed)](const std::string& text) {
        if (!key.empty()) keys->erase(key);
        const Reply got = Message::readReply(text);
        const bool screenAlive = life.alive() && load.alive();
        if (!got.ok) {
            if (screenAlive && failed) failed(got);
            return;
        }
        if (apply) {
            if (load.alive()) apply(got.data);
            else cclog("reply dropped: its module was loaded again");
        }
        if (screenAlive && redraw) redraw(got.data);
    };
    const std::string args = json::encode(r.args);
    if (r.background) Message::sendBackGroundPost(r.act, r.mod, args, std::move(reply));
    else Message::sendPost(r.act, r.mod, args, std::move(reply));
    return true;
}

void ScreenBase::guided(GuideUI ui, std::vector<GuideWidget> targets) { guide_ = Guide{ui, std::move(targets)}; }

void ScreenBase::attach(const std::shared_ptr<ScreenBase>& self, host::SceneObject obj) {
    self->obj_ = obj;
    host::Panel panel = obj.getPanelObj();
    panel.setAdaptInfo(self->decl_.adaptBackground, self->decl_.adaptContent);
    // The init handler holds the screen until init has run; the destroy handler holds it to
    // the end, so the scene owns its screen object.
    panel.registerInitHandler([self] {
        if (self->alive()) self->runInit();
    });
    panel.registerOnShowHandler(self->guard([s = self.get()] {
        s->onShow();
        if (s->guide_) PlayerGuideData::reportShow(s->guide_->ui, s->guide_->targets);
    }));
    panel.registerOnHideHandler([s = self.get(), life = self->life_.ref()] {
        if (!life.alive()) return;
        if (!s->stale()) {
            s->onHide();
            if (s->guide_) PlayerGuideData::reportHide(s->guide_->ui);
        }
        // Off the stack, not just covered by a later screen: the screen is closed, and nothing
        // of it runs from here on (a late reply still applies its state).
        if (!UiMan::isPanelPresent(s->decl_.name)) s->finish();
    });
    panel.registerOnDestroyHandler([self] {
        if (self->load_.alive()) {
            try {
                self->onDestroy();
            } catch (...) {
                self->finish();
                throw;
            }
        }
        self->finish();
    });
}

void ScreenBase::runInit() {
    try {
        onInit();
    } catch (const host::WidgetError& e) {
        // A layout that lacks a widget the screen needs is a defect of that layout: say which,
        // once, and take the half-built screen away.
        cclog("screen '" + std::string(decl_.name) + "' not opened: " + e.what());
        close();
    }
}

void ScreenBase::finish() {
    life_.end();
    for (const host::TimerId id : timers_)
        if (host::installed()) host::scheduler().unschedule(id);
    timers_.clear();
}

}  // namespace vestrano
