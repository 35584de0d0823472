/*
 * Shows the list from which a player picks a piece to wear, to feed or to inherit from, with the
 * mode deciding which pieces are listed, their order and what a tap does. equipCandidates filters
 * and sorts the owned pieces, and the screen shows them in rows borrowed from SelectItemPool. A
 * wear is requested here or handed to the inheritance prompt, while the other two modes report to
 * the caller's callback. Because the rows belong to the pool, changes to them go through views
 * that can be undone, and release gives them back when the screen is destroyed.
 */
#include "vestrano/features/equipment/equipment_picker.h"

#include <algorithm>
#include <optional>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/equipment/inherit_prompt.h"
#include "vestrano/features/equipment/picker_row_pool.h"
#include "vestrano/features/equipment/wear_feedback.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;
using Mode = EquipSelectPanel::Mode;

// The height shared by the current piece's row and the list below it.
constexpr double kListHeight = 510;
constexpr const char* kFont = "uires/ui_3rd/common/font/";

bool holds(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// What the list is ordered by, read once per piece.
struct Candidate {
    Equip piece;
    double weight = 0;
    std::int64_t force = 0;
    // Set in every mode, but used for ordering only when picking a piece to wear.
    bool locked = false;
    bool chosen = false;
};

bool passes(const Equip& piece, std::int64_t roleId, const std::string& eType, int fromType) {
    const bool worn = piece.getOwnerId() > 0;
    const bool god = piece.getGodID() > 0;
    switch (fromType) {
        // Feeding takes unworn god pieces of any type, so the hero and the slot type are not
        // looked at.
        case Mode::FEED: return !worn && god;
        // The owner is not tested here, so pieces worn by a hero are listed too.
        case Mode::INHERIT: return piece.getType() == eType && piece.isSuit(roleId) && !god;
        default: return !worn && piece.getType() == eType && piece.isSuit(roleId);
    }
}

// Strictly before, by the mode's keys and then by id.
bool before(const Candidate& a, const Candidate& b, int fromType) {
    switch (fromType) {
        case Mode::FEED:
            // Pieces already chosen come first, then the weakest: of two unchosen pieces with
            // forces 300 and 120, the 120 is listed first.
            if (a.chosen != b.chosen) return a.chosen;
            if (a.force != b.force) return a.force < b.force;
            break;
        case Mode::INHERIT:
            if (a.force != b.force) return a.force > b.force;
            break;
        default:
            // Pieces above the player's level go last, in no order of their own but their ids.
            if (a.locked != b.locked) return b.locked;
            if (!a.locked) {
                // Weight outranks force: weight 2 with force 100 comes before weight 1 with force
                // 900.
                if (a.weight != b.weight) return a.weight > b.weight;
                if (a.force != b.force) return a.force > b.force;
            }
            break;
    }
    // Ids settle what is left, so two different pieces never compare as equal and the order does
    // not depend on how the store lists them.
    return a.piece.id < b.piece.id;
}

class EquipSelectScreen : public Screen<EquipSelectScreen, EquipSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{EquipSelectPanel::kScreenName, EquipSelectPanel::kLayout, "select_bg_img",
                                      "select_bg_img"};

    EquipSelectScreen(std::int64_t roleId, std::string eType, std::int64_t defaultId, std::vector<std::int64_t> selected,
                      int fromType, EquipSelectPanel::Callback callback)
        : roleId_(roleId), equipType_(std::move(eType)), defaultID_(defaultId), selected_(std::move(selected)),
          fromType_(fromType), callback_(std::move(callback)) {}

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("select_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { doClose(); });
        onTap(bind<host::ui::Button>("close_btn"), [this] { doClose(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        background_ = background;
        list_ = bind<host::ui::ListView>("equip_sv");
        list_.setClippingEnabled(true);
        CellList<Equip>::Options options;
        options.everyRow = true;  // rows are as high as their texts
        // The source finds a row's widget by the piece id at that index, so the widget follows the
        // piece and not the position.
        rows_ = CellList<Equip>(
            *this, list_, {CellSource::borrowed([this](std::size_t row) { return pooled(rows_.row(row).id); })},
            [this](Cell& cell, const Equip& piece, std::size_t) { fillRow(cell, piece); }, options);
        // Lets a message from elsewhere close the picker by the same road as a tap.
        subscribe(M::EQUIP_SELECT_CLOSE, [this](const Json&) { doClose(); });
        // The widget is looked up when it is asked for, because no row has been filled at this
        // point.
        pointer(M::PLAYERGUIDE_EQUIPSECLECT_FIRSTBTN, [this] { return firstItem_; });
        // Comes last: it needs the background, the list and rows_ set up above.
        update();
    }

    // A picker has no screen id of its own: only the check sequence, for its first row.
    void onShow() override {
        static constexpr GuideWidget kTargets[] = {GuideWidget::EQUIPSELECT_FIRST};
        PlayerGuideData::runCheckSequence(kTargets);
    }
    void onDestroy() override { release(); }

    // The piece's pooled row, built by the pool the first time a list shows it.
    static host::WidgetPtr pooled(std::int64_t id) { return SelectItemPool::instance().lend(id); }

    void update() {
        showCurrent();
        std::vector<Equip> shown;
        // A piece for which the pool gives no row is left out, so the list has no empty places.
        for (Equip& piece : equipCandidates(roleId_, equipType_, defaultID_, selected_, fromType_))
            if (pooled(piece.id)) shown.push_back(std::move(piece));  // every row listed is attached: built here
        rows_.setRows(shown);
        rows_.jumpToStart();
    }

    // The piece the slot holds, above the list, without controls; the list gives it room. The
    // row is the pool's: what is changed here goes through a view, put back when the picker goes.
    void showCurrent() {
        host::WidgetPtr row = pooled(defaultID_);
        // Without a current piece there is no row to show, and the list keeps the size it has.
        if (!row) return;
        const host::ui::Node w(host::Widget{row});
        current_.attach(row, background_, 99);
        current_.setVisible(bind<host::ui::Label>(w, "own_tx"), false);
        current_.setVisible(bind<host::ui::Label>(w, "wear_tx"), false);
        current_.setVisible(bind<host::ui::Button>(w, "select_btn"), false);
        current_.setVisible(bind<host::ui::ImageView>(w, "check_bg_ico"), false);
        current_.setVisible(bind<host::ui::ImageView>(w, "cur_flag_img"), true);
        current_.setVisible(w, true);
        const double height = w.getSize().height;
        host::Widget list = list_.widget();
        const host::Point at = list.getPosition();
        // A row 120 high is placed 390 above the list's position and the list shrinks to 385,
        // which leaves a gap of 5.
        current_.setPosition(w, {at.x, at.y + kListHeight - height});
        list.setSize({SelectItemPool::kRowWidth, kListHeight - height - 5});
    }

    // The pool's row as this mode offers it; every change goes through the cell's view.
    void fillRow(Cell& cell, const Equip& piece) {
        auto button = cell.bind<host::ui::Button>("select_btn");
        auto caption = cell.bind<host::ui::ImageView>("select_btn/btn_name_img");
        auto wearText = cell.bind<host::ui::Label>("wear_tx");
        auto check = cell.bind<host::ui::ImageView>("check_bg_ico");
        auto back = cell.bind<host::ui::ImageView>("item_img");
        const std::int64_t id = piece.id;
        // The level matters only for wearing; a piece above the player's level can still be fed or
        // inherited from.
        const bool locked = fromType_ == Mode::WEAR && levelLocked(piece);
        cell.setVisible(wearText, locked);
        cell.setVisible(button, !locked && fromType_ != Mode::FEED);
        cell.setVisible(check, fromType_ == Mode::FEED);
        // Kept from the first unlocked row filled and not replaced by later ones, so the guide's
        // target stays put.
        if (!locked && !firstItem_) firstItem_ = button.widget();
        // A locked row gets its level text and no tap handler, so it cannot start a wear.
        if (locked) {
            cell.setText(wearText, formatText(getLocalString("E_STR_CAN_WEAR_BY_LEVEL_DESC"), {piece.getLimitLevel()}));
        } else if (fromType_ == Mode::FEED) {
            auto tick = cell.bind<host::ui::ImageView>("check_bg_ico/check_ico");
            cell.setVisible(tick, holds(selected_, id));  // a tap turns it after: put back all the same
            cell.onTap(check, [this, id, tick] { swallowSelectEquip(id, tick); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        } else if (fromType_ == Mode::INHERIT) {
            // A piece that is already selected offers to be cancelled instead, and the callback is
            // told which of the two was tapped.
            const bool isCancel = holds(selected_, id);
            cell.loadTexture(caption, std::string(kFont) + (isCancel ? "quxiao" : "xuanze") + ".png");
            const auto choose = [this, id, isCancel] { doSelectInherit(id, isCancel); };
            cell.onTap(button, choose, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            cell.onTap(back, choose);
        } else {
            cell.loadTexture(caption, std::string(kFont) + "zhuangbei_2.png");
            cell.onTap(button, [this, id] { doWearEquip(id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            // The row's background does the same as its button, so the whole row can be tapped.
            cell.onTap(back, [this, id] { doWearEquip(id); });
        }
    }

    void doWearEquip(std::int64_t eid) {
        const std::optional<Equip> current = Equip::findById(defaultID_);
        const std::optional<Equip> chosen = Equip::findById(eid);
        // A god piece about to give way to a plain one leads to the prompt with the inheritance
        // price, and no wear is requested here. An empty slot has no current piece and goes
        // straight to the request.
        if (current && current->getGodID() > 0 && chosen && chosen->getGodID() <= 0) {
            requireModule(InheritMsgPanel::kModulePath);
            InheritMsgPanel::open(roleId_, defaultID_, eid, inheritPrice(*current, *chosen));
            return;
        }
        WearEquip wear(roleId_, eid, equipType_, defaultID_);
        // Copied before the command is moved into the request, because the redraw still needs the
        // ids.
        const WearPlan plan = wear.plan();
        request(std::move(wear), {.redraw = [this, plan](const Worn& worn) { wore(plan, worn); }});
    }

    void wore(const WearPlan& plan, const Worn& worn) {
        // The awards are shown before the check below, since the reply gave them even if the hero
        // or the piece is gone by now.
        showWearAwards(worn);
        doClose();
        if (!plan.held()) return wearLost();
        showWearChange(plan, worn);
        announceWear(plan, WearRoad::Picker);
    }

    void swallowSelectEquip(std::int64_t id, host::ui::ImageView tick) {
        auto it = std::find(selected_.begin(), selected_.end(), id);
        // Looked for before the limit is tested, so a full selection can still be reduced. At
        // kMaxFeed pieces a new one is refused with a prompt and the selection stays as it was.
        if (it != selected_.end()) {
            selected_.erase(it);
            tick.setVisible(false);
        } else if (selected_.size() >= EquipSelectPanel::kMaxFeed) {
            GameController::showPrompts(getLocalString("E_STR_MAX_SELECT_EQUIP_DESC"), COLOR_TYPE::RED);
        } else {
            tick.setVisible(true);
            selected_.push_back(id);
        }
    }

    void doSelectInherit(std::int64_t id, bool isCancel) {
        // Called before closing, because release empties callback_. doClose does not call it a
        // second time, as it does so only when feeding.
        if (callback_) callback_(Json{{"eid", id}, {"isCancel", isCancel}});
        doClose();
    }

    // Every way of closing comes here: the feeding tab hears the selection whatever changed.
    void doClose() {
        // The selection is sent before close for the same reason: release clears both the ids and
        // the callback.
        if (fromType_ == Mode::FEED && callback_) callback_(Json{{"ids", selected_}});
        close();
    }

    // The rows go back to the pool as it drew them, detached.
    void release() {
        // Tested because the screen can be destroyed with no list set up.
        if (rows_) rows_.clear();
        // Undoes what showCurrent changed, so the next user of the pooled row does not find its
        // labels and button hidden.
        current_.restore();
        firstItem_ = {};
        selected_.clear();
        callback_ = {};
        cclog("[ EquipSelectPanel release ]");
    }

    std::int64_t roleId_;
    std::string equipType_;
    std::int64_t defaultID_;
    // The ids chosen so far: the caller's at first, then changed by taps when feeding.
    std::vector<std::int64_t> selected_;
    int fromType_;
    EquipSelectPanel::Callback callback_;
    host::ui::ImageView background_;
    host::ui::ListView list_;
    CellList<Equip> rows_;
    CellView current_;  // the pool's row of the current piece, lent while it shows
    host::Widget firstItem_;
};

}  // namespace

// A piece with limit level 30 is locked at player level 29 and free at 30.
bool levelLocked(const Equip& piece) { return piece.getLimitLevel() > PlayerCoreData::getPlayerLevel(); }

std::vector<Equip> equipCandidates(std::int64_t roleId, const std::string& eType, std::int64_t defaultEquipId,
                                   const std::vector<std::int64_t>& selected, int fromType) {
    std::vector<Candidate> found;
    for (std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        // The current piece has its own place above the list, so it is not offered again.
        if (id == defaultEquipId) continue;
        std::optional<Equip> piece = Equip::findById(id);
        if (!piece || !passes(*piece, roleId, eType, fromType)) continue;
        // The sort keys are read here once per piece, so comparing two candidates calls none of
        // these getters again.
        Candidate c{*piece, piece->getCosplayWeight(), piece->getEquipFightForce(), levelLocked(*piece), holds(selected, id)};
        found.push_back(std::move(c));
    }
    std::stable_sort(found.begin(), found.end(), [fromType](const Candidate& a, const Candidate& b) { return before(a, b, fromType); });
    std::vector<Equip> out;
    out.reserve(found.size());
    for (Candidate& c : found) out.push_back(std::move(c.piece));
    return out;
}

void EquipSelectPanel::load() { ModuleState<EquipSelectPanel>::create(); }

void EquipSelectPanel::show(std::int64_t roleId, const std::string& eType, std::int64_t defaultEquipId,
                            std::vector<std::int64_t> selected, int fromType, Callback callback) {
    ModuleState<EquipSelectPanel>::instance();  // raises when the module is not loaded
    // The row pool has to be loaded before the screen opens, because onInit already borrows rows
    // from it.
    requireModule(SelectItemPool::kModulePath);
    // A negative id is turned into 0, so -1 and 0 both mean that there is no current piece.
    EquipSelectScreen::open(roleId, eType, std::max<std::int64_t>(defaultEquipId, 0), std::move(selected), fromType,
                            std::move(callback));
}

}  // namespace vestrano
