/*
 * Runs a small shop screen through opening, buying, closing and a reload of its module, against a
 * host whose server replies are set by each test. A tap on buy sends a command, whose reply is
 * first applied to the module's state and then redrawn from it if the screen is still alive. The
 * state outlives the screen, so a closed screen loses its redraw but not the purchase. The log in
 * that state records what ran and in which order. The clock writes to the same log each second, so
 * tests of the buying order keep under one second in total.
 */
#include "vestrano/ui/screen.h"

#include "vestrano/ui/cell_list.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/command.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace screen_test {

// A shop-like module and its screen, written the way every screen is.
struct TestShop {
    static constexpr const char* kModulePath = "test/shop";
    std::vector<std::string> goods = {"Food", "Gold", "Tally"};
    int seen = 0;           // bus messages the open screen took
    int cash = 100;
    int later = 0;  // one-shot calls that ran
    std::vector<std::string> log;  // what ran, in order
};

// The shop's one request: the reply's cash becomes the shop's. Not sent with no cash left.
class ShopBuy : public Command<ShopBuy, std::int64_t> {
public:
    static constexpr CommandInfo kInfo{"buy", "shop", TestShop::kModulePath, "buy"};
    ShopBuy() = default;
    // Runs before anything is sent: with cash at 0 or below the request never leaves, and the
    // caller's refused handler gets the text key.
    [[nodiscard]] std::optional<Refusal> check() const {
        if (ModuleState<TestShop>::instance().cash <= 0) return Refusal{"E_STR_CASH_NOT_ENOUGH", ""};
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::int64_t> read(const Json& data) const {
        ReplyFields fields(data);
        // Read without a default, so a value that is no number, such as "plenty", makes done()
        // give nothing. The reply then counts as failed and apply is not run.
        const std::int64_t cash = fields.whole("cash");
        return fields.done(cash);
    }
    void apply(const std::int64_t& cash) const {
        TestShop& shop = ModuleState<TestShop>::instance();
        // Replaces the cash with the server's figure instead of adding to it: 100 becomes 40 on a
        // reply of 40.
        shop.cash = static_cast<int>(cash);
        shop.log.push_back("apply");
    }
};

class TestShopScreen : public Screen<TestShopScreen, TestShop> {
public:
    static constexpr ScreenDecl kScreen{"test-shop", "panel/test_shop.json", "shop_bg", "shop_bg"};

    host::ui::Label cash;
    host::ui::Label missing;
    CellList<std::string> goods;

private:
    // Binds the required cash label before starting the subscription and the timers, so an opening
    // that fails on that label has none of them to end.
    void onInit() override {
        TestShop& shop = ModuleState<TestShop>::instance();
        closeButton(bind<host::ui::Button>("close_btn"));
        // The path is repeated as written in the log line for a missing widget, which a test below
        // compares word for word.
        cash = bind<host::ui::Label>("shop_bg/cash_tx");
        missing = bindOptional<host::ui::Label>("no_such_tx");
        goods = CellList<std::string>(*this, bind<host::ui::ListView>("goods_list"),
                                      {CellSource::clone(bind<host::ui::Node>("goods_cell"))},
                                      [](Cell& cell, const std::string& good, std::size_t) {
                                          cell.bind<host::ui::Label>("name_tx").setText(good);
                                      });
        goods.setRows(shop.goods);
        onTap(bind<host::ui::Button>("buy_btn"), [this] { buy(); });
        // Holds a reference into the module's state, which is freed when the module reloads. It
        // must therefore not run after a reload, which the last test checks.
        subscribe(UiMan::MSG::UPDATE_ONE_ITEM, [&shop](const Json&) { ++shop.seen; });
        // Looks the state up on each tick instead of capturing it.
        every(1.0, [](double) { ModuleState<TestShop>::instance().log.push_back("tick"); }, "clock");
        after(3.0, [] { ++ModuleState<TestShop>::instance().later; }, "later");
    }

    // One of three paths ends a purchase that was started: refused before sending, failed on an
    // error code or an unreadable reply, or applied and redrawn. A tap while a request is out
    // takes none of them and sends nothing.
    void buy() {
        request(ShopBuy(), {.redraw =
                                [this](const std::int64_t&) {
                                    // Takes the amount from the module's state, not from the
                                    // reply, so it depends on apply having run first.
                                    cash.setText(std::to_string(ModuleState<TestShop>::instance().cash));
                                    ModuleState<TestShop>::instance().log.push_back("redraw");
                                },
                            .failed = [](const Reply&) { ModuleState<TestShop>::instance().log.push_back("failed"); },
                            .refused = [](const Refusal& no) {
                                ModuleState<TestShop>::instance().log.push_back("refused " + no.textKey);
                            }});
    }
};

// cash_tx must stay the first child, because the test of a missing widget erases child 0. Its text
// matches the starting cash of 100, since the screen writes the label only on a redraw.
const Json kShopLayout = Json::parse(R"({
  "kind": "Layout", "name": "shop_bg", "size": [960, 640],
  "children": [
    {"kind": "Label", "name": "cash_tx", "text": "100"},
    {"kind": "Button", "name": "close_btn", "position": [900, 600], "size": [60, 60]},
    {"kind": "Button", "name": "buy_btn", "position": [400, 100], "size": [120, 60]},
    {"kind": "Layout", "name": "goods_cell", "visible": false, "size": [300, 60],
     "children": [{"kind": "Label", "name": "name_tx"}]},
    {"kind": "ListView", "name": "goods_list", "position": [100, 200], "size": [300, 300]}
  ]
})");

class ScreenPattern : public testing::OwnScreenTest<TestShop> {
protected:
    ScreenPattern() : OwnScreenTest("panel/test_shop.json", kShopLayout, {"test-shop"}) {}
    TestShop& shop() { return ModuleState<TestShop>::instance(); }
    std::size_t timers() { return host_.loop().liveTimers().size(); }
    // Counts the requests sent so far, answered ones included, so the number only grows during a
    // test.
    std::size_t sent(const std::string& act) {
        std::size_t n = 0;
        for (const auto& r : host_.messages().requests()) n += r.action == act ? 1 : 0;
        return n;
    }
};

TEST_F(ScreenPattern, OpensOnceBindsItsWidgetsAndFillsItsListFromTheTemplate) {
    auto screen = TestShopScreen::open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(present("test-shop"));
    // The handle is empty while the first screen is open. Nothing is shown twice, as the count
    // below confirms.
    EXPECT_FALSE(TestShopScreen::open()) << "a single-instance screen opens once";
    EXPECT_EQ(host_.windows().shown().size(), 1u);
    EXPECT_TRUE(screen->cash);
    EXPECT_FALSE(screen->missing) << "an optional widget may be absent";

    std::vector<std::string> names;
    for (const host::Widget& item : widget("test-shop", "goods_list").getItems()) {
        EXPECT_TRUE(item.isVisible());
        names.push_back(item.requireChild("name_tx").getText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Food", "Gold", "Tally"}));
    EXPECT_FALSE(visible("test-shop", "goods_cell")) << "the template stays as the layout has it";
    // closeButton() also gives the button its closing sound; the screen sets none itself.
    EXPECT_EQ(widget("test-shop", "close_btn").getButtonSound(), static_cast<int>(BUTTON_SOUND_TYPE::CLOSE_EFFECT));

    EXPECT_EQ(tap("test-shop", "close_btn"), "");
    EXPECT_FALSE(present("test-shop"));
}

TEST_F(ScreenPattern, AMissingRequiredWidgetFailsTheOpeningWithOneLogLine) {
    Json broken = kShopLayout;
    // Edits a copy, so the shared layout stays whole for the other tests.
    broken["children"].erase(0);  // no cash_tx
    host_.layouts().add("panel/test_shop.json", broken);
    TestShopScreen::open();
    EXPECT_FALSE(present("test-shop"));
    // The first check allows one such line in total, and the second fixes its full text, so
    // neither a repeated nor a vague report passes.
    EXPECT_EQ(linesHolding("has no widget"), 1);
    EXPECT_EQ(linesHolding("screen 'test-shop' not opened: layout 'panel/test_shop.json' has no widget 'shop_bg/cash_tx'"), 1);
    host_.advance(1);
    EXPECT_EQ(timers(), 0u);
}

TEST_F(ScreenPattern, AReplyAfterTheScreenClosedAppliesTheStateAndSkipsTheRedraw) {
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 40}}}});
    auto screen = TestShopScreen::open();
    host::SceneObject obj = screen->sceneObject();
    // With the handle gone, the test does not keep the screen alive. The scene object kept above
    // is used to ask whether it was destroyed.
    screen.reset();
    ASSERT_EQ(tap("test-shop", "buy_btn"), "");
    // No time passes between the two taps, so the request is still unanswered when the screen
    // closes.
    ASSERT_EQ(tap("test-shop", "close_btn"), "");
    host_.advance(1);
    EXPECT_FALSE(obj.alive());
    EXPECT_EQ(shop().cash, 40) << "the server has charged: its state is applied";
    EXPECT_EQ(shop().log, (std::vector<std::string>{"apply"})) << "no redraw of a closed screen";
    // A late lookup by name on the gone screen gives nothing to draw on instead of raising.
    EXPECT_FALSE(obj.getPanelObj().find("cash_tx"));
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

TEST_F(ScreenPattern, ASecondTapWhileTheRequestIsInFlightSendsNothing) {
    // Replies are used in the order queued: the first request fails with code 7, the second brings
    // cash 10.
    host_.server().fail("shop", "buy", 7, "sold out");
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 10}}}});
    TestShopScreen::open();
    ASSERT_EQ(tap("test-shop", "buy_btn"), "");
    // The tap itself goes through, hence the empty result. It is the request behind it that is
    // held back.
    ASSERT_EQ(tap("test-shop", "buy_btn"), "");
    EXPECT_EQ(sent("buy"), 1u);
    host_.advance(0.5);  // the failure releases the guard
    ASSERT_EQ(tap("test-shop", "buy_btn"), "");
    EXPECT_EQ(sent("buy"), 2u);
    // Together with the 0.5 above this makes 0.9 seconds, short of the first tick, so the log
    // holds only the buying steps.
    host_.advance(0.4);
    EXPECT_EQ(shop().log, (std::vector<std::string>{"failed", "apply", "redraw"}));
    EXPECT_EQ(text("test-shop", "cash_tx"), "10");
}

TEST_F(ScreenPattern, ACommandItsCheckRefusesOrWhoseReplyCannotBeReadAppliesNothing) {
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", "plenty"}}}});
    // A reply of 0 is valid and applied. It leaves no cash, which makes the check refuse the third
    // tap.
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 0}}}});
    TestShopScreen::open();
    ASSERT_EQ(tap("test-shop", "buy_btn"), "");
    host_.advance(0.3);  // before the screen's first tick
    EXPECT_EQ(shop().cash, 100) << "an unreadable reply changes nothing";
    EXPECT_EQ(text("test-shop", "cash_tx"), "100");
    ASSERT_EQ(tap("test-shop", "buy_btn"), "") << "the unreadable reply freed the key";
    host_.advance(0.3);  // before the screen's first tick
    EXPECT_EQ(shop().cash, 0);
    ASSERT_EQ(tap("test-shop", "buy_btn"), "");
    host_.advance(0.3);  // before the screen's first tick
    EXPECT_EQ(sent("buy"), 2u) << "the check refused the third: nothing sent";
    // The unreadable reply takes the failed path, the second is applied and redrawn, and the third
    // tap ends in the check. The three waits of 0.3 add up to 0.9, so no tick gets in between.
    EXPECT_EQ(shop().log, (std::vector<std::string>{"failed", "apply", "redraw", "refused E_STR_CASH_NOT_ENOUGH"}));
}

TEST_F(ScreenPattern, TimersAndSubscriptionsEndWithTheScreen) {
    const std::size_t timersBefore = timers();
    TestShopScreen::open();
    // The two are the repeating clock and the single call due after 3 seconds.
    EXPECT_EQ(timers(), timersBefore + 2);
    EXPECT_EQ(UiMan::liveSubscriptions(), 1u);
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    host_.advance(1.05);
    EXPECT_EQ(shop().seen, 1);
    EXPECT_EQ(shop().log, (std::vector<std::string>{"tick"}));

    ASSERT_EQ(tap("test-shop", "close_btn"), "");
    // Brings the total to 3.05 seconds, past the ticks due at 2 and 3 and past the single call at
    // 3. None of them may show in the checks below.
    host_.advance(2);
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);
    EXPECT_EQ(timers(), timersBefore);
    EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
    EXPECT_EQ(shop().seen, 1);
    EXPECT_EQ(shop().log, (std::vector<std::string>{"tick"}));
    host_.advance(2);
    EXPECT_EQ(shop().later, 0) << "a call scheduled for later ended with the screen";
}

TEST_F(ScreenPattern, AfterItsModuleReloadsNothingOfTheOpenScreenRuns) {
    host_.server().reply("shop", "buy", {{"code", 0}, {"data", {{"cash", 40}}}});
    TestShopScreen::open();
    // The screen stays open over a replaced state, so its reference to the old one is no longer
    // valid.
    ModuleState<TestShop>::create();  // the module is loaded again; the old state is freed
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM);  // its subscriber pointed into the old state
    host_.advance(1.05);
    // Read from the new state, which starts at 0 with an empty log. Neither the message nor the
    // tick due at 1.0 second may have changed it.
    EXPECT_EQ(shop().seen, 0);
    EXPECT_TRUE(shop().log.empty());
    EXPECT_FALSE(present("test-shop")) << "the stale screen closed itself instead";
    EXPECT_EQ(sent("buy"), 0u);
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

}  // namespace
}  // namespace vestrano
