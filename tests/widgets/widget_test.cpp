/*
 * Drives the widget tree through its handle type and checks lookups, ownership, cloning,
 * coordinate conversion, text layout and the scroll, list and page views. Nodes are owned by the
 * WidgetPtr that make returns and by the parent they are added to, while a Widget handle just
 * refers to one and turns dead when the last owner lets go. That is why the tests hold pointers
 * beside their handles. A HeadlessHost is set up before nodes are made: its console collects the
 * messages of refused operations, and advancing its clock delivers the events that views report
 * later.
 */
#include "host/widget.h"
#include "widgets/host_access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/headless/headless_host.h"

namespace widget_test {

using host::Point;
using host::Size;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;
using host::headless::HeadlessHost;

// The result must be held or given to a parent: a handle made from it does not keep the node
// alive.
WidgetPtr make(WidgetKind kind, const std::string& name) { return Widget::create(kind, name); }

// root
//   bg (Layout)
//     select_role_list_bg  (trailing blank)
//     btn (Button)
//   btn (Label, second match by name)
struct Tree {
    // The fixture's one owning pointer. The handles below live through the tree, so resetting root
    // or detaching a branch kills them unless a test has retained the node.
    WidgetPtr root = make(WidgetKind::Layout, "root");
    Widget bg, listBg, btn, label;
    // The local pointers end with the constructor, by which time their nodes have parents that
    // keep them. The handles are therefore still alive for the tests.
    Tree() {
        Widget r(root);
        auto b = make(WidgetKind::Layout, "bg");
        auto l = make(WidgetKind::ImageView, "select_role_list_bg ");
        auto bt = make(WidgetKind::Button, "btn");
        auto lb = make(WidgetKind::Label, "btn");
        r.addChild(Widget(b));
        Widget(b).addChild(Widget(l));
        // The arguments after the child are z order 0 and tag 7; the tag lookups and the clone
        // test rely on that 7.
        Widget(b).addChild(Widget(bt), 0, 7);
        r.addChild(Widget(lb));
        bg = b;
        listBg = l;
        btn = bt;
        label = lb;
        // Set on the root alone; widgets further down find it through their parents, and lookup
        // errors are prefixed with it.
        r.setLayoutPath("panel/test.json");
    }
};

TEST(WidgetTree, GetChildByNameIsDepthFirstFirstMatchByteExact) {
    HeadlessHost h;
    Tree t;
    Widget root(t.root);
    EXPECT_EQ(root.getChildByName("btn"), t.btn);  // inside bg, found before the later sibling
    EXPECT_EQ(root.getChildByName("select_role_list_bg "), t.listBg);
    // One missing blank makes it another name. The plain lookup answers with a dead handle and a
    // log line instead of throwing.
    EXPECT_FALSE(root.getChildByName("select_role_list_bg").alive());
    EXPECT_TRUE(h.console().contains("no widget named 'select_role_list_bg'"));
    EXPECT_EQ(root.getChildByTag(7), Widget());  // tags look at direct children only
    EXPECT_EQ(t.bg.getChildByTag(7), t.btn);
}

TEST(WidgetTree, TypedLookupsRefuseOtherKindsAndRequireNamesLayoutAndWidget) {
    HeadlessHost h;
    Tree t;
    Widget root(t.root);
    // A Label named "btn" does exist under root, but the Button in bg is met first. The kind is
    // checked on that first match, and the search does not go on to a later one that would fit.
    EXPECT_FALSE(root.getChildByName("btn", WidgetKind::Label).alive());
    EXPECT_TRUE(h.console().contains("'btn' is a Button, not a Label (panel/test.json)"));
    // Asking for WidgetKind::Widget accepts a Layout, so it works as the general kind.
    EXPECT_EQ(root.getChildByName("bg", WidgetKind::Widget), t.bg);
    // Caught by hand because the text matters too: it must carry the layout path and the missing
    // name.
    try {
        (void)root.requireChild("close_btn");
        FAIL() << "no error";
    } catch (const host::WidgetError& e) {
        EXPECT_STREQ(e.what(), "panel/test.json: no widget named 'close_btn'");
    }
    // A child of the wrong kind is as much an error for requireChild as a missing one.
    EXPECT_THROW((void)t.bg.requireChild("btn", WidgetKind::ImageView), host::WidgetError);
    EXPECT_EQ(t.bg.requireChild("btn", WidgetKind::Button), t.btn);
    // The layout path is the root's, asked from anywhere below it.
    EXPECT_EQ(t.listBg.layoutPath(), "panel/test.json");
}

TEST(WidgetTree, DeadHandlesDoNothingLogAndGiveDefaults) {
    HeadlessHost h;
    Widget kept;
    {
        // The sole owner of the node, so leaving the block destroys it while kept still refers to
        // it.
        auto n = make(WidgetKind::Label, "gone");
        kept = n;
        kept.setText("hi");
        EXPECT_EQ(kept.getText(), "hi");
    }
    EXPECT_FALSE(kept.alive());
    // Emptied so that the next check can compare the whole list of messages and show that setText
    // logs exactly one.
    h.console().clear();
    kept.setText("again");
    EXPECT_EQ(h.console().shown(), std::vector<std::string>{"widget: setText on a dead widget"});
    EXPECT_EQ(kept.getText(), "");
    EXPECT_FALSE(kept.isVisible());
    EXPECT_EQ(kept.getTag(), 0);
    EXPECT_FALSE(kept.getParent().alive());
    EXPECT_EQ(kept.clone(), nullptr);
    // Unlike the getters above, requireChild has no default to give and throws on a dead handle.
    EXPECT_THROW((void)kept.requireChild("x"), host::WidgetError);
}

TEST(WidgetTree, WrongKindOperationsLogAndDoNothing) {
    HeadlessHost h;
    auto img = make(WidgetKind::ImageView, "icon");
    Widget w(img);
    w.setPercent(50);
    w.loadTextures("a.png", "b.png", "c.png");
    // The refused setter stored nothing: the getter gives 0, not the 50 passed in.
    EXPECT_EQ(w.getPercent(), 0);
    EXPECT_EQ(w.getTextureNormal(), "");
    EXPECT_TRUE(h.console().contains("setPercent: ImageView 'icon' is not a loading bar"));
    EXPECT_TRUE(h.console().contains("loadTextures: ImageView 'icon' is not a button"));
}

TEST(WidgetTree, OneParentAtMostAndNoCycles) {
    HeadlessHost h;
    Tree t;
    auto other = make(WidgetKind::Layout, "other");
    // Adding does not move a node between parents. It stays in bg, and a caller who wants to move
    // it must take it out first.
    Widget(other).addChild(t.btn);
    EXPECT_EQ(t.btn.getParent(), t.bg);
    EXPECT_EQ(Widget(other).getChildrenCount(), 0);
    EXPECT_TRUE(h.console().contains("Button 'btn' already has a parent"));
    // If this were accepted, the way up from listBg would run through bg and root back to listBg,
    // and a walk to the root would not end.
    t.listBg.addChild(Widget(t.root));  // the root has no parent, but it holds listBg
    EXPECT_FALSE(Widget(t.root).getParent().alive());
    EXPECT_TRUE(h.console().contains("would contain itself"));
}

TEST(WidgetTree, ZOrderSortsTiesKeepInsertionOrderAndInsertFirstGoesAhead) {
    HeadlessHost h;
    auto p = make(WidgetKind::Layout, "p");
    Widget parent(p);
    std::vector<WidgetPtr> kids;
    for (auto name : {"a", "b", "c", "d"}) kids.push_back(make(WidgetKind::Widget, name));
    parent.addChild(Widget(kids[0]), 1);
    parent.addChild(Widget(kids[1]), 0);
    parent.addChild(Widget(kids[2]), 1);
    parent.insertChildFirst(Widget(kids[3]), 1);
    auto names = [&] {
        std::string s;
        for (auto& c : parent.getChildren()) s += c.getName();
        return s;
    };
    // b has z 0 and leads. The others share z 1, where d stands ahead of a and c because it was
    // inserted first in line.
    EXPECT_EQ(names(), "bdac");
    Widget(kids[1]).setZOrder(1);  // joins the z 1 group in its own insertion place
    // With the four at z 1, arrival alone decides: d in front, then a, b, c as they were added.
    EXPECT_EQ(names(), "dabc");
    Widget(kids[3]).setZOrder(2);
    EXPECT_EQ(names(), "abcd");
}

TEST(WidgetTree, RemovalReleasesUnlessAPoolHoldsTheNode) {
    HeadlessHost h;
    Tree t;
    // Copies of the handles, not owners: they are here to watch whether the nodes survive.
    Widget btn = t.btn;
    Widget label = t.label;
    WidgetPtr pooled = t.listBg.retain();  // a pool keeps this one
    // bg dies and takes btn with it, but the retained listBg is merely cut loose, with its parent
    // link cleared.
    t.bg.removeFromParent();                // bg and its subtree go: nobody else holds bg
    EXPECT_FALSE(btn.alive());
    EXPECT_TRUE(t.listBg.alive());
    EXPECT_FALSE(t.listBg.getParent().alive());
    EXPECT_FALSE(t.listBg.isRunning());  // detached: its actions pause
    // Joining a parent again is enough to set it running; no separate resume is needed.
    Widget(t.root).addChild(t.listBg);
    EXPECT_TRUE(t.listBg.isRunning());
    // label was owned by the tree alone and is released here, while listBg still has its pool
    // pointer.
    Widget(t.root).removeAllChildren();
    EXPECT_FALSE(label.alive());
    EXPECT_TRUE(t.listBg.alive());
    pooled.reset();
    EXPECT_FALSE(t.listBg.alive());
}

TEST(WidgetTree, DestroyingTheRootOrphansPooledNodes) {
    HeadlessHost h;
    Tree t;
    WidgetPtr pooled = t.btn.retain();
    // Destroying root destroys bg as well. The retained button must lose its link to bg at that
    // moment, or it would point at a dead parent.
    t.root.reset();
    EXPECT_FALSE(t.bg.alive());
    ASSERT_TRUE(t.btn.alive());
    EXPECT_FALSE(t.btn.getParent().alive());
    EXPECT_FALSE(t.btn.isRunning());
    auto fresh = make(WidgetKind::Layout, "next_screen");
    // This works because the old parent link is gone; a node that still has a parent is refused.
    Widget(fresh).addChild(t.btn);
    EXPECT_EQ(t.btn.getParent(), Widget(fresh));
}

TEST(WidgetTree, CloneCopiesPropertiesNamesTagsButNoListeners) {
    HeadlessHost h;
    Tree t;
    t.btn.setPosition(3, 4);
    t.btn.setColor({1, 2, 3});
    t.btn.setTitleText("Buy");
    t.btn.setActionTag(99);
    int clicks = 0;
    t.btn.addClickEventListener([&](Widget) { ++clicks; });
    // The listener and the sound are set so that the checks on the copy can show that neither is
    // carried over.
    t.btn.setButtonSound(5);
    WidgetPtr copy = Widget(t.root).clone();
    Widget c(copy);
    EXPECT_EQ(c.layoutPath(), "panel/test.json");
    EXPECT_FALSE(c.getParent().alive());
    // The name is shared with the label, but the copied bg is searched first, so this is the copy
    // of the button.
    Widget cb = c.getChildByName("btn");
    ASSERT_TRUE(cb.alive());
    // Handles compare by the node they refer to, so equal properties do not make the copy equal to
    // its source.
    EXPECT_NE(cb, t.btn);
    EXPECT_EQ(cb.getTag(), 7);
    EXPECT_EQ(cb.getActionTag(), 99);
    EXPECT_EQ(cb.getPosition(), (Point{3, 4}));
    EXPECT_EQ(cb.getColor(), (host::Color3{1, 2, 3}));
    EXPECT_EQ(cb.getTitleText(), "Buy");
    EXPECT_FALSE(cb.hasClickListener());
    EXPECT_EQ(cb.getButtonSound(), 0);
    // Order and structure survive: the second "btn" is still the label after bg.
    ASSERT_EQ(c.getChildrenCount(), 2);
    EXPECT_EQ(c.getChildren()[1].kind(), WidgetKind::Label);
}

TEST(WidgetGeometry, WorldAndNodeSpaceGoThroughPositionAnchorSizeAndScale) {
    HeadlessHost h;
    auto outer = make(WidgetKind::Layout, "outer");  // anchor (0, 0)
    auto inner = make(WidgetKind::ImageView, "inner");  // anchor (0.5, 0.5)
    Widget o(outer), i(inner);
    o.setPosition(100, 50);
    o.setScale(2);
    o.setSize({200, 100});
    i.setSize({20, 10});
    i.setPosition(10, 10);
    o.addChild(i);
    // inner's bottom-left: (10 - 10, 10 - 5) in outer, doubled, shifted.
    EXPECT_EQ(i.convertToWorldSpace({0, 0}), (Point{100, 60}));
    // The top right corner (20, 10) is (20, 15) in outer, doubled to (40, 30), then shifted by
    // (100, 50) to (140, 80).
    EXPECT_EQ(i.convertToWorldSpace({20, 10}), (Point{140, 80}));
    EXPECT_EQ(i.convertToNodeSpace({140, 80}), (Point{20, 10}));
    o.setRotation(90);  // clockwise: up becomes right
    // Outer turns about its own position, since its anchor is (0, 0). Inner's corner lies at (0,
    // 10) from there after scaling; a clockwise quarter turn makes that (10, 0), giving (110, 50).
    // The checks allow a small error because the sine and cosine of the angle are rounded.
    const Point p = i.convertToWorldSpace({0, 0});
    EXPECT_NEAR(p.x, 110, 1e-9);
    EXPECT_NEAR(p.y, 50, 1e-9);
    const Point back = i.convertToNodeSpace(p);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(WidgetText, MetricsWrapAtTheWidthAndLabelsSizeByThem) {
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // Expected lines at font size 20. A width of 0 turns wrapping off, and a line may fill the
    // width exactly: "ab cd" is 50 wide and stays whole in a box of 50.
    const std::vector<Case> cases{
        {"abcdef", 0, {"abcdef"}},
        {"abcdef", 30, {"abc", "def"}},       // 10 per ASCII byte at size 20
        {"ab\ncd", 0, {"ab", "cd"}},
        {"\xE4\xBD\xA0\xE5\xA5\xBDx", 45, {"\xE4\xBD\xA0\xE5\xA5\xBD", "x"}},  // 20 per wide character
        {"abc", 5, {"a", "b", "c"}},          // a character wider than the width still takes a line
        {"", 100, {""}},
        // Words move down whole; the blanks they broke at are not shown.
        {"Scarlet General", 100, {"Scarlet", "General"}},
        {"ab cd ef", 50, {"ab cd", "ef"}},
        {"ab  cd", 30, {"ab", "cd"}},
        {"ab cdefgh", 40, {"ab", "cdef", "gh"}},  // a word wider than the box breaks inside itself
        {"abcd efgh", 40, {"abcd", "efgh"}},      // the blank that would pass the width breaks the line
        {"a\n  b", 100, {"a", "  b"}},            // blanks after a line break are kept
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0", 45, {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(host::wrapText(c.text, 20, c.width), c.lines) << c.text;

    HeadlessHost h;
    auto l = make(WidgetKind::TextArea, "desc");
    Widget label(l);
    label.setFontSize(20);
    label.setText("abcdefgh");
    // Eight characters of 10 each on one line, which is 25 high.
    EXPECT_EQ(label.getContentSize().width, 80);
    EXPECT_EQ(label.getContentSize().height, 25);
    label.setTextAreaSize({30, 0});  // a width with free height wraps and grows downwards
    // Three characters fit in 30, so the text becomes "abc", "def", "gh", and three lines of 25
    // make the height 75.
    EXPECT_EQ(label.getLines().size(), 3u);
    EXPECT_EQ(label.getContentSize().width, 30);
    EXPECT_EQ(label.getContentSize().height, 75);
    label.setText("<font color=\"#ff0000\">x</font>");  // plain labels show marks literally
    EXPECT_EQ(label.getText(), "<font color=\"#ff0000\">x</font>");
}

TEST(WidgetText, RichTextParsesMarksAndShowsMalformedOnesAsText) {
    using host::RichRun;
    const host::Color3 red{255, 0, 0};
    std::vector<std::string> errors;
    auto runs = host::parseRichText("a<font color=\"#FF0000\">b<br/>c</font><img src=\"i.png\"/>d", &errors);
    EXPECT_TRUE(errors.empty());
    // The break ends the run "b" and carries no colour itself, but the font mark is still open, so
    // "c" is red again. After the closing mark "d" has no colour.
    const std::vector<RichRun> expected{{RichRun::Type::Text, "a", std::nullopt, ""},
                                        {RichRun::Type::Text, "b", red, ""},
                                        {RichRun::Type::Break, "", std::nullopt, ""},
                                        {RichRun::Type::Text, "c", red, ""},
                                        {RichRun::Type::Image, "", std::nullopt, "i.png"},
                                        {RichRun::Type::Text, "d", std::nullopt, ""}};
    EXPECT_EQ(runs, expected);

    struct Case {
        std::string raw;
        std::string shown;
    };
    // In these cases the whole input comes back as a single uncoloured run, so a bad opening mark
    // also leaves its closing mark as text.
    const std::vector<Case> malformed{
        {"<font color=\"red\">x</font>", "<font color=\"red\">x</font>"},
        {"<font color=\"#ff0000\">x", "<font color=\"#ff0000\">x"},  // never closed
        {"x</font>", "x</font>"},
        {"<img src=\"\"/>", "<img src=\"\"/>"},
        {"<br", "<br"},
    };
    for (const auto& c : malformed) {
        // Cleared for each case, or an error left from the one before would satisfy the check
        // below.
        errors.clear();
        auto r = host::parseRichText(c.raw, &errors);
        ASSERT_EQ(r.size(), 1u) << c.raw;
        EXPECT_EQ(r[0].text, c.shown);
        EXPECT_FALSE(r[0].color.has_value());
        EXPECT_FALSE(errors.empty()) << c.raw;
    }
    // A lone "<" is ordinary text and no error.
    errors.clear();
    EXPECT_EQ(host::parseRichText("1 < 2", &errors)[0].text, "1 < 2");
    EXPECT_TRUE(errors.empty());
    // The escapes stand for the characters they name; any other "&" is ordinary text.
    EXPECT_EQ(host::parseRichText("&lt;font color=\"#ff0000\">x&amp;lt; &amp & b", &errors)[0].text,
              "<font color=\"#ff0000\">x&lt; &amp & b");
    // The text is decoded once: "&amp;lt;" gives "&lt;" and not "<". A mark that appears through
    // an escape stays text as well, so escaped input cannot turn into a font mark.
    EXPECT_TRUE(errors.empty());

    HeadlessHost h;
    auto rt = make(WidgetKind::RichText, "chat");
    Widget w(rt);
    w.setText("<font color=\"#zz0000\">hi</font>");
    EXPECT_EQ(w.getText(), "<font color=\"#zz0000\">hi</font>");  // raw kept
    // The malformed mark does not split the text: the label shows one run and logs the mark.
    EXPECT_EQ(w.getRichRuns().size(), 1u);
    EXPECT_TRUE(h.console().contains("malformed mark <font color=\"#zz0000\">"));
}

TEST(WidgetKinds, LabelAtlasAndLoadingBar) {
    HeadlessHost h;
    auto a = make(WidgetKind::LabelAtlas, "num");
    Widget atlas(a);
    atlas.setProperty("0", "ui/num.png", 12, 16, "0");
    atlas.setStringValue("10:5");
    EXPECT_EQ(atlas.getAtlasGlyphs(), (std::vector<int>{1, 0, 10, 5}));  // ':' is the glyph after '9'
    // Four glyphs, each 12 wide.
    EXPECT_EQ(atlas.getContentSize().width, 48);

    auto b = make(WidgetKind::LoadingBar, "bar");
    Widget bar(b);
    struct Case {
        double set, drawn;
    };
    // The value is kept as it was set, and just the drawn one is limited to 0..100: 250.5 reads
    // back as 250.5 but draws as 100.
    for (auto c : {Case{50, 50}, Case{-3, 0}, Case{250.5, 100}, Case{12.5, 12.5}}) {
        bar.setPercent(c.set);
        EXPECT_EQ(bar.getPercent(), c.set);
        EXPECT_EQ(bar.getDrawnPercent(), c.drawn);
    }
    // NaN compares false with both limits, so plain range checks would let it through to drawing;
    // it has to be drawn as 0. Reading it back needs isnan, because NaN does not equal itself.
    bar.setPercent(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(bar.getPercent()));
    EXPECT_EQ(bar.getDrawnPercent(), 0);
}

TEST(WidgetViews, ScrollViewEdgesItemIntoViewAndLaterScrollStop) {
    HeadlessHost h;
    auto s = make(WidgetKind::ScrollView, "row");
    Widget sv(s);
    sv.setDirection(host::ScrollDirection::Horizontal);
    sv.setSize({100, 50});
    sv.setInnerContainerSize({500, 50});
    std::vector<WidgetPtr> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(make(WidgetKind::Layout, "cell" + std::to_string(i)));
        Widget c(cells.back());
        c.setSize({100, 50});
        c.setPosition(100.0 * i, 0);
        sv.addChild(c);
    }
    EXPECT_EQ(sv.getChildrenCount(), 5);
    // The view passes its children on to the inner container, so that is their parent even though
    // the view counts them as its own.
    EXPECT_EQ(Widget(cells[0]).getParent(), sv.getInnerContainer());
    std::vector<host::WidgetEvent> events;
    sv.addEventListener([&](Widget, host::WidgetEvent e) { events.push_back(e); });

    // The view is 100 wide and its content 500, so the container's x ranges from 0 down to -400.
    // Bringing 300..400 into view takes x to -300, which puts cell3 at the view's left edge.
    sv.scrollSomeItem(4);  // from 1: cell3 at 300..400 comes into view
    EXPECT_EQ(sv.getInnerContainerPosition().x, -300);
    EXPECT_EQ(Widget(cells[3]).convertToWorldSpace({0, 0}).x, 0);
    EXPECT_TRUE(events.empty());  // never inside the call
    h.advance(0.3);
    EXPECT_EQ(events, std::vector<host::WidgetEvent>{host::WidgetEvent::ScrollStopped});

    events.clear();
    // The position jumps to the end at once, while the events wait for the scroll time: none after
    // 0.45, both after 0.55, with the edge reported before the stop.
    sv.scrollToRight(0.5);
    EXPECT_EQ(sv.getInnerContainerPosition().x, -400);
    h.advance(0.45);
    EXPECT_TRUE(events.empty());
    h.advance(0.1);
    EXPECT_EQ(events, (std::vector<host::WidgetEvent>{host::WidgetEvent::ScrolledToRight,
                                                      host::WidgetEvent::ScrollStopped}));
    sv.jumpToLeft();
    EXPECT_EQ(sv.getInnerContainerPosition().x, 0);
    // From 0, a move by -1000 would leave the content behind; it stops at 100 - 500 = -400.
    host::WidgetAccess::scrollBy(sv, {-1000, 0});  // clamped at the far edge
    EXPECT_EQ(sv.getInnerContainerPosition().x, -400);
}

TEST(WidgetViews, ListViewStacksItemsFromTheTopAndPooledItemsSurviveRemoval) {
    HeadlessHost h;
    auto l = make(WidgetKind::ListView, "list");
    Widget list(l);
    list.setSize({100, 100});
    list.setItemsMargin(10);
    std::vector<WidgetPtr> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(make(WidgetKind::Layout, "item" + std::to_string(i)));
        Widget(items.back()).setSize({100, 40});
        list.pushBackCustomItem(Widget(items.back()));
    }
    // Three items of 40 and two margins of 10: the margin lies between items, not at the ends.
    EXPECT_EQ(list.getInnerContainerSize().height, 140);
    EXPECT_EQ(Widget(items[0]).getPosition().y, 100);  // top item's bottom edge at 140 - 40
    EXPECT_EQ(Widget(items[2]).getPosition().y, 0);
    EXPECT_EQ(list.getInnerContainerPosition().y, -40);  // the top is shown
    auto chat = make(WidgetKind::Layout, "newest");
    Widget(chat).setSize({100, 40});
    // Inserting at 0 moves the others up by one, so items[1] is now at index 2.
    list.insertCustomItem(Widget(chat), 0);
    EXPECT_EQ(list.getItem(0), Widget(chat));
    Widget kept = Widget(items[1]);
    list.removeItem(2);  // items[1]; the test still owns it, like a pool
    EXPECT_TRUE(kept.alive());
    EXPECT_FALSE(kept.getParent().alive());
    // Four items after the insertion, less the one removed.
    EXPECT_EQ(list.getItems().size(), 3u);
}

TEST(WidgetViews, PageViewClampsPagesAndReportsThePageChangeLater) {
    HeadlessHost h;
    auto p = make(WidgetKind::PageView, "pages");
    Widget pv(p);
    pv.setSize({200, 100});
    // The pointer from make is gone at the end of the statement, so the pages live on through the
    // view alone.
    for (auto name : {"p0", "p1", "p2"}) pv.addPage(Widget(make(WidgetKind::Layout, name)));
    EXPECT_EQ(pv.getPages().size(), 3u);  // the view owns the pages
    EXPECT_EQ(pv.getPageByName("p1"), pv.getPage(1));
    int changes = 0;
    int pageAtEvent = -1;
    // Keeps the page index as seen from inside the listener, to show that the event arrives after
    // the index has changed.
    pv.addEventListener([&](Widget w, host::WidgetEvent e) {
        if (e == host::WidgetEvent::PageTurning) ++changes, pageAtEvent = w.getCurPageIndex();
    });
    pv.scrollToPage(5);  // no wrap: the last page
    // The index changes within the call, but the listener has not run yet; code that waits for the
    // event must let time pass.
    EXPECT_EQ(pv.getCurPageIndex(), 2);
    EXPECT_EQ(changes, 0);
    h.advance(0.3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pageAtEvent, 2);
    EXPECT_EQ(pv.getPage(2).convertToWorldSpace({0, 0}).x, 0);
    // The page removed is the current and last one, so the index falls back to the new last page.
    pv.removePageAtIndex(2);
    EXPECT_EQ(pv.getCurPageIndex(), 1);
    pv.removeAllPages();
    EXPECT_EQ(pv.getPages().size(), 0u);
    // An empty view reports index 0, so this value alone does not prove that a page exists.
    EXPECT_EQ(pv.getCurPageIndex(), 0);
}

TEST(WidgetKinds, LegionRecordsItsSettings) {
    HeadlessHost h;
    // The flag decides whether a background widget exists; with false, the last check gets a dead
    // handle.
    auto u = Widget::createLegion(true);
    Widget legion(u);
    legion.updateRoleId(1001);
    legion.setSlotIndex(3);
    legion.InitSoldiers(40, true);
    EXPECT_EQ(legion.GetRoleId(), 1001);
    EXPECT_EQ(legion.getSlotIndex(), 3);
    ASSERT_TRUE(legion.GetLegionBG().alive());
    EXPECT_EQ(legion.getBgRect(), (host::Rect{0, 0, 120, 120}));
    // The temporary pointer lives until the statement ends, so the handle is dead for want of a
    // background and not because the legion was released.
    EXPECT_FALSE(Widget(Widget::createLegion(false)).GetLegionBG().alive());
}

}  // namespace
