#pragma once
// The node behind a `Widget` handle. Host code only: the system never sees it, it reaches nodes
// through weak handles. Fields are plain so that the host's layouts, dump and runner can read
// them; changes go through `Widget` so that the kind checks and side effects stay in one place.
//
// A node's fields come in two groups. `WidgetProps` holds everything a clone copies (what a
// layout or a screen set on the node); `WidgetNode` adds what belongs to this one node only (its
// place in a tree, its listeners, its touch state). A clone copies the props whole, so a field
// added to them can never be left out of a copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/json.h"
#include "widgets/interned_text.h"
#include "widgets/widget.h"

namespace host {

// A group of fields that only some kinds use: no storage until first written, read as the
// group's defaults until then, copied whole by a clone. Plain labels and images carry one
// pointer for each group instead of the fields.
template <class T>
class OnDemand {
public:
    OnDemand() = default;
    OnDemand(const OnDemand& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
    OnDemand& operator=(const OnDemand& o) {
        if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
        return *this;
    }
    OnDemand(OnDemand&&) noexcept = default;
    OnDemand& operator=(OnDemand&&) noexcept = default;
    ~OnDemand() = default;

    [[nodiscard]] const T& get() const {
        static const T defaults{};
        return p_ ? *p_ : defaults;
    }
    T& edit() {
        if (!p_) p_ = std::make_unique<T>();
        return *p_;
    }

private:
    std::unique_ptr<T> p_;
};

// A button's three textures.
struct ButtonTextures {
    InternedText normal;
    InternedText pressed;
    InternedText disabled;
};

// A label atlas's glyph box and the character its first glyph shows.
struct AtlasGlyphs {
    double width = 0;
    double height = 0;
    std::string startChar = "0";
};

// A formation unit's hero and troop.
struct LegionFields {
    std::int64_t roleId = 0;
    std::int64_t employId = 0;
    int soliderType = 0;
    int godType = 0;
    int soldierLevel = 0;
    bool isEnemy = false;
    int soldierInits = 0;
    int slotIndex = 0;
};

// The text of a label, rich text, button title, text area or edit box (a label atlas keeps its
// string value in `text` too).
struct TextFields {
    std::string text;
    double fontSize = 20;
    std::string fontName;
    Size textArea;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    std::vector<RichRun> runs;
};

struct WidgetProps {
    // What owns memory comes first, so that freeing a node reads the fewest cache lines: a
    // pool's cells are freed long after they were made, from memory gone cold.
    std::string name;
    OnDemand<ButtonTextures> button;
    OnDemand<TextFields> words;
    OnDemand<AtlasGlyphs> atlas;
    OnDemand<LegionFields> legion;
    // Null until the first attribute is set: most nodes never have one, and an empty object
    // would cost each of them a heap block.
    Json attributes;
    InternedText layoutPath;
    InternedText texture;         // ImageView, Sprite, LoadingBar, LabelAtlas image

    int tag = 0;
    std::int64_t actionTag = 0;
    int z = 0;

    // Every kind.
    bool visible = true;
    bool touchEnabled = false;
    bool enabled = true;
    Point position;
    Point anchor;
    Size size;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skewX = 0;
    double skewY = 0;
    bool flipX = false;
    bool flipY = false;
    int opacity = 255;
    Color3 color;
    bool cascadeColor = false;
    bool cascadeOpacity = false;
    bool grey = false;
    Ambient ambient;
    BlendFunc blend;
    int touchPriority = 0;
    bool swallowTouches = true;

    // Images.
    bool scale9 = false;
    Rect capInsets;
    bool bright = true;
    BrightStyle brightStyle = BrightStyle::Normal;
    int selectEffectMode = 0;

    // LoadingBar.
    double percent = 100;
    BarDirection barDirection = BarDirection::Left;

    // Scroll, list and page views.
    ScrollDirection direction = ScrollDirection::Vertical;
    bool clipping = true;
    double itemsMargin = 0;
    int curPage = 0;
};

// What a node holds only once something listens to it or touches it (buttons, cells, touch
// layers): kept apart, so that plain labels and images do not carry it.
struct NodeInput {
    Widget::TouchListener onTouch;
    Widget::ClickListener onClick;
    Widget::LongPressListener onLongPress;
    Widget::EventListener onEvent;
    Widget::LayerTouchHandler onLayerTouch;
    Point touchBegan;
    Point touchMove;
    Point touchEnd;
};

class WidgetNode : public WidgetProps, public std::enable_shared_from_this<WidgetNode> {
public:
    explicit WidgetNode(WidgetKind k);
    // A copy of `props` (a clone's node: what the source's kind set at its making is in them).
    WidgetNode(WidgetKind k, const WidgetProps& props) : WidgetProps(props), kind(k) {}
    ~WidgetNode();
    WidgetNode(const WidgetNode&) = delete;
    WidgetNode& operator=(const WidgetNode&) = delete;

    [[nodiscard]] WidgetProps& props() { return *this; }
    [[nodiscard]] const WidgetProps& props() const { return *this; }

    WidgetKind kind;

    // Children in drawing order: by z, ties by order of arrival. A child that draws last is
    // appended; one arriving out of that order waits at the end until the order is next read,
    // which merges the waiting ones in (so a run of such arrivals costs one sort, not a move of
    // the later children each). Read in place when already in order with no empty places (the
    // usual read: a lookup by name reads every node's children).
    [[nodiscard]] std::vector<WidgetPtr>& children() {
        if (holes_ != 0 || ordered_ != kids_.size()) order();
        return kids_;
    }
    [[nodiscard]] const std::vector<WidgetPtr>& children() const {
        if (holes_ != 0 || ordered_ != kids_.size()) order();
        return kids_;
    }
    // The children in no particular order, for walks where order does not matter.
    [[nodiscard]] const std::vector<WidgetPtr>& anyOrderChildren() const;
    // Adds `c` (its z and arrival set) at its place in drawing order.
    void placeChild(const WidgetPtr& c);
    // Appends `c` where it stands (a clone copying children already in their order).
    void appendChildAsIs(const WidgetPtr& c);
    // Room for `n` children, so that a clone's appends do not grow the list step by step.
    void reserveChildren(std::size_t n) const { kids_.reserve(n); }
    // Takes `c` out, keeping the order of the others; false when it is not a child. Its place
    // is left empty and the children close up when they are next read or added to, so that
    // taking many children out of a long list costs each one its own removal only.
    bool eraseChild(const WidgetPtr& c);
    // Sorts the children whole.
    void sortChildren();
    // Gives the child `c` the z `z` and moves it to its new place in drawing order: two searches
    // and one move of the children between its old and new places, not a sort of them all.
    void setChildZ(const WidgetPtr& c, int z);

    // What freeing a node reads sits together, after the fields that own memory in the props.
    std::weak_ptr<WidgetNode> parent;
    WidgetPtr inner;              // scroll, list and page views: the inner container

private:
    std::unique_ptr<NodeInput> input_;
    mutable std::vector<WidgetPtr> kids_;
    mutable std::size_t ordered_ = 0;  // kids_[0, ordered_) are in drawing order, the rest wait
    mutable std::size_t holes_ = 0;    // empty places of children taken out

public:
    // The same parent, read without locking: a parent that dies takes it back from every child it
    // leaves alive, so it is never left pointing at a dead node. Set and cleared with `parent`.
    const WidgetNode* up = nullptr;
    void setParent(const WidgetPtr& p) {
        parent = p;
        up = p.get();
    }
    void clearParent() {
        parent.reset();
        up = nullptr;
    }
    bool detached = false;        // taken off a parent (or orphaned by its death) and not re-added
    std::int64_t arrival = 0;
    std::int64_t nextArrival = 1;
    std::int64_t firstArrival = 0;
    // A list item moved to an index may break the z order of the children; the next insertion
    // sorts them whole, and until then they stay in the order the moves left.
    bool childrenUnsorted = false;
    bool isInner = false;
    bool layoutPending = false;   // list views: pushed items not laid out yet
    std::size_t slot = 0;         // its index among its parent's children: the parent's hint

    // Listeners and touch positions (never cloned), made on first need; null on a node that
    // was never listened to or touched.
    [[nodiscard]] NodeInput& input();
    [[nodiscard]] const NodeInput* inputIfAny() const { return input_.get(); }
    int buttonSound = 0;
    bool layerTouchEnabled = false;

    std::int64_t textVersion = 0;  // bumped by every text change; number runs watch it

private:
    void order() const;
    // Closes up the places of children taken out.
    void compact() const;
    // The index of the child `c`, or the number of children when it is none of them.
    [[nodiscard]] std::size_t find(const WidgetPtr& c) const;
    // Gives the children of kids_[from, to) their index as their slot.
    void renumber(std::size_t from, std::size_t to) const;
};

}  // namespace host
