// Every screen of the screen table as a player sees it on the sample pack: drawn, its fitted
// background over the window, its labels inside the boxes that hold them, and no text key shown
// where a text belongs.
#include <gtest/gtest.h>

#include <regex>

#include "host/window_manager.h"
#include "sim/renderer.h"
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

// A box that holds its labels: an image, a button or a panel of a size of its own. The inner
// container of a scroll view is none (the view clips it), and neither is a bare node.
bool holdsLabels(const Widget& parent) {
    const WidgetKind k = parent.kind();
    const host::Size size = parent.getSize();
    return (k == WidgetKind::ImageView || k == WidgetKind::Button || k == WidgetKind::Layout) && size.width > 0 &&
           size.height > 0 && !parent.getParent().isKind(WidgetKind::ScrollView) &&
           !parent.getParent().isKind(WidgetKind::ListView) && !parent.getParent().isKind(WidgetKind::PageView);
}

class ScreenPictures : public vestrano::testing::ScreenTest {
protected:
    // What is wrong with the visible tree under `w`, one line per fault.
    void check(const Widget& w, const std::string& path, std::vector<std::string>& faults) {
        if (!w.isVisible()) return;
        const std::string text = w.getText();
        if (const std::string key = keyIn(text); !key.empty())
            faults.push_back(path + " shows the text key " + key + ": \"" + text + "\"");
        const WidgetKind k = w.kind();
        const bool label = k == WidgetKind::Label || k == WidgetKind::TextArea || k == WidgetKind::RichText;
        if (label && !text.empty() && holdsLabels(w.getParent())) {
            const Rect own = w.getWorldBox(), box = w.getParent().getWorldBox();
            if (!inside(own, box))
                faults.push_back(path + " " + describe(own) + " runs out of its parent " + describe(box));
        }
        for (const Widget& c : w.getChildren()) check(c, path + "/" + c.getName(), faults);
    }
};

TEST_F(ScreenPictures, EveryScreenIsDrawnInsideTheWindowWithItsTextsAndNoKeys) {
    const host::Size win = host_.director().getWinSize();
    const Rect window{0, 0, win.width, win.height};
    for (const vestrano::ScreenEntry& e : vestrano::screenTable()) {
        SCOPED_TRACE(e.name);
        const std::size_t linesBefore = host_.console().total();
        const int topBefore = host_.windows().getTopView().getChildrenCount();
        host_.trap().guard(std::string("open ") + e.name, [&] { e.open(e.sampleArgs); });
        host_.advance(0.5);  // opening effects (a zoom, a slide) have ended
        Widget root;
        if (e.onTopView) {
            ASSERT_GT(host_.windows().getTopView().getChildrenCount(), topBefore);
            root = host_.windows().getTopView();
        } else {
            const host::SceneObject obj = host_.windows().findShown(e.name);
            ASSERT_TRUE(obj.alive()) << "did not open";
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
    }
}

}  // namespace
