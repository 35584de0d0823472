/*
 * Keeps one reusable picker row for each entered equipment id. Host hooks enter, refresh and
 * delete pieces, while lend() builds a row's widget on first use and hands the same one out
 * afterwards. Full fills go through fillRow() and partial ones through updateEquipItem(), both
 * sharing fillWearer() and fillStats(). Because the stat texts vary in length, filling them also
 * resizes the row, and growRowFromTop() then shifts the upper parts so that they stay at their
 * distance from the top.
 */
#include "vestrano/features/equipment/picker_row_pool.h"

#include <utility>
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/entries.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "host/widget_path.h"
#include "host/window_manager.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/ui/god_stat_text.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// The parts of a row that its fill writes, found in one walk when the row is built.
enum class RowPart { Grid, Level, Fight, Base, Extra, CurFlag, Owner, God, Background, Button, Wear, Icon };
// Must match the number of RowPart values, and the names below must keep the enum's order, since a
// part is found by its number alone: RowPart::Owner is 6 and so reads the seventh name, "own_tx".
// A new part placed among the first six would also change which ones move with the top.
constexpr std::size_t kRowParts = 12;
constexpr std::string_view kRowPartNames[kRowParts] = {"grid_img", "lv_tx",  "fight_tx", "base_tx",    "extra_tx", "cur_flag_img",
                                                 "own_tx",   "god_tx", "item_img", "select_btn", "wear_tx",  "icon_img"};
// The parts that keep their distance from the row's top when it grows: the first six.
constexpr std::size_t kTopFixedRowParts = 6;

// The row's parts in the order above; a part the layout lacks stays a dead handle, which draws
// nothing, and is told in one log line.
std::vector<host::Widget> findParts(const host::Widget& row) {
    // The loop and every later lookup by RowPart rely on one entry per name, in the order of the
    // names, with an empty handle for a part that was not found.
    std::vector<host::Widget> parts = host::findEachBelow(row, kRowPartNames);
    for (std::size_t i = 0; i < kRowParts; ++i)
        if (!parts[i])
            cclog("SelectItemPool: the row layout " + std::string(SelectItemPool::kRowLayout) + " has no '" +
                  std::string(kRowPartNames[i]) + "'");
    return parts;
}

// Gives nothing when the arguments are not an array, are too short, or hold something other than a
// whole number at that place. The hooks then leave the pool untouched.
std::optional<std::int64_t> idArg(const Json& args, std::size_t at) {
    return args.is_array() && args.size() > at ? wholeNumber(args[at]) : std::nullopt;
}

void notHeld(std::int64_t id) { cclog("SelectItemPool: equipment " + std::to_string(id) + " is not held; no row"); }

}  // namespace

// A built row's parts, typed as each is used.
struct SelectItemPool::RowParts {
    // Refers to the row's own vector instead of copying it, so it must not outlive the row; it is
    // made on the spot for a single fill.
    explicit RowParts(const Row& row) : parts(row.parts) {}
    template <class T>
    T as(RowPart p) const {
        return host::ui::as<T>((*this)[p]);
    }
    host::Widget operator[](RowPart p) const { return parts[static_cast<std::size_t>(p)]; }
    const std::vector<host::Widget>& parts;
};

namespace {

// Sizes the row and its background, and moves what hangs from the top, the button and the
// level text with it. The layout's places are kept as distances from the top.
template <class Parts>
void resize(host::Widget row, const Parts& parts, double height) {
    growRowFromTop(row, SelectItemPool::kRowWidth, height, std::span(parts.parts).first(kTopFixedRowParts),
                   parts[RowPart::Background]);
    // From the background's top: the button 40 below the middle, the level text at the middle.
    parts[RowPart::Button].setPosition(336, height / 2 - 40);
    parts[RowPart::Wear].setPosition(390, height / 2);
}

}  // namespace

void SelectItemPool::load() {
    ModuleState<SelectItemPool>::createIfAbsent();
    host::entries().add("createSelectEquipItemAPI", [](const Json& args) {
        if (auto id = idArg(args, 0)) instance().createEquipItem(*id);
        return Json();
    });
    host::entries().add("updateSelectEquipItemAPI", [](const Json& args) {
        // The id comes second here, after the changed key. An id found at index 1 proves that the
        // array has an entry 0, so args[0] is read only after that check.
        if (auto id = idArg(args, 1)) instance().updateEquipItem(*id, textOf(args[0]));
        return Json();
    });
    host::entries().add("deleteSelectEquipItemAPI", [](const Json& args) {
        if (auto id = idArg(args, 0)) instance().deleteEquipItem(*id);
        return Json();
    });
}

void SelectItemPool::destroy() {
    if (!ModuleState<SelectItemPool>::exists()) return;
    // Starts again from the first entry each time, because deleteEquipItem() erases it and would
    // invalidate an iterator held across the call.
    SelectItemPool& pool = instance();
    while (!pool.rows_.empty()) pool.deleteEquipItem(pool.rows_.begin()->first);
    ModuleState<SelectItemPool>::destroy();
}

SelectItemPool& SelectItemPool::instance() { return ModuleState<SelectItemPool>::instance(); }

// Null covers two cases, an id that was never entered and one that is entered but has no widget
// yet.
SelectItemPool::Row* SelectItemPool::built(std::int64_t id) {
    auto it = rows_.find(id);
    return it == rows_.end() || !it->second.node ? nullptr : &it->second;
}

// A built row without the redraw mark is returned as it is. Otherwise the piece must still be
// held: if not, the result is null and the mark stays set. If the widget cannot be created the
// entry remains unbuilt, so the next call tries again.
host::WidgetPtr SelectItemPool::lend(std::int64_t id) {
    auto it = rows_.find(id);
    if (it == rows_.end()) return nullptr;
    Row& row = it->second;
    if (row.node && !row.redraw) return row.node;
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece) {
        notHeld(id);
        return nullptr;
    }
    if (!row.node) {
        host::WidgetPtr made = host::windows().createWidgetByName(kRowLayout);
        if (!made) return nullptr;
        row.node = std::move(made);
        row.parts = findParts(host::Widget(row.node));
    }
    row.redraw = false;
    fillRow(row, *piece);
    return row.node;
}

host::Widget SelectItemPool::rowOf(std::int64_t id) {
    host::WidgetPtr row = lend(id);
    return row ? host::Widget(row) : host::Widget();
}

// lines counts the stats above 0: attack 12, magic 0 and health 30 give two lines. With none, the
// text is empty, without a font tag, and lines is 0. Only the stat's words are escaped; the line
// break is added afterwards so that it stays markup.
std::string SelectItemPool::extraText(const Equip& piece, int& lines) {
    std::string text;
    lines = 0;
    for (const char* kind : {"attack", "magic", "health"}) {
        const EquipStat stat = piece.getExtraStat(kind);
        if (stat.value <= 0) continue;
        text += escapeRichText(stat.name + " +" + std::to_string(stat.value)) + "<br/>";
        ++lines;
    }
    if (text.empty()) return text;
    return "<font color=" + GameController::getQualityColorCode(piece.getQuality()) + ">" + text + "</font>";
}

std::string SelectItemPool::godText(const Equip& piece, int& lines) {
    lines = 0;
    if (piece.getGodID() <= 0) return "";
    const std::int64_t stars = piece.getGodStar();
    std::int64_t bonus = 0;
    if (piece.getOwnerId() > 0)
        if (const std::optional<Role> wearer = Role::findById(piece.getOwnerId()))
            bonus = std::min(wearer->getStrengthLevel(), stars);
    // The wearer's strength level adds to the stars, but by no more than the stars themselves: 5
    // stars with level 3 give 8, with level 9 they give 10. Without an owner, or with one that is
    // not found, the factor is the stars alone.
    const double factor = double(stars + bonus);
    std::string text = std::to_string(stars) + escapeRichText(getLocalString("E_STR_STAR_OF_GOD_EQUIP")) + "：<br/>";
    const std::vector<GodStat> stats = Equip::getGodStatById(piece.getGodID()).value_or(std::vector<GodStat>{});
    for (const GodStat& stat : stats) text += godStatLine(stat, factor);
    // One line for the star title and one for each stat. A god id without known stats still shows
    // the title and counts 1.
    lines = 1 + static_cast<int>(stats.size());
    return "<font color=" + GameController::getQualityColorCode("red") + ">" + text + "</font>";
}

// The minimum height already has room for two lines, and each further one adds 20. Two extra and
// three god lines give 150 + 3 * 20 = 210; no lines at all would give 110 and are raised to 150.
double SelectItemPool::rowHeight(int extraLines, int godLines) {
    return std::max(kMinRowHeight + (extraLines + godLines - 2) * 20.0, kMinRowHeight);
}

void SelectItemPool::createEquipItem(std::int64_t id) {
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece) return notHeld(id);
    // try_emplace leaves an entry that is already there alone, so its widget and parts survive a
    // repeated create.
    auto it = rows_.try_emplace(id).first;
    if (it->second.node) fillRow(it->second, *piece);
}

// Covers everything that the partial updates write, which is why one call is enough to settle a
// pending redraw. The current flag, the button and the wear text are only moved by the pool; their
// content is not set here.
void SelectItemPool::fillRow(const Row& row, const Equip& piece) {
    const RowParts parts(row);
    parts.as<host::ui::ImageView>(RowPart::Grid).loadTexture(piece.getFrameUrl());
    parts.as<host::ui::ImageView>(RowPart::Icon).loadTexture(piece.getResource());
    parts.as<host::ui::Label>(RowPart::Level).setText("Lv" + std::to_string(piece.getLevel()) + " " + piece.getName());
    const EquipStat base = piece.getBaseStat();
    parts.as<host::ui::Label>(RowPart::Base).setText(base.line());
    fillWearer(parts, piece);
    fillStats(host::Widget(row.node), parts, piece);
}

void SelectItemPool::updateEquipItem(std::int64_t id, const std::string& key) {
    Row* row = built(id);
    const bool wearer = key == "wRole";
    const bool stats = key == "wAttrID" || key == "wGodID" || key == "wStar";
    if (!row || (!wearer && !stats)) return;
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece) return notHeld(id);
    const RowParts parts(*row);
    if (wearer) fillWearer(parts, *piece);
    else fillStats(host::Widget(row->node), parts, *piece);
    // Out with a screen (attached): what the screen's view puts back may hide this change.
    if (host::Widget(row->node).getParent()) row->redraw = true;
}

// The widget is detached from its parent and moved into retired_ before the erase, since erasing
// destroys the Row that holds it. An entry that was never built is simply erased.
void SelectItemPool::deleteEquipItem(std::int64_t id) {
    auto it = rows_.find(id);
    if (it == rows_.end()) return;
    if (it->second.node) {
        host::Widget(it->second.node).removeFromParentAndCleanup(true);
        retired_.retire(std::move(it->second.node));
    }
    rows_.erase(it);
}

void SelectItemPool::fillWearer(const RowParts& parts, const Equip& piece) {
    auto own = parts.as<host::ui::Label>(RowPart::Owner);
    const std::int64_t rid = piece.getOwnerId();
    // The label is reused, so it has to be hidden when nobody wears the piece; its old text stays
    // underneath. An owner without hero data shows "()" in white.
    own.setVisible(rid > 0);
    if (rid <= 0) return;
    RowPtr hero = Role::getDataById(double(rid));
    own.setText("(" + (hero ? hero->get("Name") : std::string()) + ")");
    own.setColor(GameController::getCCColor(hero ? hero->get("Quantity") : "white"));
}

void SelectItemPool::fillStats(const host::Widget& row, const RowParts& parts, const Equip& piece) {
    parts.as<host::ui::Label>(RowPart::Fight)
        .setText(getLocalString("E_STR_EQUIP_FIGHT_FORCE") + ": " + std::to_string(piece.getEquipFightForce()));
    // Both counts are set by the text builders, so the texts must come before the height. With two
    // extra and three god lines the height is 210, and the god text then lands at 210 - 110 - 20 =
    // 80. It is placed outright because it is not among the parts that resize() shifts.
    int extraLines = 0, godLines = 0;
    parts.as<host::ui::RichText>(RowPart::Extra).setText(extraText(piece, extraLines));
    parts.as<host::ui::RichText>(RowPart::God).setText(godText(piece, godLines));
    showGodFlare(parts[RowPart::Grid], piece.getGodID() > 0);
    const double height = rowHeight(extraLines, godLines);
    resize(row, parts, height);
    // Under the extra lines, measured from the row's top.
    parts[RowPart::God].setPosition(120, height - 110 - (extraLines - 1) * 20.0);
}

void growRowFromTop(host::Widget row, double width, double height, std::span<const char* const> topFixed,
                    const char* background) {
    std::vector<std::string_view> names(topFixed.begin(), topFixed.end());
    // Added last so that it comes back last and can be split off below. This also means the list
    // is never empty when back() is called.
    names.push_back(background);
    std::vector<host::Widget> parts = host::findEachBelow(row, names);  // one walk
    const host::Widget back = parts.back();
    parts.pop_back();
    growRowFromTop(row, width, height, parts, back);
}

void growRowFromTop(host::Widget row, double width, double height, std::span<const host::Widget> topFixed,
                    host::Widget background) {
    // Has to be read before setSize(), as the shift is the difference between the two heights.
    // Growing from 150 to 210 moves a part from 120 to 180, still 30 below the top; shrinking
    // moves it back, and an unchanged height moves nothing, so repeated fills do not drift.
    const double before = row.getSize().height;
    row.setSize({width, height});
    for (host::Widget w : topFixed) w.setPositionY(w.getPosition().y + height - before);
    background.setPosition(0, height);
    background.setSize({width, height});
}

}  // namespace vestrano
