#pragma once
// Plain values of the widget model: geometry, colours, kinds and the events widgets raise.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/director.h"

namespace host {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    bool operator==(const Color3&) const = default;
};

// Light added on top of the texture colour, per channel (0 none; the system uses 0.15).
struct Ambient {
    double r = 0;
    double g = 0;
    double b = 0;
    bool operator==(const Ambient&) const = default;
};

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstColor };

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc&) const = default;
};

enum class WidgetKind {
    Widget,          // plain widget
    Layout,          // layout / panel
    Button,
    ImageView,
    Label,
    TextArea,
    RichText,
    LabelAtlas,
    LoadingBar,
    ScrollView,
    ListView,
    PageView,
    Node,            // plain container node
    NodeContainer,   // a widget's node container (sprites, particles, effects, formation units)
    Sprite,
    ColorLayer,
    Layer,           // UI layer
    TouchLayer,      // full-window touch layer
    EditBox,
    CountdownLabel,
    Effect,          // effect node (particles, animations; recorded by the effects family)
    Legion,          // formation unit stand-in
};

// The name used in layout files and dumps ("Button", "ScrollView" ...).
[[nodiscard]] std::string_view kindName(WidgetKind kind);
[[nodiscard]] std::optional<WidgetKind> kindFromName(std::string_view name);

enum class TouchEvent { Began, Moved, Ended, Canceled };
enum class LongPressEvent { Pressed, Released };
// Events of page, scroll and list views, raised on a later tick (a scroll settles before it reports).
enum class WidgetEvent { PageTurning, ScrollStopped, ScrolledToTop, ScrolledToBottom, ScrolledToLeft, ScrolledToRight };
enum class ScrollDirection { None, Vertical, Horizontal, Both };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class BrightStyle { Normal, Highlight };
enum class BarDirection { Left, Right };

// One piece of parsed rich text.
struct RichRun {
    enum class Type { Text, Image, Break };
    Type type = Type::Text;
    std::string text;             // Text
    std::optional<Color3> color;  // Text inside <font color>
    std::string src;              // Image
    bool operator==(const RichRun&) const = default;
};

// A widget a layout lacks, asked for by a lookup that must find it.
class WidgetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Action;
using ActionPtr = std::shared_ptr<const Action>;
using ActionId = std::int64_t;

class WidgetNode;
using WidgetPtr = std::shared_ptr<WidgetNode>;

}  // namespace host
