/*
 * Lists the loose gems that may be set in an item and sends the chosen one to the server.
 * gemCandidates builds the sorted ids; the screen keeps the first as the tutorial's target and
 * fills a cell from each id it is given. A tap and the tutorial's message both end in selectGem,
 * whose reply closes the screen and tells the other screens what changed. The module has to be
 * loaded before show is called.
 */
#include "vestrano/features/equipment/gem_picker.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "host/objects.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/state/gem.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/equipment/gem_holes.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

// Three cells of 150 to a row from the top left of the 470 by 330 view.
constexpr CellGrid kGrid{3, 155, 160, 5, 165, 2};

struct Candidate {
    std::int64_t gid;
    Gem gem;
};

// The picker for one hole. Item and hole are fixed when it opens, and the list is built once in
// onInit, so a bag change while it is open adds or removes no rows.
class GemSelectScreen : public Screen<GemSelectScreen, GemSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{GemSelectPanel::kScreenName, GemSelectPanel::kLayout, "select_bg_img",
                                      "select_bg_img"};
    GemSelectScreen(std::int64_t eid, int pos) : equipID_(eid), selectPos_(pos) {}

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("select_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        closeButton(bind<host::ui::Button>("select_bg_img/close_btn"));
        auto view = bind<host::ui::ScrollView>("bottom_bg/gems_frame_img/gems_sv");
        view.setClippingEnabled(true);
        CellList<std::int64_t>::Options placed;
        placed.grid = kGrid;
        cells_ = CellList<std::int64_t>(*this, view, {CellSource::layout(GemSelectPanel::kCellLayout)},
                                        [this](Cell& cell, const std::int64_t& gid, std::size_t) { fillCell(cell, gid); },
                                        placed);
        // Given as a function because `firstItem_` is still empty at this point; fillCell sets it
        // when it meets the first gem.
        pointer(M::PLAYERGUIDE_GEMSELECT_FIRSTBTN, [this] { return firstItem_; });
        // The tutorial can choose the first gem without a tap. With an empty list `firstID_` is 0
        // and the message does nothing.
        subscribe(M::PLAYERGUIDE_GEMSELECT_FIRST, [this](const Json&) {
            if (firstID_ > 0) selectGem(firstID_);
        });
        if (!Equip::findById(equipID_)) cclog("GemSelectPanel: no find eObj " + std::to_string(equipID_) + "; the list is empty");
        const std::vector<std::int64_t> gems = gemCandidates(equipID_);
        // Must be set before setRows: fillCell compares each gem with `firstID_` to catch the
        // first cell's frame.
        firstID_ = gems.empty() ? 0 : gems.front();
        cells_.setRows(gems);
        cells_.jumpToStart();
    }

    // A picker has no screen id of its own: only the check sequence, for its first cell.
    void onShow() override {
        static constexpr GuideWidget kTargets[] = {GuideWidget::GEMSELECT_FIRST};
        PlayerGuideData::runCheckSequence(kTargets);
    }
    // Drops the tutorial's target, so the pointer function yields an empty widget and the
    // first-gem check finds no id.
    void onDestroy() override {
        firstItem_ = {};
        firstID_ = 0;
        cclog("[ GemSelectPanel release ]");
    }

    // Looks the gem up again by id, so the cell shows the present count. A gem that is no longer
    // found gets the empty frame, no name and a count of 0.
    void fillCell(Cell& cell, std::int64_t gid) {
        const std::optional<Gem> gem = Gem::findById(gid);
        auto frame = cell.bind<host::ui::ImageView>("gem_frame_img");
        frame.loadTexture(gem ? gem->getFrameUrl() : kEmptyHoleFrame);
        cell.bind<host::ui::ImageView>("gem_frame_img/gem_ico").loadTexture(gem ? gem->getResource() : "");
        cell.bind<host::ui::Label>("count_tx").setText(std::to_string(gem ? gem->getCount() : 0));
        cell.bind<host::ui::Label>("name_tx").setText(gem ? gem->getName() : "");
        frame.setTouchEnabled(true);
        cell.onTap(frame, [this, gid] { selectGem(gid); });
        // Kept for the pointer function registered in onInit.
        if (gid == firstID_) firstItem_ = frame.widget();
    }

    // Setting a gem waits for the reply: prompt, close and messages all sit in the callback, and
    // nothing on the screen changes before it.
    void selectGem(std::int64_t gid) {
        // Copied so that the messages sent after close() need no member of the screen.
        const std::int64_t eid = equipID_;
        const int pos = selectPos_;
        request(GemIn(eid, pos, gid), {.redraw = [this, eid, pos, gid](const NoResult&) {
                    GameController::showPrompts(Gem::getPropertyDesc(gid), COLOR_TYPE::GREEN);
                    close();
                    UiMan::sendMessage(M::UPDATE_ONE_ITEM, Json{{"id", gid}, {"type", "gem"}});
                    UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", eid}});
                    UiMan::sendMessage(M::WEAR_GEM, Json{{"gid", gid}, {"eid", eid}, {"pos", pos}});
                    // The hub redraws the next time it is shown.
                    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}});
                    PlayerGuideData::updateGoal(GuideGoal::EquipSetGem, Json(1));
                }});
    }

    std::int64_t equipID_;
    int selectPos_;
    CellList<std::int64_t> cells_;
    // The first cell's frame, empty until that cell has been filled.
    host::Widget firstItem_;
    // The front of the sorted candidates, or 0 when there are none.
    std::int64_t firstID_ = 0;
};

}  // namespace

std::vector<std::int64_t> gemCandidates(std::int64_t eid) {
    std::vector<std::int64_t> out;
    const std::optional<Equip> piece = Equip::findById(eid);
    if (!piece) return out;
    // All four holes count here, not just the open ones, so a kind held in any hole of the item is
    // left out.
    const std::set<std::int64_t> kinds = setGemKinds(*piece, 4);
    for (std::int64_t gid : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_GEM)) {
        if (kinds.count(gemKind(gid)) != 0) continue;
        const std::optional<Gem> gem = Gem::findById(gid);
        if (gem && gem->getCount() > 0) out.push_back(gid);
    }
    // Level decides first and kind breaks the tie: 305, 1103 and 1205 have levels 5, 3 and 5 and
    // kinds 3, 11 and 12, so the order becomes 1205, 305, 1103.
    std::stable_sort(out.begin(), out.end(), [](std::int64_t a, std::int64_t b) {
        if (gemLevel(a) != gemLevel(b)) return gemLevel(a) > gemLevel(b);
        return gemKind(a) > gemKind(b);
    });
    return out;
}

void GemSelectPanel::load() { ModuleState<GemSelectPanel>::create(); }

void GemSelectPanel::show(std::int64_t eid, int pos) {
    ModuleState<GemSelectPanel>::instance();  // raises when the module is not loaded
    GemSelectScreen::open(eid, pos);
}

}  // namespace vestrano
