#pragma once
// The one pattern every screen is written in (docs/screens.md).
//
// A screen is a class `Foo : public Screen<Foo, FooModule>` with a `static constexpr ScreenDecl
// kScreen` (unique name, layout, adaptation widgets, show and hide modes) and an `onInit()`;
// `Foo::open(args...)` creates the scene object, registers the host's handlers in the host's
// order (init, show, hide, destroy) and shows it. The screen object is owned by its scene:
// it lives until the host destroys the screen. What one opening shows comes through the
// constructor's arguments and lives in the screen; the module's state keeps tables and stores.
//
// Alive: while its scene object is shown (covered by a later screen counts: the window
// manager's own record says so, not the name) and the system is up. Everything the screen
// registers through this base (taps, bus subscriptions, timers, request replies, cell
// handlers) runs only while it is alive, and the screen object is kept for the length of each
// such call, so a tap that closes its own screen may go on using its members. Timers,
// subscriptions and taps end when the host destroys the screen: one hidden and shown again
// before that works as before. Once its module was loaded again (a second start-up) its
// callbacks do not run; the first that would closes the stale screen instead.
//
// Widgets are bound by name once, as typed handles (host/typed_widget.h): `bind` for a widget
// the layout must have (a missing one fails the opening with one log line naming the layout
// and the path, and closes the screen), `bindOptional` for one it may lack. Paths are read as
// host/widget_path.h says: "vip_bg_img/go_btn". Inside a list's cell, `bind<T>(cell, path)`.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/scheduler.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/guide_reports.h"
#include "vestrano/ui/ties.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

enum class BUTTON_SOUND_TYPE : int;

struct ScreenDecl {
    const char* name;             // the unique screen name
    const char* layout;           // "panel/....json"
    const char* adaptBackground;  // fitted to the window ("" none)
    const char* adaptContent;
    ZUQ_SHOW showMode = ZUQ_SHOW::SMART;
    int layer = 0;
    ZUQ_HIDE hideMode = ZUQ_HIDE::SMART_HIDE;
    // A second open while one of this screen is alive does nothing.
    bool singleInstance = true;
    // Floats above the other screens: it covers none (the chat drawer over the city).
    bool overlay = false;
    // The module whose in-flight keys this screen's requests share (null: its own), for a
    // dialog that sends what the screen that opened it sends: one of them at a time.
    const char* requestsOf = nullptr;
};

// What a screen does with the reply of a command it sent (`ScreenBase::request`). The command's
// own apply changes the player's state; these only redraw, and run only while the screen is alive.
template <class Result>
struct OnReply {
    // The command applied the reply.
    std::function<void(const Result&)> redraw = {};
    // Nothing was applied: the reply was malformed, refused (a non-zero code) or unreadable.
    std::function<void(const Reply&)> failed = {};
    // The command's check refused to send it; unset, its text (if any) is shown as a red prompt.
    std::function<void(const Refusal&)> refused = {};
    // The command applied the reply, whether or not the screen is still alive (after `redraw`
    // when it is): what the other screens must hear of the change, as a bus message. It must
    // not touch the screen.
    std::function<void(const Result&)> applied = {};
};

class EmbeddedPanel;

// What a guided screen's hide does with the tutorial's pointer (ScreenBase::guided).
enum class GuidedHide {
    ClosePointer,  // closes it, then reports the closing
    KeepPointer,   // only reports the closing: the pointer stays for the screen that comes next
};

class ScreenBase : public std::enable_shared_from_this<ScreenBase> {
public:
    ScreenBase(const ScreenBase&) = delete;
    ScreenBase& operator=(const ScreenBase&) = delete;
    virtual ~ScreenBase();

    // The frame of a frame timeline (playFrames).
    static constexpr double kFrameSeconds = Ties::kFrameSeconds;

    [[nodiscard]] const ScreenDecl& decl() const { return decl_; }
    [[nodiscard]] const host::SceneObject& sceneObject() const { return obj_; }
    // Shown (covered by a later screen counts), and the system up.
    [[nodiscard]] bool alive() const { return !destroyed_ && obj_.isShown() && system_.alive(); }
    // The screen's module was loaded again since it opened: its callbacks do nothing.
    [[nodiscard]] bool stale() const { return !load_.alive(); }
    // Hides the screen with its hide mode (the host destroys it after).
    void close() const;
    // The same with another hide mode (a screen replaced by a new copy of itself).
    void close(ZUQ_HIDE mode) const;
    // Keeps `panel`, made over this screen by another module (an effect over one of its
    // widgets), as a part of the screen: until it is released or the screen is destroyed.
    void keep(std::shared_ptr<EmbeddedPanel> panel);

protected:
    ScreenBase(const ScreenDecl& decl, const char* module, LifeRef moduleLoad);

    virtual void onInit() = 0;
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onDestroy() {}

    // ---- widgets ----
    [[nodiscard]] host::ui::Node root() const;
    template <class T>
    [[nodiscard]] T bind(std::string_view path) const {
        return typed<T>(find(root().widget(), path, kindOf<T>(), true));
    }
    template <class T>
    [[nodiscard]] T bindOptional(std::string_view path) const {
        return typed<T>(find(root().widget(), path, kindOf<T>(), false));
    }
    // A widget of a list's cell: a missing one names the cell and the path.
    template <class T>
    [[nodiscard]] T bind(const host::ui::Node& cell, std::string_view path) const {
        return typed<T>(find(cell.widget(), path, kindOf<T>(), true));
    }
    template <class T>
    [[nodiscard]] T bindOptional(const host::ui::Node& cell, std::string_view path) const {
        return typed<T>(find(cell.widget(), path, kindOf<T>(), false));
    }

    // ---- callbacks tied to the screen ----
    // `fn` wrapped so that it runs only while the screen is alive (and not stale), with the
    // screen kept for the call. Listeners with arguments name them: `guard<host::Widget,
    // host::TouchEvent>(fn)`.
    template <class... A, class Fn>
    [[nodiscard]] std::function<void(A...)> guard(Fn fn) const {
        return ties_.guard<A...>(std::move(fn));
    }
    // A tap on `widget` runs `fn`; with `sound`, the button plays it.
    void onTap(const host::ui::Node& widget, std::function<void()> fn) const { ties_.onTap(widget, std::move(fn)); }
    void onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const {
        ties_.onTap(widget, std::move(fn), sound);
    }
    // The close convention: the close sound, and a tap closes the screen.
    void closeButton(const host::ui::Node& widget) const;
    // A touch layer's handler, for every phase; the return of Began claims the touch. While the
    // screen is not alive it claims nothing.
    void onLayerTouch(const host::ui::TouchLayer& layer, std::function<bool(host::TouchEvent, host::Point)> fn,
                      int priority) const;
    // A scroll or list view scrolled to its end (its bottom, or its right for a horizontal one).
    void onScrolledToEnd(const host::ui::ScrollView& view, std::function<void()> fn);
    void subscribe(UiMan::Msg msg, std::function<void(const Json& param)> fn) { ties_.subscribe(msg, std::move(fn)); }
    void unsubscribe(UiMan::Msg msg) { ties_.unsubscribe(msg); }
    host::TimerId every(double interval, std::function<void(double dt)> fn, const std::string& label) {
        return ties_.every(interval, std::move(fn), label);
    }
    host::TimerId after(double seconds, std::function<void()> fn, const std::string& label) {
        return ties_.after(seconds, std::move(fn), label);
    }
    void nextFrame(std::function<void()> fn, const std::string& label) { ties_.nextFrame(std::move(fn), label); }
    void stopTimer(host::TimerId id) { ties_.stopTimer(id); }
    // A frame timeline (Ties::playFrames): steps numbered by the timer's calls at 1/60 s.
    using FrameStep = vestrano::FrameStep;
    host::TimerId playFrames(std::vector<FrameStep> steps, int endFrame, std::function<void()> atEnd,
                             const std::string& label) {
        return ties_.playFrames(std::move(steps), endFrame, std::move(atEnd), label);
    }
    // Sends `cmd` (vestrano/runtime/command.h) through `Message`. False, and nothing sent, when its check
    // refuses (see `OnReply::refused`) or while a request of its in-flight key is out from any
    // screen of the same module: a second tap, or the screen closed and opened again, cannot pay
    // or claim twice. The key is free again when the reply arrives, whatever it says. The
    // command settles the reply whenever the system is up, even after the screen closed or its
    // module was loaded again (the server has already charged); `on`'s redraw and failed run
    // only while the screen is alive. A command whose requests are kept apart by their
    // arguments (one per applicant) gives its key itself: `std::string inFlightKey() const`.
    template <class Cmd>
    bool request(Cmd cmd, OnReply<typename Cmd::ResultType> on = {}) {
        if (std::optional<Refusal> no = cmd.check()) {
            showRefusal(*no, on.refused);
            return false;
        }
        const std::string args = cmd.argsText();
        std::string key = Cmd::info().inFlightKey;
        if constexpr (requires(const Cmd& c) { c.inFlightKey(); }) key = cmd.inFlightKey();
        return post(Cmd::info(), key, args, [cmd = std::move(cmd), on = std::move(on)](std::string_view text, bool alive) {
            const SettledOf<Cmd> settled = cmd.settle(text);
            if (alive) {
                if (settled.applied()) {
                    if (on.redraw) on.redraw(*settled.result);
                } else if (on.failed) {
                    on.failed(settled.reply);
                }
            }
            if (settled.applied() && on.applied) on.applied(*settled.result);
        });
    }
    // Asks `cmd`'s check before the player is asked to confirm what it costs: true, and the
    // refusal told as `request` tells it, when the command would be refused.
    template <class Cmd>
    bool refuses(const Cmd& cmd, const std::function<void(const Refusal&)>& refused = {}) const {
        std::optional<Refusal> no = cmd.check();
        if (no) showRefusal(*no, refused);
        return no.has_value();
    }
    [[nodiscard]] bool inFlight(const std::string& key) const;

    // An event of a scroll, list or page view. A later registration for an event of the same
    // view comes after the earlier ones.
    void onViewEvent(const host::ui::Node& view, host::WidgetEvent event, std::function<void()> fn);

    // ---- the tutorial ----
    // Makes this a guided screen (docs/tutorial.md): after each show handler it reports its
    // opening and runs the tutorial's check sequence over its targets in their order; after
    // each hide handler it closes the pointer (unless `hide` keeps it) and reports its closing.
    // Call it in onInit.
    void guided(GuideUI ui, std::vector<GuideWidget> targets, GuidedHide hide = GuidedHide::ClosePointer);
    // The same for a screen whose targets depend on its state: `targets` is asked after the
    // opening was reported; no value (std::nullopt) runs no check sequence this time.
    using GuideTargetsFn = std::function<std::optional<std::vector<GuideWidget>>()>;
    template <class Fn>
        requires std::is_invocable_r_v<std::optional<std::vector<GuideWidget>>, Fn&>
    void guided(GuideUI ui, Fn targets, GuidedHide hide = GuidedHide::ClosePointer) {
        guideBy(ui, GuideTargetsFn(std::move(targets)), hide);
    }
    // Answers a tutorial pointer message (docs/tutorial.md): while the screen is alive, the
    // message's record opens the pointer on `widget`, when it still exists.
    void pointer(UiMan::Msg msg, const host::ui::Node& widget) { ties_.pointer(msg, widget); }
    // The same on a widget found when the message arrives (a list's first row, a target that
    // depends on state); a dead handle opens nothing.
    void pointer(UiMan::Msg msg, std::function<host::Widget()> find) { ties_.pointer(msg, std::move(find)); }

private:
    template <class, class>
    friend class Screen;
    friend class CellCore;
    friend class PageCore;
    friend class Cell;
    friend class EmbeddedPanel;

    [[nodiscard]] TieGate gate() const { return ties_.gate(); }

    template <class T>
    static constexpr host::WidgetKind kindOf() {
        return widgetKindOf<T>();
    }
    template <class T>
    static T typed(const host::Widget& w) {
        return typedWidget<T>(w);
    }
    [[nodiscard]] host::Widget find(const host::Widget& from, std::string_view path, host::WidgetKind kind,
                                    bool required) const;
    // A refused command: `refused`, or its text as a red prompt.
    static void showRefusal(const Refusal& no, const std::function<void(const Refusal&)>& refused);
    // Marks the key and posts; `settle` gets the reply text and whether the screen is alive
    // (kept for the call), and runs only while the system is up.
    bool post(const CommandInfo& info, const std::string& key, const std::string& args,
              std::function<void(std::string_view text, bool alive)> settle);
    // Registers the host's handlers; the scene's handlers own `self`.
    static void attach(const std::shared_ptr<ScreenBase>& self, host::SceneObject obj);
    void runInit();
    void finish();
    // Keeps an embedded panel's ties, to end them with the screen.
    void adopt(const std::shared_ptr<Ties>& ties);
    // The alive screens of that declaration, oldest first.
    static std::vector<std::shared_ptr<ScreenBase>> openOf(const ScreenDecl& decl);

    struct ViewEvents;

    // The module the in-flight keys of this screen's requests are kept for.
    [[nodiscard]] const char* flightModule() const { return decl_.requestsOf ? decl_.requestsOf : module_; }

    const ScreenDecl& decl_;
    const char* module_;
    host::SceneObject obj_;
    LifeRef load_;
    LifeRef system_ = UiMan::systemRef();
    bool destroyed_ = false;
    Ties ties_;  // ends when the host destroys the screen
    std::vector<std::shared_ptr<ViewEvents>> views_;
    struct Guide {
        GuideUI ui;
        std::vector<GuideWidget> targets;
        GuidedHide hide;
        GuideTargetsFn targetsNow;  // set: asked at each show in place of `targets`
    };
    void guideBy(GuideUI ui, GuideTargetsFn targets, GuidedHide hide);
    void reportGuidedShow() const;
    std::optional<Guide> guide_;
    std::vector<std::weak_ptr<Ties>> panels_;
    std::vector<std::shared_ptr<EmbeddedPanel>> kept_;  // ScreenBase::keep
};

// `Derived` is the screen, `Module` the state class of the module that opens it (its
// `ModuleState` load is the one the screen is tied to).
template <class Derived, class Module>
class Screen : public ScreenBase {
public:
    // Opens one; null when a single-instance screen of this kind is alive already, or the
    // host could not build the layout (it logs why).
    template <class... Args>
    static std::shared_ptr<Derived> open(Args&&... args) {
        const ScreenDecl& decl = Derived::kScreen;
        if (decl.singleInstance) {
            for (const auto& s : openOf(decl)) {
                if (!s->stale()) return nullptr;
                s->close();  // left from before its module was loaded again
            }
        }
        host::SceneObject obj = decl.overlay ? host::windows().createObj(decl.layout, decl.name, false, true, false)
                                             : host::windows().createObj(decl.layout, decl.name);
        if (!obj) return nullptr;
        auto screen = std::make_shared<Derived>(std::forward<Args>(args)...);
        attach(screen, obj);
        UiMan::show(obj, decl.showMode, decl.layer);
        return screen;
    }

    // The screen of this kind opened last that is alive now (and not stale), or null.
    [[nodiscard]] static std::shared_ptr<Derived> current() {
        const auto open = openOf(Derived::kScreen);
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (!(*it)->stale()) return std::static_pointer_cast<Derived>(*it);
        return nullptr;
    }
    // Closes every screen of this kind that is alive.
    static void closeAll() {
        for (const auto& s : openOf(Derived::kScreen)) s->close();
    }

protected:
    Screen() : ScreenBase(Derived::kScreen, Module::kModulePath, ModuleState<Module>::loadRef()) {}
};

}  // namespace vestrano
