#include "host/widget_address.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace host {

namespace {

constexpr const char* kTopView = "top";

// The first node named `name` below `from` (depth first, `from` excluded), read quietly: an
// address that leads nowhere is the caller's answer, not a log line.
Widget findBelow(const Widget& from, std::string_view name) {
    for (const Widget& child : from.getChildren()) {
        if (child.getName() == name) return child;
        if (Widget w = findBelow(child, name)) return w;
    }
    return {};
}

std::vector<Widget> rowsOf(const Widget& at) {
    if (at.kind() == WidgetKind::ListView) return at.getItems();
    if (at.kind() == WidgetKind::PageView) return at.getPages();
    return at.getChildren();
}

// A path read from `root`: names found below the widget reached so far, "#N" its N-th row.
AddressedWidget follow(const Widget& root, const std::string& screen, std::string_view path) {
    Widget at = root;
    std::string walked;
    std::size_t start = 0;
    while (start <= path.size() && !path.empty()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        walked.append(walked.empty() ? "" : "/").append(part);
        if (part.size() > 1 && part[0] == '#') {
            std::size_t n = 0;
            const auto [end, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), n);
            const std::vector<Widget> rows = rowsOf(at);
            if (ec != std::errc() || end != part.data() + part.size() || n < 1 || n > rows.size())
                return {{}, "screen " + screen + ": '" + walked + "' is out of range, " + std::to_string(rows.size()) + " rows"};
            at = rows[n - 1];
        } else {
            at = findBelow(at, part);
            if (!at.alive()) return {{}, "screen " + screen + " has no widget '" + walked + "'"};
        }
        start = slash + 1;
    }
    return {at, {}};
}

// Root first, `w` last, leaving out the inner containers of scroll and list views (a row
// steps from the view itself, as the path reader counts it).
std::vector<Widget> chainTo(const Widget& w) {
    std::vector<Widget> chain;
    for (Widget at = w; at.alive(); at = at.getParent()) {
        const Widget parent = at.getParent();
        const std::vector<Widget> siblings = parent.alive() ? parent.getChildren() : std::vector<Widget>{};
        if (!parent.alive() || std::find(siblings.begin(), siblings.end(), at) != siblings.end()) chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// The path from the chain's root: at each step the deepest widget of the chain its name finds,
// else a row step to the next one.
std::string pathAlong(const std::vector<Widget>& chain, bool namesAllowed) {
    std::string path;
    std::size_t at = 0;
    while (at + 1 < chain.size()) {
        std::size_t next = at + 1;
        std::string part;
        for (std::size_t j = chain.size() - 1; namesAllowed && j > at; --j) {
            const std::string name = chain[j].getName();
            if (!name.empty() && name[0] != '#' && name.find('/') == std::string::npos && findBelow(chain[at], name) == chain[j]) {
                next = j;
                part = name;
                break;
            }
        }
        if (part.empty()) {
            const std::vector<Widget> rows = rowsOf(chain[at]);
            const auto it = std::find(rows.begin(), rows.end(), chain[next]);
            part = "#" + std::to_string(it - rows.begin() + 1);
        }
        path.append(path.empty() ? "" : "/").append(part);
        at = next;
    }
    return path;
}

std::string screenOf(const Widget& root, const std::vector<SceneObject>& shown, const Widget& topView) {
    if (root == topView) return kTopView;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->getPanelObj().GetRawPanel() == root) return it->name();
    return {};
}

}  // namespace

WidgetAddress addressOf(const Widget& w, const std::vector<SceneObject>& shown, const Widget& topView) {
    if (!w.alive()) return {};
    const std::vector<Widget> chain = chainTo(w);
    WidgetAddress address{screenOf(chain.front(), shown, topView), {}};
    if (address.screen.empty()) return {};
    // Names first; where a name would lead elsewhere (a renamed or look-alike widget), rows only.
    for (const bool names : {true, false}) {
        address.path = pathAlong(chain, names);
        if (widgetAt(address, shown, topView).widget == w) return address;
    }
    return {};
}

AddressedWidget widgetAt(const WidgetAddress& address, const std::vector<SceneObject>& shown, const Widget& topView) {
    if (address.screen == kTopView) return follow(topView, address.screen, address.path);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->name() == address.screen) return follow(it->getPanelObj().GetRawPanel(), address.screen, address.path);
    return {{}, "no shown screen named " + address.screen};
}

}  // namespace host
