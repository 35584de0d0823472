// The screen base's lifetime at every edge: whatever order the host hides, covers, shows again
// and destroys screens in, none is half alive, claims twice or reads freed memory. Every row
// runs under both destroy policies of the window manager (ctest runs this suite twice).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "widgets/host_access.h"

namespace vestrano {
namespace screen_lifetime_test {

// State shared by the screens under test. The log is how a test learns which callbacks ran, and
// cash is changed only by LifeBuy's apply.
struct LifeModule {
    static constexpr const char* kModulePath = "test/life";
    std::vector<std::string> log;
    int cash = 0;
};

// Looks the state up on each call, so after ModuleState::create() it gives the new one. A
// reference kept across a reload would point at the old state.
LifeModule& life() { return ModuleState<LifeModule>::instance(); }
void note(const std::string& line) { life().log.push_back(line); }

// A claim: the reply's cash is added to the module's.
class LifeBuy : public Command<LifeBuy, std::int64_t> {
public:
    static constexpr CommandInfo kInfo{"buy", "shop", LifeModule::kModulePath, "buy"};
    LifeBuy() = default;
    [[nodiscard]] std::optional<std::int64_t> read(const Json& data) const {
        ReplyFields fields(data);
        const std::int64_t cash = fields.whole("cash", 0);
        return fields.done(cash);
    }
    // Adds instead of assigning, so a reply applied twice would show in the total: replies of 40
    // and 2 must end at 42.
    void apply(const std::int64_t& cash) const { life().cash += static_cast<int>(cash); }
};

// A screen with one of everything the base ties to it. `Multi`: several may be open at once.
template <bool Multi>
class LifeScreen : public Screen<LifeScreen<Multi>, LifeModule> {
public:
    // The two instantiations have different names, so a lookup by name cannot mix them up. The
    // last value, !Multi, makes only the plain one single-instance.
    static constexpr ScreenDecl kScreen{Multi ? "test-life-multi" : "test-life", "panel/test_life.json", "", "",
                                      ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL, !Multi};
    // The id starts each line this screen logs, which is how the tests tell two screens of one
    // name apart.
    explicit LifeScreen(std::string id) : id_(std::move(id)) {}

    std::function<void(LifeScreen&)> onAct;      // what a tap on act_btn does (after noting it)
    std::function<void()> whenDestroyed;         // run from onDestroy
    int taps = 0;

    bool buy() {
        // The redraw uses this, so it must run only while the screen is alive. The returned bool
        // tells whether the claim went out; it is false while an earlier one is unanswered, even
        // one sent by another screen of the same module.
        return this->request(LifeBuy(), {.redraw = [this](const std::int64_t&) { note(id_ + " redraw"); }});
    }
    void fillRows(const std::vector<std::string>& rows) { rows_.setRows(rows); }
    using ScreenBase::after;

private:
    // Ties a tap, a repeating timer, a bus subscription and a list with per-cell handlers to the
    // screen. Each logs its own line, so a test can name exactly what outlived the screen or
    // stopped too early.
    void onInit() override {
        auto act = this->template bind<host::ui::Button>("act_btn");
        // The tap is counted and logged before onAct runs, because onAct may close the screen.
        // Nothing in this handler touches a member after that call.
        this->onTap(act, [this] {
            ++taps;
            note(id_ + " tap");
            if (onAct) onAct(*this);
        });
        this->every(1.0, [this](double) { note(id_ + " tick"); }, "tick");
        this->subscribe(UiMan::MSG::UPDATE_ONE_ITEM, [this](const Json&) { note(id_ + " heard"); });
        // The cell's tap handler copies the row's text, since the reference is only an argument of
        // the fill function and the tap comes later.
        rows_ = CellList<std::string>(*this, this->template bind<host::ui::ListView>("rows_list"),
                                      {CellSource::clone(this->template bind<host::ui::Node>("row_cell"))},
                                      [this](Cell& cell, const std::string& row, std::size_t) {
                                          cell.bind<host::ui::Label>("name_tx").setText(row);
                                          cell.onTap(cell.bind<host::ui::Button>("row_btn"),
                                                     [this, row] { note(id_ + " row " + row); });
                                      });
        rows_.setRows(std::vector<std::string>{"a", "b"});
    }
    // Logs before running the hook, so whatever the hook sets off comes after the "destroy" line.
    void onDestroy() override {
        note(id_ + " destroy");
        if (whenDestroyed) whenDestroyed();
    }

    std::string id_;
    CellList<std::string> rows_;
};
using Single = LifeScreen<false>;
using Multi = LifeScreen<true>;

// Holds the widgets onInit and the cells bind by name. A required one missing here would stop the
// screen from opening. The row template is invisible, and the list shows clones of it.
const Json kLayout = Json::parse(R"({
  "kind": "Layout", "name": "life_bg", "size": [960, 640],
  "children": [
    {"kind": "Button", "name": "act_btn", "position": [400, 100], "size": [120, 60]},
    {"kind": "Layout", "name": "row_cell", "visible": false, "size": [300, 60],
     "children": [{"kind": "Label", "name": "name_tx"}, {"kind": "Button", "name": "row_btn", "size": [100, 50]}]},
    {"kind": "ListView", "name": "rows_list", "position": [100, 200], "size": [300, 300]}
  ]
})");

class ScreenLifetimeScreen : public testing::OwnScreenTest<LifeModule> {
protected:
    ScreenLifetimeScreen() : OwnScreenTest("panel/test_life.json", kLayout, {"test-life", "test-life-multi", "cover"}) {}

    // Taps the act button of a screen object (the latest of its name when none is given).
    std::string tapAct(const host::SceneObject& obj) {
        // Searches under this object's own panel and not by screen name, so with two screens of
        // one name open the tap reaches the one asked for. An empty result means the tap went
        // through.
        return host_.touch().tap(host_.touch().find(obj.getPanelObj().GetRawPanel(), "act_btn"));
    }
    std::vector<std::string>& log() { return life().log; }
    bool logged(const std::string& line) { return std::count(log().begin(), log().end(), line) > 0; }
    int count(const std::string& line) { return static_cast<int>(std::count(log().begin(), log().end(), line)); }
    // Shows the same layout under another name without a LifeScreen behind it, so the cover itself
    // adds no log lines.
    void coverWithAnother() {
        host_.windows().ShowObject(host_.windows().createObj("panel/test_life.json", "cover"), 0, 0);
    }
    // After every row: nothing of a closed screen is left with the host.
    void expectNothingLeftOf(int screensOpen) {
        // Gives a destroy put off by the window manager time to happen before anything is counted.
        host_.advance(5);
        EXPECT_EQ(static_cast<int>(host_.windows().shown().size()), screensOpen);
        // An open LifeScreen has a timer and a subscription of its own, so these two counts must
        // be zero only when no screen is left.
        if (screensOpen == 0) {
            EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
            EXPECT_TRUE(host_.loop().liveTimers().empty());
        }
    }
};

TEST_F(ScreenLifetimeScreen, ClosedWhileCoveredNothingOfItRuns) {
    auto a = Single::open("A");
    coverWithAnother();
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    EXPECT_TRUE(logged("A heard")) << "a covered screen is alive";
    a->close();
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    // The tick is due at 1.0 second, so 1.05 would show it if the timer had survived the close.
    host_.advance(1.05);
    // One line comes from the message before the close. A second would mean the closed screen
    // still listens.
    EXPECT_EQ(count("A heard"), 1);
    EXPECT_FALSE(logged("A tick"));
    EXPECT_FALSE(a->alive());
    a.reset();
    UiMan::hide(host_.windows().findShown("cover"));
    expectNothingLeftOf(0);
    // Asked only now because the destroy may come as late as the time run in the check above.
    EXPECT_TRUE(logged("A destroy"));
}

// Both screens share a class and a name, so ending one by name instead of by instance would
// silence the other as well.
TEST_F(ScreenLifetimeScreen, OneOfTwoSameNamedScreensClosedTheOtherStillWorks) {
    auto one = Multi::open("1");
    auto two = Multi::open("2");
    one->close();
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    host_.advance(1.05);
    EXPECT_FALSE(logged("1 heard"));
    EXPECT_FALSE(logged("1 tick"));
    EXPECT_TRUE(logged("2 heard"));
    EXPECT_TRUE(logged("2 tick"));
    EXPECT_EQ(tapAct(two->sceneObject()), "");
    EXPECT_EQ(two->taps, 1);
    expectNothingLeftOf(1);
}

TEST_F(ScreenLifetimeScreen, HiddenThenShownAgainBeforeItsDestroyWorksFully) {
    auto a = Single::open("A");
    host::SceneObject obj = a->sceneObject();
    // Drops the test's own reference, so the hide and not this handle decides how long the screen
    // lives.
    a.reset();
    host_.windows().HideObject(obj, 0);
    host_.windows().ShowObject(obj, 0, 0);
    // The two destroy policies part here. If the hide destroys at once, the show has nothing to
    // work on. If the destroy is put off, the same screen returns with its tap, subscription and
    // timer working.
    if (destroyInsideHide()) {
        EXPECT_FALSE(obj.alive()) << "destroyed inside the hide: there is nothing to show again";
        expectNothingLeftOf(0);
        return;
    }
    ASSERT_TRUE(obj.isShown());
    EXPECT_EQ(tapAct(obj), "");
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    host_.advance(1.05);
    EXPECT_TRUE(logged("A tap"));
    EXPECT_TRUE(logged("A heard"));
    EXPECT_TRUE(logged("A tick"));
    EXPECT_FALSE(logged("A destroy"));
    expectNothingLeftOf(1);
}

TEST_F(ScreenLifetimeScreen, ABusMessageDuringItsDestroyReachesOnlyTheLiving) {
    auto a = Multi::open("A");
    auto b = Multi::open("B");
    // Sends from inside A's onDestroy, when A is half gone. Its subscription must have ended by
    // then, while B's still gets the message.
    a->whenDestroyed = [] { UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM); };
    a->close();
    host_.advance(0.1);
    EXPECT_TRUE(logged("A destroy"));
    EXPECT_FALSE(logged("A heard"));
    EXPECT_TRUE(logged("B heard"));
    expectNothingLeftOf(1);
}

TEST_F(ScreenLifetimeScreen, ModuleReloadWithARequestOutAppliesToTheNewStateAndSkipsTheRedraw) {
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 40}}}});
    auto a = Single::open("A");
    ASSERT_TRUE(a->buy());
    // The new state starts with cash 0, so the 40 checked below can only come from the reply being
    // applied to it.
    ModuleState<LifeModule>::create();  // the module is loaded again: a reset
    EXPECT_FALSE(a->buy()) << "the claim is still out";
    host_.advance(0.5);
    EXPECT_EQ(life().cash, 40) << "the server charged: the state after the reload has it";
    EXPECT_FALSE(logged("A redraw"));
    EXPECT_EQ(host_.messages().find("shop", "buy").size(), 1u);
    EXPECT_FALSE(a->alive()) << "the reply found the screen stale and closed it instead of redrawing";
    a.reset();
    expectNothingLeftOf(0);
}

TEST_F(ScreenLifetimeScreen, AMultiInstanceScreenOpenedTwiceKeepsTwoSeparateLives) {
    auto one = Multi::open("1");
    auto two = Multi::open("2");
    ASSERT_TRUE(one && two);
    // One subscription for each instance, made in its onInit.
    EXPECT_EQ(UiMan::liveSubscriptions(), 2u);
    EXPECT_EQ(tapAct(two->sceneObject()), "");
    EXPECT_EQ(one->taps, 0);
    EXPECT_EQ(two->taps, 1);
    // current() gives the screen opened last, and falls back to the earlier one when that closes.
    EXPECT_EQ(Multi::current(), two);
    two->close();
    EXPECT_EQ(Multi::current(), one);
    Multi::closeAll();
    EXPECT_FALSE(Multi::current());
    one.reset();
    two.reset();
    expectNothingLeftOf(0);
}

TEST_F(ScreenLifetimeScreen, CloseAndReopenInOneTickTheOldDestroyLeavesTheNewAlone) {
    auto first = Single::open("1");
    first->close();
    // No time passes between the close and this opening. With a put-off destroy the first screen
    // is torn down later, while the second is already running.
    auto second = Single::open("2");
    ASSERT_TRUE(second) << "the first is closed: a single-instance screen opens again";
    first.reset();
    host_.advance(1.05);
    EXPECT_TRUE(logged("1 destroy"));
    EXPECT_TRUE(logged("2 tick"));
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    EXPECT_TRUE(logged("2 heard"));
    EXPECT_EQ(tapAct(second->sceneObject()), "");
    EXPECT_EQ(second->taps, 1);
    expectNothingLeftOf(1);
}

TEST_F(ScreenLifetimeScreen, CloseAndReopenWithARequestOutCannotClaimTwice) {
    // Replies are served in the order given: 40 to the first claim, 2 to the second. The cash
    // therefore goes 0, 40, 42, and a claim slipped in between would upset it.
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 40}}}});
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 2}}}});
    auto first = Single::open("1");
    ASSERT_TRUE(first->buy());
    first->close();
    auto second = Single::open("2");
    EXPECT_FALSE(second->buy()) << "the first claim is still out";
    host_.advance(0.5);
    EXPECT_EQ(life().cash, 40);
    EXPECT_FALSE(logged("1 redraw"));
    EXPECT_TRUE(second->buy()) << "the reply freed the key";
    host_.advance(0.5);
    EXPECT_EQ(life().cash, 42);
    EXPECT_TRUE(logged("2 redraw"));
    first.reset();
    expectNothingLeftOf(1);
}

TEST_F(ScreenLifetimeScreen, CloseFromInsideItsOwnTapGoesOnUsingTheScreen) {
    auto a = Single::open("A");
    host::SceneObject obj = a->sceneObject();
    // Takes the screen as an argument instead of capturing the handle, which is reset before the
    // tap.
    a->onAct = [](Single& s) {
        s.close();
        s.taps += 10;  // the screen object is kept for the tap, whatever the host did
        note("after close " + std::to_string(s.taps));
    };
    a.reset();  // only the scene holds it now
    EXPECT_EQ(tapAct(obj), "");
    // The tap counts 1 before onAct and onAct adds 10, so 11 shows the members were still usable
    // after the close.
    EXPECT_TRUE(logged("after close 11"));
    expectNothingLeftOf(0);
}

TEST_F(ScreenLifetimeScreen, ATimerDueInTheTickOfTheCloseDoesNotRun) {
    auto a = Single::open("A");
    // Both timers are due at 1.0 second and this one is registered first, so it closes the screen
    // before "late" gets its turn. Registered the other way round, the test would prove nothing.
    a->after(1.0, [&a] { a->close(); }, "closer");
    a->after(1.0, [] { note("late"); }, "late");
    host_.advance(1.05);
    EXPECT_FALSE(logged("late")) << "due in the same tick, after the close";
    a.reset();
    expectNothingLeftOf(0);
}

TEST_F(ScreenLifetimeScreen, ACellHandlerAfterItsListWasRefilledDoesNothing) {
    auto a = Single::open("A");
    // Cells are counted from 1: #1 is row "a" and #2 is row "b". After the refill with one row, #2
    // finds nothing.
    const auto rowButton = [&](int n) {
        return host_.touch().find(a->sceneObject().getPanelObj().GetRawPanel(),
                                  "rows_list/#" + std::to_string(n) + "/row_btn");
    };
    host::Widget old = rowButton(2);
    const host::WidgetPtr kept = old.retain();  // a cell held past its row, as a pool holds it
    a->fillRows({"x"});
    // Fires the click on the widget directly, since the old cell is no longer in the list to be
    // found and tapped.
    host::WidgetAccess::fireClick(old);
    EXPECT_FALSE(logged("A row b")) << "the old fill's handler ended with the refill";
    EXPECT_EQ(host_.touch().tap(rowButton(1)), "");
    EXPECT_TRUE(logged("A row x"));
    EXPECT_FALSE(rowButton(2));
    a.reset();
    // Only the handle was dropped. The screen was never closed, so one is still shown.
    expectNothingLeftOf(1);
}

}  // namespace
}  // namespace vestrano
