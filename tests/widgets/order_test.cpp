// Drawing order, list layout and action cleanup stay what they were while the bulk paths
// (children added one by one, lists filled row by row, parents cleared) became linear.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/headless/headless_host.h"
#include "host/headless/tree_dump.h"
#include "host/widget.h"
#include "widgets/host_access.h"
#include "widgets/node.h"

namespace order_test {

using host::Point;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;
using host::headless::HeadlessHost;

WidgetPtr make(WidgetKind kind, const std::string& name) { return Widget::create(kind, name); }

// A list view of `size` and the items made for it (held by the test, as a pool would).
struct List {
    WidgetPtr node = make(WidgetKind::ListView, "list");
    Widget view{node};
    std::vector<WidgetPtr> items;
    explicit List(host::Size size) { view.setSize(size); }
    Widget item(const std::string& name, host::Size size, int z = 0) {
        items.push_back(make(WidgetKind::Layout, name));
        Widget w(items.back());
        w.setZOrder(z);
        w.setSize(size);
        return w;
    }
    void push(const std::string& name) { view.pushBackCustomItem(item(name, {100, 40})); }
};

std::string names(const Widget& parent) {
    std::string s;
    for (auto& c : parent.getChildren()) s += c.getName() + " ";
    return s;
}

// Random adds, adds to the front, removals and z changes against the rule itself: by z, ties by
// arrival (adds to the front arrive before everything so far). The order is read at random
// points, by listing, by name lookup and through a clone, so arrivals waiting to be merged in
// are seen from every side.
TEST(WidgetOrder, ChildrenKeepZThenArrivalOrderUnderRandomInserts) {
    HeadlessHost h;
    std::mt19937 rng(7);
    auto root = make(WidgetKind::Layout, "root");
    Widget parent(root);
    struct Expected {
        std::string name;
        int z;
        long arrival;
        WidgetPtr node;
    };
    std::vector<Expected> model;
    long next = 1, first = 0;
    auto expected = [&] {
        auto sorted = model;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Expected& a, const Expected& b) {
            return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
        });
        return sorted;
    };
    auto want = [&] {
        std::string s;
        for (auto& m : expected()) s += m.name + " ";
        return s;
    };
    for (int i = 0; i < 400; ++i) {
        const int z = int(rng() % 5) - 2;
        const std::string name = "n" + std::to_string(i);
        auto node = make(WidgetKind::Widget, name);
        const auto op = rng() % 12;
        if (op == 0) {
            parent.insertChildFirst(Widget(node), z);
            model.push_back({name, z, --first, node});
        } else {
            parent.addChild(Widget(node), z);
            model.push_back({name, z, next++, node});
        }
        if (op == 1) {  // a z change keeps the node's arrival
            auto& m = model[rng() % model.size()];
            m.z = int(rng() % 5) - 2;
            Widget(m.node).setZOrder(m.z);
        }
        if (op == 2) {
            const auto k = rng() % model.size();
            Widget(model[k].node).removeFromParent();
            model.erase(model.begin() + std::ptrdiff_t(k));
        }
        if (op == 3) {
            ASSERT_EQ(names(parent), want()) << "after " << i;
        }
        if (op == 4 && !model.empty()) {  // the first of two children of one name is found
            auto sorted = expected();
            auto twin = make(WidgetKind::Widget, sorted.back().name);
            parent.addChild(Widget(twin), sorted.back().z + 1);  // draws after its namesake
            EXPECT_EQ(parent.getChildByName(sorted.back().name), Widget(sorted.back().node)) << "after " << i;
            Widget(twin).removeFromParent();
        }
        if (op == 5) {
            WidgetPtr copy = parent.clone();
            ASSERT_EQ(names(Widget(copy)), want()) << "clone after " << i;
        }
    }
    EXPECT_EQ(names(parent), want());
}

// Many children taken out in a row, with no read between, leave the others in order, release
// the ones nothing else holds, and may join another parent at once.
TEST(WidgetOrder, ABurstOfRemovalsKeepsTheRestInOrderAndReleasesTheRemoved) {
    HeadlessHost h;
    std::mt19937 rng(5);
    auto root = make(WidgetKind::Layout, "root");
    auto other = make(WidgetKind::Layout, "other");
    Widget parent(root);
    std::vector<Widget> kept, gone;
    for (int i = 0; i < 300; ++i) {
        auto node = make(WidgetKind::Widget, "n" + std::to_string(i));
        parent.addChild(Widget(node), int(rng() % 3));
        (rng() % 3 == 0 ? gone : kept).push_back(Widget(node));
    }
    std::vector<std::string> order;
    for (auto& c : parent.getChildren())
        if (std::find(kept.begin(), kept.end(), c) != kept.end()) order.push_back(c.getName());
    std::shuffle(gone.begin(), gone.end(), rng);
    Widget moved = gone.back();
    WidgetPtr hold = moved.retain();
    for (auto& w : gone) w.removeFromParentAndCleanup(true);
    Widget(other).addChild(moved);  // joins another parent while the first has places open
    EXPECT_EQ(parent.getChildrenCount(), int(kept.size()));
    std::vector<std::string> after;
    for (auto& c : parent.getChildren()) after.push_back(c.getName());
    EXPECT_EQ(after, order);
    for (std::size_t i = 0; i + 1 < gone.size(); ++i) EXPECT_FALSE(gone[i]) << "released";
    EXPECT_EQ(moved.getParent(), Widget(other));
    moved.removeFromParent();
    EXPECT_EQ(Widget(other).getChildrenCount(), 0);
}

// An item moved by index out of z order stays where it was put until the next insertion,
// which orders the whole list again.
TEST(WidgetOrder, ListItemsOfMixedZMovedByIndexAreSortedByTheNextPush) {
    HeadlessHost h;
    List list({100, 100});
    list.view.pushBackCustomItem(list.item("a", {100, 10}, 0));
    list.view.pushBackCustomItem(list.item("b", {100, 10}, 1));
    list.view.insertCustomItem(list.item("x", {100, 10}, 1), 0);
    EXPECT_EQ(names(list.view), "x a b ");
    list.view.pushBackCustomItem(list.item("y", {100, 10}, 0));
    EXPECT_EQ(names(list.view), "a y x b ");
}

TEST(WidgetOrder, PushedItemsAreLaidOutBeforeAnyReadChangeOrFrame) {
    HeadlessHost h;
    List l({100, 100});
    auto& items = l.items;
    auto push = [&](const std::string& name) { l.push(name); };
    Widget list = l.view;
    push("a");
    push("b");
    // A change to an item meets it laid out, and stays until the next push lays the list out.
    Widget(items[0]).setPosition(5, 5);
    EXPECT_EQ(Widget(items[0]).getPosition(), (Point{5, 5}));
    push("c");
    EXPECT_EQ(Widget(items[0]).getPosition(), (Point{0, 80}));
    // A frame lays pushes out for host code that reads the nodes directly.
    push("d");
    h.advance(0.1);
    EXPECT_EQ(host::WidgetAccess::node(Widget(items[3]))->position, (Point{0, 0}));
    EXPECT_EQ(host::WidgetAccess::node(Widget(items[0]))->position, (Point{0, 120}));
    // A copy of a panel holding the list copies it laid out.
    auto panel = make(WidgetKind::Layout, "panel");
    Widget(panel).addChild(list);
    push("f");
    WidgetPtr copy = Widget(panel).clone();
    EXPECT_EQ(Widget(copy).getChildByName("a").getPosition(), (Point{0, 160}));
    // The dump shows the laid-out list too.
    push("e");
    EXPECT_NE(host::headless::dumpTree(list).find("'a' pos=(0,200)"), std::string::npos) << host::headless::dumpTree(list);
}

TEST(WidgetOrder, ALabelItemKeepsTheSizeItWasLaidOutWith) {
    HeadlessHost h;
    auto l = make(WidgetKind::ListView, "list");
    Widget list(l);
    list.setSize({100, 10});
    auto label = make(WidgetKind::Label, "line");
    Widget(label).setText("ab");  // 25 high at the default size
    list.pushBackCustomItem(Widget(label));
    Widget(label).setText("ab\ncd");  // taller now, but the list was laid out with one line
    EXPECT_EQ(list.getInnerContainerSize().height, 25);
    list.refreshView();
    EXPECT_EQ(list.getInnerContainerSize().height, 50);
}

TEST(WidgetOrder, ClearingAParentStopsItsChildrensActionsOnly) {
    HeadlessHost h;
    auto root = make(WidgetKind::Layout, "root");
    auto other = make(WidgetKind::ImageView, "other");
    Widget parent(root);
    Widget(other).runAction(host::actions::RepeatForever(host::actions::RotateBy(1, 90)));
    std::vector<WidgetPtr> cells;  // held, as a pool would
    for (int i = 0; i < 50; ++i) {
        cells.push_back(make(WidgetKind::ImageView, "c" + std::to_string(i)));
        parent.addChild(Widget(cells.back()));
        auto grand = make(WidgetKind::Sprite, "g");
        Widget(cells.back()).addChild(Widget(grand));
        Widget(cells.back()).runAction(host::actions::RepeatForever(host::actions::RotateBy(1, 90)));
        Widget(grand).runAction(host::actions::RotateBy(5, 90));
    }
    h.advance(0.1);
    parent.removeAllChildren(true);
    EXPECT_EQ(parent.getChildrenCount(), 0);
    for (auto& c : cells) {
        EXPECT_EQ(Widget(c).getNumberOfRunningActions(), 0);
        EXPECT_EQ(Widget(c).getChildren()[0].getNumberOfRunningActions(), 0);
        EXPECT_FALSE(Widget(c).getParent().alive());
    }
    EXPECT_EQ(Widget(other).getNumberOfRunningActions(), 1);
    h.advance(0.5);
    EXPECT_EQ(h.actions().size(), 1u);
    EXPECT_GT(Widget(other).getRotation(), 0);
}

// A node's runs are found by the node: runs of a dead node never count for a new one.
TEST(WidgetOrder, RunsOfADeadNodeDoNotBelongToItsSuccessor) {
    HeadlessHost h;
    for (int round = 0; round < 20; ++round) {
        auto a = make(WidgetKind::ImageView, "a");
        Widget(a).runAction(host::actions::RepeatForever(host::actions::RotateBy(1, 90)));
        a.reset();
        auto b = make(WidgetKind::ImageView, "b");  // often at the address a had
        EXPECT_EQ(Widget(b).getNumberOfRunningActions(), 0);
        Widget(b).stopAllActions();
    }
    h.advance(0.1);
    EXPECT_EQ(h.actions().size(), 0u);
}

// A parent emptied whole and filled again, its children arriving out of z order (a stage row
// redrawn: each stage's picture above, its button below): the new children are listed in drawing
// order, however many there were before.
TEST(WidgetOrder, AParentClearedAndFilledAgainListsItsNewChildrenInDrawingOrder) {
    HeadlessHost h;
    WidgetPtr row = make(WidgetKind::Layout, "row");
    Widget parent(row);
    auto fill = [&](int stages) {
        for (int i = 0; i < stages; ++i) {
            parent.addChild(Widget(make(WidgetKind::ImageView, "path")), 1);
            parent.addChild(Widget(make(WidgetKind::Button, "point")), 0);
        }
    };
    auto names = [&] {
        std::string out;
        for (const Widget& c : parent.getChildren()) out += c.getName().substr(0, 2);
        return out;
    };
    for (int before : {10, 1}) {
        fill(before);
        parent.removeAllChildren();
        fill(3);
        EXPECT_EQ(names(), "popopopapapa") << "after " << before << " stages";
        parent.removeAllChildren();
    }
}

}  // namespace
