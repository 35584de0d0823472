/*
 * Builds one shown shop screen in a headless host and checks that a widget's address, a screen
 * name plus a path of names and row steps, leads back to that same widget. The fixture's two
 * helpers cover the two directions: one turns a widget into an address, the other resolves an
 * address to a widget or an error text. The tests compare exact paths and messages, so they depend
 * on the order in which the constructor adds children.
 */
#include "host/widget_address.h"

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"

namespace widget_address_test {

using host::Json;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;

// A shop: a title, a list whose rows all hold a "buy_btn", a page view of unnamed pages, and a
// widget named like one in a row further down, so that its name alone would find the row's.
class WidgetAddressTest : public ::testing::Test {
protected:
    WidgetAddressTest() {
        h.layouts().add("panel/shop.json",
                        Json{{"kind", "Layout"},
                             {"name", "shop_root"},
                             {"children",
                              {{{"kind", "Layout"}, {"name", "bg"}, {"children", {{{"kind", "Label"}, {"name", "title_label"}}}}},
                               {{"kind", "ListView"}, {"name", "goods_list"}},
                               {{"kind", "PageView"}, {"name", "pages"}},
                               {{"kind", "Button"}, {"name", "buy_btn"}}}}});
        // The second argument, not the root widget's name "shop_root", is the screen name that
        // addresses carry. The layout has to be registered under this path first.
        shop = h.windows().createObj("panel/shop.json", "shop");
        h.windows().ShowObject(shop, 0, 0);
        root = shop.getPanelObj().GetRawPanel();
        Widget list = root.getChildByName("goods_list");
        for (int i = 0; i < 3; ++i) {
            rows.push_back(Widget::create(WidgetKind::Layout, "row"));
            Widget(rows.back()).addChild(Widget::create(WidgetKind::Button, "buy_btn"));
            list.pushBackCustomItem(rows.back());
        }
        Widget pageView = root.getChildByName("pages");
        for (int i = 0; i < 2; ++i) {
            pages.push_back(Widget::create(WidgetKind::Layout));
            // The two label names differ, so "second" alone is a full path and needs no page step.
            Widget(pages.back()).addChild(Widget::create(WidgetKind::Label, i == 0 ? "first" : "second"));
            pageView.addPage(pages.back());
        }
    }

    // Both helpers read the shown windows at the moment of the call, so a screen hidden between
    // two calls is no longer found.
    [[nodiscard]] host::WidgetAddress address(const Widget& w) {
        return host::addressOf(w, h.windows().shown(), h.windows().getTopView());
    }
    [[nodiscard]] host::AddressedWidget at(const std::string& screen, const std::string& path) {
        return host::widgetAt({screen, path}, h.windows().shown(), h.windows().getTopView());
    }

    host::headless::HeadlessHost h;
    host::SceneObject shop;
    Widget root;
    // Indexed from 0, while row steps count from 1: rows[1] is "goods_list/#2".
    std::vector<WidgetPtr> rows, pages;
};

TEST_F(WidgetAddressTest, EveryWidgetHasTheShortestPathBackToItself) {
    struct Case {
        Widget widget;
        std::string path;
    };
    const std::vector<Case> cases = {
        {root.getChildByName("title_label"), "title_label"},
        {Widget(rows[1]), "goods_list/#2"},
        // Rows repeat the name: a row step picks the second row's button.
        {Widget(rows[1]).getChildByName("buy_btn"), "goods_list/#2/buy_btn"},
        // The first row's button is the first of its name; the screen's own needs a row step.
        {Widget(rows[0]).getChildByName("buy_btn"), "buy_btn"},
        {root.getChildren().back(), "#4"},
        {Widget(pages[1]).getChildByName("second"), "second"},
        {Widget(pages[1]), "pages/#2"},
        {root, ""},
    };
    for (const auto& c : cases) {
        const host::WidgetAddress a = address(c.widget);
        EXPECT_EQ(a.screen, "shop");
        EXPECT_EQ(a.path, c.path) << c.widget.getName();
        // Resolving the path again proves it picks this very widget and not another of the same
        // name.
        EXPECT_EQ(at(a.screen, a.path).widget, c.widget) << a.path;
    }
}

TEST_F(WidgetAddressTest, TheTopViewAndDetachedWidgets) {
    WidgetPtr badge = Widget::create(WidgetKind::ImageView, "badge");
    h.windows().AddToTopView(badge);
    const host::WidgetAddress a = address(badge);
    EXPECT_EQ(a.screen, "top");
    EXPECT_EQ(a.path, "badge");
    EXPECT_EQ(at("top", "badge").widget, Widget(badge));

    // Never added to a parent, so it belongs to no screen; its address has an empty screen name,
    // as does that of an empty handle.
    WidgetPtr loose = Widget::create(WidgetKind::Button, "loose");
    EXPECT_EQ(address(loose).screen, "");
    EXPECT_EQ(address(Widget()).screen, "");
}

TEST_F(WidgetAddressTest, AnAddressThatLeadsNowhereSaysWhy) {
    EXPECT_EQ(at("bag", "close_btn").error, "no shown screen named bag");
    EXPECT_EQ(at("shop", "bg/close_btn").error, "screen shop has no widget 'bg/close_btn'");
    // One past the end: the fixture adds three rows, so "#3" is the last valid step.
    EXPECT_EQ(at("shop", "goods_list/#4").error, "screen shop: 'goods_list/#4' is out of range, 3 rows");
    EXPECT_EQ(at("shop", "goods_list/#x").error, "screen shop: 'goods_list/#x' is not a row number");
    // The fixture still holds the shop object, but lookup goes by shown screens, so the error is
    // the one an unknown name gets.
    h.windows().HideObject(shop, 0);
    EXPECT_EQ(at("shop", "title_label").error, "no shown screen named shop");
}

}  // namespace
