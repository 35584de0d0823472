#pragma once
// Typed widget handles: thin wrappers over the weak handle `host::Widget` that offer only the
// operations of their kind, so asking a label for a texture or a button for list items does
// not compile. They are as weak as the handle they wrap: once the node is gone every call does
// nothing and every getter gives its default.
//
// What only the host or the simulator may do to a widget (firing its listeners, recording a
// touch, scrolling by a drag, keeping a node alive) is not offered here, and neither is setting
// a listener: screens register those through their screen base, which ties them to the
// screen's life. `widget()` gives the plain handle for host services that take any widget
// (sounds, adding a child elsewhere).
//
// Any widget is a `Node`. A handle of a kind is made only by a checked conversion,
// `as<Label>(widget)`, which gives a dead handle (and a log line) for a widget of another kind,
// or by the screen base's `bind`, which fails the opening instead.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui_services.h"
#include "host/widget.h"

namespace host::ui {

template <class T>
T as(const Widget& w);
// The log line of a conversion refused.
void reportWrongKind(const Widget& w, WidgetKind asked);

// The pass the checked conversion hands a kind's constructor: nothing else can make one.
class Checked {
    Checked() = default;
    template <class T>
    friend T as(const Widget& w);
};

// Every kind: identity, tree, geometry, colour, actions and taps.
class Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::Widget;  // any kind binds as a Node

    Node() = default;
    explicit Node(Widget w) : w_(std::move(w)) {}
    Node(Widget w, Checked) : w_(std::move(w)) {}

    [[nodiscard]] bool alive() const { return w_.alive(); }
    explicit operator bool() const { return alive(); }
    [[nodiscard]] const Widget& widget() const { return w_; }
    [[nodiscard]] bool operator==(const Node& other) const { return w_ == other.w_; }

    [[nodiscard]] std::string getName() const { return w_.getName(); }
    [[nodiscard]] int getTag() const { return w_.getTag(); }
    void setTag(int tag) { w_.setTag(tag); }
    [[nodiscard]] Node getParent() const { return Node(w_.getParent()); }
    [[nodiscard]] std::vector<Widget> getChildren() const { return w_.getChildren(); }
    [[nodiscard]] int getChildrenCount() const { return w_.getChildrenCount(); }
    void addChild(const Node& child, int z = 0) { w_.addChild(child.widget(), z); }
    void insertChildFirst(const Node& child, int z = 0) { w_.insertChildFirst(child.widget(), z); }
    void removeFromParent() { w_.removeFromParent(); }
    void removeAllChildren() { w_.removeAllChildren(); }
    void setZOrder(int z) { w_.setZOrder(z); }

    void setVisible(bool on) { w_.setVisible(on); }
    [[nodiscard]] bool isVisible() const { return w_.isVisible(); }
    void setTouchEnabled(bool on) { w_.setTouchEnabled(on); }
    [[nodiscard]] bool isTouchEnabled() const { return w_.isTouchEnabled(); }
    void setEnabled(bool on) { w_.setEnabled(on); }
    [[nodiscard]] bool isEnabled() const { return w_.isEnabled(); }
    void setPosition(double x, double y) { w_.setPosition(x, y); }
    [[nodiscard]] Point getPosition() const { return w_.getPosition(); }
    void setAnchorPoint(Point anchor) { w_.setAnchorPoint(anchor); }
    [[nodiscard]] Point getAnchorPoint() const { return w_.getAnchorPoint(); }
    void setSize(Size size) { w_.setSize(size); }
    [[nodiscard]] Size getSize() const { return w_.getSize(); }
    void setScale(double s) { w_.setScale(s); }
    void setScale(double sx, double sy) { w_.setScale(sx, sy); }
    [[nodiscard]] double getScaleX() const { return w_.getScaleX(); }
    [[nodiscard]] double getScaleY() const { return w_.getScaleY(); }
    void setRotation(double degrees) { w_.setRotation(degrees); }
    [[nodiscard]] double getRotation() const { return w_.getRotation(); }
    void setOpacity(int opacity) { w_.setOpacity(opacity); }
    [[nodiscard]] int getOpacity() const { return w_.getOpacity(); }
    void setColor(Color3 colour) { w_.setColor(colour); }
    [[nodiscard]] Color3 getColor() const { return w_.getColor(); }
    void setCascadeColorEnabled(bool on) { w_.setCascadeColorEnabled(on); }
    void setCascadeOpacityEnabled(bool on) { w_.setCascadeOpacityEnabled(on); }
    void setGrey(bool on) { w_.setGrey(on); }

    ActionId runAction(const ActionPtr& action) { return w_.runAction(action); }
    void stopAllActions() { w_.stopAllActions(); }
    [[nodiscard]] int getNumberOfRunningActions() const { return w_.getNumberOfRunningActions(); }

protected:
    Widget w_;
};

// Text shown with the label metrics (labels and text areas).
class Label : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::Label;
    Label() = default;
    Label(Widget w, Checked c) : Node(std::move(w), c) {}
    void setText(std::string text) { w_.setText(std::move(text)); }
    [[nodiscard]] std::string getText() const { return w_.getText(); }
    void setFontSize(double size) { w_.setFontSize(size); }
    [[nodiscard]] double getFontSize() const { return w_.getFontSize(); }
    void setFontName(std::string name) { w_.setFontName(std::move(name)); }
    void setTextAreaSize(Size size) { w_.setTextAreaSize(size); }
    [[nodiscard]] Size getTextAreaSize() const { return w_.getTextAreaSize(); }
    void setTextHorizontalAlignment(HAlign align) { w_.setTextHorizontalAlignment(align); }
    void setTextVerticalAlignment(VAlign align) { w_.setTextVerticalAlignment(align); }
    [[nodiscard]] std::vector<std::string> getLines() const { return w_.getLines(); }
    void runNumber(std::int64_t from, std::int64_t to, double seconds, std::string suffix = {}) {
        w_.runNumber(from, to, seconds, std::move(suffix));
    }
};

// Text with colour marks, images and breaks.
class RichText : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::RichText;
    RichText() = default;
    RichText(Widget w, Checked c) : Node(std::move(w), c) {}
    void setText(std::string text) { w_.setText(std::move(text)); }
    [[nodiscard]] std::string getText() const { return w_.getText(); }
    [[nodiscard]] std::vector<RichRun> getRichRuns() const { return w_.getRichRuns(); }
};

// Digits drawn from an image of glyphs.
class LabelAtlas : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::LabelAtlas;
    LabelAtlas() = default;
    LabelAtlas(Widget w, Checked c) : Node(std::move(w), c) {}
    void setStringValue(std::string text) { w_.setStringValue(std::move(text)); }
    [[nodiscard]] std::string getStringValue() const { return w_.getStringValue(); }
};

class Button : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::Button;
    Button() = default;
    Button(Widget w, Checked c) : Node(std::move(w), c) {}
    void loadTextures(std::string normal, std::string pressed, std::string disabled) {
        w_.loadTextures(std::move(normal), std::move(pressed), std::move(disabled));
    }
    void loadTextureNormal(std::string path) { w_.loadTextureNormal(std::move(path)); }
    [[nodiscard]] std::string getTextureNormal() const { return w_.getTextureNormal(); }
    void setBright(bool on) { w_.setBright(on); }
    [[nodiscard]] bool isBright() const { return w_.isBright(); }
    void setBrightStyle(BrightStyle style) { w_.setBrightStyle(style); }
    void setTitleText(std::string text) { w_.setTitleText(std::move(text)); }
    [[nodiscard]] std::string getTitleText() const { return w_.getTitleText(); }
};

class ImageView : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::ImageView;
    ImageView() = default;
    ImageView(Widget w, Checked c) : Node(std::move(w), c) {}
    void loadTexture(std::string path) { w_.loadTexture(std::move(path)); }
    [[nodiscard]] std::string getTexture() const { return w_.getTexture(); }
    void setScale9Enabled(bool on) { w_.setScale9Enabled(on); }
    void setCapInsets(Rect insets) { w_.setCapInsets(insets); }
};

class LoadingBar : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::LoadingBar;
    LoadingBar() = default;
    LoadingBar(Widget w, Checked c) : Node(std::move(w), c) {}
    void loadTexture(std::string path) { w_.loadTexture(std::move(path)); }
    void setPercent(double percent) { w_.setPercent(percent); }
    [[nodiscard]] double getPercent() const { return w_.getPercent(); }
    void setBarDirection(BarDirection direction) { w_.setBarDirection(direction); }
};

// Scroll views; list views are scroll views too and bind as one.
class ScrollView : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::ScrollView;
    ScrollView() = default;
    ScrollView(Widget w, Checked c) : Node(std::move(w), c) {}
    void setDirection(ScrollDirection direction) { w_.setDirection(direction); }
    [[nodiscard]] ScrollDirection getDirection() const { return w_.getDirection(); }
    void setClippingEnabled(bool on) { w_.setClippingEnabled(on); }
    [[nodiscard]] bool isClippingEnabled() const { return w_.isClippingEnabled(); }
    void setInnerContainerSize(Size size) { w_.setInnerContainerSize(size); }
    [[nodiscard]] Size getInnerContainerSize() const { return w_.getInnerContainerSize(); }
    [[nodiscard]] Node getInnerContainer() const { return Node(w_.getInnerContainer()); }
    [[nodiscard]] Point getInnerContainerPosition() const { return w_.getInnerContainerPosition(); }
    void setInnerContainerPosition(Point p) { w_.setInnerContainerPosition(p); }
    void jumpToTop() { w_.jumpToTop(); }
    void jumpToBottom() { w_.jumpToBottom(); }
    void scrollToTop(double seconds) { w_.scrollToTop(seconds); }
    void scrollToBottom(double seconds) { w_.scrollToBottom(seconds); }
    void scrollSomeItem(int index) { w_.scrollSomeItem(index); }
};

class ListView : public ScrollView {
public:
    static constexpr WidgetKind kKind = WidgetKind::ListView;
    ListView() = default;
    ListView(Widget w, Checked c) : ScrollView(std::move(w), c) {}
    void pushBackCustomItem(const Node& item) { w_.pushBackCustomItem(item.widget()); }
    void insertCustomItem(const Node& item, int index) { w_.insertCustomItem(item.widget(), index); }
    void removeItem(int index) { w_.removeItem(index); }
    void removeLastItem() { w_.removeLastItem(); }
    void removeAllItems() { w_.removeAllItems(); }
    [[nodiscard]] std::vector<Widget> getItems() const { return w_.getItems(); }
    [[nodiscard]] Node getItem(int index) const { return Node(w_.getItem(index)); }
    void setItemsMargin(double margin) { w_.setItemsMargin(margin); }
    [[nodiscard]] double getItemsMargin() const { return w_.getItemsMargin(); }
    void refreshView() { w_.refreshView(); }
};

class PageView : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::PageView;
    PageView() = default;
    PageView(Widget w, Checked c) : Node(std::move(w), c) {}
    void addPage(const Node& page) { w_.addPage(page.widget()); }
    void removeAllPages() { w_.removeAllPages(); }
    [[nodiscard]] std::vector<Widget> getPages() const { return w_.getPages(); }
    void scrollToPage(int index) { w_.scrollToPage(index); }
    [[nodiscard]] int getCurPageIndex() const { return w_.getCurPageIndex(); }
};

class Sprite : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::Sprite;
    Sprite() = default;
    Sprite(Widget w, Checked c) : Node(std::move(w), c) {}
    void loadTexture(std::string path) { w_.loadTexture(std::move(path)); }
    [[nodiscard]] std::string getTexture() const { return w_.getTexture(); }
};

// A formation unit: a hero or a monster standing on a slot, with its troops.
class Legion : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::Legion;
    Legion() = default;
    Legion(Widget w, Checked c) : Node(std::move(w), c) {}
    void updateRoleId(std::int64_t roleId) { w_.updateRoleId(roleId); }
    [[nodiscard]] std::int64_t GetRoleId() const { return w_.GetRoleId(); }
    void setEmployId(std::int64_t id) { w_.setEmployId(id); }
    [[nodiscard]] std::int64_t getEmployId() const { return w_.getEmployId(); }
    void SetSoliderType(int type) { w_.SetSoliderType(type); }
    void SetGodType(int type) { w_.SetGodType(type); }
    void InitSoldiers(int level, bool isEnemy) { w_.InitSoldiers(level, isEnemy); }
    void setSlotIndex(int index) { w_.setSlotIndex(index); }
    [[nodiscard]] int getSlotIndex() const { return w_.getSlotIndex(); }
    // The unit's background, parent of its name or info widget.
    [[nodiscard]] Node GetLegionBG() const { return Node(w_.GetLegionBG()); }
    // The touch rectangle, relative to the unit's position.
    [[nodiscard]] Rect getBgRect() const { return w_.getBgRect(); }
};

// A full-window touch layer; its handler is set through the screen base.
class TouchLayer : public Node {
public:
    static constexpr WidgetKind kKind = WidgetKind::TouchLayer;
    TouchLayer() = default;
    TouchLayer(Widget w, Checked c) : Node(std::move(w), c) {}
    void setLayerTouchEnabled(bool on) { w_.setLayerTouchEnabled(on); }
    [[nodiscard]] bool isLayerTouchEnabled() const { return w_.isLayerTouchEnabled(); }
};

// A typed handle of `w`; a dead one, and a log line, when `w` is of another kind (a list view
// serves as a scroll view, a text area as a label, anything as a Node).
template <class T>
T as(const Widget& w) {
    if (!w.alive()) return T();
    if (!w.isKind(T::kKind)) {
        reportWrongKind(w, T::kKind);
        return T();
    }
    return T(w, Checked());
}

// The host's edit box and countdown label already are typed handles of their own.
using EditBox = host::EditBox;
using CountdownLabel = host::UICDLabel;

}  // namespace host::ui
