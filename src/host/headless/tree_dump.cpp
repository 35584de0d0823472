/*
 * Writes a widget tree as text, one indented line per widget, for reading or comparing. dumpTree
 * walks the tree parent first and takes each line from dumpLine, which can also be called alone. A
 * line starts with kind and name and then mostly lists what departs from a default, so a missing
 * field usually means the default value. The defaults that vary by kind come from a table built
 * once from fresh nodes.
 */
#include "host/headless/tree_dump.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "widgets/host_access.h"
#include "widgets/node.h"

namespace host::headless {

namespace {

// As "%.6g" prints it, without the C library's formatting machinery (dumps print many).
std::string num(double v) {
    // Six significant digits fit easily in 32 characters: 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06".
    char buf[32];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return error == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string pair(double a, double b, const char* sep = ",") {
    std::string out = "(";
    out.append(num(a)).append(sep).append(num(b)).append(")");
    return out;
}

std::string hex(host::Color3 c) {
    // Exactly the room needed: the # sign, six hex digits and the closing zero byte.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Escaping the newline keeps a widget on one line of the dump. Quotes and backslashes are escaped
// too, so the end of the text stays recognisable: a"b becomes "a\"b".
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

// What a fresh widget of a kind starts with, where a line leaves the default out: read once
// from a fresh node of each kind, not built again for every line.
struct Defaults {
    host::Point anchor;
    bool touchEnabled = false;
};

Defaults freshDefaults(host::WidgetKind kind) {
    const host::WidgetNode fresh(kind);
    return {fresh.anchor, fresh.touchEnabled};
}

Defaults defaultsOf(host::WidgetKind kind) {
    // The table's size follows from Legion's value, so a kind numbered above it falls outside the
    // table and has its defaults built afresh on each call.
    constexpr std::size_t kKinds = static_cast<std::size_t>(host::WidgetKind::Legion) + 1;
    // A function-local static is filled at the first call and reused afterwards.
    static const std::array<Defaults, kKinds> table = [] {
        std::array<Defaults, kKinds> t;
        for (std::size_t k = 0; k < kKinds; ++k) t[k] = freshDefaults(static_cast<host::WidgetKind>(k));
        return t;
    }();
    const auto k = static_cast<std::size_t>(kind);
    return k < kKinds ? table[k] : freshDefaults(kind);
}

// Appends to one shared string. Children follow their parent in getChildren() order, two spaces
// deeper per level, so a grandchild of the root is indented by four.
void dump(const host::Widget& w, const ActionRunner* runner, int depth, std::string& out) {
    out += std::string(std::size_t(depth) * 2, ' ') + dumpLine(w, runner) + "\n";
    for (const auto& c : w.getChildren()) dump(c, runner, depth + 1, out);
}

}  // namespace

std::string dumpLine(const host::Widget& w, const ActionRunner* runner) {
    host::settleWidgetLayouts();  // the dump reads positions from the nodes
    // The node is looked up after the layouts have settled, and a dead widget has none, so nothing
    // below may run without this test.
    auto n = host::WidgetAccess::node(w);
    if (!n) return "(dead widget)";
    const Defaults fresh = defaultsOf(n->kind);
    const host::Widget self(n);
    std::string line = std::string(host::kindName(n->kind)) + " '" + n->name + "'";
    auto add = [&](const std::string& s) { line += " " + s; };
    if (n->tag != 0) add("tag=" + std::to_string(n->tag));
    if (n->actionTag != 0) add("actionTag=" + std::to_string(n->actionTag));
    if (n->z != 0) add("z=" + std::to_string(n->z));
    if (n->position != host::Point{}) add("pos=" + pair(n->position.x, n->position.y));
    // Asked of the widget and not read from the node field. One side other than zero is enough to
    // print both, as in size=(100x0).
    const auto size = self.getSize();
    if (size.width != 0 || size.height != 0) add("size=" + pair(size.width, size.height, "x"));
    if (n->anchor != fresh.anchor) add("anchor=" + pair(n->anchor.x, n->anchor.y));
    if (n->scaleX != 1 || n->scaleY != 1) add("scale=" + pair(n->scaleX, n->scaleY));
    if (n->rotation != 0) add("rot=" + num(n->rotation));
    if (n->skewX != 0 || n->skewY != 0) add("skew=" + pair(n->skewX, n->skewY));
    if (!n->visible) add("hidden");
    // Printed when it differs from a fresh widget of the same kind, so a kind that starts
    // touchable shows "untouchable" once switched off and nothing while on.
    if (n->touchEnabled != fresh.touchEnabled) add(n->touchEnabled ? "touchable" : "untouchable");
    if (!n->enabled) add("disabled");
    if (n->grey) add("grey");
    if (n->flipX) add("flipX");
    if (n->flipY) add("flipY");
    if (!n->bright) add("dark");
    if (n->opacity != 255) add("opacity=" + std::to_string(n->opacity));
    if (n->color != host::Color3{}) add("color=" + hex(n->color));
    if (n->ambient != host::Ambient{}) add("ambient=(" + num(n->ambient.r) + "," + num(n->ambient.g) + "," + num(n->ambient.b) + ")");
    if (n->cascadeColor) add("cascadeColor");
    if (n->cascadeOpacity) add("cascadeOpacity");
    if (!n->words.get().text.empty()) add("text=" + quote(n->words.get().text));
    if (!n->texture.empty()) add("texture=" + quote(n->texture));
    const host::ButtonTextures& button = n->button.get();
    if (!button.normal.empty()) add("normal=" + quote(button.normal));
    if (!button.pressed.empty()) add("pressed=" + quote(button.pressed));
    if (!button.disabled.empty()) add("disabledTexture=" + quote(button.disabled));
    // Printed even at 0, unlike the fields above, so a loading bar always shows its state.
    if (n->kind == host::WidgetKind::LoadingBar) add("percent=" + num(n->percent));
    if (n->kind == host::WidgetKind::PageView)
        add("page=" + std::to_string(n->curPage) + "/" + std::to_string(n->inner->children().size()));
    // Position and size of the inner container, which show how far the content is scrolled. Page
    // views are left out because the page field stands for them.
    if (n->inner && n->kind != host::WidgetKind::PageView)
        add("inner=" + pair(n->inner->position.x, n->inner->position.y) + pair(n->inner->size.width, n->inner->size.height, "x"));
    if (n->kind == host::WidgetKind::Legion)
        add("role=" + std::to_string(n->legion.get().roleId) + " slot=" + std::to_string(n->legion.get().slotIndex));
    if (!n->attributes.empty()) add("attributes=" + n->attributes.dump());
    // Without a runner the actions are left out altogether; with one, a widget that has none
    // running gets no field either. Two actions are joined as [a; b].
    if (runner != nullptr) {
        const auto actions = runner->describe(self);
        if (!actions.empty()) {
            std::string list;
            for (const auto& a : actions) list += (list.empty() ? "" : "; ") + a;
            add("actions=[" + list + "]");
        }
    }
    return line;
}

std::string dumpTree(const host::Widget& root, const ActionRunner* runner) {
    std::string out;
    // Same wording as dumpLine gives for a dead widget, with the line break that ends each line of
    // a tree.
    if (!root.alive()) return "(dead widget)\n";
    dump(root, runner, 0, out);
    return out;
}

}  // namespace host::headless
