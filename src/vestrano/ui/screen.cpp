#include "vestrano/ui/screen.h"

#include <algorithm>

#include "host/host.h"
#include "host/widget_path.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/ui/screen_embedded.h"

namespace vestrano {

// One view's event listener, shared by every registration of the screen for that view (the
// view keeps one listener: a cell list and the screen may both want its scroll events).
struct ScreenBase::ViewEvents {
    host::Widget view;
    std::vector<std::pair<host::WidgetEvent, std::function<void()>>> handlers;
};

ScreenBase::ScreenBase(const ScreenDecl& decl, const char* module, LifeRef moduleLoad)
    : decl_(decl), module_(module), load_(std::move(moduleLoad)), ties_(*this, decl.name) {}

ScreenBase::~ScreenBase() { finish(); }

void ScreenBase::close() const { close(decl_.hideMode); }

void ScreenBase::close(ZUQ_HIDE mode) const {
    if (obj_.isShown()) UiMan::hide(obj_, mode);
}

host::ui::Node ScreenBase::root() const { return host::ui::Node(obj_.getPanelObj().GetRawPanel()); }

host::Widget ScreenBase::find(const host::Widget& from, std::string_view path, host::WidgetKind kind,
                              bool required) const {
    if (!from) return {};  // the screen is gone: nothing to bind, nothing to report
    std::string where;
    if (required) {
        // A cell made from a layout file of its own names that file; a cloned one, its name.
        const bool cell = !(from == root().widget());
        where = "layout '";
        if (cell && !from.layoutPath().empty()) where += from.layoutPath() + "'";
        else where += std::string(decl_.layout) + "'" + (cell ? " cell '" + from.getName() + "'" : "");
    }
    return findWidget(from, path, kind, required, where);
}

void ScreenBase::onLayerTouch(const host::ui::TouchLayer& layer, std::function<bool(host::TouchEvent, host::Point)> fn,
                              int priority) const {
    host::Widget w = layer.widget();
    w.setLayerTouchHandler(
        [gate = gate(), fn = std::move(fn)](host::TouchEvent event, host::Point p) {
            const auto keep = gate.enter();
            return keep ? fn(event, p) : false;
        },
        priority, true);
}

void ScreenBase::closeButton(const host::ui::Node& widget) const {
    onTap(widget, [this] { close(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
}

void ScreenBase::onViewEvent(const host::ui::Node& view, host::WidgetEvent event, std::function<void()> fn) {
    for (const auto& v : views_)
        if (v->view == view.widget()) {
            v->handlers.emplace_back(event, std::move(fn));
            return;
        }
    auto events = std::make_shared<ViewEvents>();
    events->view = view.widget();
    events->handlers.emplace_back(event, std::move(fn));
    views_.push_back(events);
    // The listener holds the handlers weakly: they are the screen's, and end with it.
    host::Widget w = view.widget();
    w.addEventListener(guard<host::Widget, host::WidgetEvent>(
        [weak = std::weak_ptr<ViewEvents>(events)](host::Widget, host::WidgetEvent e) {
            const auto events = weak.lock();
            if (!events) return;
            const auto handlers = events->handlers;  // a handler may register another
            for (const auto& [wanted, fn] : handlers)
                if (wanted == e) fn();
        }));
}

void ScreenBase::onScrolledToEnd(const host::ui::ScrollView& view, std::function<void()> fn) {
    const bool across = view.getDirection() == host::ScrollDirection::Horizontal;
    onViewEvent(view, across ? host::WidgetEvent::ScrolledToRight : host::WidgetEvent::ScrolledToBottom, std::move(fn));
}

bool ScreenBase::inFlight(const std::string& key) const { return UiMan::inFlight(flightModule(), key); }

void ScreenBase::showRefusal(const Refusal& no, const std::function<void(const Refusal&)>& refused) {
    if (refused) return refused(no);
    if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
}

bool ScreenBase::post(const CommandInfo& info, const std::string& key, const std::string& args,
                      std::function<void(std::string_view text, bool alive)> settle) {
    if (!key.empty() && !UiMan::markInFlight(flightModule(), key)) return false;
    // The reply may come after the screen is gone, or after its module was loaded again: it
    // holds only what outlives the screen (the system's life, the key) and asks the screen's
    // before a redraw.
    // A purchase that timed out has its key held by the channel from the time-out until its late
    // reply or the next login refresh (the server may have charged): no second one goes out meanwhile.
    auto reply = [gate = gate(), system = system_, module = std::string(flightModule()), key,
                  settle = std::move(settle)](const std::string& text) {
        if (!system.alive()) return;  // the system was torn down: no state to apply to
        if (!key.empty()) UiMan::clearInFlight(module, key);
        const auto screen = gate.enter();
        settle(text, screen != nullptr);
    };
    if (info.background) Message::sendBackGroundPost(info.act, info.mod, args, std::move(reply), info.lateApplies, key);
    else Message::sendPost(info.act, info.mod, args, std::move(reply), info.lateApplies, key);
    return true;
}

void ScreenBase::guided(GuideUI ui, std::vector<GuideWidget> targets, GuidedHide hide) {
    guide_ = Guide{ui, std::move(targets), hide, {}};
}

void ScreenBase::guideBy(GuideUI ui, GuideTargetsFn targets, GuidedHide hide) {
    guide_ = Guide{ui, {}, hide, std::move(targets)};
}

void ScreenBase::reportGuidedShow() const {
    if (!guide_->targetsNow) return GuideReports::reportShow(guide_->ui, guide_->targets);
    GuideReports::updateGoal(GuideGoal::OpenInterface, Json(static_cast<int>(guide_->ui)));
    if (const std::optional<std::vector<GuideWidget>> targets = guide_->targetsNow())
        GuideReports::runCheckSequence(*targets);
}

std::vector<std::shared_ptr<ScreenBase>> ScreenBase::openOf(const ScreenDecl& decl) {
    std::vector<std::shared_ptr<ScreenBase>> out;
    for (auto& s : UiMan::openScreens())
        if (&s->decl() == &decl && s->alive()) out.push_back(std::move(s));
    return out;
}

void ScreenBase::attach(const std::shared_ptr<ScreenBase>& self, host::SceneObject obj) {
    self->obj_ = obj;
    UiMan::addScreen(self);
    host::Panel panel = obj.getPanelObj();
    panel.setAdaptInfo(self->decl_.adaptBackground, self->decl_.adaptContent);
    // The init handler holds the screen until init has run; the destroy handler holds it to
    // the end, so the scene owns its screen object.
    panel.registerInitHandler([self] {
        if (self->alive()) self->runInit();
    });
    panel.registerOnShowHandler(self->guard([s = self.get()] {
        s->onShow();
        if (s->guide_) s->reportGuidedShow();
    }));
    // The hide handler runs when the screen is covered and when it is hidden (it is then off
    // the stack already, so not alive): it asks only that the screen and its module's load
    // are still the ones it was made for.
    panel.registerOnHideHandler([weak = std::weak_ptr<ScreenBase>(self), life = self->ties_.ref()] {
        if (!life.alive()) return;
        const auto s = weak.lock();
        if (s && !s->stale() && s->system_.alive()) {
            s->onHide();
            if (!s->guide_) return;
            if (s->guide_->hide == GuidedHide::ClosePointer) GuideReports::reportHide(s->guide_->ui);
            else GuideReports::updateGoal(GuideGoal::CloseInterface, Json(static_cast<int>(s->guide_->ui)));
        }
    });
    panel.registerOnDestroyHandler([self] {
        if (!self->stale() && self->system_.alive()) {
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

void ScreenBase::adopt(const std::shared_ptr<Ties>& ties) {
    std::erase_if(panels_, [](const std::weak_ptr<Ties>& p) { return p.expired(); });
    panels_.push_back(ties);
}

void ScreenBase::keep(std::shared_ptr<EmbeddedPanel> panel) {
    std::erase_if(kept_, [](const std::shared_ptr<EmbeddedPanel>& p) { return p->released(); });
    kept_.push_back(std::move(panel));
}

void ScreenBase::finish() {
    destroyed_ = true;
    ties_.end();
    for (const auto& weak : panels_)
        if (const auto ties = weak.lock()) ties->end();
    panels_.clear();
    views_.clear();
    kept_.clear();
}

}  // namespace vestrano
