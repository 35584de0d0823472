#pragma once
// The window manager and its scene objects.
//
// A scene object is a screen built from a layout: its root widget, its adaptation widgets and
// its life handlers (init, show, hide, destroy, force update). The window manager owns every
// scene object from `createObj` until it is destroyed; the system holds `SceneObject` and
// `Panel`, WEAK handles to it. Once the object is destroyed they resolve to nothing: calls
// through them do nothing and log, getters give defaults.
//
// Life of a screen (the headless window manager, docs/host-screens.md):
//   ShowObject  -> it goes on top of its layer; a screen that covers (not an overlay) hides the
//                  front one (its hide handler runs); init runs once, then the show handler,
//                  both before ShowObject returns.
//   HideObject  -> hide handler, off the stack, IsPanelPresent false at once; the front screen
//                  that comes back on top runs its show handler again; destroy follows (destroy
//                  handler once, then the widgets die).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/widget.h"

namespace host {

using Handler = std::function<void()>;

// Where the system puts a screen.
enum ScreenLayer : int { LAYER_SCREENS = 0, LAYER_BATTLE_FIELD = 1, LAYER_CAMPAIGN_MAP = 2 };

enum class ScreenState { Created, Shown, Hidden, Destroyed };

// The record behind a scene object. Host code only; the system goes through the handles.
struct Screen {
    std::string layoutPath;
    std::string name;
    bool flags[3] = {false, false, false};  // createObj's extra flags, as given
    WidgetPtr root;

    std::string adaptBackground;
    std::string adaptContent;
    bool adaptFlags[3] = {false, false, false};
    bool hasAdaptFlags = false;

    Handler onInit;
    Handler onShow;
    Handler onHide;
    Handler onDestroy;
    Handler onForceUpdate;

    // Kept by the window manager.
    ScreenState state = ScreenState::Created;
    bool initialised = false;
    bool covered = false;  // shown, but under a later screen: its hide handler has run
    int layer = 0;
    int showMode = 0;
    std::uint64_t showSeq = 0;  // order of the last show

    // Overlays (the second createObj flag) float above the others: they cover nothing and
    // nothing covers them.
    [[nodiscard]] bool overlay() const { return flags[1]; }
};

class Panel {
public:
    Panel() = default;
    explicit Panel(std::weak_ptr<Screen> screen) : screen_(std::move(screen)) {}

    [[nodiscard]] bool alive() const { return !screen_.expired(); }
    // The screen's root widget.
    [[nodiscard]] Widget GetRawPanel() const;
    // The background fitted to the window and the content widget, by name.
    void setAdaptInfo(std::string background, std::string content);
    void setAdaptInfo(std::string background, std::string content, bool a, bool b, bool c);
    void registerInitHandler(Handler fn);
    void registerOnShowHandler(Handler fn);
    void registerOnHideHandler(Handler fn);
    void registerOnDestroyHandler(Handler fn);
    void registerForceUpdateHandler(Handler fn);
    // A widget of the screen by name (whole tree, first match); a missing one, or one of
    // another kind, raises WidgetError naming the layout and the widget. Asked of a screen
    // that is gone it gives a dead handle and a log line (a late reply skips its redraw).
    [[nodiscard]] Widget find(std::string_view name) const;
    [[nodiscard]] Widget find(std::string_view name, WidgetKind kind) const;

private:
    [[nodiscard]] std::shared_ptr<Screen> lock(std::string_view op) const;
    std::weak_ptr<Screen> screen_;
};

class SceneObject {
public:
    SceneObject() = default;
    explicit SceneObject(std::weak_ptr<Screen> screen) : screen_(std::move(screen)) {}

    [[nodiscard]] bool alive() const { return !screen_.expired(); }
    explicit operator bool() const { return alive(); }
    [[nodiscard]] bool operator==(const SceneObject& other) const { return lock() == other.lock(); }
    [[nodiscard]] Panel getPanelObj() const { return Panel(screen_); }
    // The screen's name; "" once destroyed.
    [[nodiscard]] std::string name() const;
    // On a stack now (covered by a later screen counts): the window manager's own record, so
    // two screens of one name, or one hidden and shown again, are told apart.
    [[nodiscard]] bool isShown() const;
    // Host side: the record (null once destroyed).
    [[nodiscard]] std::shared_ptr<Screen> lock() const { return screen_.lock(); }

private:
    std::weak_ptr<Screen> screen_;
};

class WindowManager {
public:
    virtual ~WindowManager() = default;
    // A new scene object from a layout under a screen name; a dead handle (and a log line) when
    // the layout is missing. The flags are kept as given; the second marks an overlay.
    virtual SceneObject createObj(const std::string& layoutPath, const std::string& screenName) = 0;
    virtual SceneObject createObj(const std::string& layoutPath, const std::string& screenName, bool a,
                                  bool b, bool c) = 0;
    // Show modes 0-7 and hide modes 0-4 are recorded; transitions take no time.
    virtual void ShowObject(const SceneObject& obj, int showMode, int layer) = 0;
    virtual void HideObject(const SceneObject& obj, int hideMode) = 0;
    // True while any shown screen has the name.
    [[nodiscard]] virtual bool IsPanelPresent(std::string_view name) const = 0;
    // The layer above every screen, origin at the window's centre.
    virtual Widget getTopView() = 0;
    virtual void AddToTopView(const Widget& widget) = 0;
    // A detached root built from a layout (null and a log line when missing).
    virtual WidgetPtr createWidgetByName(const std::string& layoutPath) = 0;
    // A redraw is due (after a purchase): the force-update handlers of the shown screens run.
    virtual void forceUpdate() = 0;
};

}  // namespace host
