/*
 * Builds widget trees from JSON layouts and checks their properties, the overlay of folders, the
 * handling of bad input and the text dump of a tree. Layouts::create goes by a path relative to
 * the folders it was given, while Layouts::build takes parsed JSON directly, with the path used
 * for messages. The two fail differently: create returns null for a layout it can't load, whereas
 * build skips a bad property and goes on. Each test constructs a HeadlessHost first, and its
 * console receives the "layouts:" lines.
 */
#include "host/headless/layouts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/actions.h"
#include "host/headless/headless_host.h"
#include "host/headless/tree_dump.h"

namespace layouts_test {

namespace fs = std::filesystem;
using host::Widget;
using host::WidgetKind;
using host::headless::HeadlessHost;
using host::headless::Layouts;

// Owns a temporary folder for the length of one test: the constructor clears what an earlier run
// left, the destructor removes the folder. A test can write several packs side by side in it.
struct TempPacks {
    fs::path base;
    TempPacks() {
        base = fs::temp_directory_path() /
               ("vst_layouts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
    }
    ~TempPacks() { fs::remove_all(base); }
    // Returns the pack's folder and not the file's path, since the folder is what Layouts takes.
    // Calling it again with the same pack adds to that pack.
    std::string write(const std::string& pack, const std::string& path, const std::string& text) const {
        const auto file = base / pack / path;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the layout can be read as
        // soon as write returns.
        std::ofstream(file) << text;
        return (base / pack).string();
    }
};

// Covers the properties that belong to single kinds, such as list margin, pages, inner size, atlas
// and percent. The two rows share a name on purpose: a list holds its items by position, so both
// must survive.
const char* kShop = R"({
  "kind": "Layout", "name": "shop_bg", "size": [960, 640],
  "children": [
    {"kind": "Button", "name": "close_btn", "tag": 3, "position": [900, 600], "size": [60, 60],
     "textures": {"normal": "btn/close.png", "pressed": "btn/close_p.png"}, "z": 5},
    {"kind": "Label", "name": "title", "text": "Shop", "fontSize": 24, "color": "#ffcc00", "visible": false},
    {"kind": "ListView", "name": "goods", "size": [300, 200], "itemsMargin": 4,
     "children": [{"kind": "Layout", "name": "row", "size": [300, 50]},
                  {"kind": "Layout", "name": "row", "size": [300, 50]}]},
    {"kind": "PageView", "name": "pages", "size": [100, 100],
     "children": [{"kind": "Layout", "name": "p0"}, {"kind": "Layout", "name": "p1"}]},
    {"kind": "ScrollView", "name": "sv", "size": [100, 100], "direction": "horizontal", "innerSize": [400, 100]},
    {"kind": "LabelAtlas", "name": "num", "atlas": {"image": "num.png", "glyph": [10, 14], "start": "0"}, "text": "42"},
    {"kind": "LoadingBar", "name": "bar", "texture": "bar.png", "percent": 30}
  ]
})";

TEST(Layouts, BuildsTheTreeWithItsPropertiesAndClonesPerCreation) {
    HeadlessHost h;
    TempPacks packs;
    Layouts layouts({packs.write("a", "panel/shop.json", kShop)});
    auto first = layouts.create("panel/shop.json");
    auto second = layouts.create("panel/shop.json");
    ASSERT_TRUE(first && second);
    // The parsed layout is kept and copied for each creation, so loads stays at 1 while made
    // counts both calls.
    EXPECT_EQ(layouts.loads("panel/shop.json"), 1);  // parsed once
    EXPECT_EQ(layouts.made("panel/shop.json"), 2);   // cloned per creation
    Widget root(first);
    EXPECT_EQ(root.layoutPath(), "panel/shop.json");
    EXPECT_EQ(root.getSize().width, 960);
    // Looks the child up by name and also states the kind it must have.
    Widget close = root.requireChild("close_btn", WidgetKind::Button);
    EXPECT_EQ(close.getTag(), 3);
    EXPECT_EQ(close.getZOrder(), 5);
    EXPECT_EQ(close.getTextureNormal(), "btn/close.png");
    EXPECT_EQ(close.getTexturePressed(), "btn/close_p.png");
    Widget title = root.requireChild("title", WidgetKind::Label);
    EXPECT_EQ(title.getText(), "Shop");
    // #ffcc00 splits into ff, cc and 00, that is 255, 204 and 0.
    EXPECT_EQ(title.getColor(), (host::Color3{255, 204, 0}));
    EXPECT_FALSE(title.isVisible());
    Widget goods = root.requireChild("goods", WidgetKind::ListView);
    EXPECT_EQ(goods.getItems().size(), 2u);
    // Two rows of 50 and a margin of 4 need only 104, less than the list's own height of 200, so
    // the inner container stays at 200.
    EXPECT_EQ(goods.getInnerContainerSize().height, 200);
    EXPECT_EQ(root.requireChild("pages").getPages().size(), 2u);
    EXPECT_EQ(root.requireChild("sv").getInnerContainerSize().width, 400);
    EXPECT_EQ(root.requireChild("num").getStringValue(), "42");
    // No size is given for this widget: two characters of a glyph 10 wide make 20.
    EXPECT_EQ(root.requireChild("num").getContentSize().width, 20);
    EXPECT_EQ(root.requireChild("bar").getPercent(), 30);
    // Creations never share nodes.
    close.setText("changed");
    EXPECT_EQ(Widget(second).requireChild("close_btn").getTitleText(), "");
}

TEST(Layouts, LaterFoldersOverlayEarlierOnes) {
    HeadlessHost h;
    TempPacks packs;
    const auto base = packs.write("base", "panel/a.json", R"({"kind": "Layout", "name": "from_base"})");
    packs.write("base", "panel/b.json", R"({"kind": "Layout", "name": "only_base"})");
    const auto overlay = packs.write("overlay", "panel/a.json", R"({"kind": "Layout", "name": "from_overlay"})");
    // The order of the list decides: for a path found in both folders the last one wins, and a
    // path found in only one is taken from there. The choice is made per file and nothing is
    // merged.
    Layouts layouts({base, overlay});
    EXPECT_EQ(Widget(layouts.create("panel/a.json")).getName(), "from_overlay");
    EXPECT_EQ(Widget(layouts.create("panel/b.json")).getName(), "only_base");
}

TEST(Layouts, MissingRefusedAndBrokenLayoutsGiveNullAndALogLine) {
    HeadlessHost h;
    TempPacks packs;
    const auto dir = packs.write("a", "panel/bad.json", "{ not json");
    packs.write("a", "secret.json", R"({"kind": "Layout"})");
    // The root is the panel folder, so secret.json really exists one level above it. A create that
    // followed ../secret.json would return a widget.
    Layouts layouts({dir + "/panel"});
    struct Case {
        std::string path;
        std::string logged;
    };
    // An absolute path is refused even though it names an existing file, and the empty path is
    // refused rather than reported as missing.
    const std::vector<Case> cases{
        {"missing.json", "layouts: no layout missing.json"},
        {"bad.json", "layouts: bad.json is not valid JSON"},
        {"../secret.json", "layouts: refused layout path ../secret.json"},
        {dir + "/secret.json", "layouts: refused layout path " + dir + "/secret.json"},
        {"", "layouts: refused layout path "},
    };
    for (const auto& c : cases) {
        // Without this a line logged for an earlier case could satisfy the check below.
        h.console().clear();
        EXPECT_EQ(layouts.create(c.path), nullptr) << c.path;
        EXPECT_TRUE(h.console().contains(c.logged)) << c.path;
    }
    // A layout registered in code under a path no file may have is refused all the same, every time.
    layouts.add("../registered.json", host::Json{{"kind", "Layout"}});
    // Asks twice because a second request could be served from something remembered by the first;
    // the path check has to come before any such lookup.
    for (int i = 0; i < 2; ++i) {
        h.console().clear();
        EXPECT_EQ(layouts.create("../registered.json"), nullptr);
        EXPECT_TRUE(h.console().contains("layouts: refused layout path ../registered.json"));
    }
    // Refused requests don't count as creations.
    EXPECT_EQ(layouts.made("../registered.json"), 0);
}

TEST(Layouts, BadPropertiesAreLoggedAndSkipped) {
    HeadlessHost h;
    std::vector<std::string> errors;
    auto root = Layouts::build(host::Json::parse(R"({
      "kind": "Layout", "name": "r", "colour": "#ffffff",
      "children": [{"kind": "Gizmo", "name": "g", "position": "left"},
                   {"kind": "Label", "name": "l", "hAlign": "middle", "text": "ok"}]})"),
                               "panel/r.json", &errors);
    ASSERT_TRUE(root);
    // A message gives the place as a path of widget names. An unknown kind still yields a widget,
    // whose other properties are checked as usual, so Gizmo causes two messages. The order is
    // fixed: the parent's own complaints, then those of its children in turn.
    EXPECT_EQ(errors, (std::vector<std::string>{"/r: unknown property colour",
                                                "/r/g: unknown kind Gizmo; built as a plain Widget",
                                                "/r/g: position must be a list of 2 numbers",
                                                "/r/l: hAlign 'middle' is not one of the allowed values"}));
    EXPECT_EQ(Widget(root).requireChild("g").kind(), WidgetKind::Widget);
    EXPECT_EQ(Widget(root).requireChild("l").getText(), "ok");
    // The same message goes to the console with the layout's path in front, so passing an error
    // list doesn't silence the log.
    EXPECT_TRUE(h.console().contains("layouts: panel/r.json: /r: unknown property colour"));
}

TEST(Layouts, WrongTypesAndNumbersOutOfRangeAreLoggedAndSkipped) {
    HeadlessHost h;
    std::vector<std::string> errors;
    // Mixes values of the wrong type with numbers too large for their property. Those have to be
    // caught before the conversion, because converting an out-of-range double to an integer is
    // undefined in C++.
    auto root = Layouts::build(host::Json::parse(R"({
      "kind": "Layout", "name": "r", "tag": 1e300, "actionTag": 1e19, "opacity": -1e12,
      "children": [{"kind": "Button", "name": "b", "z": "top", "selectEffect": 1e10, "tag": 7.9,
                    "textures": {"normal": 5, "pressed": "p.png"}},
                   {"kind": "LabelAtlas", "name": "a", "z": 1e300, "atlas": {"image": 7, "start": []}}]})"),
                               "panel/r.json", &errors);
    ASSERT_TRUE(root);
    // Within a widget the properties come in alphabetical order, not in the order written. A bad z
    // is reported under the parent with the child's index, as in /r[0], and after that child's own
    // messages. Inside textures and atlas each entry is judged alone.
    EXPECT_EQ(errors, (std::vector<std::string>{"/r: actionTag is out of range", "/r: opacity is out of range",
                                                "/r: tag is out of range", "/r/b: selectEffect is out of range",
                                                "/r/b: textures normal must be a text", "/r[0]: z must be a number",
                                                "/r/a: atlas image must be a text", "/r/a: atlas start must be a text",
                                                "/r[1]: z is out of range"}));
    const Widget r(root);
    // A skipped property leaves the widget's default: tag 0 and opacity 255.
    EXPECT_EQ(r.getTag(), 0);
    EXPECT_EQ(r.getOpacity(), 255);
    // A fraction within range is no error: 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(r.requireChild("b").getTag(), 7);
    // The whole-number range: -2^63 is the lowest actionTag, 2^63 is already past it.
    errors.clear();
    // Neither widget has a name, so the message falls back to positions: the root is [0] and its
    // first child [0] below it.
    auto edge = Layouts::build(host::Json::parse(R"({"kind": "Layout", "actionTag": -9223372036854775808,
                                                    "children": [{"kind": "Layout", "actionTag": 9223372036854775808}]})"),
                               "panel/e.json", &errors);
    EXPECT_EQ(Widget(edge).getActionTag(), INT64_MIN);
    EXPECT_EQ(errors, (std::vector<std::string>{"/[0]/[0]: actionTag is out of range"}));
}

TEST(Layouts, ALayoutNestedBeyondTheLimitIsRefusedNotBuilt) {
    HeadlessHost h;
    TempPacks packs;
    std::string deep;
    // Each step opens an object and a list inside it, so 10000 steps reach 20000 levels. Code that
    // recursed once per level without a bound could run out of stack here.
    for (int i = 0; i < 10000; ++i) deep += R"({"kind": "Layout", "children": [)";
    const auto dir = packs.write("a", "panel/deep.json", deep);
    Layouts layouts({dir + "/panel"});
    // The refusal comes from the loading step: null and the same message as for other unreadable
    // JSON.
    EXPECT_EQ(layouts.create("deep.json"), nullptr);
    EXPECT_TRUE(h.console().contains("layouts: deep.json is not valid JSON"));
}

TEST(Layouts, ShippedLayoutsBuildWithoutAComplaint) {
    // Every layout of the sample pack and of the test fixtures must build without a complaint.
    HeadlessHost h;
    int checked = 0;
    for (const char* pack : {"assets", "tests/fixtures"}) {
        const fs::path root = fs::path(VESTRANO_SOURCE_DIR) / pack;
        const fs::path dir = root / "panel";
        // A pack without a panel folder is passed over, as iterating a missing folder would throw.
        if (!fs::exists(dir)) continue;
        // One Layouts per pack, so that a file in one can't hide a file of the same path in the
        // other.
        Layouts layouts({root.string()});
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            // create expects a path from the pack's root with forward slashes, for example
            // panel/shop.json; generic_string gives those on every platform.
            const auto rel = fs::relative(entry.path(), root).generic_string();
            // Cleared per file so that a complaint is charged to the layout that caused it.
            h.console().clear();
            EXPECT_NE(layouts.create(rel), nullptr) << rel;
            EXPECT_FALSE(h.console().contains("layouts:")) << rel;
            ++checked;
        }
    }
    // With both folders missing the loops would check nothing and still pass.
    EXPECT_GT(checked, 0);
}

}  // namespace

namespace layouts_test {

TEST(TreeDump, ListsWidgetsInDrawingOrderWithWhatDiffersFromAFreshWidget) {
    HeadlessHost h;
    // The label comes first in the JSON but has z 2, so the button, with the default z, is drawn
    // and listed before it.
    auto root = Layouts::build(host::Json::parse(R"({
      "kind": "Layout", "name": "r", "size": [100, 50],
      "children": [{"kind": "Label", "name": "top", "text": "Hi\n2", "z": 2, "color": "#ff0000"},
                   {"kind": "Button", "name": "b", "tag": 4, "visible": false, "touchEnabled": false,
                    "textures": {"normal": "n.png"}}]})"),
                               "panel/r.json");
    // The action is started but no time passes, so it is still running when the tree is dumped.
    Widget(root).requireChild("b").runAction(host::actions::FadeOut(1));
    // The action list comes from the manager passed in. The label states no size, so 20x50 is
    // measured from its text, two lines of at most two characters. The newline is printed escaped,
    // which keeps one line per widget.
    EXPECT_EQ(host::headless::dumpTree(Widget(root), &h.actions()),
              "Layout 'r' size=(100x50)\n"
              "  Button 'b' tag=4 hidden untouchable normal=\"n.png\" actions=[FadeOut(1, 0)]\n"
              "  Label 'top' z=2 size=(20x50) color=#ff0000 text=\"Hi\\n2\"\n");
}

}  // namespace
