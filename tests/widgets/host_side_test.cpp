// What the host fills in or keeps for itself: the text measure labels size by, and the
// operations only the host and the simulator may use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/widget.h"
#include "widgets/host_access.h"

namespace host_side_test {

using host::Widget;
using host::WidgetKind;

// The handle the system sees offers none of the host's operations.
template <class W>
concept FiresClicks = requires(const W w) { w.fireClick(); };
template <class W>
concept FiresTouches = requires(const W w) { w.fireTouch(host::TouchEvent::Began); };
template <class W>
concept RecordsTouches = requires(W w) { w.recordTouch(host::TouchEvent::Began, host::Point{}); };
template <class W>
concept ScrollsByHand = requires(W w) { w.scrollBy(host::Point{}); };
template <class W>
concept LocksItsNode = requires(const W w) { w.lock(); };
static_assert(!FiresClicks<Widget> && !FiresTouches<Widget> && !RecordsTouches<Widget>);
static_assert(!ScrollsByHand<Widget> && !LocksItsNode<Widget>);

// Every glyph 7 wide, lines 11 high, a wrap after three glyphs whatever the width.
class FixedMeasure : public host::TextMeasure {
public:
    std::vector<std::string> lines(std::string_view text, double, std::string_view font, double) const override {
        fonts.emplace_back(font);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < text.size(); i += 3) out.emplace_back(text.substr(i, 3));
        return out;
    }
    double width(std::string_view line, double, std::string_view) const override { return 7.0 * double(line.size()); }
    double lineHeight(double, std::string_view) const override { return 11; }
    mutable std::vector<std::string> fonts;
};

TEST(WidgetHostSide, LabelsSizeByTheInstalledMeasureAndFallBackToTheHeadlessOne) {
    host::headless::HeadlessHost h;
    host::WidgetPtr l = Widget::create(WidgetKind::Label, "name");
    Widget label(l);
    label.setFontName("title");
    label.setText("abcdefg");
    EXPECT_EQ(label.getSize().width, 70);  // headless: half the font size of 20 per byte
    FixedMeasure measure;
    host::setTextMeasure(&measure);
    EXPECT_EQ(label.getSize().width, 21);
    EXPECT_EQ(label.getSize().height, 33);
    EXPECT_EQ(label.getLines(), (std::vector<std::string>{"abc", "def", "g"}));
    ASSERT_FALSE(measure.fonts.empty());
    EXPECT_EQ(measure.fonts.back(), "title");
    host::setTextMeasure(nullptr);
    EXPECT_EQ(label.getSize().width, 70);
}

TEST(WidgetHostSide, TheHostDeliversClicksTouchesAndViewEvents) {
    host::headless::HeadlessHost h;
    host::WidgetPtr b = Widget::create(WidgetKind::Button, "buy");
    Widget button(b);
    std::vector<std::string> seen;
    button.addClickEventListener([&](Widget w) { seen.push_back("click " + w.getName()); });
    button.addTouchEventListener([&](Widget, host::TouchEvent e) { seen.push_back("touch " + std::to_string(int(e))); });
    host::WidgetAccess::recordTouch(button, host::TouchEvent::Began, {3, 4});
    host::WidgetAccess::fireTouch(button, host::TouchEvent::Began);
    host::WidgetAccess::fireClick(button);
    EXPECT_EQ(seen, (std::vector<std::string>{"touch 0", "click buy"}));
    EXPECT_EQ(button.getTouchBeganPosition(), (host::Point{3, 4}));
    EXPECT_EQ(host::WidgetAccess::node(button), b);
    b.reset();
    EXPECT_FALSE(host::WidgetAccess::node(button));
    host::WidgetAccess::fireClick(button);  // a dead widget: logged, nothing runs
    EXPECT_EQ(seen.size(), 2u);
}

// A plain node carries no listener part and no attribute object until one is needed: every
// read and every delivery to it still gives what an empty one would.
TEST(WidgetHostSide, ANodeNeverListenedToOrTouchedReadsAsEmpty) {
    host::headless::HeadlessHost h;
    host::WidgetPtr l = Widget::create(WidgetKind::Layout, "plain");
    Widget plain(l);
    EXPECT_FALSE(plain.hasClickListener());
    EXPECT_FALSE(plain.hasTouchListener());
    EXPECT_EQ(plain.getTouchEndPosition(), (host::Point{}));
    host::WidgetAccess::fireClick(plain);
    EXPECT_FALSE(host::WidgetAccess::fireLayerTouch(plain, host::TouchEvent::Began, {1, 1}));
    EXPECT_EQ(plain.getAttributes(), host::Json::object());
    EXPECT_TRUE(plain.getAttribute("maxLength").is_null());
    plain.setAttribute("maxLength", 12);
    EXPECT_EQ(Widget(plain.clone()).getAttributes().dump(), R"({"maxLength":12})");
}

}  // namespace
