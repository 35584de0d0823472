// A clone of a template must carry every property a layout or a screen can set: each case sets
// one to a value a fresh node does not have, and the clone must show it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/widget.h"

namespace clone_test {

using host::Widget;
using host::WidgetKind;

// One property to check: how to set it and how to read it back, on a widget of a kind that has it.
struct Case {
    std::string what;
    WidgetKind kind;
    // Handles are passed by value, but a copied handle refers to the same node, so the setter
    // still changes the original widget.
    std::function<void(Widget)> set;
    // Returns text whatever the property's type, so that one loop can compare numbers, sizes,
    // colours and strings alike.
    std::function<std::string(Widget)> read;
};

// Streams the values with a space after each one. The space keeps neighbours apart: 1 and 23 give
// "1 23 ", while 12 and 3 give "12 3 ". Character-sized values would be written as characters,
// which is why the colour case casts its channels to int first.
template <class... T>
std::string text(const T&... values) {
    std::ostringstream out;
    ((out << values << ' '), ...);
    return out.str();
}

// The three helpers below flatten a struct into its numbers, so a difference in any one member
// changes the text.
std::string point(host::Point p) { return text(p.x, p.y); }
std::string size(host::Size s) { return text(s.width, s.height); }
std::string rect(host::Rect r) { return text(r.x, r.y, r.width, r.height); }

// The table of properties a clone must carry. A new settable property needs a row here to be
// covered. Its value must differ from that of a fresh widget, or the test stops at that row. Where
// a row sets several values, that check proves only that at least one of them differs, so choose
// each one to be unlike its default.
std::vector<Case> cases() {
    using K = WidgetKind;
    return {
        {"name", K::Layout, [](Widget w) { w.setName("other"); }, [](Widget w) { return w.getName(); }},
        {"tag", K::Layout, [](Widget w) { w.setTag(4); }, [](Widget w) { return text(w.getTag()); }},
        {"action tag", K::Layout, [](Widget w) { w.setActionTag(9); }, [](Widget w) { return text(w.getActionTag()); }},
        {"z", K::Layout, [](Widget w) { w.setZOrder(3); }, [](Widget w) { return text(w.getZOrder()); }},
        {"visible", K::Layout, [](Widget w) { w.setVisible(false); }, [](Widget w) { return text(w.isVisible()); }},
        {"touch", K::Layout, [](Widget w) { w.setTouchEnabled(true); }, [](Widget w) { return text(w.isTouchEnabled()); }},
        {"enabled", K::Button, [](Widget w) { w.setEnabled(false); }, [](Widget w) { return text(w.isEnabled()); }},
        {"position", K::Layout, [](Widget w) { w.setPosition(3, 4); }, [](Widget w) { return point(w.getPosition()); }},
        {"anchor", K::Layout, [](Widget w) { w.setAnchorPoint({1, 1}); }, [](Widget w) { return point(w.getAnchorPoint()); }},
        {"size", K::Layout, [](Widget w) { w.setSize({5, 6}); }, [](Widget w) { return size(w.getSize()); }},
        {"scale", K::Layout, [](Widget w) { w.setScale(2, 3); }, [](Widget w) { return text(w.getScaleX(), w.getScaleY()); }},
        {"rotation", K::Layout, [](Widget w) { w.setRotation(30); }, [](Widget w) { return text(w.getRotation()); }},
        {"skew", K::Layout, [](Widget w) { w.setSkewX(1); w.setSkewY(2); },
         [](Widget w) { return text(w.getSkewX(), w.getSkewY()); }},
        {"flip", K::Sprite, [](Widget w) { w.setFlipX(true); w.setFlipY(true); },
         [](Widget w) { return text(w.isFlipX(), w.isFlipY()); }},
        {"opacity", K::Layout, [](Widget w) { w.setOpacity(7); }, [](Widget w) { return text(w.getOpacity()); }},
        {"color", K::Layout, [](Widget w) { w.setColor({1, 2, 3}); },
         [](Widget w) { auto c = w.getColor(); return text(int(c.r), int(c.g), int(c.b)); }},
        {"cascade", K::Layout, [](Widget w) { w.setCascadeColorEnabled(true); w.setCascadeOpacityEnabled(true); },
         [](Widget w) { return text(w.isCascadeColorEnabled(), w.isCascadeOpacityEnabled()); }},
        {"grey", K::ImageView, [](Widget w) { w.setGrey(true); }, [](Widget w) { return text(w.isGrey()); }},
        {"ambient", K::Sprite, [](Widget w) { w.setAmbient({0.15, 0.15, 0.15}); },
         [](Widget w) { auto a = w.getAmbient(); return text(a.r, a.g, a.b); }},
        {"blend", K::Sprite, [](Widget w) { w.setBlendFunc({host::BlendFactor::One, host::BlendFactor::One}); },
         [](Widget w) { return text(int(w.getBlendFunc().src), int(w.getBlendFunc().dst)); }},
        {"touch layer", K::TouchLayer, [](Widget w) { w.setLayerTouchHandler([](auto, auto) { return true; }, -5, false); },
         [](Widget w) { return text(w.getTouchPriority(), w.isSwallowTouches()); }},
        {"texture", K::ImageView, [](Widget w) { w.loadTexture("a.png"); }, [](Widget w) { return w.getTexture(); }},
        {"button textures", K::Button, [](Widget w) { w.loadTextures("n.png", "p.png", "d.png"); },
         [](Widget w) { return text(w.getTextureNormal(), w.getTexturePressed(), w.getTextureDisabled()); }},
        {"scale9", K::ImageView, [](Widget w) { w.setScale9Enabled(true); }, [](Widget w) { return text(w.isScale9Enabled()); }},
        {"cap insets", K::ImageView, [](Widget w) { w.setCapInsets({1, 2, 3, 4}); },
         [](Widget w) { return rect(w.getCapInsets()); }},
        {"bright", K::Button, [](Widget w) { w.setBright(false); w.setBrightStyle(host::BrightStyle::Highlight); },
         [](Widget w) { return text(w.isBright(), int(w.getBrightStyle())); }},
        {"select effect", K::Button, [](Widget w) { w.selectEffect(2); }, [](Widget w) { return text(w.getSelectEffect()); }},
        {"title", K::Button, [](Widget w) { w.setTitleText("Buy"); }, [](Widget w) { return w.getTitleText(); }},
        {"text", K::Label, [](Widget w) { w.setText("hello"); }, [](Widget w) { return w.getText(); }},
        {"font", K::Label, [](Widget w) { w.setFontSize(31); w.setFontName("bold"); },
         [](Widget w) { return text(w.getFontSize(), w.getFontName()); }},
        {"text area", K::Label, [](Widget w) { w.setTextAreaSize({120, 40}); },
         [](Widget w) { return size(w.getTextAreaSize()); }},
        {"alignment", K::Label,
         [](Widget w) { w.setTextHorizontalAlignment(host::HAlign::Right); w.setTextVerticalAlignment(host::VAlign::Bottom); },
         [](Widget w) { return text(int(w.getTextHorizontalAlignment()), int(w.getTextVerticalAlignment())); }},
        {"rich runs", K::RichText, [](Widget w) { w.setText("a<br/>b"); },
         [](Widget w) { return text(w.getRichRuns().size()); }},
        {"atlas", K::LabelAtlas, [](Widget w) { w.setProperty("12", "n.png", 10, 14, "."); },
         [](Widget w) {
             // The glyph numbers are written one by one with a space after each, so that 1
             // followed by 2 does not read the same as 12.
             std::string glyphs;
             for (int g : w.getAtlasGlyphs()) glyphs += text(g);
             return text(w.getStringValue(), w.getTexture(), size(w.getSize()), glyphs);
         }},
        {"percent", K::LoadingBar, [](Widget w) { w.setPercent(40); w.setBarDirection(host::BarDirection::Right); },
         [](Widget w) { return text(w.getPercent(), int(w.getBarDirection())); }},
        {"direction", K::ScrollView, [](Widget w) { w.setDirection(host::ScrollDirection::Both); },
         [](Widget w) { return text(int(w.getDirection())); }},
        {"clipping", K::ScrollView, [](Widget w) { w.setClippingEnabled(false); },
         [](Widget w) { return text(w.isClippingEnabled()); }},
        {"inner container", K::ScrollView,
         [](Widget w) { w.setSize({100, 100}); w.setInnerContainerSize({300, 400}); w.setInnerContainerPosition({-20, -30}); },
         [](Widget w) { return size(w.getInnerContainerSize()) + point(w.getInnerContainerPosition()); }},
        {"items margin", K::ListView, [](Widget w) { w.setItemsMargin(12); }, [](Widget w) { return text(w.getItemsMargin()); }},
        {"legion", K::Legion,
         [](Widget w) { w.updateRoleId(5); w.setEmployId(6); w.SetSoliderType(7); w.SetGodType(8); w.setSlotIndex(9); },
         [](Widget w) { return text(w.GetRoleId(), w.getEmployId(), w.getSoliderType(), w.getGodType(), w.getSlotIndex()); }},
        {"attributes", K::EditBox, [](Widget w) { w.setAttribute("maxLength", 12); },
         [](Widget w) { return w.getAttributes().dump(); }},
    };
}

// Compares three widgets per row: a fresh one, an original with the property set, and the clone of
// that original. The first comparison proves the row tests something, the second proves the clone
// carries it.
TEST(WidgetClone, EveryPropertyAFreshNodeLacksReachesTheCopy) {
    host::headless::HeadlessHost h;
    for (const auto& c : cases()) {
        // Fresh and original share kind and name, so a difference between them can come only from
        // the setter.
        host::WidgetPtr fresh = Widget::create(c.kind, "cell");
        host::WidgetPtr original = Widget::create(c.kind, "cell");
        c.set(Widget(original));
        // Without this check a row that sets a default value would pass even if clone dropped the
        // property.
        ASSERT_NE(c.read(Widget(original)), c.read(Widget(fresh))) << c.what << ": the case sets nothing";
        host::WidgetPtr copy = Widget(original).clone();
        ASSERT_TRUE(copy) << c.what;
        // Expected rather than asserted, so one lost property does not hide others further down
        // the table.
        EXPECT_EQ(c.read(Widget(copy)), c.read(Widget(original))) << c.what;
    }
}

// Covers state that comes from building a widget up step by step, such as added pages or created
// soldiers, and so does not fit a single row of the table above.
TEST(WidgetClone, ClonedPagesAndSoldiersKeepTheirState) {
    host::headless::HeadlessHost h;
    host::WidgetPtr pages = Widget::create(WidgetKind::PageView, "pages");
    Widget view(pages);
    view.setSize({100, 50});
    for (int i = 0; i < 3; ++i) view.addPage(Widget(Widget::create(WidgetKind::Layout, "p" + std::to_string(i))));
    // Index 2 is the last of the three pages, counted from zero. A clone that copied the pages but
    // forgot the current one would not report it.
    view.scrollToPage(2);
    host::WidgetPtr pagesCopy = view.clone();
    EXPECT_EQ(Widget(pagesCopy).getCurPageIndex(), 2);
    EXPECT_EQ(Widget(pagesCopy).getPages().size(), 3u);

    // This unit comes from createLegion and then gets soldiers, unlike the plain Legion widget in
    // the table, which has only its ids set.
    host::WidgetPtr unit = Widget::createLegion(true);
    Widget(unit).InitSoldiers(4, true);
    host::WidgetPtr unitCopy = Widget(unit).clone();
    // The background must exist in the copy as a live node of its own tree, and the rectangle
    // reported for it must match the original's.
    EXPECT_TRUE(Widget(unitCopy).GetLegionBG().alive());
    EXPECT_EQ(Widget(unitCopy).getBgRect(), Widget(unit).getBgRect());
}

// A clone's nodes share one block of memory: each must still live and die on its own terms.
// Run under the address sanitizer, a node freed with its tree while still held, or a block
// never given back, fails here.
TEST(WidgetClone, NodesOfAClonedTreeOutliveItOrLeaveItOneByOne) {
    host::headless::HeadlessHost h;
    host::WidgetPtr original = Widget::create(WidgetKind::Layout, "row");
    Widget row(original);
    for (const char* name : {"icon", "name"}) row.addChild(Widget(Widget::create(WidgetKind::ImageView, name)));
    // A list with an item adds a second level, so the clone also holds a node whose parent is not
    // the root.
    host::WidgetPtr list = Widget::create(WidgetKind::ListView, "list");
    Widget(list).pushBackCustomItem(Widget(Widget::create(WidgetKind::Layout, "item")));
    row.addChild(Widget(list));

    host::WidgetPtr copy = row.clone();
    Widget icon = Widget(copy).getChildByName("icon");
    // At nearly fifty characters the path is too long for the inline buffer of common std::string
    // implementations, so a string holding it needs heap memory that must be released along with
    // its node.
    icon.loadTexture("uires/ui_3rd/common/frame/a_long_texture_path.png");
    // retain returns an owning pointer, whereas the icon handle alone would not keep the node
    // alive once the tree goes.
    host::WidgetPtr kept = icon.retain();
    // This one is held from inside the list, so it must survive the loss of both its direct parent
    // and the root.
    host::WidgetPtr item = Widget(copy).getChildByName("item").retain();
    // A node created separately joins the cloned tree, so tearing the tree down must cope with
    // nodes that were not made by the clone.
    Widget(copy).addChild(Widget(Widget::create(WidgetKind::Label, "added later")));
    // Only a handle, with no retain: it is the control case that must turn dead when the tree is
    // released.
    Widget name = Widget(copy).getChildByName("name");

    copy.reset();  // the tree goes; the two nodes still held stay, the rest go with it
    EXPECT_FALSE(name.alive());
    ASSERT_TRUE(Widget(kept).alive());
    EXPECT_EQ(Widget(kept).getTexture(), "uires/ui_3rd/common/frame/a_long_texture_path.png");
    // The survivor's link to its former parent must be cleared, or it would point to a node that
    // no longer exists.
    EXPECT_FALSE(Widget(kept).getParent().alive());
    // A survivor moves into another tree, and the other leaves later.
    host::WidgetPtr other = Widget::create(WidgetKind::Layout, "other");
    // From here the other tree holds the icon too, which is why releasing kept on the next line
    // does not end it.
    Widget(other).addChild(Widget(kept));
    kept.reset();
    EXPECT_EQ(Widget(other).getChildByName("icon").getTexture(), "uires/ui_3rd/common/frame/a_long_texture_path.png");
    // The list that contained the item is gone by now, yet its name is still readable through the
    // retained pointer.
    EXPECT_EQ(Widget(item).getName(), "item");
    // The item goes first and the icon goes with the other tree, so the last two nodes of the
    // clone end at different times and by different routes.
    item.reset();
    other.reset();
    EXPECT_EQ(row.getChildByName("icon").getTexture(), "") << "the template is not the clone's";
}

// The copy's later writes are its own: textures and texts shared with the template by the clone
// must not be changed through it.
TEST(WidgetClone, WritesToTheCopyLeaveTheTemplateAsItWas) {
    host::headless::HeadlessHost h;
    host::WidgetPtr original = Widget::create(WidgetKind::Layout, "cell");
    // These pointers stay in scope for the whole test, so the template's own nodes can be read
    // directly after the copy has been changed.
    host::WidgetPtr frame = Widget::create(WidgetKind::ImageView, "frame");
    Widget(frame).loadTexture("uires/ui_3rd/common/frame/frame_white.png");
    host::WidgetPtr button = Widget::create(WidgetKind::Button, "go");
    Widget(button).loadTextures("uires/ui_3rd/common/btn_yellow.png", "", "");
    host::WidgetPtr label = Widget::create(WidgetKind::Label, "title");
    Widget(label).setText("template");
    for (const auto& c : {frame, button, label}) Widget(original).addChild(Widget(c));

    host::WidgetPtr copy = Widget(original).clone();
    // The three writes take different routes: an image's texture, one of a button's textures, and
    // a label's text. Each must separate the copy's value from the one it had in common with the
    // template.
    Widget(copy).getChildByName("frame").loadTexture("uires/ui_3rd/common/frame/frame_gold.png");
    // Changes just the normal texture, whereas loadTextures above set three together, so a write
    // to one part must not reach the template either.
    Widget(copy).getChildByName("go").loadTextureNormal("uires/ui_3rd/common/btn_red.png");
    Widget(copy).getChildByName("title").setText("copy");

    // The template is checked first for its old values, then the copy for its new ones. The second
    // half matters because setters that did nothing would satisfy the first.
    EXPECT_EQ(Widget(frame).getTexture(), "uires/ui_3rd/common/frame/frame_white.png");
    EXPECT_EQ(Widget(button).getTextureNormal(), "uires/ui_3rd/common/btn_yellow.png");
    EXPECT_EQ(Widget(label).getText(), "template");
    EXPECT_EQ(Widget(copy).getChildByName("frame").getTexture(), "uires/ui_3rd/common/frame/frame_gold.png");
    EXPECT_EQ(Widget(copy).getChildByName("go").getTextureNormal(), "uires/ui_3rd/common/btn_red.png");
    EXPECT_EQ(Widget(copy).getChildByName("title").getText(), "copy");
}

}  // namespace
