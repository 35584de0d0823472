/*
 * Keeps one widget row per equipment id and fills it from equipment and hero data. Host entries
 * turn JSON arguments into an id and, for updates, a key. Creating fills the whole row, updating
 * refills just the wearer line or the stat texts, and both read the equipment afresh by id. The
 * number of stat lines decides the row's height, so the texts are made before the row is resized.
 */
#include "vestrano/panel/role/equip/select_item_pool.h"

#include <utility>
#include <algorithm>
#include <optional>

#include "host/entries.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/module.h"
#include "vestrano/object/equip.h"
#include "vestrano/object/role.h"
#include "vestrano/panel/god_flare.h"
#include "vestrano/panel/god_stat_text.h"
#include "vestrano/panel/role/role_hub_rules.h"
#include "vestrano/value.h"

namespace vestrano {

namespace {

template <class T>
T part(const host::Widget& row, const char* name) {
    return host::ui::as<T>(row.getChildByName(name));
}

// The widgets of the layout that keep their distance from the row's top when it grows.
constexpr const char* kTopFixed[] = {"grid_img", "lv_tx", "fight_tx", "base_tx", "extra_tx", "cur_flag_img"};

// Sizes the row and its background, and moves what hangs from the top, the button and the
// level text with it. The layout's places are kept as distances from the top.
void resize(host::Widget row, double height) {
    growRowFromTop(row, SelectItemPool::kRowWidth, height, kTopFixed, "item_img");
    // From the background's top: the button 40 below the middle, the level text at the middle.
    row.getChildByName("select_btn").setPosition(336, height / 2 - 40);
    row.getChildByName("wear_tx").setPosition(390, height / 2);
}

// Gives nothing when args is no array, is too short or holds no whole number there, and the entry
// then does nothing. With [7] and index 1, the size test 1 > 1 fails before args[1] is read.
std::optional<std::int64_t> idArg(const Json& args, std::size_t at) {
    return args.is_array() && args.size() > at ? wholeNumber(args[at]) : std::nullopt;
}

void notHeld(std::int64_t id) { cclog("SelectItemPool: equipment " + std::to_string(id) + " is not held; no row"); }

}  // namespace

void SelectItemPool::load() {
    ModuleState<SelectItemPool>::createIfAbsent();
    host::entries().add("createSelectEquipItemAPI", [](const Json& args) {
        if (auto id = idArg(args, 0)) instance().createEquipItem(*id);
        return Json();
    });
    host::entries().add("updateSelectEquipItemAPI", [](const Json& args) {
        // The id comes second here and the key first. An id found at index 1 proves that args[0]
        // exists too.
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
    // Each delete erases its map entry, which ends the loop. The rows must go before the state
    // that holds rows_ and retired_ is destroyed.
    SelectItemPool& pool = instance();
    while (!pool.rows_.empty()) pool.deleteEquipItem(pool.rows_.begin()->first);
    ModuleState<SelectItemPool>::destroy();
}

SelectItemPool& SelectItemPool::instance() { return ModuleState<SelectItemPool>::instance(); }

host::Widget SelectItemPool::rowOf(std::int64_t id) const {
    auto it = rows_.find(id);
    return it == rows_.end() ? host::Widget() : host::Widget(it->second);
}

// Writes one line per stat above zero and counts them for rowHeight: attack 12, magic 0, health 30
// gives two lines. With none, the text stays empty and gets no font tag.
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

// A wearer adds the lower of strength level and stars to the factor, so it at most doubles: 3
// stars give 6 at strength 5, 4 at strength 1, and 3 when nobody wears the piece. The heading
// shows the stars without the bonus and counts as one line beside the stats.
std::string SelectItemPool::godText(const Equip& piece, int& lines) {
    lines = 0;
    if (piece.getGodID() <= 0) return "";
    const std::int64_t stars = piece.getGodStar();
    std::int64_t bonus = 0;
    if (piece.getOwnerId() > 0)
        if (const std::optional<Role> wearer = Role::findById(piece.getOwnerId()))
            bonus = std::min(wearer->getStrengthLevel(), stars);
    const double factor = double(stars + bonus);
    std::string text = std::to_string(stars) + escapeRichText(getLocalString("E_STR_STAR_OF_GOD_EQUIP")) + "：<br/>";
    const std::vector<GodStat> stats = Equip::getGodStatById(piece.getGodID()).value_or(std::vector<GodStat>{});
    for (const GodStat& stat : stats) text += godStatLine(stat, factor);
    lines = 1 + static_cast<int>(stats.size());
    return "<font color=" + GameController::getQualityColorCode("red") + ">" + text + "</font>";
}

// The minimum height already has room for two lines; each further one adds 20. Three extra and two
// god lines give the minimum plus 60, while zero or one line stays at the minimum.
double SelectItemPool::rowHeight(int extraLines, int godLines) {
    return std::max(kMinRowHeight + (extraLines + godLines - 2) * 20.0, kMinRowHeight);
}

void SelectItemPool::createEquipItem(std::int64_t id) {
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece) return notHeld(id);
    auto it = rows_.find(id);
    // An id that already has a row keeps its widget and is just filled again. If the layout cannot
    // be made, nothing is stored, so a later call tries anew.
    if (it == rows_.end()) {
        host::WidgetPtr made = host::windows().createWidgetByName(kRowLayout);
        if (!made) return;
        it = rows_.emplace(id, std::move(made)).first;
    }
    host::Widget row(it->second);
    host::Widget frame = row.getChildByName("grid_img");
    part<host::ui::ImageView>(row, "grid_img").loadTexture(piece->getFrameUrl());
    host::ui::as<host::ui::ImageView>(frame.getChildByName("icon_img")).loadTexture(piece->getResource());
    part<host::ui::Label>(row, "lv_tx").setText("Lv" + std::to_string(piece->getLevel()) + " " + piece->getName());
    const EquipStat base = piece->getBaseStat();
    part<host::ui::Label>(row, "base_tx").setText(base.name + " +" + std::to_string(base.value));
    fillWearer(row, *piece);
    fillStats(row, *piece);
}

void SelectItemPool::updateEquipItem(std::int64_t id, const std::string& key) {
    host::Widget row = rowOf(id);
    const bool wearer = key == "wRole";
    const bool stats = key == "wAttrID" || key == "wGodID" || key == "wStar";
    // An id without a row or an unknown key ends here silently; the log line is for a row whose
    // equipment is gone.
    if (!row || (!wearer && !stats)) return;
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece) return notHeld(id);
    if (wearer) fillWearer(row, *piece);
    else fillStats(row, *piece);
}

void SelectItemPool::deleteEquipItem(std::int64_t id) {
    auto it = rows_.find(id);
    if (it == rows_.end()) return;
    host::Widget(it->second).removeFromParentAndCleanup(true);
    // The pointer is handed to retired_ before the erase, which then drops just the emptied map
    // entry.
    retired_.retire(std::move(it->second));
    rows_.erase(it);
}

void SelectItemPool::fillWearer(const host::Widget& row, const Equip& piece) {
    auto own = part<host::ui::Label>(row, "own_tx");
    const std::int64_t rid = piece.getOwnerId();
    own.setVisible(rid > 0);
    if (rid <= 0) return;
    // When no hero data is found, the label reads "()" in white.
    RowPtr hero = Role::getDataById(double(rid));
    own.setText("(" + (hero ? hero->get("Name") : std::string()) + ")");
    own.setColor(GameController::getCCColor(hero ? hero->get("Quantity") : "white"));
}

void SelectItemPool::fillStats(const host::Widget& row, const Equip& piece) {
    part<host::ui::Label>(row, "fight_tx")
        .setText(getLocalString("E_STR_EQUIP_FIGHT_FORCE") + ": " + std::to_string(piece.getEquipFightForce()));
    int extraLines = 0, godLines = 0;
    part<host::ui::RichText>(row, "extra_tx").setText(extraText(piece, extraLines));
    part<host::ui::RichText>(row, "god_tx").setText(godText(piece, godLines));
    showGodFlare(row.getChildByName("grid_img"), piece.getGodID() > 0);
    // With two extra and three god lines the row is the minimum plus 60 high, and god_tx sits at
    // height - 130, right after the second extra line.
    const double height = rowHeight(extraLines, godLines);
    resize(row, height);
    // Under the extra lines, measured from the row's top.
    row.getChildByName("god_tx").setPosition(120, height - 110 - (extraLines - 1) * 20.0);
}

void growRowFromTop(host::Widget row, double width, double height, std::span<const char* const> topFixed,
                    const char* background) {
    // The old height must be read before setSize. Positions count from the bottom, so a row
    // growing from 160 to 200 moves a child from 130 to 170, still 30 below the top. A call with
    // an unchanged height moves none of them.
    const double before = row.getSize().height;
    row.setSize({width, height});
    for (const char* name : topFixed) {
        host::Widget w = row.getChildByName(name);
        w.setPositionY(w.getPosition().y + height - before);
    }
    host::Widget back = row.getChildByName(background);
    back.setPosition(0, height);
    back.setSize({width, height});
}

}  // namespace vestrano
