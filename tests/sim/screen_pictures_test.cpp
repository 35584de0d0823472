// Every screen of the screen table as a player sees it on the sample pack: drawn, its fitted
// background over the window, its labels inside the boxes that hold them, and no text key shown
// where a text belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "host/window_manager.h"
#include "sim/renderer.h"
#include "widgets/host_access.h"
#include "widgets/node.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/ui/screen_table.h"

namespace screen_pictures_test {

using host::Rect;
using host::Widget;
using host::WidgetKind;

// A text key as the text table writes them ("E_STR_YES", "ROLE_NAME_2"), standing alone or
// inside a sentence: a word of capitals and digits joined by underscores.
std::string keyIn(const std::string& text) {
    static const std::regex key("\\b[A-Z][A-Z0-9]*(_[A-Z0-9]+)+\\b");
    std::smatch m;
    return std::regex_search(text, m, key) ? m.str() : std::string();
}

bool inside(const Rect& inner, const Rect& outer) {
    constexpr double slack = 0.5;  // a half point for the rounding of centred text
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A box that holds labels: an image, a button or a panel of a size of its own (a list's cell
// among them). A scroll view's inner container is none (the view clips it), and neither is a bare
// node.
bool holdsLabels(const Widget& box) {
    const WidgetKind k = box.kind();
    const host::Size size = box.getSize();
    const Widget parent = box.getParent();
    return (k == WidgetKind::ImageView || k == WidgetKind::Button || k == WidgetKind::Layout) && size.width > 0 &&
           size.height > 0 && !parent.isKind(WidgetKind::ScrollView) && !parent.isKind(WidgetKind::ListView) &&
           !parent.isKind(WidgetKind::PageView);
}

bool within(const Rect& r, host::Point p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// The box a label is placed in: its nearest ancestor that holds labels and holds the label's
// place (a name laid under its icon belongs to the cell around both, not to the icon).
Widget holder(const Widget& label) {
    const host::Point place = label.getParent().convertToWorldSpace(label.getPosition());
    for (Widget at = label.getParent(); at.alive(); at = at.getParent())
        if (holdsLabels(at) && within(at.getWorldBox(), place)) return at;
    return {};
}

// The part of the window the widget's clipping ancestors let show.
Rect shownPart(const Widget& w, Rect window) {
    for (Widget at = w.getParent(); at.alive(); at = at.getParent()) {
        if (!at.isKind(WidgetKind::ScrollView) && !at.isKind(WidgetKind::ListView) && !at.isKind(WidgetKind::PageView))
            continue;
        if (!at.isClippingEnabled()) continue;
        const Rect b = at.getWorldBox();
        const double x0 = std::max(window.x, b.x), y0 = std::max(window.y, b.y);
        const double x1 = std::min(window.x + window.width, b.x + b.width);
        const double y1 = std::min(window.y + window.height, b.y + b.height);
        window = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
    }
    return window;
}

// The names of every widget of a layout file of the pack, read once.
const std::set<std::string>& layoutNames(const std::string& layoutPath) {
    static std::map<std::string, std::set<std::string>> read;
    auto [it, fresh] = read.try_emplace(layoutPath);
    if (!fresh) return it->second;
    std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/" + layoutPath);
    std::stringstream text;
    text << in.rdbuf();
    const host::Json layout = host::parseJsonText(text.str());
    std::vector<const host::Json*> open{&layout};
    while (!open.empty()) {
        const host::Json* n = open.back();
        open.pop_back();
        if (!n->is_object()) continue;
        if (n->contains("name") && (*n)["name"].is_string()) it->second.insert((*n)["name"].get<std::string>());
        if (n->contains("children") && (*n)["children"].is_array())
            for (const host::Json& c : (*n)["children"]) open.push_back(&c);
    }
    return it->second;
}

// Whether a widget is one of a layout file's (the nearest layout above it names it), not one its
// screen makes and places in code by rules of its own, which its own tests check.
bool fromLayout(const Widget& w) {
    const std::string name = w.getName();
    if (name.empty()) return false;
    for (Widget at = w; at.alive(); at = at.getParent())
        if (const auto node = host::WidgetAccess::node(at); node && !node->layoutPath.empty())
            return layoutNames(node->layoutPath).count(name) > 0;
    return false;
}

bool isLabel(const Widget& w) {
    const WidgetKind k = w.kind();
    return k == WidgetKind::Label || k == WidgetKind::TextArea || k == WidgetKind::RichText;
}

bool wordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The word a label's lines break in the middle ("Scarlet" shown as "Sca" / "rlet"), or "": where
// one line ends and the next begins inside a word of the text.
std::string brokenWord(const Widget& label) {
    const std::string text = label.getText();
    const std::vector<std::string> lines = label.getLines();
    std::size_t at = 0;  // where the current line starts in the text
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::size_t start = text.find(lines[i], at);
        if (start == std::string::npos) return {};
        const std::size_t end = start + lines[i].size();
        at = end;
        if (end == 0 || end >= text.size() || lines[i].empty() || lines[i + 1].empty()) continue;
        if (!wordCharacter(text[end - 1]) || !wordCharacter(text[end])) continue;
        std::size_t from = end, to = end;
        while (from > 0 && wordCharacter(text[from - 1])) --from;
        while (to < text.size() && wordCharacter(text[to])) ++to;
        return text.substr(from, to - from);
    }
    return {};
}

// The part two boxes share, in square points.
double overlap(const Rect& a, const Rect& b) {
    const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

class ScreenPictures : public vestrano::testing::ScreenTest {
protected:
    Rect window_;

    // What is wrong with the visible tree under `w`, one line per fault.
    void check(const Widget& w, const std::string& path, std::vector<std::string>& faults) {
        if (!w.isVisible()) return;
        const std::string text = w.getText();
        if (const std::string key = keyIn(text); !key.empty())
            faults.push_back(path + " shows the text key " + key + ": \"" + text + "\"");
        if (isLabel(w) && !text.empty() && fromLayout(w)) {
            const Rect own = w.getWorldBox();
            const Rect shown = shownPart(w, window_);
            if (overlap(own, shown) <= 0) return;  // scrolled out of its view: not drawn
            // A text of a fixed size: its lines fit it. A column (narrower than two of its
            // characters) is laid out by its screen for names of the game's own script, one
            // character a line; the pack's Latin names do not fit one, and are not counted.
            const host::Size area = w.getTextAreaSize();
            const bool column = area.width > 0 && area.width < 2 * w.getFontSize();
            if (!inside(own, window_)) faults.push_back(path + " " + describe(own) + " is drawn off the window");
            if (const Widget box = holder(w); !column && box.alive() && !inside(own, box.getWorldBox()))
                faults.push_back(path + " " + describe(own) + " runs out of " + box.getName() + " " +
                                 describe(box.getWorldBox()));
            const double needed = double(w.getLines().size()) * host::lineHeight(w.getFontSize());
            if (!column && area.width > 0 && area.height > 0 && needed > area.height + 0.5)
                faults.push_back(path + " needs " + std::to_string(needed) + " points of height for its lines, its box has " +
                                 std::to_string(area.height) + ": \"" + text + "\"");
            if (const std::string word = column ? std::string() : brokenWord(w); !word.empty())
                faults.push_back(path + " breaks the word \"" + word + "\" in the middle: \"" + text + "\"");
        }
        // Texts side by side: no label's text lies over another's.
        const std::vector<Widget> children = w.getChildren();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Widget& a = children[i];
            if (!isLabel(a) || !a.isVisible() || a.getText().empty() || !fromLayout(a)) continue;
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const Widget& b = children[j];
                if (!isLabel(b) || !b.isVisible() || b.getText().empty() || !fromLayout(b)) continue;
                if (overlap(a.getWorldBox(), b.getWorldBox()) > 1.0)
                    faults.push_back(path + "/" + a.getName() + " \"" + a.getText() + "\" " + describe(a.getWorldBox()) +
                                     " lies over " + b.getName() + " \"" + b.getText() + "\" " + describe(b.getWorldBox()));
            }
        }
        for (const Widget& c : children) check(c, path + "/" + c.getName(), faults);
    }
};

TEST_F(ScreenPictures, EveryScreenIsDrawnInsideTheWindowWithItsTextsAndNoKeys) {
    const host::Size win = host_.director().getWinSize();
    const Rect window{0, 0, win.width, win.height};
    window_ = window;
    // What the simulator gives the host from the pack: the hero and item rows behind the names,
    // and the server list of the login road.
    host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
    host_.userDataHost().setServerList(readPack("server/servers.json"));
    const auto look = [&](const vestrano::ScreenEntry& e) {
        SCOPED_TRACE(e.name);
        const std::size_t linesBefore = host_.console().total();
        const int topBefore = host_.windows().getTopView().getChildrenCount();
        host_.trap().guard(std::string("open ") + e.name, [&] { e.open(e.sampleArgs); });
        host_.advance(0.5);  // opening effects (a zoom, a slide) have ended
        Widget root;
        if (e.onTopView) {
            if (host_.windows().getTopView().getChildrenCount() <= topBefore) return ADD_FAILURE() << "did not open";
            root = host_.windows().getTopView();
        } else {
            const host::SceneObject obj = host_.windows().findShown(e.name);
            if (!obj.alive()) return ADD_FAILURE() << "did not open";
            root = obj.getPanelObj().GetRawPanel();
            const auto record = obj.lock();
            if (!record->adaptBackground.empty()) {
                const Widget bg = root.getName() == record->adaptBackground
                                      ? root
                                      : root.getChildByName(record->adaptBackground);
                const Rect box = bg.getWorldBox();
                EXPECT_TRUE(inside(box, window) && inside(window, box))
                    << "the background " << record->adaptBackground << " lies at " << describe(box);
            }
        }

        // Drawn: something of it shows in the window.
        const sim::Picture picture = sim::renderWindow(host_, 0.25);
        bool lit = false;
        for (int y = 0; y < picture.height() && !lit; ++y)
            for (int x = 0; x < picture.width() && !lit; ++x) lit = picture.at(x, y) != sim::Pixel{0, 0, 0, 255};
        EXPECT_TRUE(lit) << "nothing of it is drawn";

        std::vector<std::string> faults;
        check(root, root.getName(), faults);
        const auto& lines = host_.console().lines();
        const std::size_t first = linesBefore > host_.console().dropped() ? linesBefore - host_.console().dropped() : 0;
        for (std::size_t i = first; i < lines.size(); ++i)
            if (lines[i].text.find("no text for key") != std::string::npos) faults.push_back(lines[i].text);
        for (const std::string& f : faults) ADD_FAILURE() << f;

        if (!e.onTopView) vestrano::UiMan::hide(host_.windows().findShown(e.name));
        host_.advance(5);
    };
    // The login road's screens as a player meets them, before the game is entered; then every
    // other screen with the sample player's heroes, items and names in it.
    const auto loginRoad = [](const vestrano::ScreenEntry& e) {
        return std::string_view(e.module).starts_with("vestrano/panel/login/");
    };
    for (const vestrano::ScreenEntry& e : vestrano::screenTable())
        if (loginRoad(e)) look(e);
    logInSamplePlayer();
    for (const vestrano::ScreenEntry& e : vestrano::screenTable())
        if (!loginRoad(e)) look(e);
}

}  // namespace
