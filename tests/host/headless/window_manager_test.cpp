/*
 * Drives screens through show, cover, hide and destroy on a headless host and checks what each
 * step runs and leaves behind. The fixture registers small layouts, builds screens from them and
 * lets their handlers append to one shared log, which the tests drain between steps so that an
 * expectation sees only what happened since the last drain. Showing and hiding take effect inside
 * the call, while a destroy normally waits for the clock, which moves only when a test advances
 * it. The remaining tests cover touch, failing handlers, missing layouts and widgets, and fitting
 * a screen to the window.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/error.h"

namespace window_manager_test {

using host::Json;
using host::SceneObject;
using host::Widget;
using host::headless::HeadlessHost;
using host::headless::ScreenEvent;

// The order of the children matters: the adaptation test edits children[0] and relies on it being
// bg_img. Both children are smaller than the 200x100 root, so a background that grows to the
// window shows up in its size.
Json layout(const std::string& root) {
    return Json{{"kind", "Layout"},
                {"name", root},
                {"size", {200, 100}},
                {"children",
                 {{{"kind", "ImageView"}, {"name", "bg_img"}, {"size", {50, 50}}},
                  {{"kind", "Button"}, {"name", "ok_btn"}, {"touchEnabled", true}, {"size", {20, 20}}}}}};
}

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "chat"})
            h.layouts().add(std::string("panel/") + name + ".json", layout(std::string(name) + "_root"));
    }

    // A screen whose handlers write "<name> <event>" to `log`.
    SceneObject make(const std::string& name, bool overlay = false) {
        // The layout path and the screen's name both come from `name`, so calling this twice with
        // "a" gives two separate screens that share one name.
        SceneObject obj = h.windows().createObj("panel/" + name + ".json", name, false, overlay, false);
        auto panel = obj.getPanelObj();
        // The name is captured by copy because the handlers run long after this call has returned.
        // A test that registers a handler of the same kind again replaces the one set here.
        panel.registerInitHandler([this, name] { log.push_back(name + " init"); });
        panel.registerOnShowHandler([this, name] { log.push_back(name + " show"); });
        panel.registerOnHideHandler([this, name] { log.push_back(name + " hide"); });
        panel.registerOnDestroyHandler([this, name] { log.push_back(name + " destroy"); });
        return obj;
    }

    // Returns the events since the last call and leaves the log empty, so a forgotten call makes
    // the next expectation see older events too.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    HeadlessHost h;
    std::vector<std::string> log;
};

TEST_F(WindowManagerTest, InitOnceThenShowBothBeforeShowObjectReturns) {
    SceneObject a = make("a");
    Widget okSeenByInit;
    // This takes the place of the init handler from make, which is why "a init" is expected once
    // and not twice. Looking the button up in here shows that the widgets already exist when init
    // runs.
    a.getPanelObj().registerInitHandler([&] {
        log.push_back("a init");
        okSeenByInit = a.getPanelObj().find("ok_btn", host::WidgetKind::Button);
    });
    h.windows().ShowObject(a, 2, host::LAYER_SCREENS);
    EXPECT_EQ(take(), (std::vector<std::string>{"a init", "a show"}));
    EXPECT_TRUE(okSeenByInit);
    EXPECT_TRUE(h.windows().IsPanelPresent("a"));
    EXPECT_EQ(h.windows().front(), a);
    ASSERT_EQ(h.windows().events().size(), 1u);
    EXPECT_EQ(h.windows().events()[0].mode, 2);

    // Hidden and taken back before its destroy: no second init.
    h.windows().HideObject(a, 4);
    h.windows().ShowObject(a, 7, host::LAYER_SCREENS);
    // Without this advance the test would prove little: it gives a destroy still pending from the
    // hide the chance to run, and the log must then hold no "a destroy".
    h.advance(0.1);
    EXPECT_EQ(take(), (std::vector<std::string>{"a hide", "a show"}));
    EXPECT_TRUE(a.alive());
    EXPECT_TRUE(h.windows().IsPanelPresent("a"));
}

TEST_F(WindowManagerTest, CoveredScreenHidesAndShowsAgainWhenItReturnsToTheFront) {
    SceneObject a = make("a");
    SceneObject chat = make("chat", /*overlay=*/true);
    SceneObject b = make("b");
    SceneObject c = make("c");
    h.windows().ShowObject(a, 0, host::LAYER_SCREENS);
    h.windows().ShowObject(chat, 0, host::LAYER_SCREENS);
    EXPECT_EQ(take(), (std::vector<std::string>{"a init", "a show", "chat init", "chat show"}));
    EXPECT_EQ(h.windows().front(), a) << "an overlay covers nothing";

    h.windows().ShowObject(b, 0, host::LAYER_SCREENS);
    // The new screen goes to another layer and still covers b, so covering works across layers.
    // The covered screen's hide comes before the newcomer's init, and chat, being an overlay, gets
    // no hide at all.
    h.windows().ShowObject(c, 0, host::LAYER_BATTLE_FIELD);
    EXPECT_EQ(take(), (std::vector<std::string>{"a hide", "b init", "b show", "b hide", "c init", "c show"}));
    // Covered screens stay in their stack: a, chat and b make three, although only chat among them
    // is still showing.
    EXPECT_EQ(h.windows().stack(host::LAYER_SCREENS).size(), 3u);
    EXPECT_EQ(h.windows().stack(host::LAYER_BATTLE_FIELD).size(), 1u);

    // Closing a covered screen does not run its hide handler twice, and the front stays.
    h.windows().HideObject(b, 0);
    EXPECT_EQ(take(), std::vector<std::string>{});
    // With b already closed, the next screen down is a, which gets a show but no second init.
    h.windows().HideObject(c, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"c hide", "a show"}));
    EXPECT_EQ(h.windows().front(), a);
    h.advance(0.1);
    EXPECT_EQ(take(), (std::vector<std::string>{"b destroy", "c destroy"}));
}

TEST_F(WindowManagerTest, HideIsImmediateAndDestroyFollowsOnALaterTick) {
    SceneObject a = make("a");
    h.windows().ShowObject(a, 0, host::LAYER_SCREENS);
    Widget root = a.getPanelObj().GetRawPanel();
    Widget ok = a.getPanelObj().find("ok_btn");
    // Retaining takes a hold on the widget that outlasts the screen. The plain handles above take
    // none and turn false once the destroy has run.
    host::WidgetPtr pooled = a.getPanelObj().find("bg_img").retain();
    take();

    h.windows().HideObject(a, 4);
    EXPECT_FALSE(h.windows().IsPanelPresent("a"));
    EXPECT_EQ(take(), std::vector<std::string>{"a hide"});
    EXPECT_TRUE(root) << "widgets live until the destroy";

    h.advance(0.1);
    EXPECT_EQ(take(), std::vector<std::string>{"a destroy"});
    EXPECT_FALSE(a.alive());
    EXPECT_FALSE(root);
    EXPECT_FALSE(ok);
    Widget kept(pooled);
    EXPECT_TRUE(kept) << "a pool-retained widget survives its screen";
    EXPECT_FALSE(kept.getParent());

    const auto& ev = h.windows().events();
    // The three events are the show, the hide and the destroy, so ev[1] and ev[2] are the last
    // two.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[1].kind, ScreenEvent::Kind::Hidden);
    EXPECT_EQ(ev[1].mode, 4);
    EXPECT_EQ(ev[2].kind, ScreenEvent::Kind::Destroyed);
    EXPECT_GT(ev[2].time, ev[1].time);

    // Calls through the dead handles do nothing.
    h.windows().ShowObject(a, 0, 0);
    h.windows().HideObject(a, 0);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(h.windows().liveObjects(), 0u);
}

TEST_F(WindowManagerTest, ScreenClosesItselfInsideItsOwnTapWithEitherDestroyTiming) {
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "destroy inside HideObject" : "destroy on a later tick");
        h.windows().setDestroyInsideHide(inside);
        SceneObject a = make("a");
        h.windows().ShowObject(a, 0, 0);
        Widget ok = a.getPanelObj().find("ok_btn");
        // The listener closes the screen that owns the button being tapped. With the destroy
        // inside the hide, the button's screen is gone while its own click is still being handled,
        // and the tap has to get through that without an error.
        ok.addClickEventListener([&](Widget) { h.windows().HideObject(a, 4); });
        take();
        EXPECT_EQ(h.touch().tap(ok), "");
        // With the later timing this brings the destroy; with the other it has already happened
        // and must not happen again. The same two log entries are therefore expected in both
        // rounds.
        h.advance(0.1);
        EXPECT_EQ(take(), (std::vector<std::string>{"a hide", "a destroy"}));
        EXPECT_FALSE(a.alive());
        EXPECT_EQ(h.trap().errorCount(), 0);
    }
}

TEST_F(WindowManagerTest, CoveredScreensTakeNoTapsAndTheTopViewDoes) {
    SceneObject a = make("a");
    SceneObject b = make("b");
    h.windows().ShowObject(a, 0, 0);
    Widget okA = a.getPanelObj().find("ok_btn");
    EXPECT_EQ(h.touch().tap(okA), "");
    h.windows().ShowObject(b, 0, 0);
    // The same button took a tap just before b was shown, so the refusal comes from the covering
    // alone. A refused tap returns a text with the reason.
    EXPECT_NE(h.touch().tap(okA).find("screen not shown"), std::string::npos);

    // This widget tree is built straight from a layout and belongs to no screen. It takes taps
    // through the top view even while b is in front.
    host::WidgetPtr badge = h.windows().createWidgetByName("panel/c.json");
    ASSERT_TRUE(badge);
    h.windows().AddToTopView(badge);
    EXPECT_EQ(Widget(badge).getParent(), h.windows().getTopView());
    EXPECT_EQ(h.touch().tap(Widget(badge).getChildByName("ok_btn")), "");
}

TEST_F(WindowManagerTest, DuplicateNamesWarnAndPresenceLastsWhileAnyIsShown) {
    SceneObject first = make("a");
    SceneObject second = make("a");
    h.windows().ShowObject(first, 0, 0);
    h.windows().ShowObject(second, 0, 0);
    EXPECT_TRUE(h.console().contains("another shown screen is named 'a'"));
    // Presence goes by name, not by object: of two shown screens called "a", closing one leaves
    // the other, and only closing both ends it.
    h.windows().HideObject(second, 0);
    EXPECT_TRUE(h.windows().IsPanelPresent("a"));
    h.windows().HideObject(first, 0);
    EXPECT_FALSE(h.windows().IsPanelPresent("a"));
}

TEST_F(WindowManagerTest, FailingHandlersAreTrappedAndTheScreenLifeGoesOn) {
    SceneObject a = make("a");
    a.getPanelObj().registerOnHideHandler([] { throw vestrano::Error("hide failed"); });
    h.windows().ShowObject(a, 0, 0);
    h.windows().HideObject(a, 0);
    // The hide handler's exception does not leave HideObject; it is counted, and the screen is
    // still taken down.
    EXPECT_EQ(h.trap().errorCount(), 1);
    EXPECT_FALSE(h.windows().IsPanelPresent("a"));
    h.advance(0.1);
    EXPECT_FALSE(a.alive()) << "the destroy still follows";

    // Inside a host call the error travels to that call's trap, after the screen is consistent.
    SceneObject b = make("b");
    b.getPanelObj().registerInitHandler([] { throw vestrano::Error("init failed"); });
    h.trap().guard("tap", [&] { h.windows().ShowObject(b, 0, 0); });
    // The count goes from 1 to 2, so the failing init is counted once, and the screen is present
    // although its init threw.
    EXPECT_EQ(h.trap().errorCount(), 2);
    EXPECT_TRUE(h.windows().IsPanelPresent("b"));
}

TEST_F(WindowManagerTest, MissingLayoutAndMissingWidgetsAreClear) {
    // A missing layout does not throw. It gives a dead object and a console message with the path,
    // and registering handlers on that object or showing it has no effect.
    SceneObject none = h.windows().createObj("panel/missing.json", "missing");
    EXPECT_FALSE(none.alive());
    EXPECT_TRUE(h.console().contains("panel/missing.json"));
    none.getPanelObj().registerInitHandler([] {});
    h.windows().ShowObject(none, 0, 0);
    EXPECT_FALSE(h.windows().IsPanelPresent("missing"));

    SceneObject a = make("a");
    try {
        (void)a.getPanelObj().find("close_btn");
        FAIL() << "a missing widget must raise";
    } catch (const host::WidgetError& e) {
        EXPECT_NE(std::string(e.what()).find("panel/a.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("close_btn"), std::string::npos) << e.what();
    }
    // bg_img exists but is an ImageView, so asking for it as a Button raises the same error as a
    // name that is not there.
    EXPECT_THROW((void)a.getPanelObj().find("bg_img", host::WidgetKind::Button), host::WidgetError);
}

TEST_F(WindowManagerTest, AdaptationFitsTheBackgroundToTheWindow) {
    h.director().setWinSize({1136, 640});
    SceneObject a = make("a");
    // The second name is missing on purpose: it costs a console message, and the background still
    // grows from 50x50 to the window's size.
    a.getPanelObj().setAdaptInfo("bg_img", "no_such_img");
    h.windows().ShowObject(a, 0, 0);
    host::Size s = a.getPanelObj().find("bg_img").getSize();
    EXPECT_EQ(s.width, 1136);
    EXPECT_EQ(s.height, 640);
    EXPECT_TRUE(h.console().contains("has no widget 'no_such_img'"));
}

// The background lies over the whole window whatever its anchor and place in the layout; the
// content keeps its size and its place relative to the centre of the window the layout was
// drawn for (the root's size, 200x100 here).
TEST_F(WindowManagerTest, AdaptationPlacesTheBackgroundOverTheWindowAndCentresTheContent) {
    struct Case {
        const char* what;
        host::Point bgAnchor, bgPosition;
        host::Size window;
    };
    for (const Case& c : {Case{"centred anchor, no position", {0.5, 0.5}, {0, 0}, {200, 100}},
                          Case{"corner anchor, placed off", {0, 0}, {-30, 40}, {200, 100}},
                          Case{"wider window", {0.5, 0.5}, {0, 0}, {300, 100}}}) {
        SCOPED_TRACE(c.what);
        h.director().setWinSize(c.window);
        // Each case edits its own copy of the layout. The card sits at (100, 50), the centre of
        // the 200x100 root, so it must land in the centre of the window: at (100, 50) in the first
        // two cases and at (150, 50) in the 300x100 window.
        Json l = layout("fit_root");
        l["children"][0]["anchor"] = {c.bgAnchor.x, c.bgAnchor.y};
        l["children"][0]["position"] = {c.bgPosition.x, c.bgPosition.y};
        l["children"][0]["children"] = {{{"kind", "ImageView"}, {"name", "card_img"}, {"size", {80, 40}},
                                         {"position", {100, 50}}}};
        h.layouts().add(std::string("panel/fit_") + c.what + ".json", l);
        SceneObject obj = h.windows().createObj(std::string("panel/fit_") + c.what + ".json", c.what);
        obj.getPanelObj().setAdaptInfo("bg_img", "card_img");
        h.windows().ShowObject(obj, 0, 0);
        const host::Rect bg = obj.getPanelObj().find("bg_img").getWorldBox();
        EXPECT_DOUBLE_EQ(bg.x, 0);
        EXPECT_DOUBLE_EQ(bg.y, 0);
        EXPECT_DOUBLE_EQ(bg.width, c.window.width);
        EXPECT_DOUBLE_EQ(bg.height, c.window.height);
        const host::Rect card = obj.getPanelObj().find("card_img").getWorldBox();
        EXPECT_DOUBLE_EQ(card.x + card.width / 2, c.window.width / 2);
        EXPECT_DOUBLE_EQ(card.y + card.height / 2, c.window.height / 2);
        // The card is a child of the background, so this checks that stretching the background
        // does not stretch its content.
        EXPECT_DOUBLE_EQ(card.width, 80);
        h.windows().HideObject(obj, 0);
    }
}

TEST_F(WindowManagerTest, ForceUpdateReachesShownScreensOnly) {
    SceneObject a = make("a");
    SceneObject b = make("b");
    int aUpdates = 0;
    int bUpdates = 0;
    a.getPanelObj().registerForceUpdateHandler([&] { ++aUpdates; });
    b.getPanelObj().registerForceUpdateHandler([&] { ++bUpdates; });
    h.windows().ShowObject(a, 0, 0);
    // b has been created but not shown, so its counter must stay at 0. The exact 1 for a also
    // shows that ShowObject does not run this handler itself.
    h.windows().forceUpdate();
    EXPECT_EQ(aUpdates, 1);
    EXPECT_EQ(bUpdates, 0);
}

}  // namespace
