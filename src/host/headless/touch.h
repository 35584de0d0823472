#pragma once
// Touch simulation: taps, drags, long presses, swipes and the full-window touch layers.
//
// A widget takes taps when it is alive, it and every ancestor are visible, it is touchable and
// enabled, its tree belongs to a shown screen (the window manager says which roots do; without
// its word every root counts as shown), and, where reach is required, some of it lies on the
// window, inside the clipping views above it, where a finger can reach it. Otherwise the operation is refused and the
// refusal returned: "<name> takes no taps: not visible" (or "not touchable", "disabled",
// "screen not shown", "dead widget", "off the window at (x, y) w x h ..."); while the waiting
// screen swallows touches, "the waiting screen takes the tap". An empty result means the touch
// was delivered. A touch without a point given lands on the centre of the reachable part.
//
// Every call into the system (touch listener, click callback, long-press handler, layer
// handler) runs under the trap, one guarded call each. A tap is began and ended at the widget's
// centre (or the point given), then the click callback, then the bound button sound. A long
// press is began, the long-press handler once the touch has been held for the threshold
// (0.5 s of virtual time), and at release the long-press end and ended, without a click.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/loop.h"
#include "host/trap.h"
#include "host/widget.h"

namespace host::headless {

class Touch {
public:
    using ShownPredicate = std::function<bool(const host::Widget& root)>;
    using SoundHook = std::function<void(int soundId)>;

    static constexpr double kLongPressSeconds = 0.5;
    // Scroll views and page views settle this long after a drag or swipe before they report.
    static constexpr double kSettleSeconds = 0.3;

    Touch(host::Trap& trap, Loop& loop) : trap_(trap), loop_(loop) {}

    // The window manager's word on whether a root belongs to a shown screen.
    void setShownPredicate(ShownPredicate shown) { shown_ = std::move(shown); }
    // The audio family plays a tapped widget's bound sound through this.
    void setButtonSoundHook(SoundHook hook) { sound_ = std::move(hook); }
    // The request channel's word on whether its waiting screen swallows touches now.
    void setTapsBlocked(std::function<bool()> blocked) { blocked_ = std::move(blocked); }
    // The window's size (the director's), for the reach below.
    void setWindowSize(std::function<host::Size()> size) { window_ = std::move(size); }
    // Whether a widget must lie on the window, inside the views that clip it, to take a touch,
    // as a player's finger needs it (on in the simulator; off by default, so that tests can
    // drive a screen's logic without scrolling to each control first).
    void setReachRequired(bool on) { reachRequired_ = on; }
    [[nodiscard]] bool reachRequired() const { return reachRequired_; }

    // The part of `w` a finger can reach: its box in window points, cut to the window and to
    // every clipping scroll, list or page view above it (after their scroll). Empty (zero width
    // or height) when none of it is on the window.
    [[nodiscard]] host::Rect reachable(const host::Widget& w) const;

    // Why `w` refuses taps now; "" when it takes them.
    [[nodiscard]] std::string refusal(const host::Widget& w) const;

    std::string tap(const host::Widget& w);
    // At a window point, which must lie inside the widget.
    std::string tap(const host::Widget& w, host::Point windowPoint);
    // "bg/list/#2/buy_btn", as host/widget_path.h reads it; a path that leads nowhere is refused
    // with the reason.
    std::string tapPath(const host::Widget& root, const std::string& namePath);
    [[nodiscard]] host::Widget find(const host::Widget& root, const std::string& namePath) const;

    // Single phases with positions (window space). `press` starts the touch; only one widget
    // touch is held at a time.
    std::string press(const host::Widget& w, std::optional<host::Point> at = std::nullopt);
    std::string move(host::Point to);
    // Ends the held touch: a plain press that ends inside the widget also clicks.
    std::string release(std::optional<host::Point> at = std::nullopt);
    std::string cancel();
    // Began at `from`, `steps` moves to `to`, ended there (no click).
    std::string drag(const host::Widget& w, host::Point from, host::Point to, int steps = 4);
    // Press, `holdSeconds` of virtual time, release.
    std::string longPress(const host::Widget& w, double holdSeconds = kLongPressSeconds + 0.1);

    // A swipe across a page view to the next (or previous) page; the page-change event follows
    // when it settles.
    std::string swipePage(const host::Widget& pageView, bool toNext);
    // A drag on a scroll view moving its content by `delta`; scroll-stop follows when it settles.
    std::string dragScroll(const host::Widget& scrollView, host::Point delta);

    // Full-window touch: offered to the enabled touch layers of shown trees, lowest priority
    // value first (ties in the order they were switched on); the first that claims it gets the
    // rest of the touch, and a swallowing claimer hides it from the others. Phases other than
    // Began go only to the layers that claimed. "" when some layer claimed the touch.
    std::string windowTouch(host::TouchEvent phase, host::Point windowPoint);
    // Touch layers announce themselves here (through the host's widget runtime).
    void layerChanged(const host::Widget& layer);

private:
    std::string tapAt(const host::Widget& w, std::optional<host::Point> at);
    // Whether a touch on `w` would be delivered now (recorded inputs are those delivered).
    [[nodiscard]] bool takesTouch(const host::Widget& w) const;
    struct Held {
        host::Widget widget;
        host::Point began;
        bool longPressed = false;
        std::uint64_t serial = 0;
    };

    void deliver(const host::Widget& w, host::TouchEvent event, host::Point at);
    void click(const host::Widget& w);
    [[nodiscard]] static host::Point centre(const host::Widget& w);

public:
    // The centre of the widget's box, in window points.
    [[nodiscard]] static host::Point centreOf(const host::Widget& w) { return centre(w); }

private:
    [[nodiscard]] static std::string who(const host::Widget& w);

    host::Trap& trap_;
    Loop& loop_;
    ShownPredicate shown_;
    SoundHook sound_;
    std::function<bool()> blocked_;
    std::function<host::Size()> window_;
    bool reachRequired_ = false;
    std::optional<Held> held_;
    std::uint64_t serial_ = 0;
    std::vector<host::Widget> layers_;
    std::vector<host::Widget> claimed_;
    bool windowTouchActive_ = false;
};

}  // namespace host::headless
