/*
 * Implements a tree of UI nodes worked through light Widget handles. A handle holds a weak
 * reference to its node, while a parent owns its children through shared pointers and they point
 * back weakly, so a handle can outlast its node. Operations first lock the handle through live or
 * typed; on a dead node or a wrong kind they log a line and give a fallback, while requireChild
 * throws. Scroll, list and page views keep their children in an inner container, and scrolling
 * means moving that container. Actions and delayed events go through one shared runtime pointer,
 * which has to be installed with setWidgetRuntime before they take effect.
 */
#include "host/widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "host/actions.h"
#include "host/console.h"
#include "host/host.h"
#include "host/widget_node.h"

namespace host {

namespace {

// Not owned here. It is null until setWidgetRuntime is called, and the code below tests it before
// use. Node destructors reach it through stopSubtree, so whoever installs a runtime must keep it
// alive, or set the pointer back to null, for as long as nodes can still be destroyed.
WidgetRuntime* g_runtime = nullptr;

constexpr double kPi = 3.14159265358979323846;
// Settle time of page turns, drag releases and item scrolls.
constexpr double kSettleSeconds = 0.3;

// The line is dropped when no host is installed or the host has no console, so widgets can be
// built and used before the host is set up.
void log(const std::string& line) {
    if (host::installed() && host::services().console != nullptr) host::services().console->show(line);
}

// Names a node in log lines and exceptions, for example Button 'ok'.
std::string label(const WidgetNode& n) { return std::string(kindName(n.kind)) + " '" + n.name + "'"; }

// One row of the table that kindName and kindFromName search in opposite directions.
struct KindInfo {
    WidgetKind kind;
    std::string_view name;
};

// The count is part of the type, so a new kind needs a new row and a higher number. A kind without
// a row is reported by kindName as "Widget" and cannot be found by kindFromName.
constexpr std::array<KindInfo, 22> kKinds{{
    {WidgetKind::Widget, "Widget"},         {WidgetKind::Layout, "Layout"},
    {WidgetKind::Button, "Button"},         {WidgetKind::ImageView, "ImageView"},
    {WidgetKind::Label, "Label"},           {WidgetKind::TextArea, "TextArea"},
    {WidgetKind::RichText, "RichText"},     {WidgetKind::LabelAtlas, "LabelAtlas"},
    {WidgetKind::LoadingBar, "LoadingBar"}, {WidgetKind::ScrollView, "ScrollView"},
    {WidgetKind::ListView, "ListView"},     {WidgetKind::PageView, "PageView"},
    {WidgetKind::Node, "Node"},             {WidgetKind::NodeContainer, "NodeContainer"},
    {WidgetKind::Sprite, "Sprite"},         {WidgetKind::ColorLayer, "ColorLayer"},
    {WidgetKind::Layer, "Layer"},           {WidgetKind::TouchLayer, "TouchLayer"},
    {WidgetKind::EditBox, "EditBox"},       {WidgetKind::CountdownLabel, "CountdownLabel"},
    {WidgetKind::Effect, "Effect"},         {WidgetKind::Legion, "Legion"},
}};

// The match runs one way: asking for a ScrollView accepts a ListView, but asking for a ListView
// does not accept a ScrollView. Asking for Widget accepts whatever is there. A PageView does not
// pass as a ScrollView. This rule serves the name lookups and isKind; typed compares kinds
// exactly.
bool kindMatches(WidgetKind asked, WidgetKind actual) {
    if (asked == actual || asked == WidgetKind::Widget) return true;
    if (asked == WidgetKind::ScrollView && actual == WidgetKind::ListView) return true;
    if (asked == WidgetKind::Label && actual == WidgetKind::TextArea) return true;
    return false;
}

using KindSet = std::initializer_list<WidgetKind>;
// Kinds whose string is set with setText. LabelAtlas is not among them, because its string goes
// through setProperty and setStringValue.
constexpr KindSet kTextKinds{WidgetKind::Label,   WidgetKind::TextArea,       WidgetKind::RichText,
                             WidgetKind::Button,  WidgetKind::EditBox,        WidgetKind::CountdownLabel};
// Kinds whose size is measured from their text. For these, setSize sets the wrapping area and
// getSize computes the result.
constexpr KindSet kLabelKinds{WidgetKind::Label, WidgetKind::TextArea, WidgetKind::RichText};
constexpr KindSet kNumberKinds{WidgetKind::Label, WidgetKind::TextArea, WidgetKind::LabelAtlas};
constexpr KindSet kTextureKinds{WidgetKind::ImageView, WidgetKind::Sprite, WidgetKind::LoadingBar};
constexpr KindSet kScale9Kinds{WidgetKind::ImageView, WidgetKind::Button};
// PageView is left out although it has an inner container: its position follows from the current
// page, so free scrolling would break that link.
constexpr KindSet kScrollKinds{WidgetKind::ScrollView, WidgetKind::ListView};
// Has to name the same kinds as hasInner. Methods that check against this set use the inner
// container without a null test.
constexpr KindSet kInnerKinds{WidgetKind::ScrollView, WidgetKind::ListView, WidgetKind::PageView};
constexpr KindSet kLayerKinds{WidgetKind::TouchLayer, WidgetKind::Layer};

// create gives an inner container to exactly these kinds.
bool hasInner(WidgetKind k) {
    return k == WidgetKind::ScrollView || k == WidgetKind::ListView || k == WidgetKind::PageView;
}

// Kinds listed here keep the anchor a node starts with; the others are anchored at their middle by
// the node's constructor. A new container-like kind needs a case here, or its position will refer
// to its centre.
bool defaultAnchorCentred(WidgetKind k) {
    switch (k) {
        case WidgetKind::Layout:
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
        case WidgetKind::PageView:
        case WidgetKind::Node:
        case WidgetKind::NodeContainer:
        case WidgetKind::ColorLayer:
        case WidgetKind::Layer:
        case WidgetKind::TouchLayer:
            return false;
        default:
            return true;
    }
}

// A live node or null with one log line.
WidgetPtr live(const std::weak_ptr<WidgetNode>& w, std::string_view op) {
    // The returned shared pointer keeps the node alive while the caller holds it, even if
    // something the caller triggers removes the node from the tree.
    auto n = w.lock();
    if (!n) log("widget: " + std::string(op) + " on a dead widget");
    return n;
}

// A live node of one of `kinds`, or null with one log line.
WidgetPtr typed(const std::weak_ptr<WidgetNode>& w, std::string_view op, KindSet kinds, std::string_view what) {
    auto n = live(w, op);
    if (!n) return n;
    // The kind must be in the set itself. A ListView does not stand in for a ScrollView here, so
    // sets that accept both name both.
    for (auto k : kinds)
        if (n->kind == k) return n;
    log("widget: " + std::string(op) + ": " + label(*n) + " is not " + std::string(what));
    return nullptr;
}

// A field of a node of the given kinds; `fallback` (and the log line of `typed`) for a dead node
// or a node of another kind.
template <class R, class F>
R fieldOf(const std::weak_ptr<WidgetNode>& w, std::string_view op, KindSet kinds, std::string_view what,
          F WidgetNode::*field, R fallback) {
    auto n = typed(w, op, kinds, what);
    return n ? R((*n).*field) : fallback;
}

// Where children of `n` live: the inner container of scroll, list and page views.
WidgetNode& content(WidgetNode& n) { return n.inner ? *n.inner : n; }
const WidgetNode& content(const WidgetNode& n) { return n.inner ? *n.inner : n; }

// Recurses through the inner container as well as the children, since the inner container is not
// in the child list. It needs shared_from_this, so a node must still be owned by a shared pointer;
// a node inside its own destructor cannot be passed.
void stopSubtree(WidgetNode& n) {
    if (g_runtime != nullptr) g_runtime->stopAllActions(Widget(n.shared_from_this()));
    if (n.inner) stopSubtree(*n.inner);
    for (auto& c : n.children) stopSubtree(*c);
}

// Orders siblings by z, then by arrival number. Nodes with (z, arrival) of (0, 1), (0, 2) and (-1,
// 3) end up as 3, 1, 2. Code that wants a special order among equal z therefore changes arrival,
// as insertChildFirst and renumber do; moving entries in the list alone would be undone by the
// next sort.
void sortChildren(WidgetNode& n) {
    std::stable_sort(n.children.begin(), n.children.end(), [](const WidgetPtr& a, const WidgetPtr& b) {
        return a->z != b->z ? a->z < b->z : a->arrival < b->arrival;
    });
}

// Walks from n up to the root. addChild uses it to refuse a cycle, in which nodes would own each
// other and the recursive walks would not end.
bool isAncestorOrSelf(const WidgetNode& maybeAncestor, const WidgetNode& n) {
    for (const WidgetNode* p = &n; p != nullptr;) {
        if (p == &maybeAncestor) return true;
        auto parent = p->parent.lock();
        p = parent.get();
    }
    return false;
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match
// under the first child wins over a direct child further on. The starting node is not tested, and
// inner containers are passed through without being compared.
WidgetPtr findByName(const WidgetNode& n, std::string_view name) {
    for (const auto& c : content(n).children) {
        if (c->name == name) return c;
        if (auto found = findByName(*c, name)) return found;
    }
    return nullptr;
}

// Climbs to the topmost ancestor and returns the path stored there; paths stored on nodes below it
// are ignored.
std::string layoutOf(const WidgetNode& n) {
    const WidgetNode* p = &n;
    WidgetPtr hold;
    while (auto parent = p->parent.lock()) {
        // The loop's parent pointer ends with the iteration, so hold keeps that ancestor alive
        // while p points at it.
        hold = parent;
        p = hold.get();
    }
    return p->layoutPath;
}

// Unlinks a direct child; a node that is not in this list is left alone without a log line. The
// caller passes a shared pointer of its own rather than a reference into the list, because the
// erase shifts or destroys the entries. Without cleanup, the subtree's actions are not stopped.
void detach(WidgetNode& parent, const WidgetPtr& child, bool cleanup) {
    auto& list = content(parent).children;
    auto it = std::find(list.begin(), list.end(), child);
    if (it == list.end()) return;
    if (cleanup) stopSubtree(*child);
    child->parent.reset();
    // isRunning reads this flag. A removed node has no parent, and so has a root, so the missing
    // parent alone could not tell them apart.
    child->detached = true;
    list.erase(it);
}

// Removes (with cleanup) the item or page at `index` of a list or page view; false when there
// is none, logged with the operation's name.
bool removeInnerAt(WidgetNode& n, int index, const char* op, const char* what) {
    // The node must be a view with an inner container; callers make sure of that through typed.
    // Indexes start at 0.
    auto& list = n.inner->children;
    if (index < 0 || index >= int(list.size())) {
        log(std::string("widget: ") + op + ": " + label(n) + " has no " + what + " " + std::to_string(index));
        return false;
    }
    // A copy, so that the node outlives its slot in the list while detach works on it.
    auto hold = list[std::size_t(index)];
    detach(n, hold, true);
    return true;
}

// ---- geometry ----

Point toParent(const WidgetNode& n, Point q) {
    // Takes a point from the node's own space to its parent's: measure from the anchor, scale,
    // rotate, then add the position. With size 100 by 50, anchor (0.5, 0.5), scale 2 and position
    // (200, 100), the point (100, 50) becomes (50, 25), then (100, 50), then (300, 150). Skew and
    // flips take no part.
    double x = (q.x - n.anchor.x * n.size.width) * n.scaleX;
    double y = (q.y - n.anchor.y * n.size.height) * n.scaleY;
    // Positive degrees turn clockwise with y pointing up: at 90 degrees, (1, 0) becomes (0, -1).
    if (n.rotation != 0) {
        const double a = n.rotation * kPi / 180.0;
        const double rx = x * std::cos(a) + y * std::sin(a);
        const double ry = -x * std::sin(a) + y * std::cos(a);
        x = rx;
        y = ry;
    }
    return {x + n.position.x, y + n.position.y};
}

// The inverse of toParent, so the steps run backwards: subtract the position, rotate the other
// way, divide by the scale, add the anchor offset. A change to one function has to be mirrored in
// the other.
Point fromParent(const WidgetNode& n, Point p) {
    double x = p.x - n.position.x;
    double y = p.y - n.position.y;
    if (n.rotation != 0) {
        const double a = n.rotation * kPi / 180.0;
        const double rx = x * std::cos(a) - y * std::sin(a);
        const double ry = x * std::sin(a) + y * std::cos(a);
        x = rx;
        y = ry;
    }
    // A scale of 0 has no inverse. The offset becomes 0, so the answer falls on the anchor along
    // that axis instead of being infinite or not a number.
    x = n.scaleX == 0 ? 0 : x / n.scaleX;
    y = n.scaleY == 0 ? 0 : y / n.scaleY;
    return {x + n.anchor.x * n.size.width, y + n.anchor.y * n.size.height};
}

// ---- text metrics ----

std::size_t charLength(unsigned char lead) {
    // Gives the byte length of a UTF-8 character from its first byte: 0xE4 shifted right by 4 is
    // 0xE, so the character takes 3 bytes. The following bytes are not examined.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts on its own
}

// A fixed estimate that does not look at the font: at size 20 an ASCII character is 10 wide and
// any other character 20.
double charWidth(unsigned char lead, double fontSize) { return lead < 0x80 ? fontSize / 2 : fontSize; }

// The text labels measure: rich text without its marks, an image as one full-width character.
std::string measuredText(const WidgetNode& n) {
    if (n.kind != WidgetKind::RichText) return n.text;
    std::string out;
    for (const auto& r : n.runs) {
        if (r.type == RichRun::Type::Text) out += r.text;
        if (r.type == RichRun::Type::Break) out += '\n';
        // Three bytes that form one character with a non-ASCII first byte, so charWidth counts it
        // as one full font size, whatever the size of the picture.
        if (r.type == RichRun::Type::Image) out += "\xE2\x96\xA1";
    }
    return out;
}

// A positive text area dimension is reported as it stands, and a zero one is measured. At font
// size 20, "Hello" without an area is 50 by 25. With an area width of 30 it wraps into "Hel" and
// "lo" and measures 30 by 50.
Size textSize(const WidgetNode& n) {
    const auto lines = wrapText(measuredText(n), n.fontSize, n.textArea.width);
    double widest = 0;
    for (const auto& l : lines) widest = std::max(widest, textWidth(l, n.fontSize));
    return {n.textArea.width > 0 ? n.textArea.width : widest,
            n.textArea.height > 0 ? n.textArea.height : double(lines.size()) * lineHeight(n.fontSize)};
}

// ---- rich text ----

std::optional<Color3> parseColor(std::string_view s) {
    // Takes exactly a hash sign and six hex digits, in either case. "#ff8000" gives the digits 15,
    // 15, 8, 0, 0, 0 and so the colour 255, 128, 0. Short forms and colour names give nothing.
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::array<int, 6> d{};
    for (int i = 0; i < 6; ++i)
        if ((d[i] = hex(s[i + 1])) < 0) return std::nullopt;
    return Color3{std::uint8_t(d[0] * 16 + d[1]), std::uint8_t(d[2] * 16 + d[3]), std::uint8_t(d[4] * 16 + d[5])};
}

// A piece of rich text. The field raw keeps the mark as written, so that parseRichText can turn an
// unpaired mark back into visible text by changing just its kind. color is filled in for Open and
// src for Image.
struct Token {
    enum class Kind { Text, Open, Close, Break, Image } kind;
    std::string raw;
    Color3 color;
    std::string src;
};

// Reads `<name attr="value">`-style marks; the value of `attr`, or nothing when the mark is not
// exactly that shape.
std::optional<std::string> attributeMark(std::string_view mark, std::string_view head, std::string_view tail) {
    // head ends with the opening quote, while tail leaves out the closing one, hence the extra 1
    // in the length test. For a red font mark the middle part is #ff0000 plus the closing quote,
    // which is then cut off.
    if (mark.size() < head.size() + tail.size() + 1 || mark.substr(0, head.size()) != head ||
        mark.substr(mark.size() - tail.size()) != tail)
        return std::nullopt;
    auto value = mark.substr(head.size(), mark.size() - head.size() - tail.size());
    // The one quote allowed is the last character. A mark with a second attribute has more quotes
    // in this part and is refused.
    if (value.empty() || value.back() != '"' || value.find('"') != value.size() - 1) return std::nullopt;
    value.remove_suffix(1);
    return std::string(value);
}

// Splits the input in one pass without dropping text: a mark that cannot be read is noted in
// errors and kept as text. Opens and closes are not paired here; parseRichText does that.
std::vector<Token> tokenize(std::string_view raw, std::vector<std::string>& errors) {
    std::vector<Token> out;
    // Joins neighbouring text, so an escape or a stray bracket in the middle of a sentence does
    // not split it into several tokens.
    auto text = [&](std::string_view s) {
        if (!out.empty() && out.back().kind == Token::Kind::Text)
            out.back().raw += s;
        else
            out.push_back({Token::Kind::Text, std::string(s), {}, {}});
    };
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == '&') {
            // The two escapes that let outside text stand in rich text as it was written.
            const auto rest = raw.substr(i);
            // Other ampersands stand for themselves. The decoded character goes straight into the
            // text and is not scanned again, so an escaped bracket cannot start a mark.
            const auto entity = rest.starts_with("&lt;") ? std::string_view("<") : rest.starts_with("&amp;") ? "&" : "";
            text(entity.empty() ? "&" : entity);
            i += entity.empty() ? 1 : entity == "<" ? 4 : 5;
            continue;
        }
        if (raw[i] != '<') {
            // Takes the whole stretch up to the next bracket or ampersand. The current character
            // is neither, so the position moves on by at least one.
            auto next = raw.find_first_of("<&", i);
            if (next == std::string_view::npos) next = raw.size();
            text(raw.substr(i, next - i));
            i = next;
            continue;
        }
        const auto rest = raw.substr(i);
        // Compares just the beginning. A bracket followed by a space, as in a comparison, stays
        // plain text without an error, while a bracket followed by a word such as "bring" counts
        // as the start of a break mark and ends up in errors.
        const bool looksLikeMark = rest.starts_with("<font") || rest.starts_with("</font") ||
                                   rest.starts_with("<br") || rest.starts_with("<img");
        // Finds the first closing bracket, even one inside quotes, so an attribute value cannot
        // contain that character.
        const auto close = raw.find('>', i);
        if (!looksLikeMark) {
            text("<");
            ++i;
            continue;
        }
        if (close == std::string_view::npos) {
            // With no closing bracket left, no later mark can be complete either. The whole
            // remainder becomes text, its escapes left undecoded, and the scan ends.
            errors.push_back("unterminated mark at byte " + std::to_string(i));
            text(rest);
            break;
        }
        const auto mark = raw.substr(i, close - i + 1);
        if (mark == "<br/>" || mark == "<br />") {
            out.push_back({Token::Kind::Break, std::string(mark), {}, {}});
        } else if (mark == "</font>") {
            out.push_back({Token::Kind::Close, std::string(mark), {}, {}});
        } else if (auto c = attributeMark(mark, "<font color=\"", ">"); c && parseColor(*c)) {
            out.push_back({Token::Kind::Open, std::string(mark), *parseColor(*c), {}});
        } else if (auto s = attributeMark(mark, "<img src=\"", "/>"); s && !s->empty()) {
            out.push_back({Token::Kind::Image, std::string(mark), {}, *s});
        } else {
            // A mark of a known name in a wrong shape, such as a bad colour or an empty image
            // source, is shown as written so that the mistake can be seen on screen.
            errors.push_back("malformed mark " + std::string(mark));
            text(mark);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace

// ---- free functions ----

std::string_view kindName(WidgetKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.name;
    return "Widget";
}

// Matches the table's spelling exactly, including case; an unknown name gives nothing rather than
// a default kind.
std::optional<WidgetKind> kindFromName(std::string_view name) {
    for (const auto& k : kKinds)
        if (k.name == name) return k.kind;
    return std::nullopt;
}

void setWidgetRuntime(WidgetRuntime* runtime) { g_runtime = runtime; }
WidgetRuntime* widgetRuntime() { return g_runtime; }

double lineHeight(double fontSize) { return fontSize * 1.25; }

// A newline is counted like another ASCII character, so this is meant for single lines, such as
// those wrapText returns.
double textWidth(std::string_view text, double fontSize) {
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        w += charWidth(lead, fontSize);
        i += charLength(lead);
    }
    return w;
}

// Breaks between characters, not between words. The result has at least one line, so empty text
// still measures one line high. With a width of 0 or less, newlines alone break the text.
std::vector<std::string> wrapText(std::string_view text, double fontSize, double width) {
    std::vector<std::string> lines(1);
    double lineWidth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Text cut off in the middle of a character would otherwise move the position past the
        // end.
        const auto len = std::min(charLength(lead), text.size() - i);
        if (lead == '\n') {
            lines.emplace_back();
            lineWidth = 0;
            ++i;
            continue;
        }
        const double w = charWidth(lead, fontSize);
        // The test for an empty line lets a character wider than the area stand on a line of its
        // own instead of leaving blank lines before it. The small tolerance keeps text that fits
        // exactly from wrapping because of rounding.
        if (width > 0 && !lines.back().empty() && lineWidth + w > width + 1e-9) {
            lines.emplace_back();
            lineWidth = 0;
        }
        lines.back().append(text.substr(i, len));
        lineWidth += w;
        i += len;
    }
    return lines;
}

// Works in three steps: tokenize, pair the colour marks, then build runs with a stack of colours.
// Uncoloured "a", red "b" and uncoloured "c" give three runs, the first and last without a colour.
// Errors never stop the parse; a null errors pointer just discards them.
std::vector<RichRun> parseRichText(std::string_view raw, std::vector<std::string>* errors) {
    std::vector<std::string> local;
    auto& errs = errors != nullptr ? *errors : local;
    auto tokens = tokenize(raw, errs);
    // Pair opens with closes; an unpaired mark is shown as it stands.
    std::vector<std::size_t> open;
    // A close pairs with the latest open still waiting, so marks nest. A close with nothing
    // waiting becomes text, and the indexes left in open afterwards are the marks that were not
    // closed.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) open.push_back(i);
        if (tokens[i].kind == Token::Kind::Close) {
            if (open.empty()) {
                errs.push_back("</font> without <font>");
                tokens[i].kind = Token::Kind::Text;
            } else {
                open.pop_back();
            }
        }
    }
    // These marks have to become text before the runs are built; otherwise their colour would stay
    // on the stack to the end of the string.
    for (auto i : open) {
        errs.push_back("unclosed " + tokens[i].raw);
        tokens[i].kind = Token::Kind::Text;
    }
    std::vector<RichRun> runs;
    std::vector<Color3> colors;
    for (const auto& t : tokens) {
        switch (t.kind) {
            case Token::Kind::Text: {
                std::optional<Color3> c;
                if (!colors.empty()) c = colors.back();
                // Text in the same colour joins the previous run. This happens when an unpaired
                // mark has turned into text beside ordinary text, or when a coloured part is
                // empty.
                if (!runs.empty() && runs.back().type == RichRun::Type::Text && runs.back().color == c)
                    runs.back().text += t.raw;
                else
                    runs.push_back({RichRun::Type::Text, t.raw, c, {}});
                break;
            }
            case Token::Kind::Open: colors.push_back(t.color); break;
            // The pairing above guarantees a colour on the stack here, since a close without its
            // open is text by now.
            case Token::Kind::Close: colors.pop_back(); break;
            case Token::Kind::Break: runs.push_back({RichRun::Type::Break, {}, std::nullopt, {}}); break;
            case Token::Kind::Image: runs.push_back({RichRun::Type::Image, {}, std::nullopt, t.src}); break;
        }
    }
    return runs;
}

// ---- node ----

WidgetNode::WidgetNode(WidgetKind k) : kind(k) {
    if (defaultAnchorCentred(k)) anchor = {0.5, 0.5};
    // Buttons and views take touches from the start, as the toolkit's do.
    if (k == WidgetKind::Button || k == WidgetKind::ScrollView || k == WidgetKind::ListView ||
        k == WidgetKind::PageView)
        touchEnabled = true;
    if (k == WidgetKind::TouchLayer) size = {0, 0};
}

WidgetNode::~WidgetNode() {
    // Children that someone else still holds (a pool) outlive us: detach them and stop their
    // actions as a removal with cleanup would.
    auto orphan = [](const WidgetPtr& c) {
        // A count of one is this node's own reference, so the child goes away together with the
        // list. The node cannot hand itself to stopSubtree, because shared_from_this no longer
        // works during destruction.
        if (c.use_count() > 1) {
            c->parent.reset();
            c->detached = true;
            stopSubtree(*c);
        }
    };
    if (inner) orphan(inner);
    for (auto& c : children) orphan(c);
}

// ---- Widget: creation and identity ----

Widget::Widget(const WidgetPtr& node) : node_(node) {}

// Returns the owning pointer. A Widget made from it holds a weak reference, so the caller must
// keep the pointer until the node has been added to a parent, or the node is destroyed.
WidgetPtr Widget::create(WidgetKind kind, std::string name) {
    auto n = std::make_shared<WidgetNode>(kind);
    n->name = std::move(name);
    if (hasInner(kind)) {
        n->inner = std::make_shared<WidgetNode>(WidgetKind::Layout);
        // Marks the container as part of its view, so that addChild, removeFromParent and clone
        // refuse it. Its parent link lets coordinates and layout paths pass through it on the way
        // up.
        n->inner->isInner = true;
        n->inner->parent = n;
    }
    if (kind == WidgetKind::PageView) n->direction = ScrollDirection::Horizontal;
    return n;
}

// Builds a unit 120 wide and high. The background is centred at (60, 60) and so covers it exactly.
// Its name is what GetLegionBG looks for, so the two strings must stay the same.
WidgetPtr Widget::createLegion(bool withBackground) {
    auto n = create(WidgetKind::Legion);
    n->size = {120, 120};
    if (withBackground) {
        auto bg = create(WidgetKind::ImageView, "legion_bg");
        bg->size = {120, 120};
        bg->position = {60, 60};
        Widget(n).addChild(Widget(bg));
    }
    return n;
}

bool Widget::alive() const { return !node_.expired(); }

// Two dead or empty handles compare equal, since both lock to null. Test alive first where that
// matters.
bool Widget::operator==(const Widget& other) const { return node_.lock() == other.node_.lock(); }

// Gives the caller a share in the ownership, which keeps a node alive after it leaves the tree,
// for instance in a pool.
WidgetPtr Widget::retain() const { return live(node_, "retain"); }

// Unlike the other getters this writes no log line, and a dead handle answers Widget. Use isKind
// to tell the two apart: it is false for a dead handle whatever kind is asked for.
WidgetKind Widget::kind() const {
    auto n = node_.lock();
    return n ? n->kind : WidgetKind::Widget;
}

bool Widget::isKind(WidgetKind k) const {
    auto n = node_.lock();
    return n && kindMatches(k, n->kind);
}

std::string Widget::getName() const {
    auto n = live(node_, "getName");
    return n ? n->name : std::string();
}
void Widget::setName(std::string name) {
    if (auto n = live(node_, "setName")) n->name = std::move(name);
}
int Widget::getTag() const {
    auto n = live(node_, "getTag");
    return n ? n->tag : 0;
}
void Widget::setTag(int tag) {
    if (auto n = live(node_, "setTag")) n->tag = tag;
}
std::int64_t Widget::getActionTag() const {
    auto n = live(node_, "getActionTag");
    return n ? n->actionTag : 0;
}
void Widget::setActionTag(std::int64_t tag) {
    if (auto n = live(node_, "setActionTag")) n->actionTag = tag;
}
// Returns the path held by the topmost ancestor, not the one stored on this node.
std::string Widget::layoutPath() const {
    auto n = live(node_, "layoutPath");
    return n ? layoutOf(*n) : std::string();
}
// Stores the path on this node, but layoutPath reads the root's, so the value has an effect while
// the node has no parent.
void Widget::setLayoutPath(std::string path) {
    if (auto n = live(node_, "setLayoutPath")) n->layoutPath = std::move(path);
}

// ---- tree ----

Widget Widget::getParent() const {
    // For an item of a scroll, list or page view this is the inner container, not the view itself.
    auto n = live(node_, "getParent");
    return n ? Widget(n->parent.lock()) : Widget();
}

Widget Widget::getRoot() const {
    // A node without a parent is its own root.
    auto n = live(node_, "getRoot");
    if (!n) return {};
    while (auto p = n->parent.lock()) n = p;
    return Widget(n);
}

// The handles are a snapshot, so the caller can remove or reorder children while going through
// them.
std::vector<Widget> Widget::getChildren() const {
    std::vector<Widget> out;
    if (auto n = live(node_, "getChildren"))
        for (auto& c : content(*n).children) out.emplace_back(c);
    return out;
}

int Widget::getChildrenCount() const {
    auto n = live(node_, "getChildrenCount");
    return n ? int(content(*n).children.size()) : 0;
}

// Keeps the z order the child already has. The alive test avoids a log line from getZOrder; the
// last overload reports the dead child.
void Widget::addChild(const Widget& child) { addChild(child, child.alive() ? child.getZOrder() : 0); }

void Widget::addChild(const Widget& child, int z) {
    auto c = child.node_.lock();
    addChild(child, z, c ? c->tag : 0);
}

// The other overloads end here. A child that already has a parent is refused, not moved, so remove
// it first. On success the child's z and tag are overwritten, the parent becomes an owner, and the
// list is sorted.
void Widget::addChild(const Widget& child, int z, int tag) {
    auto n = live(node_, "addChild");
    if (!n) return;
    auto c = child.node_.lock();
    if (!c) {
        log("widget: addChild of a dead widget to " + label(*n));
        return;
    }
    // The isInner test is needed on its own: an inner container that someone holds after its view
    // is gone has no parent left, but still must not become an ordinary child.
    if (c->parent.lock() || c->isInner) {
        log("widget: addChild: " + label(*c) + " already has a parent; not added to " + label(*n));
        return;
    }
    auto& target = content(*n);
    if (isAncestorOrSelf(*c, target)) {
        log("widget: addChild: " + label(*c) + " would contain itself");
        return;
    }
    c->parent = target.shared_from_this();
    c->detached = false;
    c->z = z;
    c->tag = tag;
    // The highest number so far puts the child behind its siblings of equal z.
    c->arrival = target.nextArrival++;
    target.children.push_back(c);
    sortChildren(target);
}

// Adds the child in the normal way and then gives it the lowest arrival number, which puts it
// before siblings of equal z. Siblings with a lower z still come first.
void Widget::insertChildFirst(const Widget& child, int z) {
    auto n = live(node_, "insertChildFirst");
    if (!n) return;
    auto c = child.node_.lock();
    // Has to be read before addChild. Afterwards, a child that was already in this container would
    // look just like one that has been added.
    const bool ok = c && !c->parent.lock() && !c->isInner;
    addChild(child, z, c ? c->tag : 0);
    if (!ok || c->parent.lock() != content(*n).shared_from_this()) return;
    auto& target = content(*n);
    // The counter runs downwards, so a later call lands in front of an earlier one.
    c->arrival = --target.firstArrival;
    sortChildren(target);
}

void Widget::removeFromParent() { removeFromParentAndCleanup(true); }

// The locked pointer keeps the node alive until this returns; after that it is destroyed unless
// someone else holds it. A node without a parent is left as it is, without a log line.
void Widget::removeFromParentAndCleanup(bool cleanup) {
    auto n = live(node_, "removeFromParent");
    if (!n) return;
    if (n->isInner) {
        log("widget: removeFromParent: an inner container stays with its view");
        return;
    }
    // For an item of a view, this parent is the inner container. It has no inner container of its
    // own, so detach works on the same list as when it is given the view.
    if (auto p = n->parent.lock()) detach(*p, n, cleanup);
}

void Widget::removeChild(const Widget& child, bool cleanup) {
    auto n = live(node_, "removeChild");
    auto c = child.node_.lock();
    if (n && c) detach(*n, c, cleanup);
}

void Widget::removeChildByTag(int tag, bool cleanup) {
    auto n = live(node_, "removeChildByTag");
    if (!n) return;
    for (auto& c : content(*n).children)
        if (c->tag == tag) {
            // c refers into the list that detach erases from, so a copy is passed. The return then
            // leaves the loop before its iterators are used again. Just the first child with the
            // tag is removed.
            auto hold = c;
            detach(*n, hold, cleanup);
            return;
        }
    log("widget: removeChildByTag: no child tagged " + std::to_string(tag) + " in " + label(*n));
}

void Widget::removeAllChildren(bool cleanup) {
    auto n = live(node_, "removeAllChildren");
    if (!n) return;
    auto list = content(*n).children;  // the copy keeps each alive until it is detached
    for (auto& c : list) detach(*n, c, cleanup);
}

// Looks at direct children and returns an empty handle without logging when none has the tag,
// unlike getChildByName, which searches the subtree and logs a miss.
Widget Widget::getChildByTag(int tag) const {
    auto n = live(node_, "getChildByTag");
    if (!n) return {};
    for (auto& c : content(*n).children)
        if (c->tag == tag) return Widget(c);
    return {};
}

Widget Widget::getChildByName(std::string_view name) const { return getChildByName(name, WidgetKind::Widget); }

// The first widget with the name decides. If its kind does not fit, the lookup fails with a log
// line, and a later widget of the same name is not tried.
Widget Widget::getChildByName(std::string_view name, WidgetKind k) const {
    auto n = live(node_, "getChildByName");
    if (!n) return {};
    auto found = findByName(*n, name);
    if (!found) {
        log("widget: no widget named '" + std::string(name) + "' under " + label(*n) + " (" + layoutOf(*n) + ")");
        return {};
    }
    if (!kindMatches(k, found->kind)) {
        log("widget: '" + std::string(name) + "' is a " + std::string(kindName(found->kind)) + ", not a " +
            std::string(kindName(k)) + " (" + layoutOf(*n) + ")");
        return {};
    }
    return Widget(found);
}

Widget Widget::requireChild(std::string_view name) const { return requireChild(name, WidgetKind::Widget); }

// For widgets the caller cannot do without: the same search as getChildByName, but a dead handle,
// a missing name or a wrong kind throws WidgetError. The message names the root's layout path, or
// this node when there is none.
Widget Widget::requireChild(std::string_view name, WidgetKind k) const {
    auto n = node_.lock();
    if (!n) throw WidgetError("widget '" + std::string(name) + "' looked up on a dead widget");
    auto found = findByName(*n, name);
    const std::string where = layoutOf(*n).empty() ? label(*n) : layoutOf(*n);
    if (!found) throw WidgetError(where + ": no widget named '" + std::string(name) + "'");
    if (!kindMatches(k, found->kind))
        throw WidgetError(where + ": widget '" + std::string(name) + "' is a " + std::string(kindName(found->kind)) +
                          ", not a " + std::string(kindName(k)));
    return Widget(found);
}

// The arrival number stays as it was, so among siblings of the new z the node takes its place by
// when it was added. This reorders the parent's list.
void Widget::setZOrder(int z) {
    auto n = live(node_, "setZOrder");
    if (!n) return;
    n->z = z;
    if (auto p = n->parent.lock()) sortChildren(*p);
}

int Widget::getZOrder() const {
    auto n = live(node_, "getZOrder");
    return n ? n->z : 0;
}

namespace {
// Copies a node and its subtree field by field, so a field added to WidgetNode reaches clones only
// if it is added here. Listeners and running actions are not carried over; the caller attaches its
// own to the copy.
WidgetPtr cloneNode(const WidgetNode& src) {
    auto n = Widget::create(src.kind, src.name);
    WidgetNode& d = *n;
    auto keepInner = d.inner;
    d.tag = src.tag;
    d.actionTag = src.actionTag;
    d.layoutPath = src.layoutPath;
    d.z = src.z;
    d.visible = src.visible;
    d.touchEnabled = src.touchEnabled;
    d.enabled = src.enabled;
    d.position = src.position;
    d.anchor = src.anchor;
    d.size = src.size;
    d.scaleX = src.scaleX;
    d.scaleY = src.scaleY;
    d.rotation = src.rotation;
    d.skewX = src.skewX;
    d.skewY = src.skewY;
    d.flipX = src.flipX;
    d.flipY = src.flipY;
    d.opacity = src.opacity;
    d.color = src.color;
    d.cascadeColor = src.cascadeColor;
    d.cascadeOpacity = src.cascadeOpacity;
    d.grey = src.grey;
    d.ambient = src.ambient;
    d.blend = src.blend;
    d.touchPriority = src.touchPriority;
    d.swallowTouches = src.swallowTouches;
    d.texture = src.texture;
    d.textureNormal = src.textureNormal;
    d.texturePressed = src.texturePressed;
    d.textureDisabled = src.textureDisabled;
    d.scale9 = src.scale9;
    d.capInsets = src.capInsets;
    d.bright = src.bright;
    d.brightStyle = src.brightStyle;
    d.selectEffectMode = src.selectEffectMode;
    d.text = src.text;
    d.fontSize = src.fontSize;
    d.fontName = src.fontName;
    d.textArea = src.textArea;
    d.hAlign = src.hAlign;
    d.vAlign = src.vAlign;
    d.runs = src.runs;
    d.glyphWidth = src.glyphWidth;
    d.glyphHeight = src.glyphHeight;
    d.startChar = src.startChar;
    d.percent = src.percent;
    d.barDirection = src.barDirection;
    d.direction = src.direction;
    d.clipping = src.clipping;
    d.itemsMargin = src.itemsMargin;
    d.curPage = src.curPage;
    d.roleId = src.roleId;
    d.employId = src.employId;
    d.soliderType = src.soliderType;
    d.godType = src.godType;
    d.soldierLevel = src.soldierLevel;
    d.isEnemy = src.isEnemy;
    d.soldierInits = src.soldierInits;
    d.slotIndex = src.slotIndex;
    d.attributes = src.attributes;
    if (src.inner) {
        // create has already built the copy's inner container. Its scroll position and size are
        // taken over, so the clone shows the same part of the content.
        keepInner->position = src.inner->position;
        keepInner->size = src.inner->size;
    }
    const WidgetNode& from = content(src);
    WidgetNode& to = content(d);
    for (const auto& c : from.children) {
        auto copy = cloneNode(*c);
        // Linked by hand instead of through addChild, which would hand out new arrival numbers.
        // The source list is already sorted, so copying it in order with the old numbers needs no
        // sort.
        copy->parent = to.shared_from_this();
        copy->arrival = c->arrival;
        to.children.push_back(copy);
    }
    // The counters go along too, so later additions to the clone still sort after, or with
    // insertChildFirst before, the copied children.
    to.nextArrival = from.nextArrival;
    to.firstArrival = from.firstArrival;
    return n;
}
}  // namespace

WidgetPtr Widget::clone() const {
    auto n = live(node_, "clone");
    if (!n) return nullptr;
    if (n->isInner) {
        log("widget: clone of an inner container");
        return nullptr;
    }
    auto copy = cloneNode(*n);
    // The copy has no parent and is its own root, so it takes the path of the source's root. Log
    // lines about the clone then still name the right layout.
    copy->layoutPath = layoutOf(*n);
    return copy;
}

// One detached node on the way up is enough for false. A button inside a removed panel has its own
// flag clear, so the ancestors must be checked as well.
bool Widget::isRunning() const {
    auto n = node_.lock();
    while (n) {
        if (n->detached) return false;
        n = n->parent.lock();
    }
    return true;
}

// ---- every kind ----

#define VST_SETTER(method, type, field)                                   \
    void Widget::method(type value) {                                      \
        if (auto n = live(node_, #method)) n->field = value;               \
    }
// Like the setter above, it passes its own method name to live, so the log line tells which call
// met a dead widget. The field can also be a path, such as position.x.
#define VST_GETTER(method, type, field, fallback)                         \
    type Widget::method() const {                                          \
        auto n = live(node_, #method);                                     \
        return n ? n->field : fallback;                                    \
    }

// These accessors read or store a field and do nothing more: no layout, sorting or call to the
// runtime follows. getScale reads the horizontal scale, so it gives 2 after setScaleX(2) whatever
// scaleY is.
VST_SETTER(setVisible, bool, visible)
VST_GETTER(isVisible, bool, visible, false)
VST_SETTER(setTouchEnabled, bool, touchEnabled)
VST_GETTER(isTouchEnabled, bool, touchEnabled, false)
VST_SETTER(setEnabled, bool, enabled)
VST_GETTER(isEnabled, bool, enabled, false)
VST_SETTER(setPosition, Point, position)
VST_SETTER(setPositionX, double, position.x)
VST_SETTER(setPositionY, double, position.y)
VST_GETTER(getPosition, Point, position, Point{})
VST_SETTER(setAnchorPoint, Point, anchor)
VST_GETTER(getAnchorPoint, Point, anchor, Point{})
VST_SETTER(setScaleX, double, scaleX)
VST_SETTER(setScaleY, double, scaleY)
VST_GETTER(getScale, double, scaleX, 0.0)
VST_GETTER(getScaleX, double, scaleX, 0.0)
VST_GETTER(getScaleY, double, scaleY, 0.0)
VST_SETTER(setRotation, double, rotation)
VST_GETTER(getRotation, double, rotation, 0.0)
VST_SETTER(setSkewX, double, skewX)
VST_SETTER(setSkewY, double, skewY)
VST_GETTER(getSkewX, double, skewX, 0.0)
VST_GETTER(getSkewY, double, skewY, 0.0)
VST_SETTER(setFlipX, bool, flipX)
VST_SETTER(setFlipY, bool, flipY)
VST_GETTER(isFlipX, bool, flipX, false)
VST_GETTER(isFlipY, bool, flipY, false)
VST_GETTER(getOpacity, int, opacity, 0)
VST_SETTER(setColor, Color3, color)
VST_GETTER(getColor, Color3, color, Color3{})
VST_SETTER(setCascadeColorEnabled, bool, cascadeColor)
VST_SETTER(setCascadeOpacityEnabled, bool, cascadeOpacity)
VST_GETTER(isCascadeColorEnabled, bool, cascadeColor, false)
VST_GETTER(isCascadeOpacityEnabled, bool, cascadeOpacity, false)
VST_SETTER(setGrey, bool, grey)
VST_GETTER(isGrey, bool, grey, false)
VST_SETTER(setAmbient, Ambient, ambient)
VST_GETTER(getAmbient, Ambient, ambient, Ambient{})
VST_SETTER(setBlendFunc, BlendFunc, blend)
VST_GETTER(getBlendFunc, BlendFunc, blend, BlendFunc{})
VST_SETTER(setButtonSound, int, buttonSound)
VST_GETTER(getButtonSound, int, buttonSound, 0)
VST_GETTER(getTouchPriority, int, touchPriority, 0)
VST_GETTER(isSwallowTouches, bool, swallowTouches, false)
VST_GETTER(isLayerTouchEnabled, bool, layerTouchEnabled, false)

#undef VST_SETTER
#undef VST_GETTER

void Widget::setScale(double s) { setScale(s, s); }

void Widget::setScale(double sx, double sy) {
    if (auto n = live(node_, "setScale")) {
        n->scaleX = sx;
        n->scaleY = sy;
    }
}

void Widget::setOpacity(int opacity) {
    // Out-of-range values are limited rather than refused: 300 is stored as 255 and -5 as 0.
    if (auto n = live(node_, "setOpacity")) n->opacity = std::clamp(opacity, 0, 255);
}

namespace {
// Declared ahead because setSize needs it; the definition stands with the scroll helpers further
// down.
void clampInner(WidgetNode& n);
}

// For labels this sets the area the text wraps in, not a fixed size. For views it may enlarge the
// inner container, but list items and pages are not laid out again here.
void Widget::setSize(Size size) {
    auto n = live(node_, "setSize");
    if (!n) return;
    for (auto k : kLabelKinds)
        if (n->kind == k) {
            n->textArea = size;
            return;
        }
    n->size = size;
    if (n->inner) {
        // The inner container grows to cover the view but does not shrink with it, since its
        // content still needs the room. The changed sizes move the scroll limits, hence the clamp.
        n->inner->size.width = std::max(n->inner->size.width, size.width);
        n->inner->size.height = std::max(n->inner->size.height, size.height);
        clampInner(*n);
    }
}

// Text sizes are worked out on each call, so they follow changes of text, font size or area. An
// atlas counts one glyph per byte: "1234" with glyphs 20 wide is 80 wide, and empty text is 0 by
// 0.
Size Widget::getSize() const {
    auto n = live(node_, "getSize");
    if (!n) return {};
    for (auto k : kLabelKinds)
        if (n->kind == k) return textSize(*n);
    if (n->kind == WidgetKind::LabelAtlas)
        return {double(n->text.size()) * n->glyphWidth, n->text.empty() ? 0.0 : n->glyphHeight};
    return n->size;
}

namespace {
// Labels keep their computed size in the node so that geometry sees it.
void syncSize(WidgetNode& n) {
    // The geometry helpers read the size field directly, so this has to run before toParent,
    // fromParent or a box is computed; otherwise a label would be placed by an old size.
    if (n.kind == WidgetKind::Label || n.kind == WidgetKind::TextArea || n.kind == WidgetKind::RichText ||
        n.kind == WidgetKind::LabelAtlas)
        n.size = Widget(n.shared_from_this()).getSize();
}
}  // namespace

// Applies toParent at the node and then at each ancestor. World space is thus the space in which
// the root's own position is given.
Point Widget::convertToWorldSpace(Point local) const {
    auto n = live(node_, "convertToWorldSpace");
    while (n) {
        syncSize(*n);
        local = toParent(*n, local);
        n = n->parent.lock();
    }
    return local;
}

Point Widget::convertToNodeSpace(Point world) const {
    auto n = live(node_, "convertToNodeSpace");
    std::vector<WidgetPtr> chain;
    // Parent links lead upwards, but the conversion has to begin at the root, so the chain is
    // collected first and then walked backwards.
    for (; n; n = n->parent.lock()) chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        syncSize(**it);
        world = fromParent(**it, world);
    }
    return world;
}

// The box is in the parent's space. Once rotated, any corner can be the outermost one, so the
// smallest and largest of the four are taken. A node of 100 by 50 centred on (0, 0) and turned by
// 90 degrees gives a box from (-25, -50) that is 50 by 100.
Rect Widget::getBoundingBox() const {
    auto n = live(node_, "getBoundingBox");
    if (!n) return {};
    syncSize(*n);
    std::array<Point, 4> corners{Point{0, 0}, Point{n->size.width, 0}, Point{0, n->size.height},
                                 Point{n->size.width, n->size.height}};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (auto c : corners) {
        auto p = toParent(*n, c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Carries each corner through the whole chain of ancestors. Converting the finished bounding box
// instead would give too large a box when both the node and an ancestor are rotated.
Rect Widget::getWorldBox() const {
    auto n = live(node_, "getWorldBox");
    if (!n) return {};
    syncSize(*n);
    std::array<Point, 4> corners{Point{0, 0}, Point{n->size.width, 0}, Point{0, n->size.height},
                                 Point{n->size.width, n->size.height}};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (auto c : corners) {
        auto p = convertToWorldSpace(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// ---- actions ----

ActionId Widget::runAction(const ActionPtr& action) {
    // Returns 0 when nothing could be started: the node is dead, the action is null or no runtime
    // is installed.
    auto n = live(node_, "runAction");
    if (!n) return 0;
    if (!action) {
        log("widget: runAction without an action on " + label(*n));
        return 0;
    }
    if (g_runtime == nullptr) {
        log("widget: runAction: no action runner installed");
        return 0;
    }
    return g_runtime->runAction(*this, action);
}

void Widget::stopAllActions() {
    if (live(node_, "stopAllActions") && g_runtime != nullptr) g_runtime->stopAllActions(*this);
}

void Widget::stopAction(ActionId id) {
    if (live(node_, "stopAction") && g_runtime != nullptr) g_runtime->stopAction(*this, id);
}

int Widget::getNumberOfRunningActions() const {
    if (!live(node_, "getNumberOfRunningActions") || g_runtime == nullptr) return 0;
    return g_runtime->runningActions(*this);
}

// ---- callbacks ----

void Widget::addTouchEventListener(TouchListener listener) {
    // There is one slot for each sort of listener, so a second call replaces the first listener,
    // and an empty function clears the slot.
    if (auto n = live(node_, "addTouchEventListener")) n->onTouch = std::move(listener);
}
void Widget::addClickEventListener(ClickListener listener) {
    if (auto n = live(node_, "addClickEventListener")) n->onClick = std::move(listener);
}
void Widget::addLongPressListener(LongPressListener listener) {
    if (auto n = live(node_, "addLongPressListener")) n->onLongPress = std::move(listener);
}
void Widget::addEventListener(EventListener listener) {
    // Just the kinds with an inner container are accepted; the events posted below come from
    // scrolling and page turns.
    if (auto n = typed(node_, "addEventListener", kInnerKinds, "a scroll, list or page view"))
        n->onEvent = std::move(listener);
}
bool Widget::hasTouchListener() const {
    auto n = live(node_, "hasTouchListener");
    return n && n->onTouch;
}
bool Widget::hasClickListener() const {
    auto n = live(node_, "hasClickListener");
    return n && n->onClick;
}
bool Widget::hasLongPressListener() const {
    auto n = live(node_, "hasLongPressListener");
    return n && n->onLongPress;
}

Point Widget::getTouchBeganPosition() const {
    auto n = live(node_, "getTouchBeganPosition");
    return n ? n->touchBegan : Point{};
}
Point Widget::getTouchMovePosition() const {
    auto n = live(node_, "getTouchMovePosition");
    return n ? n->touchMove : Point{};
}
Point Widget::getTouchEndPosition() const {
    auto n = live(node_, "getTouchEndPosition");
    return n ? n->touchEnd : Point{};
}
void Widget::recordTouch(TouchEvent event, Point windowPoint) {
    auto n = live(node_, "recordTouch");
    if (!n) return;
    switch (event) {
        // Sets all three points, so reading the move or end position early in a touch does not
        // give the point of an earlier one.
        case TouchEvent::Began: n->touchBegan = n->touchMove = n->touchEnd = windowPoint; break;
        case TouchEvent::Moved: n->touchMove = windowPoint; break;
        case TouchEvent::Ended:
        case TouchEvent::Canceled: n->touchMove = n->touchEnd = windowPoint; break;
    }
}

// Listeners are copied before the call: a listener may replace itself or destroy its node.
void Widget::fireTouch(TouchEvent event) const {
    // This pointer keeps the node alive until the listener returns, even when the listener takes
    // it out of the tree. The other fire methods work the same way.
    auto n = live(node_, "fireTouch");
    if (!n || !n->onTouch) return;
    auto fn = n->onTouch;
    fn(*this, event);
}
void Widget::fireClick() const {
    auto n = live(node_, "fireClick");
    if (!n || !n->onClick) return;
    auto fn = n->onClick;
    fn(*this);
}
void Widget::fireLongPress(LongPressEvent event) const {
    auto n = live(node_, "fireLongPress");
    if (!n || !n->onLongPress) return;
    auto fn = n->onLongPress;
    fn(*this, event);
}
void Widget::fireEvent(WidgetEvent event) const {
    auto n = live(node_, "fireEvent");
    if (!n || !n->onEvent) return;
    auto fn = n->onEvent;
    fn(*this, event);
}

// ---- touch layer ----

void Widget::setLayerTouchHandler(LayerTouchHandler handler, int priority, bool swallow) {
    // Setting a handler also switches layer touches on. The runtime is told last, when handler,
    // priority and swallow flag are all in place for it to read.
    if (auto n = typed(node_, "setLayerTouchHandler", kLayerKinds, "a touch layer")) {
        n->onLayerTouch = std::move(handler);
        n->touchPriority = priority;
        n->swallowTouches = swallow;
        n->layerTouchEnabled = true;
        if (g_runtime != nullptr) g_runtime->touchLayerChanged(*this);
    }
}
void Widget::setLayerTouchEnabled(bool on) {
    if (auto n = typed(node_, "setLayerTouchEnabled", kLayerKinds, "a touch layer")) {
        n->layerTouchEnabled = on;
        if (g_runtime != nullptr) g_runtime->touchLayerChanged(*this);
    }
}
// Returns the handler's answer, or false when there is no handler. It does not look at
// layerTouchEnabled, so the caller decides whether the layer takes part.
bool Widget::fireLayerTouch(TouchEvent event, Point windowPoint) const {
    auto n = live(node_, "fireLayerTouch");
    if (!n || !n->onLayerTouch) return false;
    auto fn = n->onLayerTouch;
    return fn(event, windowPoint);
}

// ---- Button ----

namespace {
constexpr KindSet kButton{WidgetKind::Button};
}

void Widget::loadTextures(std::string normal, std::string pressed, std::string disabled) {
    if (auto n = typed(node_, "loadTextures", kButton, "a button")) {
        n->textureNormal = std::move(normal);
        n->texturePressed = std::move(pressed);
        n->textureDisabled = std::move(disabled);
    }
}
void Widget::loadTextureNormal(std::string path) {
    if (auto n = typed(node_, "loadTextureNormal", kButton, "a button")) n->textureNormal = std::move(path);
}
void Widget::loadTexturePressed(std::string path) {
    if (auto n = typed(node_, "loadTexturePressed", kButton, "a button")) n->texturePressed = std::move(path);
}
void Widget::loadTextureDisabled(std::string path) {
    if (auto n = typed(node_, "loadTextureDisabled", kButton, "a button")) n->textureDisabled = std::move(path);
}
std::string Widget::getTextureNormal() const {
    return fieldOf<std::string>(node_, "getTextureNormal", kButton, "a button",
                  &WidgetNode::textureNormal, std::string());
}
std::string Widget::getTexturePressed() const {
    return fieldOf<std::string>(node_, "getTexturePressed", kButton, "a button",
                  &WidgetNode::texturePressed, std::string());
}
std::string Widget::getTextureDisabled() const {
    return fieldOf<std::string>(node_, "getTextureDisabled", kButton, "a button",
                  &WidgetNode::textureDisabled, std::string());
}
void Widget::setBright(bool on) {
    if (auto n = typed(node_, "setBright", kButton, "a button")) n->bright = on;
}
bool Widget::isBright() const {
    return fieldOf<bool>(node_, "isBright", kButton, "a button", &WidgetNode::bright, false);
}
void Widget::setBrightStyle(BrightStyle style) {
    if (auto n = typed(node_, "setBrightStyle", kButton, "a button")) n->brightStyle = style;
}
BrightStyle Widget::getBrightStyle() const {
    return fieldOf<BrightStyle>(node_, "getBrightStyle", kButton, "a button",
                  &WidgetNode::brightStyle, BrightStyle::Normal);
}
void Widget::selectEffect(int mode) {
    if (auto n = typed(node_, "selectEffect", kButton, "a button")) n->selectEffectMode = mode;
}
int Widget::getSelectEffect() const {
    return fieldOf<int>(node_, "getSelectEffect", kButton, "a button", &WidgetNode::selectEffectMode, 0);
}
void Widget::setTitleText(std::string text) {
    if (auto n = typed(node_, "setTitleText", kButton, "a button")) {
        // A button's title is the same text field that setText and getText use. The version goes
        // up with each call, even when the text is unchanged.
        n->text = std::move(text);
        ++n->textVersion;
    }
}
std::string Widget::getTitleText() const {
    return fieldOf<std::string>(node_, "getTitleText", kButton, "a button", &WidgetNode::text, std::string());
}

// ---- images ----

void Widget::loadTexture(std::string path) {
    if (auto n = typed(node_, "loadTexture", kTextureKinds, "an image")) n->texture = std::move(path);
}
std::string Widget::getTexture() const {
    // Accepts one kind more than loadTexture: a label atlas also has an image, but that one is set
    // through setProperty together with the glyph sizes.
    auto n = typed(node_, "getTexture", {WidgetKind::ImageView, WidgetKind::Sprite, WidgetKind::LoadingBar,
                                         WidgetKind::LabelAtlas},
                   "an image");
    return n ? n->texture : std::string();
}
void Widget::setScale9Enabled(bool on) {
    if (auto n = typed(node_, "setScale9Enabled", kScale9Kinds, "an image or button")) n->scale9 = on;
}
bool Widget::isScale9Enabled() const {
    return fieldOf<bool>(node_, "isScale9Enabled", kScale9Kinds, "an image or button", &WidgetNode::scale9, false);
}
void Widget::setCapInsets(Rect insets) {
    if (auto n = typed(node_, "setCapInsets", kScale9Kinds, "an image or button")) n->capInsets = insets;
}
Rect Widget::getCapInsets() const {
    return fieldOf<Rect>(node_, "getCapInsets", kScale9Kinds, "an image or button", &WidgetNode::capInsets, Rect{});
}

// ---- text ----

void Widget::setText(std::string text) {
    auto n = typed(node_, "setText", kTextKinds, "a text widget");
    if (!n) return;
    n->text = std::move(text);
    ++n->textVersion;
    // Rich text is parsed once here and kept as runs, which measuring and getRichRuns then use.
    // Errors are logged but do not stop the text from being shown, since bad marks stay in it as
    // plain text.
    if (n->kind == WidgetKind::RichText) {
        std::vector<std::string> errors;
        n->runs = parseRichText(n->text, &errors);
        for (const auto& e : errors) log("widget: rich text " + label(*n) + ": " + e);
    }
}
std::string Widget::getText() const {
    return fieldOf<std::string>(node_, "getText", kTextKinds, "a text widget", &WidgetNode::text, std::string());
}
void Widget::setFontSize(double size) {
    if (auto n = typed(node_, "setFontSize", kTextKinds, "a text widget")) n->fontSize = size;
}
double Widget::getFontSize() const {
    return fieldOf<double>(node_, "getFontSize", kTextKinds, "a text widget", &WidgetNode::fontSize, 0.0);
}
void Widget::setFontName(std::string name) {
    if (auto n = typed(node_, "setFontName", kTextKinds, "a text widget")) n->fontName = std::move(name);
}
std::string Widget::getFontName() const {
    return fieldOf<std::string>(node_, "getFontName", kTextKinds, "a text widget",
                  &WidgetNode::fontName, std::string());
}
void Widget::setTextAreaSize(Size size) {
    if (auto n = typed(node_, "setTextAreaSize", kLabelKinds, "a label")) n->textArea = size;
}
Size Widget::getTextAreaSize() const {
    return fieldOf<Size>(node_, "getTextAreaSize", kLabelKinds, "a label", &WidgetNode::textArea, Size{});
}
void Widget::setTextHorizontalAlignment(HAlign align) {
    if (auto n = typed(node_, "setTextHorizontalAlignment", kTextKinds, "a text widget")) n->hAlign = align;
}
void Widget::setTextVerticalAlignment(VAlign align) {
    if (auto n = typed(node_, "setTextVerticalAlignment", kTextKinds, "a text widget")) n->vAlign = align;
}
HAlign Widget::getTextHorizontalAlignment() const {
    return fieldOf<HAlign>(node_, "getTextHorizontalAlignment", kTextKinds, "a text widget",
                  &WidgetNode::hAlign, HAlign::Left);
}
VAlign Widget::getTextVerticalAlignment() const {
    return fieldOf<VAlign>(node_, "getTextVerticalAlignment", kTextKinds, "a text widget",
                  &WidgetNode::vAlign, VAlign::Top);
}
std::vector<std::string> Widget::getLines() const {
    auto n = typed(node_, "getLines", kLabelKinds, "a label");
    if (!n) return {};
    // The same call that textSize makes, so the number of lines agrees with the height getSize
    // reports when no area height is set.
    return wrapText(measuredText(*n), n->fontSize, n->textArea.width);
}
std::vector<RichRun> Widget::getRichRuns() const {
    auto n = typed(node_, "getRichRuns", {WidgetKind::RichText}, "a rich text");
    return n ? n->runs : std::vector<RichRun>{};
}
void Widget::runNumber(std::int64_t from, std::int64_t to, double seconds, std::string suffix) {
    // typed serves purely as a check here, so that a widget that cannot show a number is reported
    // before an action is created. The counting itself needs an installed runtime.
    if (!typed(node_, "runNumber", kNumberKinds, "a label")) return;
    runAction(actions::NumberRun(seconds, from, to, std::move(suffix)));
}

// ---- LabelAtlas ----

void Widget::setProperty(std::string text, std::string image, double glyphWidth, double glyphHeight,
                         std::string startChar) {
    auto n = typed(node_, "setProperty", {WidgetKind::LabelAtlas}, "a label atlas");
    if (!n) return;
    n->texture = std::move(image);
    n->glyphWidth = glyphWidth;
    n->glyphHeight = glyphHeight;
    // getAtlasGlyphs reads the first byte of this string, so an empty one is replaced by "0"
    // before it is stored.
    if (startChar.empty()) {
        log("widget: setProperty: " + label(*n) + " has no start character; \"0\" kept");
        startChar = "0";
    }
    n->startChar = std::move(startChar);
    n->text = std::move(text);
    ++n->textVersion;
}
void Widget::setStringValue(std::string text) {
    if (auto n = typed(node_, "setStringValue", {WidgetKind::LabelAtlas}, "a label atlas")) {
        n->text = std::move(text);
        ++n->textVersion;
    }
}
std::string Widget::getStringValue() const {
    auto n = typed(node_, "getStringValue", {WidgetKind::LabelAtlas}, "a label atlas");
    return n ? n->text : std::string();
}
std::vector<int> Widget::getAtlasGlyphs() const {
    auto n = typed(node_, "getAtlasGlyphs", {WidgetKind::LabelAtlas}, "a label atlas");
    std::vector<int> out;
    if (!n) return out;
    // A glyph index is the byte's distance from the start character. With start "0", the text
    // "1/2" gives 1, -1 and 2, because the slash comes just before "0" in ASCII; -1 stands for a
    // character before the first glyph. No upper limit is applied.
    const int start = static_cast<unsigned char>(n->startChar[0]);
    for (unsigned char c : n->text) out.push_back(int(c) < start ? -1 : int(c) - start);
    return out;
}

// ---- LoadingBar ----

void Widget::setPercent(double percent) {
    // Stored as given, even outside 0 to 100, and getPercent returns it unchanged. getDrawnPercent
    // is the limited form: 130 is drawn as 100 and -5 as 0.
    if (auto n = typed(node_, "setPercent", {WidgetKind::LoadingBar}, "a loading bar")) n->percent = percent;
}
double Widget::getPercent() const {
    auto n = typed(node_, "getPercent", {WidgetKind::LoadingBar}, "a loading bar");
    return n ? n->percent : 0.0;
}
double Widget::getDrawnPercent() const {
    auto n = typed(node_, "getDrawnPercent", {WidgetKind::LoadingBar}, "a loading bar");
    // Comparisons with a NaN are false, so clamp would let one through; it is drawn as an empty
    // bar instead.
    if (!n || std::isnan(n->percent)) return 0.0;
    return std::clamp(n->percent, 0.0, 100.0);
}
void Widget::setBarDirection(BarDirection direction) {
    if (auto n = typed(node_, "setBarDirection", {WidgetKind::LoadingBar}, "a loading bar"))
        n->barDirection = direction;
}
BarDirection Widget::getBarDirection() const {
    auto n = typed(node_, "getBarDirection", {WidgetKind::LoadingBar}, "a loading bar");
    return n ? n->barDirection : BarDirection::Left;
}

// ---- scroll views ----

namespace {

// Keeps the content covering the view. With a view 100 high and content 300 high, y may run from
// -200, which shows the top, to 0, which shows the bottom.
void clampInner(WidgetNode& n) {
    if (!n.inner) return;
    auto& p = n.inner->position;
    // The outer min keeps the lower limit from rising above 0 when the content is smaller than the
    // view. clamp requires its limits in order, and such content is then held at 0.
    const double minX = std::min(0.0, n.size.width - n.inner->size.width);
    const double minY = std::min(0.0, n.size.height - n.inner->size.height);
    p.x = std::clamp(p.x, minX, 0.0);
    p.y = std::clamp(p.y, minY, 0.0);
}

bool vertical(const WidgetNode& n) {
    return n.direction == ScrollDirection::Vertical || n.direction == ScrollDirection::Both;
}
bool horizontal(const WidgetNode& n) {
    return n.direction == ScrollDirection::Horizontal || n.direction == ScrollDirection::Both;
}

// The event goes to the runtime's queue instead of straight to the listener, and without a runtime
// it is dropped. The task holds a weak handle and tests it on delivery, because the node may be
// gone by then.
void postEvent(const WidgetPtr& n, WidgetEvent event, double delay, const std::string& what) {
    if (g_runtime == nullptr) return;
    Widget target(n);
    g_runtime->post(
        [target, event] {
            if (target.alive()) target.fireEvent(event);
        },
        what + " " + n->name, delay);
}

// Call this once the container is at its final position, as the edges are judged now and not after
// the delay. With a view of 100 and content of 300, y = 0 reports the bottom and y = -200 the top.
// Along an axis where the content is no larger than the view, no edge event is posted. The stop
// event is posted last.
void postScrollStop(const WidgetPtr& n, double delay) {
    const auto& p = n->inner->position;
    const double epsilon = 1e-9;
    if (vertical(*n) && n->inner->size.height > n->size.height + epsilon) {
        if (p.y >= -epsilon) postEvent(n, WidgetEvent::ScrolledToBottom, delay, "scrolled-to-bottom");
        if (p.y <= n->size.height - n->inner->size.height + epsilon)
            postEvent(n, WidgetEvent::ScrolledToTop, delay, "scrolled-to-top");
    }
    if (horizontal(*n) && n->inner->size.width > n->size.width + epsilon) {
        if (p.x >= -epsilon) postEvent(n, WidgetEvent::ScrolledToLeft, delay, "scrolled-to-left");
        if (p.x <= n->size.width - n->inner->size.width + epsilon)
            postEvent(n, WidgetEvent::ScrolledToRight, delay, "scrolled-to-right");
    }
    postEvent(n, WidgetEvent::ScrollStopped, delay, "scroll-stop");
}

enum class Edge { Top, Bottom, Left, Right };

// y points up, so showing the top means pushing the container down: a view 100 high with content
// 300 high gets y = -200. The bottom and left edges are at 0.
void moveToEdge(WidgetNode& n, Edge e) {
    auto& p = n.inner->position;
    switch (e) {
        case Edge::Top: p.y = n.size.height - n.inner->size.height; break;
        case Edge::Bottom: p.y = 0; break;
        case Edge::Left: p.x = 0; break;
        case Edge::Right: p.x = n.size.width - n.inner->size.width; break;
    }
    clampInner(n);
}

}  // namespace

void Widget::setDirection(ScrollDirection direction) {
    // Page views are refused, as create makes them horizontal and layoutPages places pages along
    // x. For a list, the new direction shows in the item positions after the next layout.
    if (auto n = typed(node_, "setDirection", kScrollKinds, "a scroll view")) n->direction = direction;
}
ScrollDirection Widget::getDirection() const {
    return fieldOf<ScrollDirection>(node_, "getDirection", kInnerKinds, "a scroll view",
                  &WidgetNode::direction, ScrollDirection::None);
}
void Widget::setClippingEnabled(bool on) {
    if (auto n = live(node_, "setClippingEnabled")) n->clipping = on;
}
bool Widget::isClippingEnabled() const {
    auto n = live(node_, "isClippingEnabled");
    return n && n->clipping;
}
void Widget::setInnerContainerSize(Size size) {
    auto n = typed(node_, "setInnerContainerSize", kScrollKinds, "a scroll view");
    if (!n) return;
    // The content area is not allowed to be smaller than the view, so a smaller request is raised
    // to the view's size.
    n->inner->size = {std::max(size.width, n->size.width), std::max(size.height, n->size.height)};
    // A new content size shows its top-left corner, as a freshly filled view does.
    n->inner->position.x = 0;
    moveToEdge(*n, Edge::Top);
}
Size Widget::getInnerContainerSize() const {
    auto n = typed(node_, "getInnerContainerSize", kInnerKinds, "a scroll view");
    return n ? n->inner->size : Size{};
}
Widget Widget::getInnerContainer() const {
    auto n = typed(node_, "getInnerContainer", kInnerKinds, "a scroll view");
    return n ? Widget(n->inner) : Widget();
}
void Widget::setInnerContainerPosition(Point p) {
    // A position outside the scroll limits is accepted and pulled back to the nearest allowed one.
    // No event is posted.
    if (auto n = typed(node_, "setInnerContainerPosition", kScrollKinds, "a scroll view")) {
        n->inner->position = p;
        clampInner(*n);
    }
}
Point Widget::getInnerContainerPosition() const {
    auto n = typed(node_, "getInnerContainerPosition", kInnerKinds, "a scroll view");
    return n ? n->inner->position : Point{};
}

void Widget::jumpToTop() {
    // The four jumps move at once and post no events; the scroll versions below also report edges
    // and the stop.
    if (auto n = typed(node_, "jumpToTop", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Top);
}
void Widget::jumpToBottom() {
    if (auto n = typed(node_, "jumpToBottom", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Bottom);
}
void Widget::jumpToLeft() {
    if (auto n = typed(node_, "jumpToLeft", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Left);
}
void Widget::jumpToRight() {
    if (auto n = typed(node_, "jumpToRight", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Right);
}

namespace {
// The container moves straight away, and the seconds delay just the events. Reading the position
// right after the call therefore gives the final place. A negative time counts as 0.
void scrollTo(const std::weak_ptr<WidgetNode>& w, const char* op, Edge e, double seconds) {
    auto n = typed(w, op, kScrollKinds, "a scroll view");
    if (!n) return;
    moveToEdge(*n, e);
    postScrollStop(n, std::max(0.0, seconds));
}
}  // namespace

void Widget::scrollToTop(double seconds) { scrollTo(node_, "scrollToTop", Edge::Top, seconds); }
void Widget::scrollToBottom(double seconds) { scrollTo(node_, "scrollToBottom", Edge::Bottom, seconds); }
void Widget::scrollToLeft(double seconds) { scrollTo(node_, "scrollToLeft", Edge::Left, seconds); }
void Widget::scrollToRight(double seconds) { scrollTo(node_, "scrollToRight", Edge::Right, seconds); }

void Widget::scrollSomeItem(int index) {
    auto n = typed(node_, "scrollSomeItem", kScrollKinds, "a scroll view");
    if (!n) return;
    auto& items = n->inner->children;
    // Items are counted from 1 here, unlike getItem and removeItem, which count from 0.
    if (index < 1 || index > int(items.size())) {
        log("widget: scrollSomeItem: " + label(*n) + " has no item " + std::to_string(index));
        return;
    }
    const Rect box = Widget(items[std::size_t(index - 1)]).getBoundingBox();
    auto& p = n->inner->position;
    // Shift the least that shows the whole item (its leading edge when it is larger than the view).
    if (horizontal(*n)) {
        // With a view 100 wide, an item at x = 150 that is 40 wide and the container at 0, the
        // right edge at 190 is outside and the container moves to -90. The left edge is tested
        // second, so it wins when the item is wider than the view.
        if (box.x + box.width + p.x > n->size.width) p.x = n->size.width - box.x - box.width;
        if (box.x + p.x < 0) p.x = -box.x;
    }
    if (vertical(*n)) {
        // The order is reversed compared with the horizontal case, because here the top is the
        // leading edge and its test has to come last.
        if (box.y + p.y < 0) p.y = -box.y;
        if (box.y + box.height + p.y > n->size.height) p.y = n->size.height - box.y - box.height;
    }
    clampInner(*n);
    postScrollStop(n, kSettleSeconds);
}

void Widget::scrollOneCell(bool forward) {
    auto n = typed(node_, "scrollOneCell", kScrollKinds, "a scroll view");
    if (!n) return;
    if (n->inner->children.empty()) return;
    // The first child stands for all cells, so the step is right where the cells share one size. A
    // cell of 80 with a margin of 10 gives a step of 90.
    const Size cell = Widget(n->inner->children.front()).getSize();
    const double sign = forward ? 1 : -1;
    // Forward moves the content up to show what is below, so y grows, while along x it moves to
    // the left and x shrinks.
    if (vertical(*n)) n->inner->position.y += sign * (cell.height + n->itemsMargin);
    if (horizontal(*n)) n->inner->position.x -= sign * (cell.width + n->itemsMargin);
    clampInner(*n);
    postScrollStop(n, kSettleSeconds);
}

// Meant for the small steps of a drag: it moves along the allowed axes and posts nothing.
// scrollEnded has to follow for the edge and stop events to be sent.
void Widget::scrollBy(Point delta) {
    auto n = typed(node_, "scrollBy", kScrollKinds, "a scroll view");
    if (!n) return;
    if (horizontal(*n)) n->inner->position.x += delta.x;
    if (vertical(*n)) n->inner->position.y += delta.y;
    clampInner(*n);
}

void Widget::scrollEnded(double settleSeconds) {
    if (auto n = typed(node_, "scrollEnded", kScrollKinds, "a scroll view")) postScrollStop(n, settleSeconds);
}

// ---- ListView ----

namespace {
constexpr KindSet kList{WidgetKind::ListView};

// Sets the size of the inner container and places the items in list order. It does not run by
// itself when an item changes size; the list methods and refreshView call it.
void layoutList(WidgetNode& n) {
    auto& inner = *n.inner;
    // Just a purely horizontal list runs across; the other directions are laid out downwards.
    const bool across = n.direction == ScrollDirection::Horizontal;
    double total = 0;
    for (std::size_t i = 0; i < inner.children.size(); ++i) {
        const Size s = Widget(inner.children[i]).getSize();
        // The margin goes between items, not around them: three items 50 high with a margin of 10
        // need 170.
        total += (across ? s.width : s.height) + (i > 0 ? n.itemsMargin : 0);
    }
    const Size old = inner.size;
    inner.size = across ? Size{std::max(total, n.size.width), n.size.height}
                        : Size{n.size.width, std::max(total, n.size.height)};
    // A vertical list starts at the top of the inner container and works downwards. When the items
    // do not fill the view, they therefore sit at its top.
    double cursor = across ? 0 : inner.size.height;
    for (auto& c : inner.children) {
        const Size s = Widget(c).getSize();
        if (across) {
            c->position = {cursor + s.width * c->anchor.x, s.height * c->anchor.y};
            cursor += s.width + n.itemsMargin;
        } else {
            // cursor is the item's top edge, and the position refers to its anchor. An item 50
            // high with anchor 0.5 and cursor 170 is placed at y = 145.
            c->position = {s.width * c->anchor.x, cursor - s.height * (1 - c->anchor.y)};
            cursor -= s.height + n.itemsMargin;
        }
    }
    if (old.width != inner.size.width || old.height != inner.size.height) {
        // The scroll position goes back to the beginning when the content size has changed. A
        // layout that gives the same size, such as a refresh, keeps the place the user had
        // reached.
        inner.position = {0, 0};
        if (!across) inner.position.y = n.size.height - inner.size.height;
    }
    clampInner(n);
}
}  // namespace

void Widget::pushBackCustomItem(const Widget& item) {
    auto n = typed(node_, "pushBackCustomItem", kList, "a list view");
    if (!n) return;
    // The item keeps its own z, and the list sorts by z first, so it comes last among items of
    // equal z.
    addChild(item);
    layoutList(*n);
}
void Widget::insertCustomItem(const Widget& item, int index) {
    auto n = typed(node_, "insertCustomItem", kList, "a list view");
    if (!n) return;
    auto c = item.node_.lock();
    addChild(item);
    // Confirms that the item is in this list now; a dead item, or one that belongs to another
    // parent, ends here.
    if (!c || c->parent.lock() != n->inner) return;
    // Items keep list order in their arrival numbers.
    auto& list = n->inner->children;
    // addChild has put the item where sorting wants it, so it is taken out and inserted again at
    // the wanted place.
    list.erase(std::find(list.begin(), list.end(), c));
    // Limited after the erase, so the size does not count the item itself. An index past the end
    // appends, and a negative one inserts at the front.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, c);
    std::int64_t a = 1;
    // The new order has to be written into the arrival numbers, or the next addChild would sort
    // the items back. The next free number follows the last one used.
    for (auto& x : list) x->arrival = a++;
    n->inner->nextArrival = a;
    layoutList(*n);
}
// Counts from 0. A wrong index is logged and leaves the list as it was, without a new layout.
void Widget::removeItem(int index) {
    auto n = typed(node_, "removeItem", kList, "a list view");
    if (n && removeInnerAt(*n, index, "removeItem", "item")) layoutList(*n);
}
void Widget::removeLastItem() {
    auto n = typed(node_, "removeLastItem", kList, "a list view");
    if (n && !n->inner->children.empty()) removeItem(int(n->inner->children.size()) - 1);
}
void Widget::removeAllItems() {
    auto n = typed(node_, "removeAllItems", kList, "a list view");
    if (!n) return;
    // Removes the items in one go, so the list is laid out once and not after each item.
    removeAllChildren(true);
    layoutList(*n);
}
std::vector<Widget> Widget::getItems() const {
    if (!typed(node_, "getItems", kList, "a list view")) return {};
    return getChildren();
}
Widget Widget::getItem(int index) const {
    auto n = typed(node_, "getItem", kList, "a list view");
    // An index out of range gives an empty handle without a log line, so callers can probe for the
    // end of the list.
    if (!n || index < 0 || index >= int(n->inner->children.size())) return {};
    return Widget(n->inner->children[std::size_t(index)]);
}
void Widget::setItemsMargin(double margin) {
    if (auto n = typed(node_, "setItemsMargin", kList, "a list view")) {
        n->itemsMargin = margin;
        layoutList(*n);
    }
}
double Widget::getItemsMargin() const {
    return fieldOf<double>(node_, "getItemsMargin", kList, "a list view", &WidgetNode::itemsMargin, 0.0);
}
void Widget::refreshView() {
    // Call this after changing the size of items already in the list; their setSize does not tell
    // the list.
    if (auto n = typed(node_, "refreshView", kList, "a list view")) layoutList(*n);
}

// ---- PageView ----

namespace {
constexpr KindSet kPage{WidgetKind::PageView};

// Pages side by side, each the size of the view; the inner container shows the current one.
void layoutPages(WidgetNode& n) {
    auto& inner = *n.inner;
    const int count = int(inner.children.size());
    // Keeps the index within the pages there are: after the last of three pages is removed while
    // shown, 2 becomes 1. With no pages it is 0.
    n.curPage = std::clamp(n.curPage, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        auto& p = *inner.children[std::size_t(i)];
        // A page's own size is overwritten with the view's, so that one step of the view's width
        // moves exactly one page.
        p.size = n.size;
        p.position = {double(i) * n.size.width + n.size.width * p.anchor.x, n.size.height * p.anchor.y};
    }
    // Without pages the container still has the size of the view.
    inner.size = {std::max(1, count) * n.size.width, n.size.height};
    // Page 2 of a view 640 wide is shown by placing the container at x = -1280.
    inner.position = {-double(n.curPage) * n.size.width, 0};
}

// Writes the present list order into the arrival numbers, starting at 1, so that later sorts keep
// it. This works because pages are added with z 0, leaving arrival to decide.
void renumber(WidgetNode& inner) {
    std::int64_t a = 1;
    for (auto& x : inner.children) x->arrival = a++;
    inner.nextArrival = a;
}
}  // namespace

void Widget::addPage(const Widget& page) {
    auto n = typed(node_, "addPage", kPage, "a page view");
    if (!n) return;
    auto c = page.node_.lock();
    addChild(page, 0);
    // A page that addChild refused leaves the view as it was.
    if (c && c->parent.lock() == n->inner) {
        renumber(*n->inner);
        layoutPages(*n);
    }
}
void Widget::insertPage(const Widget& page, int index) {
    auto n = typed(node_, "insertPage", kPage, "a page view");
    if (!n) return;
    auto c = page.node_.lock();
    addChild(page, 0);
    if (!c || c->parent.lock() != n->inner) return;
    auto& list = n->inner->children;
    // The page is moved from its sorted place to the wanted index, which is limited to the list.
    // renumber has to run after the insert, since it records the order it finds.
    list.erase(std::find(list.begin(), list.end(), c));
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, c);
    renumber(*n->inner);
    layoutPages(*n);
}
void Widget::removePage(const Widget& page) {
    auto n = typed(node_, "removePage", kPage, "a page view");
    auto c = page.node_.lock();
    if (!n || !c) return;
    // curPage is an index and stays the same when an earlier page goes. With page 2 of four shown,
    // removing page 0 brings what was page 3 into view.
    detach(*n, c, true);
    layoutPages(*n);
}
void Widget::removePageAtIndex(int index) {
    auto n = typed(node_, "removePageAtIndex", kPage, "a page view");
    if (n && removeInnerAt(*n, index, "removePageAtIndex", "page")) layoutPages(*n);
}
void Widget::removeAllPages() {
    auto n = typed(node_, "removeAllPages", kPage, "a page view");
    if (!n) return;
    removeAllChildren(true);
    layoutPages(*n);
}
std::vector<Widget> Widget::getPages() const {
    if (!typed(node_, "getPages", kPage, "a page view")) return {};
    return getChildren();
}
Widget Widget::getPage(int index) const {
    auto n = typed(node_, "getPage", kPage, "a page view");
    // Out of range gives an empty handle without logging, while getPageByName logs a miss.
    if (!n || index < 0 || index >= int(n->inner->children.size())) return {};
    return Widget(n->inner->children[std::size_t(index)]);
}
Widget Widget::getPageByName(std::string_view name) const {
    auto n = typed(node_, "getPageByName", kPage, "a page view");
    if (!n) return {};
    // Looks at the pages themselves and not inside them, unlike getChildByName.
    for (auto& c : n->inner->children)
        if (c->name == name) return Widget(c);
    log("widget: getPageByName: " + label(*n) + " has no page '" + std::string(name) + "'");
    return {};
}
void Widget::scrollToPage(int index) {
    auto n = typed(node_, "scrollToPage", kPage, "a page view");
    if (!n) return;
    // Stored unchecked because layoutPages limits it right after: a large index ends at the last
    // page and a negative one at page 0.
    n->curPage = index;
    layoutPages(*n);
    // The page is already in place, and the listener hears of it after the settle time. The event
    // is posted even when the page stays the same.
    postEvent(n, WidgetEvent::PageTurning, kSettleSeconds, "page-change");
}
int Widget::getCurPageIndex() const {
    return fieldOf<int>(node_, "getCurPageIndex", kPage, "a page view", &WidgetNode::curPage, 0);
}

// ---- Legion ----

namespace {
constexpr KindSet kLegion{WidgetKind::Legion};
}

void Widget::updateRoleId(std::int64_t roleId) {
    if (auto n = typed(node_, "updateRoleId", kLegion, "a formation unit")) n->roleId = roleId;
}
std::int64_t Widget::GetRoleId() const {
    return fieldOf<std::int64_t>(node_, "GetRoleId", kLegion, "a formation unit", &WidgetNode::roleId, 0);
}
void Widget::setEmployId(std::int64_t id) {
    if (auto n = typed(node_, "setEmployId", kLegion, "a formation unit")) n->employId = id;
}
std::int64_t Widget::getEmployId() const {
    return fieldOf<std::int64_t>(node_, "getEmployId", kLegion, "a formation unit", &WidgetNode::employId, 0);
}
void Widget::SetSoliderType(int type) {
    if (auto n = typed(node_, "SetSoliderType", kLegion, "a formation unit")) n->soliderType = type;
}
int Widget::getSoliderType() const {
    return fieldOf<int>(node_, "getSoliderType", kLegion, "a formation unit", &WidgetNode::soliderType, 0);
}
void Widget::SetGodType(int type) {
    if (auto n = typed(node_, "SetGodType", kLegion, "a formation unit")) n->godType = type;
}
int Widget::getGodType() const {
    return fieldOf<int>(node_, "getGodType", kLegion, "a formation unit", &WidgetNode::godType, 0);
}
void Widget::InitSoldiers(int level, bool isEnemy) {
    if (auto n = typed(node_, "InitSoldiers", kLegion, "a formation unit")) {
        n->soldierLevel = level;
        n->isEnemy = isEnemy;
        // Goes up with each call, so a repeat with the same level and side still leaves a trace on
        // the node.
        ++n->soldierInits;
    }
}
void Widget::setSlotIndex(int index) {
    if (auto n = typed(node_, "setSlotIndex", kLegion, "a formation unit")) n->slotIndex = index;
}
int Widget::getSlotIndex() const {
    return fieldOf<int>(node_, "getSlotIndex", kLegion, "a formation unit", &WidgetNode::slotIndex, 0);
}
Widget Widget::GetLegionBG() const {
    auto n = typed(node_, "GetLegionBG", kLegion, "a formation unit");
    if (!n) return {};
    // Searches direct children by the name createLegion gives the background. A unit built without
    // one returns an empty handle, with no log line.
    for (auto& c : n->children)
        if (c->name == "legion_bg") return Widget(c);
    return {};
}
Rect Widget::getBgRect() const {
    auto bg = GetLegionBG();
    // The rectangle is in the unit's own space; for a unit fresh from createLegion with a
    // background it is (0, 0, 120, 120). Without a background it is empty.
    return bg.alive() ? bg.getBoundingBox() : Rect{};
}

// ---- attributes ----

void Widget::setAttribute(const std::string& key, Json value) {
    // Adds the key or replaces the value it had.
    if (auto n = live(node_, "setAttribute")) n->attributes[key] = std::move(value);
}
Json Widget::getAttribute(const std::string& key) const {
    auto n = live(node_, "getAttribute");
    if (!n) return nullptr;
    auto it = n->attributes.find(key);
    // A missing key gives a JSON null, as a dead widget does, so a stored null cannot be told from
    // an absent key. getAttributes shows which keys are present.
    return it == n->attributes.end() ? Json() : *it;
}
Json Widget::getAttributes() const {
    auto n = live(node_, "getAttributes");
    // Returns a copy, so changes to it do not reach the node; use setAttribute for that.
    return n ? n->attributes : Json::object();
}

}  // namespace host
