#include "sim/renderer.h"
#include "sim/window_signature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <unistd.h>

#include "host/prompts.h"
#include "host/ui_services.h"
#include "widgets/widget.h"

namespace renderer_test {

using host::Point;
using host::Size;
using host::Widget;
using host::WidgetKind;
using sim::Pixel;
using sim::Picture;

bool red(Pixel p) { return p.r > 180 && p.g < 70 && p.b < 70; }
bool green(Pixel p) { return p.g > 150 && p.r < 120 && p.b < 120; }
bool black(Pixel p) { return p.r == 0 && p.g == 0 && p.b == 0; }

// Counts the pixels of a window rectangle (window points, origin bottom left) that pass `test`.
int count(const Picture& pic, double x, double y, double w, double h, const std::function<bool(Pixel)>& test) {
    int n = 0;
    for (double py = y + 0.5; py < y + h; py += 1)
        for (double px = x + 0.5; px < x + w; px += 1) n += test(pic.atWindow(px, py)) ? 1 : 0;
    return n;
}

// A 200x100 window with widgets on the top view, anchored at their bottom left.
struct RenderFixture : ::testing::Test {
    host::headless::HeadlessHost h;
    std::vector<host::WidgetPtr> keep;

    void SetUp() override { h.director().setWinSize({200, 100}); }

    Widget add(WidgetKind kind, Point at, Size size, Widget parent = {}) {
        keep.push_back(Widget::create(kind));
        Widget w(keep.back());
        w.setAnchorPoint({0, 0});
        w.setPosition(at);
        w.setSize(size);
        (parent.alive() ? parent : h.windows().getTopView()).addChild(w);
        return w;
    }
};

TEST_F(RenderFixture, RedLabelIsRedWhereItsTextIsAndNowhereElse) {
    Widget label = add(WidgetKind::Label, {10, 10}, {});
    label.setFontSize(30);
    label.setText("MMM");
    label.setColor({255, 0, 0});
    const Size box = label.getSize();
    const Picture pic = sim::renderWindow(h);
    ASSERT_EQ(pic.width(), 200);
    ASSERT_EQ(pic.height(), 100);
    EXPECT_GT(count(pic, 10, 10, box.width, box.height, red), 100);
    EXPECT_EQ(count(pic, 0, 0, 200, 100, red), count(pic, 10, 10, box.width, box.height, red));
}

// The font has no full-width forms: they are drawn as their narrow forms, not as boxes.
TEST(DrawableText, FullWidthFormsBecomeNarrowAndTheRestIsKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"EXP\uFF1A0/0", "EXP:0/0"},
        {"\uFF01\uFF21\uFF5E", "!A~"},
        {"a\u3000b", "a b"},
        {"\uFF00\uFF5F\u2605 plain", "\uFF00\uFF5F\u2605 plain"},
        {"cut \xEF\xBC", "cut \xEF\xBC"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(sim::drawableText(in), out) << in;
}

TEST_F(RenderFixture, HiddenWidgetLeavesItsPlaceEmptyAndAShownOneDoesNot) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        Widget image = add(WidgetKind::ImageView, {120, 20}, {40, 40});
        image.loadTexture("ui/no_such_image.png");
        image.setVisible(visible);
        const Picture pic = sim::renderWindow(h);
        const int lit = count(pic, 120, 20, 40, 40, [](Pixel p) { return !black(p); });
        if (visible)
            EXPECT_GT(lit, 400);  // the labelled box a missing image is drawn as
        else
            EXPECT_EQ(lit, 0);
        image.removeFromParent();
    }
}

TEST_F(RenderFixture, AMissingPictureIsNotedOncePerRendererHoweverOftenItIsDrawn) {
    Widget image = add(WidgetKind::ImageView, {10, 10}, {40, 40});
    image.loadTexture("ui/no_such_image.png");
    sim::Renderer renderer(h);
    for (int i = 0; i < 3; ++i) (void)renderer.draw();
    int notes = 0;
    for (const std::string& line : h.console().shown()) {
        notes += line == "pictures: no picture file ui/no_such_image.png, drawn as a box with its name" ? 1 : 0;
        EXPECT_EQ(line.find("files: no file"), std::string::npos) << line;
    }
    EXPECT_EQ(notes, 1);
}

// A centred label is placed by the size its text gives it, not by a size it never had.
TEST_F(RenderFixture, CentredLabelSitsAroundItsPosition) {
    Widget label = add(WidgetKind::Label, {100, 50}, {});
    label.setAnchorPoint({0.5, 0.5});
    label.setFontSize(30);
    label.setText("MMMM");
    label.setColor({255, 0, 0});
    const Picture pic = sim::renderWindow(h);
    const int left = count(pic, 0, 0, 100, 100, red), right = count(pic, 100, 0, 100, 100, red);
    EXPECT_GT(left, 50);
    EXPECT_NEAR(double(left) / double(right), 1.0, 0.25);
}

// An edit box draws its frame even when empty, then its placeholder in grey, then what was typed.
TEST_F(RenderFixture, EditBoxShowsItsFrameAndItsTextOrItsPlaceholder) {
    Widget place = add(WidgetKind::ImageView, {20, 20}, {160, 40});
    host::EditBox box = h.uiSvr().replaceUIImageViewByCCEditBox(place);
    ASSERT_TRUE(box);
    box.setFontSize(24);
    box.setFontColor({255, 0, 0});
    const auto light = [](Pixel p) { return p.r > 120 && p.g > 120 && p.b > 120; };
    const auto lit = [&](const std::function<bool(Pixel)>& test) {
        return count(sim::renderWindow(h), 20, 20, 160, 40, test);
    };
    const int frame = lit(light);
    EXPECT_GT(frame, 300);                                        // the edge all round
    EXPECT_LT(frame, 1000);                                       // and nothing inside it
    EXPECT_EQ(lit([](Pixel p) { return black(p); }), 0);          // the field is filled
    box.setPlaceHolder("Your name");
    EXPECT_GT(lit(light), frame + 30);
    EXPECT_EQ(lit(red), 0);  // the placeholder is grey
    box.setText("Ada");
    EXPECT_GT(lit(red), 30);
}

// A missing picture is an opaque box in a colour of its own: it hides what lies under it, two
// files are told apart, and one file is drawn alike every time.
TEST_F(RenderFixture, AMissingPictureCoversWhatLiesUnderItInAColourOfItsOwn) {
    Widget label = add(WidgetKind::Label, {10, 10}, {});
    label.setFontSize(40);
    label.setText("MMMMMM");
    label.setColor({255, 0, 0});
    Widget cover = add(WidgetKind::ImageView, {0, 0}, {200, 100});
    cover.loadTexture("ui/no_such_background.png");
    Picture pic = sim::renderWindow(h);
    EXPECT_EQ(count(pic, 0, 0, 200, 100, red), 0);
    const Pixel first = pic.atWindow(150, 20);
    cover.loadTexture("ui/another_missing_background.png");
    pic = sim::renderWindow(h);
    EXPECT_NE(pic.atWindow(150, 20), first);
    cover.loadTexture("ui/no_such_background.png");
    EXPECT_EQ(sim::renderWindow(h).atWindow(150, 20), first);
}

// A widget scaled to nothing (a pop-up at the start of its zoom) draws nothing and stops
// nothing drawn after it.
TEST_F(RenderFixture, AWidgetScaledToNothingLeavesTheRestOfThePicture) {
    Widget gone = add(WidgetKind::LoadingBar, {0, 0}, {100, 100});
    gone.setScale(0);
    Widget bar = add(WidgetKind::LoadingBar, {120, 20}, {40, 40});
    bar.setPercent(100);
    const Picture pic = sim::renderWindow(h);
    EXPECT_TRUE(black(pic.atWindow(50, 50)));
    EXPECT_TRUE(green(pic.atWindow(140, 40)));
}

TEST_F(RenderFixture, ScrollViewClipsItsContent) {
    Widget view = add(WidgetKind::ScrollView, {10, 60}, {50, 30});
    view.setInnerContainerSize({150, 30});
    Widget bar = add(WidgetKind::LoadingBar, {0, 0}, {150, 30}, view);
    bar.setPercent(100);
    for (bool clip : {true, false}) {
        SCOPED_TRACE(clip ? "clipping" : "not clipping");
        view.setClippingEnabled(clip);
        const Picture pic = sim::renderWindow(h);
        EXPECT_TRUE(green(pic.atWindow(30, 75)));
        EXPECT_EQ(green(pic.atWindow(100, 75)), !clip);
    }
}

TEST_F(RenderFixture, LoadingBarFillsToItsPercentAndScaleEnlargesThePicture) {
    Widget bar = add(WidgetKind::LoadingBar, {0, 0}, {100, 20});
    bar.setPercent(40);
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const Picture pic = sim::renderWindow(h, scale);
        EXPECT_EQ(pic.width(), int(200 * scale));
        EXPECT_TRUE(green(pic.atWindow(20, 10)));
        EXPECT_TRUE(green(pic.atWindow(38, 10)));
        EXPECT_FALSE(green(pic.atWindow(42, 10)));
        EXPECT_FALSE(green(pic.atWindow(90, 10)));
    }
    EXPECT_THROW((void)sim::renderWindow(h, 0), std::invalid_argument);
}

TEST_F(RenderFixture, OpacityAndColourReachTheDrawing) {
    Widget bar = add(WidgetKind::LoadingBar, {0, 0}, {100, 20});
    bar.setOpacity(128);
    const Pixel half = sim::renderWindow(h).atWindow(50, 10);
    bar.setOpacity(255);
    const Pixel full = sim::renderWindow(h).atWindow(50, 10);
    EXPECT_NEAR(half.g, full.g / 2, 3);
}

TEST_F(RenderFixture, PictureWritesAsPngAndSignatureFollowsTheScreen) {
    const std::string before = sim::screenSignature(h);
    Widget label = add(WidgetKind::Label, {10, 10}, {});
    label.setText("hello");
    EXPECT_NE(sim::screenSignature(h), before);
    const auto path = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()) + ".png");
    sim::renderWindow(h).savePng(path.string());
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
    EXPECT_THROW(sim::renderWindow(h).savePng("/no/such/folder/x.png"), std::runtime_error);
}

// A pack with one image: left half red, right half blue.
struct PackFixture : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("render_pack_" + std::to_string(::getpid()));
    std::unique_ptr<host::headless::HeadlessHost> h;
    host::WidgetPtr image;

    void SetUp() override {
        std::filesystem::create_directories(dir / "ui");
        std::vector<Pixel> px(20 * 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) px[std::size_t(y * 20 + x)] = x < 10 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
        Picture(20, 10, std::move(px), 1).savePng((dir / "ui" / "halves.png").string());
        h = std::make_unique<host::headless::HeadlessHost>(host::headless::Options{{dir.string()}, {}});
        h->director().setWinSize({200, 100});
        image = Widget::create(WidgetKind::ImageView);
        Widget w(image);
        w.loadTexture("ui/halves.png");
        w.setSize({40, 20});
        h->windows().getTopView().addChild(w);
    }
    void TearDown() override {
        image.reset();
        h.reset();
        std::filesystem::remove_all(dir);
    }
};

bool blue(Pixel p) { return p.b > 180 && p.r < 70 && p.g < 70; }

TEST_F(PackFixture, ImageFromThePackIsPlacedByAnchorScaleAndFlip) {
    Widget w(image);
    w.setAnchorPoint({0.5, 0.5});
    w.setPosition({100, 50});
    w.setScale(2);  // 80x40 around the middle of the window
    Picture pic = sim::renderWindow(*h);
    EXPECT_TRUE(red(pic.atWindow(65, 50)));
    EXPECT_TRUE(blue(pic.atWindow(135, 50)));
    EXPECT_TRUE(black(pic.atWindow(55, 50)));
    EXPECT_TRUE(black(pic.atWindow(100, 75)));
    w.setFlipX(true);
    pic = sim::renderWindow(*h);
    EXPECT_TRUE(blue(pic.atWindow(65, 50)));
    EXPECT_TRUE(red(pic.atWindow(135, 50)));
    // The colour multiplies the texture: green takes the red half to black.
    w.setFlipX(false);
    w.setColor({0, 255, 0});
    pic = sim::renderWindow(*h);
    EXPECT_TRUE(black(pic.atWindow(65, 50)));
    // A quarter turn clockwise about the anchor stands it up: the left (red) half on top.
    w.setColor({255, 255, 255});
    w.setScale(1);
    w.setRotation(90);
    pic = sim::renderWindow(*h);
    EXPECT_TRUE(red(pic.atWindow(100, 62)));
    EXPECT_TRUE(blue(pic.atWindow(100, 38)));
    EXPECT_TRUE(black(pic.atWindow(75, 50)));
}

TEST_F(RenderFixture, PromptsAndMessageBoxDrawOnTopOfTheScreens) {
    Widget under = add(WidgetKind::LoadingBar, {0, 0}, {200, 100});
    h.prompts().AddPromt("MMMM");
    h.prompts().ShowPanel({255, 0, 0});
    Picture pic = sim::renderWindow(h);
    EXPECT_GT(count(pic, 60, 54, 80, 32, red), 20);  // the line, in its colour, on its band
    EXPECT_TRUE(green(pic.atWindow(5, 5)));
    h.messageBoxes().Open2(host::MESSAGE_BOX_OK, "Sure?", [] {}, "Yes", "");
    pic = sim::renderWindow(h);
    EXPECT_FALSE(green(pic.atWindow(5, 5)));  // the window is dimmed under the box
    EXPECT_GT(pic.atWindow(5, 5).g, 0);
}

// A message box's colour marks colour its words and are not drawn as text: a red name beside
// white words.
TEST_F(RenderFixture, AMessageBoxDrawsItsColourMarksAsColours) {
    h.messageBoxes().Open2(host::MESSAGE_BOX_OK, "<font color=\"#ff0000\">MMMM</font> WWWW", [] {}, "", "");
    const Picture marked = sim::renderWindow(h);
    const int redInMarked = count(marked, 0, 0, 200, 100, red);
    h.messageBoxes().press(host::headless::BoxButton::Confirm);
    h.messageBoxes().Open2(host::MESSAGE_BOX_OK, "MMMM WWWW", [] {}, "", "");
    const Picture plain = sim::renderWindow(h);
    EXPECT_GT(redInMarked, 20);
    EXPECT_EQ(count(plain, 0, 0, 200, 100, red), 0);
    // The marks take no room: the marked line is as wide as the plain one.
    auto lit = [](Pixel p) { return p.r > 150 || p.g > 150; };
    EXPECT_NEAR(count(marked, 0, 50, 200, 50, lit), count(plain, 0, 50, 200, 50, lit), 40);
}

}  // namespace
