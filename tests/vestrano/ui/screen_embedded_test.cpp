/*
 * Exercises panels embedded in a screen: a panel binds widgets of its own layout, takes taps, bus
 * messages and timer ticks, and sends requests through its owner. TestTab and TestBuy write a word
 * to the log in TestHost's state whenever one of their callbacks runs, so the tests compare what
 * ran and in which order. Panels are ended in two ways, by release() and by closing the screen,
 * and both must leave no timer or subscription behind. A reply that arrives afterwards still
 * applies its data but must not redraw.
 */
#include "vestrano/ui/screen_embedded.h"

#include <gtest/gtest.h>

#include <memory>

#include "vestrano/runtime/command.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace screen_embedded_test {

struct TestHost {
    static constexpr const char* kModulePath = "test/host";
    std::vector<std::string> log;  // what ran, in order
};
// The log lives in module state that the fixture makes and destroys for each test, so entries
// never carry over from one test to the next.
TestHost& state() { return ModuleState<TestHost>::instance(); }

// A request of the test's own: its apply and its redraw note that they ran.
class TestBuy : public Command<TestBuy, NoResult> {
public:
    static constexpr CommandInfo kInfo{"buy", "shop", TestHost::kModulePath, "buy"};
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const { state().log.push_back("apply"); }
};

// A panel with a button, a bus subscription, a repeating timer and a request.
class TestTab final : public EmbeddedPanel {
public:
    TestTab(ScreenBase& owner, const char* layout) : EmbeddedPanel(owner, layout, "failed to create TestTab") {
        // Binding comes first, so a layout without go_btn throws before anything has been
        // subscribed or any timer started.
        auto go = bind<host::ui::Button>("go_btn");
        onTap(go, [] { state().log.push_back("tap"); });
        subscribe(UiMan::MSG::UPDATE_ONE_ITEM, [](const Json&) { state().log.push_back("message"); });
        every(1.0, [](double) { state().log.push_back("tick"); }, "clock");
    }
    void ask() {
        // The redraw belongs to the panel and the apply to the command, which is why the two can
        // part ways once the panel has ended.
        request(TestBuy(), {.redraw = [](const NoResult&) { state().log.push_back("redraw"); }});
    }

private:
    // Logged so that the tests can tell an explicit release, which runs this, from a closing
    // screen, which does not.
    void onRelease() override { state().log.push_back("release"); }
};

class TestHostScreen : public Screen<TestHostScreen, TestHost> {
public:
    static constexpr ScreenDecl kScreen{"test-host", "panel/test_host.json", "host_bg", "host_bg"};
    std::unique_ptr<TestTab> tab;
    void makeTab(const char* layout = "panel/test_tab.json") {
        // If the constructor throws, the assignment does not happen and tab keeps what it held
        // before.
        tab = std::make_unique<TestTab>(*this, layout);
        tab->placeIn(bind<host::ui::Node>("host_bg"), {10, 20}, 10);
    }

private:
    void onInit() override { closeButton(bind<host::ui::Button>("close_btn")); }
};

const Json kHostLayout = Json::parse(R"({"kind": "Layout", "name": "host_bg", "size": [960, 640],
  "children": [{"kind": "Button", "name": "close_btn", "position": [900, 600], "size": [60, 60]}]})");
const Json kTabLayout = Json::parse(R"({"kind": "Layout", "name": "test_tab", "size": [400, 400],
  "children": [{"kind": "Button", "name": "go_btn", "position": [100, 100], "size": [80, 40]}]})");

class EmbeddedPanels : public testing::OwnScreenTest<TestHost> {
protected:
    EmbeddedPanels() : OwnScreenTest("panel/test_host.json", kHostLayout, {"test-host"}) {}
    void SetUp() override {
        // The base has to run first: it boots the system and makes the TestHost state.
        OwnScreenTest::SetUp();
        host_.layouts().add("panel/test_tab.json", kTabLayout);
        allowAnyRequest();
        // Canned success for TestBuy. The answer is handled only as the clock advances, which
        // leaves room to end a panel while its request is under way.
        host_.server().reply("shop", "buy", {{"code", 0}, {"data", Json::object()}});
    }
    std::size_t timers() { return host_.loop().liveTimers().size(); }
    std::vector<std::string>& log() { return state().log; }
};

TEST_F(EmbeddedPanels, APanelRunsInItsScreenUntilReleased) {
    // The booted system may have timers of its own, so the panel's are counted against this
    // starting number.
    const std::size_t timersBefore = timers();
    auto screen = TestHostScreen::open();
    screen->makeTab();
    EXPECT_EQ(widget("test-host", "test_tab").getPosition().x, 10);
    EXPECT_EQ(timers(), timersBefore + 1);
    EXPECT_EQ(UiMan::liveSubscriptions(), 1u);
    ASSERT_EQ(tap("test-host", "test_tab/go_btn"), "");
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    // Just over one period of the one-second timer, so exactly one tick is expected.
    host_.advance(1.05);
    EXPECT_EQ(log(), (std::vector<std::string>{"tap", "message", "tick"}));

    // Asked and then released before the clock moves, so the reply finds the panel already gone.
    screen->tab->ask();
    screen->tab->release();
    screen->tab->release();  // a second release does nothing
    // Drops the three entries checked above; a second "release" from the repeated call would
    // remain and fail the comparison.
    log().erase(log().begin(), log().begin() + 3);
    EXPECT_EQ(log(), (std::vector<std::string>{"release"}));
    EXPECT_FALSE(widget("test-host", "test_tab")) << "the tree left the screen";
    EXPECT_FALSE(screen->tab->panel());
    EXPECT_EQ(timers(), timersBefore);
    EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
    // Sent to a bus without subscribers: the log below must gain no "message", nor a "tick" from
    // the second that follows.
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    host_.advance(1.05);
    // The reply of the released panel's request applies what the server changed, no redraw.
    EXPECT_EQ(log(), (std::vector<std::string>{"release", "apply"}));
    EXPECT_TRUE(present("test-host")) << "the screen goes on without its panel";
}

TEST_F(EmbeddedPanels, ClosingTheScreenEndsItsPanelsWithoutARelease) {
    const std::size_t timersBefore = timers();
    auto screen = TestHostScreen::open();
    screen->makeTab();
    screen->tab->ask();
    // The screen goes with the panel's request still unanswered and without anyone calling
    // release() on the panel.
    ASSERT_EQ(tap("test-host", "close_btn"), "");
    host_.advance(1.05);
    EXPECT_EQ(timers(), timersBefore);
    EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    host_.advance(1);
    // "release" is missing as well, since closing the screen does not run the panel's onRelease,
    // while the reply's data is still applied.
    EXPECT_EQ(log(), (std::vector<std::string>{"apply"})) << "no tick, message or redraw of a closed screen's panel";
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

// A panel answers the tutorial's pointer message of its own widget, and only while it lives.
class PointingTab final : public EmbeddedPanel {
public:
    explicit PointingTab(ScreenBase& owner) : EmbeddedPanel(owner, "panel/test_tab.json", "failed to create PointingTab") {
        pointer(UiMan::MSG::PLAYERGUIDE_GEM_CLOSEBTN, bind<host::ui::Button>("go_btn"));
    }
};

TEST_F(EmbeddedPanels, APanelsPointerOpensOnItsWidgetUntilItIsReleased) {
    constexpr const char* kPointer = "player-guide-panel-in-vst";
    const Json record{{"widgetID", "1"}, {"word", ""}, {"ifFixed", false}};
    auto screen = TestHostScreen::open();
    // Declared after the screen, so it is destroyed before the screen handle when the test ends.
    PointingTab tab(*screen);
    tab.placeIn(host::ui::as<host::ui::Node>(widget("test-host", "host_bg")), {10, 20}, 10);
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_GEM_CLOSEBTN, record);
    host_.advance(0.1);
    EXPECT_TRUE(present(kPointer));
    // The overlay is taken down first; otherwise its presence after the release would not tell
    // whether the panel had answered the second message.
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    host_.advance(0.1);
    ASSERT_FALSE(present(kPointer));
    tab.release();
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_GEM_CLOSEBTN, record);
    host_.advance(0.1);
    EXPECT_FALSE(present(kPointer));
}

TEST_F(EmbeddedPanels, AMissingLayoutRaisesThePanelsTextAndAMissingWidgetNamesTheLayout) {
    auto screen = TestHostScreen::open();
    try {
        screen->makeTab("panel/no_such_tab.json");
        ADD_FAILURE() << "a missing layout must stop the panel";
    } catch (const Error& e) {
        // The whole text is the one the panel passed to its base, so a caller sees which panel
        // failed and not which file.
        EXPECT_STREQ(e.what(), "failed to create TestTab");
    }
    // This layout loads but has no go_btn, so the failure comes from the panel's first bind. The
    // error names the layout, which the widget's name alone would not reveal.
    host_.layouts().add("panel/bare_tab.json", Json::parse(R"({"kind": "Layout", "name": "bare"})"));
    try {
        screen->makeTab("panel/bare_tab.json");
        ADD_FAILURE() << "a missing widget must stop the panel";
    } catch (const host::WidgetError& e) {
        EXPECT_NE(std::string(e.what()).find("layout 'panel/bare_tab.json'"), std::string::npos) << e.what();
    }
    // Neither failed construction may leave a subscription behind.
    EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
}

}  // namespace
}  // namespace vestrano
