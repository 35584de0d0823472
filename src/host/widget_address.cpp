#include "host/widget_address.h"

#include <algorithm>
#include <string_view>

#include "host/widget_path.h"

namespace host {

namespace {

constexpr const char* kTopView = "top";

// The row step to `row` below `at`: a cell list's cell carries its row number, any other row
// is counted among its siblings (as the path reader counts them).
std::string rowStep(const Widget& at, const Widget& row) {
    const Json mark = row.getAttribute(RowMarks::kRow);
    if (mark.is_number_integer()) return std::string("#").append(std::to_string(mark.get<long>()));
    const std::vector<Widget> rows = pathRows(at);
    return std::string("#").append(std::to_string(std::find(rows.begin(), rows.end(), row) - rows.begin() + 1));
}

// A path read from the screen's root by the one path reader, its error naming the screen.
AddressedWidget follow(const Widget& root, const std::string& screen, std::string_view path) {
    if (path.empty()) return {root, {}};
    PathResult at = resolvePath(root, path);
    if (at.found()) return {at.widget, {}};
    const bool missing = at.error.rfind("has no widget", 0) == 0;
    return {{}, "screen " + screen + (missing ? " " : ": ") + at.error};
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
        if (part.empty()) part = rowStep(chain[at], chain[next]);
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
