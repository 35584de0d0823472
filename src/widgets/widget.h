#pragma once
// The widget tree as the host offers it to the system: the weak handle.
//
// Ownership
//   Nodes live in `WidgetNode` objects that are shared inside the host: a parent owns its
//   children (it holds a `WidgetPtr` to each). The system works through `Widget`, a WEAK handle:
//   it never keeps a node alive. Once the node is gone (its screen was destroyed, it was removed
//   from its parent and nothing else held it) every call through the handle does nothing and
//   logs one line, and every getter gives its default (null handle, "", 0, false).
//
//   Creating a widget (`Widget::create`, `Widget::createLegion`, a layout's `create`, `clone`)
//   returns a `WidgetPtr`: that pointer owns the new, detached node. Add the node to a parent
//   (the parent then shares ownership) and drop the pointer; or keep it, as a pool does: a node
//   held by a `WidgetPtr` survives its removal from its parent and the destruction of its old
//   screen (it is only detached then), and dies when the last pointer is released.
//   `Widget::retain()` gives such an owning pointer for a node the system found by name.
//
// Kinds
//   One handle class serves every kind. Operations that belong to some kinds only (a button's
//   textures, a page view's pages) log "<operation>: <kind> '<name>' is not a ..." and do nothing
//   on a node of another kind; their getters give defaults.
//
// Running the tree
//   Timed actions, and view events raised once a move has settled (page change, scroll stop), are run
//   by the host through a `WidgetRuntime` it installs with `setWidgetRuntime`. Without one,
//   `runAction` logs and does nothing, and events are not raised.
//
// Host side
//   What only the host or the simulator may do to a widget (deliver a touch, a click or a view
//   event, record where a touch is, scroll by hand, hold the node itself) is not on the handle:
//   it lives in `WidgetAccess` (widgets/host_access.h), which system code does not include.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"
#include "widgets/types.h"

namespace host {

class Widget {
public:
    using TouchListener = std::function<void(Widget sender, TouchEvent event)>;
    using ClickListener = std::function<void(Widget sender)>;
    using LongPressListener = std::function<void(Widget sender, LongPressEvent event)>;
    using EventListener = std::function<void(Widget sender, WidgetEvent event)>;
    // Full-window touch layer: called for every phase; the return of Began claims the touch.
    using LayerTouchHandler = std::function<bool(TouchEvent event, Point windowPoint)>;

    Widget() = default;
    Widget(const WidgetPtr& node);  // NOLINT: a handle is taken from an owning pointer freely

    // New detached nodes; the returned pointer owns them (see the top of this file).
    static WidgetPtr create(WidgetKind kind, std::string name = {});
    // A formation unit; `withBackground` gives it its background image child.
    static WidgetPtr createLegion(bool withBackground);

    // ---- identity ----
    [[nodiscard]] bool alive() const;
    explicit operator bool() const { return alive(); }
    [[nodiscard]] bool operator==(const Widget& other) const;  // same live node (two dead: equal)
    // An owning pointer, for pools; null for a dead handle.
    [[nodiscard]] WidgetPtr retain() const;
    [[nodiscard]] WidgetKind kind() const;  // Widget for a dead handle
    [[nodiscard]] bool isKind(WidgetKind kind) const;
    [[nodiscard]] std::string getName() const;
    void setName(std::string name);
    [[nodiscard]] int getTag() const;
    void setTag(int tag);
    // The action tag; the system uses it as an id store.
    [[nodiscard]] std::int64_t getActionTag() const;
    void setActionTag(std::int64_t tag);
    // The layout file the tree came from (kept on its root); "" for code-built trees.
    [[nodiscard]] std::string layoutPath() const;
    void setLayoutPath(std::string path);

    // ---- tree ----
    [[nodiscard]] Widget getParent() const;
    [[nodiscard]] Widget getRoot() const;
    // Children in drawing order: by z, ties in insertion order. On scroll and list views these
    // are the children of the inner container.
    [[nodiscard]] std::vector<Widget> getChildren() const;
    [[nodiscard]] int getChildrenCount() const;
    void addChild(const Widget& child);
    void addChild(const Widget& child, int z);
    void addChild(const Widget& child, int z, int tag);
    // Adds `child` ahead of its z-order peers (the chat puts the newest line first).
    void insertChildFirst(const Widget& child, int z = 0);
    void removeFromParent();
    // With `cleanup` the node's actions (and its subtree's) stop as well.
    void removeFromParentAndCleanup(bool cleanup = true);
    void removeChild(const Widget& child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    [[nodiscard]] Widget getChildByTag(int tag) const;  // direct children only
    // The whole subtree, depth first, first match, byte-exact; null (and a log line) when missing.
    [[nodiscard]] Widget getChildByName(std::string_view name) const;
    // As above; a node of another kind is refused with a log line. Kind checks accept a list
    // view where a scroll view is asked for, a text area for a label, and anything for Widget.
    [[nodiscard]] Widget getChildByName(std::string_view name, WidgetKind kind) const;
    // As above but missing (or of another kind) raises WidgetError naming layout and widget.
    [[nodiscard]] Widget requireChild(std::string_view name) const;
    [[nodiscard]] Widget requireChild(std::string_view name, WidgetKind kind) const;
    void setZOrder(int z);
    [[nodiscard]] int getZOrder() const;
    // Deep copy with properties, names, tags and layout path; no listeners, no actions. Detached.
    [[nodiscard]] WidgetPtr clone() const;
    // False while the node or an ancestor is off its parent after a removal (a pooled cell):
    // such nodes keep their actions paused until they are added again.
    [[nodiscard]] bool isRunning() const;

    // ---- every kind ----
    void setVisible(bool on);
    [[nodiscard]] bool isVisible() const;
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const;
    void setEnabled(bool on);
    [[nodiscard]] bool isEnabled() const;
    void setPosition(Point p);
    void setPosition(double x, double y) { setPosition(Point{x, y}); }
    void setPositionX(double x);
    void setPositionY(double y);
    [[nodiscard]] Point getPosition() const;
    [[nodiscard]] double getPositionX() const { return getPosition().x; }
    [[nodiscard]] double getPositionY() const { return getPosition().y; }
    void setAnchorPoint(Point anchor);
    [[nodiscard]] Point getAnchorPoint() const;
    // Size and content size are one value; labels compute theirs from their text.
    void setSize(Size size);
    void setContentSize(Size size) { setSize(size); }
    [[nodiscard]] Size getSize() const;
    [[nodiscard]] Size getContentSize() const { return getSize(); }
    void setScale(double s);
    void setScale(double sx, double sy);
    void setScaleX(double sx);
    void setScaleY(double sy);
    [[nodiscard]] double getScale() const;  // the x scale
    [[nodiscard]] double getScaleX() const;
    [[nodiscard]] double getScaleY() const;
    void setRotation(double degrees);  // clockwise
    [[nodiscard]] double getRotation() const;
    void setSkewX(double degrees);
    void setSkewY(double degrees);
    [[nodiscard]] double getSkewX() const;
    [[nodiscard]] double getSkewY() const;
    void setFlipX(bool on);
    void setFlipY(bool on);
    [[nodiscard]] bool isFlipX() const;
    [[nodiscard]] bool isFlipY() const;
    void setOpacity(int opacity);  // 0..255, clamped
    [[nodiscard]] int getOpacity() const;
    void setColor(Color3 color);
    [[nodiscard]] Color3 getColor() const;
    void setCascadeColorEnabled(bool on);
    void setCascadeOpacityEnabled(bool on);
    [[nodiscard]] bool isCascadeColorEnabled() const;
    [[nodiscard]] bool isCascadeOpacityEnabled() const;
    void setGrey(bool on);
    [[nodiscard]] bool isGrey() const;
    void setAmbient(Ambient light);
    [[nodiscard]] Ambient getAmbient() const;
    void setBlendFunc(BlendFunc blend);
    [[nodiscard]] BlendFunc getBlendFunc() const;
    // Node space (origin at the bottom-left of the content) to window space and back, through
    // every ancestor's position, anchor, size, scale and rotation.
    [[nodiscard]] Point convertToWorldSpace(Point local) const;
    [[nodiscard]] Point convertToNodeSpace(Point world) const;
    // The node's rectangle in its parent's space.
    [[nodiscard]] Rect getBoundingBox() const;
    // The node's rectangle in window space (axis-aligned box of its corners).
    [[nodiscard]] Rect getWorldBox() const;

    // ---- actions ----
    // Starts on the next tick; nothing runs inside this call. 0 when refused.
    ActionId runAction(const ActionPtr& action);
    void stopAllActions();
    void stopAction(ActionId id);
    [[nodiscard]] int getNumberOfRunningActions() const;

    // ---- callbacks (run by the host under the trap) ----
    void addTouchEventListener(TouchListener listener);
    void addClickEventListener(ClickListener listener);
    void addLongPressListener(LongPressListener listener);
    // Page change, scroll stop and scrolled-to-edge events of page, scroll and list views.
    void addEventListener(EventListener listener);
    [[nodiscard]] bool hasTouchListener() const;
    [[nodiscard]] bool hasClickListener() const;
    [[nodiscard]] bool hasLongPressListener() const;
    // The sound the host plays after the click callback of a tap; 0 none.
    void setButtonSound(int soundId);
    [[nodiscard]] int getButtonSound() const;
    // Where the current (or last) touch on the widget began, moved to and ended, in window space.
    [[nodiscard]] Point getTouchBeganPosition() const;
    [[nodiscard]] Point getTouchMovePosition() const;
    [[nodiscard]] Point getTouchEndPosition() const;

    // ---- full-window touch layer (TouchLayer) ----
    void setLayerTouchHandler(LayerTouchHandler handler, int priority, bool swallow);
    void setLayerTouchEnabled(bool on);
    [[nodiscard]] bool isLayerTouchEnabled() const;
    [[nodiscard]] int getTouchPriority() const;
    [[nodiscard]] bool isSwallowTouches() const;

    // ---- Button ----
    void loadTextures(std::string normal, std::string pressed, std::string disabled);
    void loadTextureNormal(std::string path);
    void loadTexturePressed(std::string path);
    void loadTextureDisabled(std::string path);
    [[nodiscard]] std::string getTextureNormal() const;
    [[nodiscard]] std::string getTexturePressed() const;
    [[nodiscard]] std::string getTextureDisabled() const;
    void setBright(bool on);
    [[nodiscard]] bool isBright() const;
    void setBrightStyle(BrightStyle style);
    [[nodiscard]] BrightStyle getBrightStyle() const;
    void selectEffect(int mode);
    [[nodiscard]] int getSelectEffect() const;
    void setTitleText(std::string text);
    [[nodiscard]] std::string getTitleText() const;

    // ---- ImageView, Sprite, LoadingBar, LabelAtlas image ----
    void loadTexture(std::string path);
    [[nodiscard]] std::string getTexture() const;
    void setScale9Enabled(bool on);
    [[nodiscard]] bool isScale9Enabled() const;
    void setCapInsets(Rect insets);
    [[nodiscard]] Rect getCapInsets() const;

    // ---- text: Label, TextArea, RichText, Button title, EditBox, CountdownLabel ----
    // Labels show marks literally; rich text parses them (see getRichRuns). A running number
    // run on the label ends.
    void setText(std::string text);
    [[nodiscard]] std::string getText() const;
    void setFontSize(double size);
    [[nodiscard]] double getFontSize() const;
    void setFontName(std::string name);
    [[nodiscard]] std::string getFontName() const;
    // A preferred size; width with height 0 wraps at the width and grows downwards.
    void setTextAreaSize(Size size);
    [[nodiscard]] Size getTextAreaSize() const;
    void setTextHorizontalAlignment(HAlign align);
    void setTextVerticalAlignment(VAlign align);
    [[nodiscard]] HAlign getTextHorizontalAlignment() const;
    [[nodiscard]] VAlign getTextVerticalAlignment() const;
    // The text broken into lines by the label metrics (docs/layout-format.md).
    [[nodiscard]] std::vector<std::string> getLines() const;
    // RichText: the parsed runs of the raw text.
    [[nodiscard]] std::vector<RichRun> getRichRuns() const;
    // Label: counts the text from `from` to `to` in whole steps over `seconds`, ending on exactly
    // `to` followed by `suffix`. A later setText replaces it.
    void runNumber(std::int64_t from, std::int64_t to, double seconds, std::string suffix = {});

    // ---- LabelAtlas ----
    // Glyphs of `glyphWidth` x `glyphHeight` in `image`, the first being `startChar`.
    void setProperty(std::string text, std::string image, double glyphWidth, double glyphHeight,
                     std::string startChar);
    void setStringValue(std::string text);
    [[nodiscard]] std::string getStringValue() const;
    // Glyph indexes into the atlas of the current string (-1 for a byte before the start).
    [[nodiscard]] std::vector<int> getAtlasGlyphs() const;

    // ---- LoadingBar ----
    void setPercent(double percent);           // kept as given
    [[nodiscard]] double getPercent() const;   // as given
    [[nodiscard]] double getDrawnPercent() const;  // clamped to 0..100, NaN as 0
    void setBarDirection(BarDirection direction);
    [[nodiscard]] BarDirection getBarDirection() const;

    // ---- ScrollView, ListView (PageView for the inner container) ----
    void setDirection(ScrollDirection direction);
    [[nodiscard]] ScrollDirection getDirection() const;
    void setClippingEnabled(bool on);
    [[nodiscard]] bool isClippingEnabled() const;
    void setInnerContainerSize(Size size);  // never smaller than the view
    [[nodiscard]] Size getInnerContainerSize() const;
    [[nodiscard]] Widget getInnerContainer() const;
    // The inner container's position: (0, view height - inner height) is the top.
    void setInnerContainerPosition(Point p);
    [[nodiscard]] Point getInnerContainerPosition() const;
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Animated scrolls: the content is there at once, the scroll-stop event follows after
    // `seconds` on a later tick.
    void scrollToTop(double seconds);
    void scrollToBottom(double seconds);
    void scrollToLeft(double seconds);
    void scrollToRight(double seconds);
    // Brings the `index`-th (from 1) child of the inner container into view.
    void scrollSomeItem(int index);
    // Moves the content by one cell (the first child's size) forwards or backwards.
    void scrollOneCell(bool forward);

    // ---- ListView ----
    // Pushes are laid out together: the list places its items once, before the next frame or
    // the next call that reads or changes a node in it, so filling a list row by row is linear.
    void pushBackCustomItem(const Widget& item);
    void insertCustomItem(const Widget& item, int index);
    void removeItem(int index);  // pooled items survive
    void removeLastItem();
    void removeAllItems();
    [[nodiscard]] std::vector<Widget> getItems() const;
    [[nodiscard]] Widget getItem(int index) const;
    void setItemsMargin(double margin);
    [[nodiscard]] double getItemsMargin() const;
    // Places the items one after the other from the top (left) and sizes the inner container.
    void refreshView();

    // ---- PageView ----
    void addPage(const Widget& page);
    void insertPage(const Widget& page, int index);
    void removePage(const Widget& page);
    void removePageAtIndex(int index);
    void removeAllPages();
    [[nodiscard]] std::vector<Widget> getPages() const;
    [[nodiscard]] Widget getPage(int index) const;
    [[nodiscard]] Widget getPageByName(std::string_view name) const;
    // Settles on page `index` (clamped, no wrap); the page-change event follows on a later tick.
    void scrollToPage(int index);
    [[nodiscard]] int getCurPageIndex() const;

    // ---- Legion (formation unit stand-in) ----
    void updateRoleId(std::int64_t roleId);
    [[nodiscard]] std::int64_t GetRoleId() const;
    void setEmployId(std::int64_t id);
    [[nodiscard]] std::int64_t getEmployId() const;
    void SetSoliderType(int type);
    [[nodiscard]] int getSoliderType() const;
    void SetGodType(int type);
    [[nodiscard]] int getGodType() const;
    void InitSoldiers(int level, bool isEnemy);
    void setSlotIndex(int index);
    [[nodiscard]] int getSlotIndex() const;
    [[nodiscard]] Widget GetLegionBG() const;
    [[nodiscard]] Rect getBgRect() const;

    // ---- recorded attributes other families keep on their nodes (edit boxes, effects ...) ----
    void setAttribute(const std::string& key, Json value);
    [[nodiscard]] Json getAttribute(const std::string& key) const;  // null when absent
    [[nodiscard]] Json getAttributes() const;                       // an object

private:
    friend class WidgetAccess;
    std::weak_ptr<WidgetNode> node_;
};

}  // namespace host
