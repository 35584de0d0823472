/*
 * Shows where a material can be won and takes the player there. The material's row supplies the
 * header and a `Road` text, which readRoad turns into entries and the cell list into rows. A row's
 * button passes its entry to goTo, which looks the kind up in a fixed table, tests the place's
 * open level and opens that place. The screen keeps only the material's id and looks the record up
 * at each fill or count, so a change of material is a new id and a refill.
 */
#include "vestrano/features/heroes/where_to_get_screen.h"

#include <array>
#include <optional>
#include <utility>

#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/stat_text.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

// One place to a line, the first at the top.
constexpr CellGrid kRows{1, 0, 95, 0, 245, 3};

// How one kind of place looks and when it opens. `kind` is matched exactly against the first field
// of a `Road` entry.
struct PlaceLook {
    std::string_view kind;
    const char* icon;
    const char* activity;  // the activities.dat key of its open level; none for the shop
};
// Goes together with the branches of goTo. A kind missing here gets the template's icon and a
// button that does nothing; a kind added here without its own branch there would be treated as a
// story battle.
constexpr std::array<PlaceLook, 4> kPlaces{{
    {"HeroShop", "uires/ui_3rd/common/image/shenjiangshangdian.png", nullptr},
    {"OneRide", "uires/ui_3rd/common/image/yijidangqian.png", "oneride"},
    {"CashRedBag", "uires/ui_3rd/common/image/yuanbaohongbao.png", "red_bag"},
    {"RoleStory", "uires/ui_3rd/common/image/mingjiangliezhuan.png", "role_story"},
}};

// The pointer leads into the constant table, so it stays valid; null means an unknown kind.
const PlaceLook* placeOf(std::string_view kind) {
    for (const PlaceLook& p : kPlaces)
        if (p.kind == kind) return &p;
    return nullptr;
}

// Whether the place opens at the player's level; a red prompt with its level when not.
bool placeOpen(const char* activity) {
    if (!activity) return true;
    // A missing row or an empty OpenLevel counts as level 0, which leaves the place open to
    // everyone. With OpenLevel 30, a player of level 29 gets the prompt and one of level 30 goes
    // in.
    const Row* row = GameData::instance().rowOf("activities.dat", activity);
    const std::int64_t level = row ? row->whole("OpenLevel").value_or(0) : 0;
    if (level <= PlayerCoreData::getPlayerLevel()) return true;
    GameController::showPrompts(formatText(getLocalString("E_STR_GO_OPEN"), {level}), COLOR_TYPE::RED);
    return false;
}

void goTo(const RoadEntry& entry) {
    const PlaceLook* place = placeOf(entry.kind);
    if (!place || !placeOpen(place->activity)) return;
    if (entry.kind == "HeroShop") return openPieceShop();
    if (entry.kind == "OneRide") return OneRide::enter();
    if (entry.kind == "CashRedBag") return ShowRedBagPanel(RED_BAG_ENTER_TYPE::CASH);
    // What remains is the story, whose argument is the number of a battle.
    const std::int64_t battle = wholeNumberOfText(entry.arg).value_or(0);
    const std::int64_t next = RoleStoryData::getCurPassingBid();
    // -1: every story battle is passed, so every one is reached.
    if (next >= 0 && next < battle) {
        GameController::showPrompts(getLocalString("E_STR_NOT_OPEN_BOSS"), COLOR_TYPE::RED);
        return;
    }
    requireModule(RoleStoryMainPanel::kModulePath);
    RoleStoryMainPanel::showScene(battle);
}

class WhereToGetView : public Screen<WhereToGetView, WhereToGetScreen> {
public:
    static constexpr ScreenDecl kScreen{WhereToGetScreen::kScreenName, WhereToGetScreen::kLayout, "road_bg_img", "road_bg_img",
                                      ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE};
    explicit WhereToGetView(std::int64_t mid) : mid_(mid) {}

    // Shows another material in this popup.
    void showMaterial(std::int64_t mid) {
        // The id is set before the refill because fill and refreshCount both look the material up
        // by it; later count messages then follow the new material too.
        mid_ = mid;
        fill();
    }

    // The common way out for the close button and WhereToGetScreen::close. The subscription is
    // ended first, so no count message reaches a popup that is closing; the message at the end
    // makes the hero hub redraw.
    void closeRoad() {
        unsubscribe(UiMan::MSG::ROLEPIECE_UPDATEALL);
        close();
        UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_UPDATEALL);
    }

private:
    void onInit() override {
        const std::string header = "road_bg_img/cur_piece_bg_img/";
        grid_ = bind<host::ui::ImageView>(header + "grid_img");
        mark_ = bind<host::ui::ImageView>(header + "grid_img/sui_img");
        icon_ = bind<host::ui::ImageView>(header + "icon_img");
        name_ = bind<host::ui::Label>(header + "name_label");
        count_ = bind<host::ui::Label>(header + "count_label");
        info_ = bind<host::ui::Label>(header + "info_label");
        auto list = bind<host::ui::ScrollView>("road_bg_img/list_sv");
        list.setDirection(host::ScrollDirection::Vertical);
        list.setClippingEnabled(true);
        CellList<RoadEntry>::Options options;
        options.grid = kRows;
        rows_ = CellList<RoadEntry>(*this, list, {CellSource::clone(bind<host::ui::Node>("item_bg_img"))},
                                    [this](Cell& cell, const RoadEntry& entry, std::size_t) { fillRow(cell, entry); }, options);
        onTap(bind<host::ui::Button>("road_bg_img/close_btn"), [this] { closeRoad(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // Fragments may be gained or spent while the popup is open; only the count line depends on
        // that, so the rows are left alone.
        subscribe(UiMan::MSG::ROLEPIECE_UPDATEALL, [this](const Json&) { refreshCount(); });
        // Taken from the row template before the first fill, because fillRow falls back on it for
        // a kind without an icon of its own.
        templateIcon_ = bind<host::ui::ImageView>("item_bg_img/icon_img").getTexture();
        fill();
    }

    void onShow() override { refreshCount(); }

    void fill() {
        const std::optional<Material> material = Material::findById(mid_);
        const RowPtr row = Material::getDataById(mid_);
        if (!material || !row) {
            cclog("WhereToGetScreen: no material " + std::to_string(mid_) + " to show");
            // Without the material or its row the list is emptied, so no place of a material shown
            // earlier stays on offer.
            rows_.setRows(std::vector<RoadEntry>{});
            return;
        }
        const std::string colour = row->get("Color");
        grid_.loadTexture("uires/ui_3rd/common/bg/frame_" + colour + ".png");
        // The fragment mark shows for a PieceType other than 0; a missing value counts as 0 and
        // hides it.
        mark_.setVisible(row->number("PieceType").value_or(0) != 0);
        icon_.loadTexture("uires/ui_3rd/icon/" + row->get("Url"));
        name_.setText(row->get("Name"));
        name_.setColor(GameController::getCCColor(colour));
        // The width is fixed before the text is set; the row descriptions below are handled in the
        // same order.
        info_.setTextAreaSize({310, 0});
        info_.setText(row->get("Desc"));
        refreshCount();
        rows_.setRows(readRoad(row->get("Road")));
    }

    void refreshCount() {
        const std::optional<Material> material = Material::findById(mid_);
        const RowPtr row = Material::getDataById(mid_);
        if (!material || !row) return;
        count_.setText(roadCountText(material->getCount(), row->whole("MergeNum").value_or(0)));
    }

    void fillRow(Cell& cell, const RoadEntry& entry) const {
        const PlaceLook* place = placeOf(entry.kind);
        cell.bind<host::ui::ImageView>("icon_img").loadTexture(place ? place->icon : templateIcon_);
        cell.bind<host::ui::Label>("name_label").setText(entry.title);
        auto info = cell.bind<host::ui::Label>("info_label");
        info.setTextAreaSize({160, 50});
        info.setText(entry.desc);
        auto go = cell.bind<host::ui::Button>("goto_btn");
        go.loadTextureNormal("uires/ui_3rd/common/button/orange_14_normal.png");
        go.setSize({108, 51});
        // The entry is captured by value, since the tap comes long after the reference passed to
        // this method has ended.
        cell.onTap(go, [entry] { goTo(entry); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    std::int64_t mid_;
    std::string templateIcon_;
    host::ui::ImageView grid_, mark_, icon_;
    host::ui::Label name_, count_, info_;
    CellList<RoadEntry> rows_;
};

}  // namespace

// For example, "RoleStory,12;;OneRide" gives two entries: the first has kind "RoleStory" and
// argument "12", the second only its kind, and the fields not given are empty. An index past the
// last field yields an empty string instead of reading out of range.
std::vector<RoadEntry> readRoad(const std::string& road) {
    std::vector<RoadEntry> entries;
    for (const std::string& text : splitAt(road, ';')) {
        if (text.empty()) continue;
        const std::vector<std::string> f = splitAt(text, ',');
        const auto at = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        entries.push_back({at(0), at(1), at(2), at(3)});
    }
    return entries;
}

// With 7 pieces and a mergeNum of 30 the line reads "7/30"; with a mergeNum of 0 it reads "7". A
// count above mergeNum is shown as it is, such as "45/30".
std::string roadCountText(std::int64_t count, std::int64_t mergeNum) {
    return mergeNum <= 0 ? std::to_string(count) : std::to_string(count) + "/" + std::to_string(mergeNum);
}

void WhereToGetScreen::load() { ModuleState<WhereToGetScreen>::create(); }

void WhereToGetScreen::open(std::int64_t mid) {
    requireModule(kModulePath);  // its callers (the hero list, the advance tab) need not load it
    if (auto shown = WhereToGetView::current()) return shown->showMaterial(mid);
    WhereToGetView::open(mid);
}

void WhereToGetScreen::close() {
    // Does nothing when no popup is open, so callers need not check first.
    if (auto shown = WhereToGetView::current()) shown->closeRoad();
}

}  // namespace vestrano
