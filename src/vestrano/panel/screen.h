#pragma once
// The one pattern every screen is written in.
//
// A screen is a class `Foo : public Screen<Foo, FooModule>` with a `static constexpr ScreenDecl
// kScreen` (unique name, layout, adaptation widgets, show and hide modes) and an `onInit()`;
// `Foo::open(args...)` creates the scene object, registers the host's handlers in the host's
// order (init, show, hide, destroy) and shows it. The screen object is owned by its scene:
// it lives until the host destroys the screen.
//
// Everything the screen registers through this base (taps, bus subscriptions, timers, request
// replies) is tied to the screen's life and to the load of its module: once the screen is
// destroyed nothing of it runs, and once its module was loaded again (a second start-up) its
// callbacks do not run either; the first one that would closes the stale screen instead.
// The screen counts as closed once it is hidden off the stack (being covered by a later
// screen is not closing); timers and subscriptions end then, without hand code. Its
// `onDestroy` still runs when the host destroys it.
//
// Widgets are bound by name once, as typed handles (host/typed_widget.h): `bind` for a widget
// the layout must have (a missing one fails the opening with one log line naming the layout
// and the path, and closes the screen), `bindOptional` for one it may lack. A path names each
// widget under the previous one: "vip_bg_img/go_btn".
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/scheduler.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "vestrano/data/player_guide_data.h"
#include "vestrano/helper/message.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/lifetime.h"
#include "vestrano/module.h"
#include "vestrano/panel/enums.h"
#include "vestrano/value.h"

namespace vestrano {

struct ScreenDecl {
    const char* name;             // the unique screen name
    const char* layout;           // "panel/....json"
    const char* adaptBackground;  // fitted to the window ("" none)
    const char* adaptContent;
    ZUQ_SHOW showMode = ZUQ_SHOW::SMART;
    int layer = 0;
    ZUQ_HIDE hideMode = ZUQ_HIDE::SMART_HIDE;
    // A second open while one of this name is shown does nothing.
    bool singleInstance = true;
    // Floats above the other screens: it covers none (the chat drawer over the city).
    bool overlay = false;
};

// A request a screen sends (`ScreenBase::request`).
struct ScreenRequest {
    std::string act;
    std::string mod;
    Json args = Json::object();
    // Not empty: while a request of this key is in flight a second one is refused, so a
    // second tap cannot pay or claim twice. The key is free again when the reply arrives,
    // whatever it says.
    std::string inFlightKey;
    // The server's changes to the player's state: run on success even when the screen has
    // closed meanwhile (the server has already charged). Must not touch the screen.
    std::function<void(const Json& data)> apply;
    // The screen's redraw: run on success only while the screen is alive.
    std::function<void(const Json& data)> redraw;
    // A failed reply (malformed or a non-zero code), only while the screen is alive.
    std::function<void(const Reply& reply)> failed;
    // A request the player did not start (no waiting screen).
    bool background = false;
};

class ScreenBase {
public:
    ScreenBase(const ScreenBase&) = delete;
    ScreenBase& operator=(const ScreenBase&) = delete;
    virtual ~ScreenBase();

    [[nodiscard]] const ScreenDecl& decl() const { return decl_; }
    [[nodiscard]] const host::SceneObject& sceneObject() const { return obj_; }
    // Not closed (hidden off the stack, or destroyed), and its module still in the load it was
    // opened under.
    [[nodiscard]] bool alive() const { return life_.alive() && load_.alive(); }
    // Hides the screen with its hide mode (the host destroys it after).
    void close() const;

    // The screen's module was loaded again since it opened: its callbacks do nothing.
    [[nodiscard]] bool stale() const { return life_.alive() && !load_.alive(); }

protected:
    ScreenBase(const ScreenDecl& decl, LifeRef moduleLoad) : decl_(decl), load_(std::move(moduleLoad)) {}

    virtual void onInit() = 0;
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onDestroy() {}

    // ---- widgets ----
    [[nodiscard]] host::ui::Node root() const;
    template <class T>
    [[nodiscard]] T bind(std::string_view path) const {
        return T(find(path, kindOf<T>(), true));
    }
    template <class T>
    [[nodiscard]] T bindOptional(std::string_view path) const {
        return T(find(path, kindOf<T>(), false));
    }

    // ---- callbacks tied to the screen ----
    [[nodiscard]] std::function<void()> guard(std::function<void()> fn) const;
    void onTap(const host::ui::Node& widget, std::function<void()> fn) const;
    // The close convention: the close sound, and a tap closes the screen.
    void closeButton(const host::ui::Node& widget) const;
    void subscribe(std::string_view msg, std::function<void(const Json& param)> fn);
    void unsubscribe(std::string_view msg);
    host::TimerId every(double interval, std::function<void(double dt)> fn, const std::string& label);
    host::TimerId after(double seconds, std::function<void()> fn, const std::string& label);
    void nextFrame(std::function<void()> fn, const std::string& label);
    void stopTimer(host::TimerId id);
    // Sends through `Message`; false (nothing sent) while a request of its key is in flight.
    bool request(ScreenRequest r);
    [[nodiscard]] bool inFlight(const std::string& key) const { return inFlight_->count(key) > 0; }

    // ---- the tutorial ----
    // Makes this a guided screen (docs/tutorial.md): after each show handler it reports its
    // opening and runs the tutorial's check sequence over its targets in their order; after
    // each hide handler it closes the pointer and reports its closing. Call it in onInit.
    void guided(GuideUI ui, std::vector<GuideWidget> targets);

    // ---- lists ----
    // Empties `list` and adds one copy of `templ` per row, filled by `fill(cell, row, index)`
    // (index from 0) and shown; the template itself stays as the layout has it (usually hidden).
    template <class Rows, class Fill>
    void fillList(host::ui::ListView list, const host::ui::Node& templ, const Rows& rows, Fill fill) const {
        list.removeAllItems();
        // Every cell is made before the first push: a clone lays out the lists with pushes
        // pending, so cloning between pushes would lay the list out once per row.
        std::vector<host::WidgetPtr> cells;
        std::size_t index = 0;
        for (const auto& row : rows) {
            host::WidgetPtr cell = templ.widget().clone();
            host::ui::Node node(cell);
            node.setVisible(true);
            fill(node, row, index++);
            cells.push_back(std::move(cell));
        }
        for (const host::WidgetPtr& cell : cells) list.pushBackCustomItem(host::ui::Node(cell));
        list.refreshView();
    }

private:
    template <class, class>
    friend class Screen;

    template <class T>
    static constexpr host::WidgetKind kindOf() {
        if constexpr (std::is_same_v<T, host::ui::EditBox>) return host::WidgetKind::EditBox;
        else if constexpr (std::is_same_v<T, host::ui::CountdownLabel>) return host::WidgetKind::CountdownLabel;
        else return T::kKind;
    }
    [[nodiscard]] host::Widget find(std::string_view path, host::WidgetKind kind, bool required) const;
    // Registers the host's handlers; the scene's handlers own `self`.
    static void attach(const std::shared_ptr<ScreenBase>& self, host::SceneObject obj);
    void runInit();
    void finish();

    const ScreenDecl& decl_;
    host::SceneObject obj_;
    Lifetime life_;
    LifeRef load_;
    std::vector<host::TimerId> timers_;
    std::shared_ptr<std::set<std::string>> inFlight_ = std::make_shared<std::set<std::string>>();
    struct Guide {
        GuideUI ui;
        std::vector<GuideWidget> targets;
    };
    std::optional<Guide> guide_;
};

// `Derived` is the screen, `Module` the state class of the module that opens it (its
// `ModuleState` load is the one the screen is tied to).
template <class Derived, class Module>
class Screen : public ScreenBase {
public:
    // Opens one; null when a single-instance screen of the name is shown already, or the host
    // could not build the layout (it logs why).
    template <class... Args>
    static std::shared_ptr<Derived> open(Args&&... args) {
        const ScreenDecl& decl = Derived::kScreen;
        if (decl.singleInstance && UiMan::isPanelPresent(decl.name)) return nullptr;
        host::SceneObject obj = decl.overlay ? host::windows().createObj(decl.layout, decl.name, false, true, false)
                                             : host::windows().createObj(decl.layout, decl.name);
        if (!obj) return nullptr;
        auto screen = std::make_shared<Derived>(std::forward<Args>(args)...);
        attach(screen, obj);
        UiMan::show(obj, decl.showMode, decl.layer);
        return screen;
    }

protected:
    Screen() : ScreenBase(Derived::kScreen, ModuleState<Module>::loadRef()) {}
};

}  // namespace vestrano
