#pragma once
// The headless window manager: screens in memory, their life handlers run at once under the
// trap, every transition recorded with its mode and virtual time (docs/host-screens.md).
//
// Front and covering: screens are ordered by when they were last shown, across layers; the
// front screen is the latest shown screen that is not an overlay. Showing a screen that is not
// an overlay covers the front one (its hide handler runs); whenever a covering screen leaves and
// a covered screen is the front again, its show handler runs again. A covered screen takes no
// taps. Hiding a covered screen does not run its hide handler a second time.
//
// Destroy: by default on a later tick after the hide (`setDestroyInsideHide(true)` does it inside
// HideObject). Showing a hidden object whose destroy is pending takes it back: the destroy is
// dropped, init does not run again, the show handler does. Showing a shown object only logs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/director.h"
#include "host/trap.h"
#include "host/window_manager.h"
#include "host/headless/layouts.h"
#include "host/headless/loop.h"

namespace host::headless {

struct ScreenEvent {
    enum class Kind { Shown, Covered, Uncovered, Hidden, Destroyed };
    Kind kind;
    std::string name;
    int mode = 0;   // show or hide mode
    int layer = 0;
    double time = 0;
};

class WindowManager : public host::WindowManager {
public:
    WindowManager(Loop& loop, host::Console& console, host::Trap& trap, Layouts& layouts,
                  host::Director& director);
    ~WindowManager() override;

    host::SceneObject createObj(const std::string& layoutPath, const std::string& screenName) override;
    host::SceneObject createObj(const std::string& layoutPath, const std::string& screenName, bool a,
                                bool b, bool c) override;
    void ShowObject(const host::SceneObject& obj, int showMode, int layer) override;
    void HideObject(const host::SceneObject& obj, int hideMode) override;
    [[nodiscard]] bool IsPanelPresent(std::string_view name) const override;
    host::Widget getTopView() override { return topView_; }
    void AddToTopView(const host::Widget& widget) override;
    host::WidgetPtr createWidgetByName(const std::string& layoutPath) override;
    void forceUpdate() override;

    // Called with a shown screen about to be hidden, before anything of the hide runs (what it
    // shows is still as the player saw it). Returns an id for `removeHideListener`.
    using HideListener = std::function<void(const host::SceneObject& screen)>;
    int addHideListener(HideListener listener);
    void removeHideListener(int id);

    // Destroy inside HideObject (true) or on a later tick (false, the default).
    void setDestroyInsideHide(bool inside) { destroyInsideHide_ = inside; }
    [[nodiscard]] bool destroyInsideHide() const { return destroyInsideHide_; }

    // ---- inspection ----
    // Shown screens of a layer, bottom first.
    [[nodiscard]] std::vector<host::SceneObject> stack(int layer) const;
    // Every shown screen, in show order.
    [[nodiscard]] std::vector<host::SceneObject> shown() const;
    [[nodiscard]] host::SceneObject front() const;
    // The latest shown screen with this name (dead handle when none).
    [[nodiscard]] host::SceneObject findShown(std::string_view name) const;
    [[nodiscard]] const std::vector<ScreenEvent>& events() const { return events_; }
    // Scene objects created and not yet destroyed.
    [[nodiscard]] std::size_t liveObjects() const { return objects_.size(); }
    // True when `root` is the root of a shown screen that is not covered, or the top view:
    // the touch simulation delivers taps only there.
    [[nodiscard]] bool takesTouches(const host::Widget& root) const;

private:
    using ScreenPtr = std::shared_ptr<host::Screen>;

    [[nodiscard]] ScreenPtr frontScreen() const;
    void cover(const ScreenPtr& s);
    void uncoverFront();
    int hiding_ = 0;  // hide handlers running
    void fitAdaptation(const ScreenPtr& s);
    void destroy(const ScreenPtr& s);
    void run(const ScreenPtr& s, const char* what, const host::Handler& handler);
    void record(ScreenEvent::Kind kind, const host::Screen& s, int mode);

    Loop& loop_;
    host::Console& console_;
    host::Trap& trap_;
    Layouts& layouts_;
    host::Director& director_;
    bool destroyInsideHide_ = false;
    std::uint64_t showSeq_ = 0;
    std::vector<ScreenPtr> objects_;  // created, not destroyed
    std::vector<ScreenPtr> shown_;    // in show order
    host::WidgetPtr topView_;
    std::vector<ScreenEvent> events_;
    std::vector<std::pair<int, HideListener>> hideListeners_;
    int hideListenerIds_ = 0;
};

}  // namespace host::headless
