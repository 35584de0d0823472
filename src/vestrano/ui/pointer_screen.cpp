/*
 * Lays a tutorial pointer over a widget: corner marks, an arrow, an optional speech bubble and,
 * for a fixed place, grey tiles around the box. PlayerGuidePanel::open either opens a
 * PointerScreen or lays the current one out again; both ways end in layOut, which turns the widget
 * and the record into a GuideBox. Tiles, corners and arrow are placed from that box, the bubble
 * from the record alone. Positions are window points with y growing upwards. windowBox and
 * placeGuideArrow hold geometry only and touch no screen state.
 */
#include "vestrano/ui/pointer_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

namespace act = host::actions;

constexpr double kBobSeconds = 0.5;
// Equals the gap of 40 that placeGuideArrow leaves between arrow and box, so a bob ends right at
// the box's edge. Change the two together.
constexpr double kBobDistance = 40;
constexpr double kSlideSeconds = 0.5;
constexpr double kBubbleWidth = 400;  // the bubble waits this far beyond the window's edge

// The numbers of a show-place record. A field that is not a number reads as absent.
struct Place {
    std::optional<double> width, height, x, y, direction;
    std::string word;
    bool ifFixed = false;
};

// A null field gives nullopt silently; a value that jsonNumber refuses also gives nullopt but adds
// its key to `bad`. With width and y refused, `bad` ends up as "width, y".
std::optional<double> numberOf(const Json& record, const char* key, std::string& bad) {
    const Json& value = field(record, key);
    if (value.is_null()) return std::nullopt;
    const std::optional<double> n = jsonNumber(value);
    if (!n) bad += std::string(bad.empty() ? "" : ", ") + key;
    return n;
}

// Collects the refused keys of the whole record first, so a bad record costs one log line and not
// one per field. ifFixed is true only for a real boolean true; a 1 or a "true" reads as false.
Place readPlace(const Json& record) {
    std::string bad;
    Place p;
    p.width = numberOf(record, "width", bad);
    p.height = numberOf(record, "height", bad);
    p.x = numberOf(record, "x", bad);
    p.y = numberOf(record, "y", bad);
    p.direction = numberOf(record, "direction", bad);
    p.word = textOf(field(record, "word"));
    p.ifFixed = field(record, "ifFixed").is_boolean() && field(record, "ifFixed").get<bool>();
    if (!bad.empty()) cclog("tutorial pointer: not a number in the show place (" + bad + "), read as absent");
    return p;
}

// The record's size counts only when both sides are above 0; with one missing, the widget's own
// box stands. A widget box of {100, 200, 200, 260} with a 60 by 40 record has its centre at (150,
// 230) and becomes {120, 210, 180, 250}.
GuideBox boxOf(const host::Widget& widget, const Place& place) {
    GuideBox box = windowBox(widget);
    const double w = place.width.value_or(0);
    const double h = place.height.value_or(0);
    if (w > 0 && h > 0) {
        const double cx = box.cx();
        const double cy = box.cy();
        box = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    }
    return box;
}

// One grey tile: its anchor, the point it stands on and the cell it covers.
struct Tile {
    const char* name;
    host::Point anchor;
    host::Point at;
    host::Size size;
};

// Cuts the window around the box into a 3 by 3 grid without its middle cell, which is why there is
// no grey_5. Each tile is anchored at the side or corner that touches the box and grows outwards
// from there. For a box {100, 200, 200, 260} on a 960 by 640 window the columns are 100, 100 and
// 760 wide and the rows 380, 60 and 200 high.
std::array<Tile, 8> tilesAround(const GuideBox& b, host::Size win) {
    // Rounding up keeps a fractional size from leaving an uncovered strip at the edge. A box
    // reaching past the window would give a negative size, which becomes 0.
    auto up = [](double v) { return std::max(0.0, std::ceil(v)); };
    const double leftW = up(b.left), midW = up(b.right - b.left), rightW = up(win.width - b.right);
    const double topH = up(win.height - b.top), midH = up(b.top - b.bottom), lowH = up(b.bottom);
    return {{
        {"grey_1_img", {1, 0}, {b.left, b.top}, {leftW, topH}},
        {"grey_2_img", {0.5, 0}, {b.cx(), b.top}, {midW, topH}},
        {"grey_3_img", {0, 0}, {b.right, b.top}, {rightW, topH}},
        {"grey_4_img", {1, 0.5}, {b.left, b.cy()}, {leftW, midH}},
        {"grey_6_img", {0, 0.5}, {b.right, b.cy()}, {rightW, midH}},
        {"grey_7_img", {1, 1}, {b.left, b.bottom}, {leftW, lowH}},
        {"grey_8_img", {0.5, 1}, {b.cx(), b.bottom}, {midW, lowH}},
        {"grey_9_img", {0, 1}, {b.right, b.bottom}, {rightW, lowH}},
    }};
}

// The second move undoes the first, so the arrow is back at its start after each round and does
// not drift however long it repeats.
host::ActionPtr bobbing(host::Point towards) {
    return act::RepeatForever(act::Sequence({act::MoveBy(kBobSeconds, towards), act::MoveBy(kBobSeconds, {-towards.x, -towards.y})}));
}

// Mirroring is a negative scale, so what a widget carries (the arrow's picture, the bubble's
// guide) is mirrored with it.
void mirror(host::ui::Node& node, bool horizontally, bool vertically) {
    node.setScale(horizontally ? -1 : 1, vertically ? -1 : 1);
}

class PointerScreen : public Screen<PointerScreen, PlayerGuidePanel> {
public:
    static constexpr ScreenDecl kScreen{PlayerGuidePanel::kScreenName, "panel/player_guide_panel.json", "player_guide_bg_img",
                                        "player_guide_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL, true, true};

    PointerScreen(host::Widget widget, Json param) : target_(std::move(widget)), param_(std::move(param)) {}

    // Lays the pointer out on a widget; the widget is not kept.
    void layOut(const host::Widget& widget, const Json& param) {
        // On the first lay-out `param` is param_ itself and this assigns it to itself; on later
        // ones it replaces the previous record.
        param_ = param;
        const Place place = readPlace(param);
        const host::Size win = host::director().getWinSize();
        background_.setPosition(0, 0);
        word_.setTextAreaSize({320, 100});
        const GuideBox box = boxOf(widget, place);
        layTiles(box, win, place.ifFixed);
        layCorners(box);
        layArrow(box, win);
        layBubble(place, win);
    }

private:
    void onInit() override {
        background_ = bind<host::ui::ImageView>("player_guide_bg_img");
        for (std::size_t i = 0; i < corners_.size(); ++i)
            corners_[i] = bind<host::ui::ImageView>("grid_" + std::to_string(i + 1) + "_img");
        // The order must match the array of tilesAround: layTiles pairs the two by index and does
        // not compare names.
        for (const char* name : {"grey_1_img", "grey_2_img", "grey_3_img", "grey_4_img", "grey_6_img", "grey_7_img",
                                 "grey_8_img", "grey_9_img"})
            tiles_.push_back(bind<host::ui::ImageView>(name));
        arrow_ = bind<host::ui::ImageView>("arrow_img");
        name_ = bind<host::ui::ImageView>("arrow_img/name_img");
        bubble_ = bind<host::ui::ImageView>("talk_panel_img");
        frame_ = bind<host::ui::ImageView>("talk_panel_img/frame_img");
        role_ = bind<host::ui::ImageView>("talk_panel_img/role_img");
        word_ = bind<host::ui::Label>("talk_panel_img/word_label");
        subscribe(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL, [this](const Json&) { close(); });
        // Comes last because layOut uses the widgets bound above. The exchange empties target_, so
        // the screen holds no reference to the widget once it is laid out.
        layOut(std::exchange(target_, {}), param_);
    }

    void layTiles(const GuideBox& box, host::Size win, bool fixed) {
        const std::array<Tile, 8> cells = tilesAround(box, win);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            host::ui::ImageView& tile = tiles_[i];
            tile.setAnchorPoint(cells[i].anchor);
            tile.setPosition(cells[i].at.x, cells[i].at.y);
            tile.setSize(cells[i].size);
            // Set on every lay-out, so moving from a fixed step to a free one hides tiles that
            // were showing.
            tile.setVisible(fixed);
        }
    }

    void layCorners(const GuideBox& b) {
        // Same order as grid_1 to grid_4: top left, top right, bottom left, bottom right.
        const host::Point at[] = {{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}};
        for (std::size_t i = 0; i < corners_.size(); ++i) corners_[i].setPosition(at[i].x, at[i].y);
    }

    void layArrow(const GuideBox& box, host::Size win) {
        // A pointer that is moved still has its old endless bob running; without this stop the new
        // one would be added to it.
        arrow_.stopAllActions();
        const GuideArrow a = placeGuideArrow(box, win.height);
        arrow_.loadTexture(a.sideways ? PlayerGuidePanel::kSideArrow : PlayerGuidePanel::kUpDownArrow);
        // The anchor is the end of the picture nearest the box: the right side for the sideways
        // arrow, the bottom for the other. Mirroring turns the picture about that point, so the
        // same anchor serves both directions.
        arrow_.setAnchorPoint(a.sideways ? host::Point{1, 0.5} : host::Point{0.5, 0});
        name_.setPosition(a.sideways ? -136 : 0, a.sideways ? 0 : 98);
        mirror(arrow_, a.sideways && a.mirrored, !a.sideways && a.mirrored);
        // The name image is a child of the arrow and is flipped along with it. Flipping it a
        // second time cancels that and keeps it readable.
        mirror(name_, a.sideways && a.mirrored, !a.sideways && a.mirrored);
        arrow_.setPosition(a.position.x, a.position.y);
        arrow_.runAction(bobbing(a.bob));
    }

    void layBubble(const Place& p, host::Size win) {
        // Stops a slide still under way from the previous step, which would otherwise shift the
        // bubble away from its new place.
        bubble_.stopAllActions();
        // Tests whether the numbers are present, not their value, so an x or y of 0 still shows
        // the bubble. The arrow and corners appear either way.
        const bool shown = p.x && p.y && p.direction && !p.word.empty();
        bubble_.setVisible(shown);
        if (!shown) return;
        const bool fromRight = *p.direction > 1;
        if (fromRight) {
            bubble_.setPosition(win.width, *p.y);
            // x is meant for a 960-wide window, and the end point keeps its distance from the
            // right edge on others. With x = 900 the move is -460: the bubble ends at 500 on a 960
            // window and at 676 on one 1136 wide.
            bubble_.runAction(act::MoveBy(kSlideSeconds, {*p.x - 960 - kBubbleWidth, 0}));
            role_.setPosition(446, 122);
        } else {
            bubble_.setPosition(-kBubbleWidth, *p.y);
            // Starting at -400 and moving by x + 400, the bubble ends exactly at x, whatever the
            // window's width.
            bubble_.runAction(act::MoveBy(kSlideSeconds, {*p.x + kBubbleWidth, 0}));
            role_.setPosition(-46, 122);
        }
        // Frame and role are flipped one by one instead of the whole bubble, because the words are
        // a child of the bubble too and would be mirrored with it.
        mirror(frame_, fromRight, false);
        mirror(role_, fromRight, false);
        word_.setText(p.word);  // the designer's words, no text key
    }

    host::Widget target_;  // only until the first lay-out
    Json param_;           // the record of the last open
    host::ui::ImageView background_;
    std::array<host::ui::ImageView, 4> corners_;
    std::vector<host::ui::ImageView> tiles_;
    host::ui::ImageView arrow_, name_, bubble_, frame_, role_;
    host::ui::Label word_;
};

}  // namespace

// Converts two opposite corners of the unscaled size to window points, so the scaling of the
// widget and of its parents is already in the result.
GuideBox windowBox(const host::Widget& widget) {
    const host::Size size = widget.getSize();
    const host::Point low = widget.convertToWorldSpace({0, 0});
    const host::Point high = widget.convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x, high.y};
}

GuideArrow placeGuideArrow(const GuideBox& box, double winH) {
    GuideArrow a;
    // True for a box that leaves at most 180 points both below and above it, where an upright
    // arrow has little room. On a window 640 high, a box from 100 to 500 qualifies, since 500 >=
    // 460.
    a.sideways = box.bottom <= 180 && box.top >= winH - 180;
    if (a.sideways) {
        a.mirrored = box.left <= 220;  // at the left edge: right of the box, pointing left
        a.position = a.mirrored ? host::Point{box.right + 40, box.cy()} : host::Point{box.left - 40, box.cy()};
        a.bob = {a.mirrored ? -kBobDistance : kBobDistance, 0};
    } else {
        // On a window 640 high the band starts at 500. A box from 540 to 600 gets its arrow at y =
        // 500, bobbing up to 540; one from 200 to 260 gets it at 300, bobbing down to 260.
        a.mirrored = box.top >= winH - 140;  // in the top band: below the box, pointing up
        a.position = a.mirrored ? host::Point{box.cx(), box.bottom - 40} : host::Point{box.cx(), box.top + 40};
        a.bob = {0, a.mirrored ? kBobDistance : -kBobDistance};
    }
    return a;
}

void PlayerGuidePanel::load() { ModuleState<PlayerGuidePanel>::create(); }
PlayerGuidePanel& PlayerGuidePanel::instance() { return ModuleState<PlayerGuidePanel>::instance(); }

void PlayerGuidePanel::open(const host::Widget& widget, const Json& param) {
    instance();  // raises when the module is not loaded, before anything is built
    if (!widget.alive()) {
        cclog("tutorial pointer: its widget is gone, no pointer");
        return;
    }
    // A second open moves the pointer already there instead of stacking another overlay on it.
    if (auto shown = PointerScreen::current()) {
        shown->layOut(widget, param);
        return;
    }
    PointerScreen::open(widget, param);
}

void PlayerGuidePanel::close() { PointerScreen::closeAll(); }

void openGuidePointer(const host::Widget& widget, const Json& param) {
    // Must come before open, whose instance() call raises while the module is not loaded.
    requireModule(PlayerGuidePanel::kModulePath);
    PlayerGuidePanel::open(widget, param);
}

}  // namespace vestrano
