#include "host/typed_widget.h"

#include <gtest/gtest.h>

namespace host::ui {
namespace typed_widget_test {

// An operation of the wrong kind does not compile: these are the checks the compiler makes.
template <class T>
concept HasTexture = requires(T t) { t.loadTexture(std::string()); };
template <class T>
concept HasText = requires(T t) { t.setText(std::string()); };
template <class T>
concept HasItems = requires(T t) { t.pushBackCustomItem(Node()); };
template <class T>
concept HasPercent = requires(T t) { t.setPercent(1.0); };
// What only the host may do is on no handle the system sees.
template <class T>
concept HostOnly = requires(T t) { t.fireClick(); } || requires(T t) { t.retain(); } ||
                   requires(T t) { t.scrollBy(Point()); } || requires(T t) { t.recordTouch(TouchEvent::Began, Point()); };

static_assert(HasTexture<ImageView> && HasTexture<Sprite> && HasTexture<LoadingBar>);
static_assert(!HasTexture<Label> && !HasTexture<Button> && !HasTexture<ListView> && !HasTexture<Node>);
static_assert(HasText<Label> && HasText<RichText> && !HasText<Button> && !HasText<ImageView>);
static_assert(HasItems<ListView> && !HasItems<ScrollView> && !HasItems<PageView>);
static_assert(HasPercent<LoadingBar> && !HasPercent<ImageView>);
static_assert(!HostOnly<Node> && !HostOnly<Label> && !HostOnly<Button> && !HostOnly<ImageView> &&
              !HostOnly<ScrollView> && !HostOnly<ListView> && !HostOnly<LoadingBar> && !HostOnly<PageView>);
// Listeners are set through the screen base, which ties them to the screen; no handle sets one.
template <class T>
concept SetsListeners = requires(T t) { t.addClickEventListener(Widget::ClickListener()); } ||
                        requires(T t) { t.addTouchEventListener(Widget::TouchListener()); };
static_assert(!SetsListeners<Node> && !SetsListeners<Button> && !SetsListeners<ImageView> && !SetsListeners<ListView>);
// A kind's handle is made only by the checked conversion: no unchecked constructor from a widget.
static_assert(!std::is_constructible_v<Label, Widget> && !std::is_constructible_v<Button, Widget> &&
              !std::is_constructible_v<ListView, WidgetPtr> && std::is_constructible_v<Node, Widget>);

TEST(TypedWidget, HandlesAreWeakAndForwardToTheirNode) {
    WidgetPtr owner = Widget::create(WidgetKind::Label, "name_tx");
    Label label = as<Label>(owner);
    label.setText("Crimson Archer");
    label.setVisible(false);
    EXPECT_EQ(Widget(owner).getText(), "Crimson Archer");
    EXPECT_FALSE(Widget(owner).isVisible());
    owner.reset();  // the handle kept nothing alive
    EXPECT_FALSE(label);
    EXPECT_EQ(label.getText(), "");
    label.setText("ignored");  // does nothing on a gone node
}

}  // namespace
}  // namespace host::ui

namespace host::ui {
namespace typed_widget_test {

TEST(TypedWidget, TheCheckedConversionRefusesAnotherKind) {
    WidgetPtr list = Widget::create(WidgetKind::ListView, "goods_list");
    WidgetPtr area = Widget::create(WidgetKind::TextArea, "desc_tx");
    EXPECT_TRUE(as<ScrollView>(list)) << "a list view serves as a scroll view";
    EXPECT_TRUE(as<Label>(area)) << "a text area serves as a label";
    EXPECT_TRUE(as<Node>(area));
    EXPECT_FALSE(as<Button>(list));
    EXPECT_FALSE(as<ListView>(Widget()));
}

}  // namespace
}  // namespace host::ui
