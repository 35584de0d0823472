/*
 * Lets the player edit a private copy of a formation by tapping heroes in a list sorted by fight
 * force. Each tap goes through pickHero(), which decides the slot, and the screen then redraws the
 * hero's mark and the total force. OK passes the copy to the caller's callback, unless it holds no
 * hero. The screen keeps the formation twice: as it was opened, to give a hero his old slot back,
 * and as edited.
 */
#include "vestrano/features/formation/formation_hero_list.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace embattle {

namespace {

// Takes the lowest such slot. An id of 0 would match an empty slot, so rid must be a real hero id.
std::optional<int> slotHolding(const Slots& team, std::int64_t rid) {
    const auto it = std::find(team.begin(), team.end(), rid);
    return it == team.end() ? std::nullopt : std::optional<int>(static_cast<int>(it - team.begin()));
}

// Wraps past the last slot: from 7 the order is 7, 8, 0, 1 and on to 6. A negative fromIndex would
// make % give a negative index, so pickHero() clamps it first.
std::optional<int> firstFreeFrom(const Slots& team, int fromIndex) {
    for (int i = 0; i < kSlots; ++i) {
        const int slot = (fromIndex + i) % kSlots;
        if (team[slot] == 0) return slot;
    }
    return std::nullopt;
}

}  // namespace

// With origin {3, 1, 0, ...}, limit 3 and fromIndex 0: a tap on 3 empties slot 0, a tap on 5 fills
// it, and a second tap on 3 finds slot 0 taken and lands in slot 2.
Pick pickHero(Slots& copy, const Slots& origin, int fromIndex, int maxLimit, std::int64_t rid) {
    if (const std::optional<int> slot = slotHolding(copy, rid)) {
        copy[*slot] = 0;
        return Pick::Removed;
    }
    // Tested after the removal above, so a full copy can still lose a hero.
    if (assignedCount(copy) >= maxLimit) return Pick::Full;
    std::optional<int> slot = slotHolding(origin, rid);
    // His old slot taken by another hero meanwhile: he takes a free one rather than push that
    // hero out of the copy.
    if (!slot || copy[*slot] != 0) slot = firstFreeFrom(copy, std::clamp(fromIndex, 0, kSlots - 1));
    if (!slot) return Pick::NoFreeSlot;
    copy[*slot] = rid;
    return Pick::Placed;
}

}  // namespace embattle

namespace {

using embattle::Slots;

struct HeroRow {
    Role role;
    std::int64_t force;  // computed once, for the sort and the cell
};

// The player's heroes, strongest first; equal ones keep the host's order.
std::vector<HeroRow> heroRows() {
    std::vector<HeroRow> rows;
    for (const Json& id : json::decode(PlayerCoreData::getAllRolesId())) {
        // An id that is no whole number, or for which no role is found, gives no row.
        const std::optional<std::int64_t> rid = wholeNumber(id);
        if (!rid) continue;
        if (std::optional<Role> role = Role::findById(*rid)) rows.push_back({*role, role->getFightForce()});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const HeroRow& a, const HeroRow& b) { return a.force > b.force; });
    return rows;
}

class EmBattleRoleListScreen : public Screen<EmBattleRoleListScreen, EmBattleRoleListPanel> {
public:
    static constexpr ScreenDecl kScreen{EmBattleRoleListPanel::kScreenName, EmBattleRoleListPanel::kLayout,
                                        "list_bg_img", "list_bg_img"};
    EmBattleRoleListScreen(const Slots& team, int fromIndex, int maxLimit, std::function<void(const Slots&)> callBack)
        : origin_(team), team_(team), fromIndex_(fromIndex), maxLimit_(maxLimit), callBack_(std::move(callBack)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("list_bg_img/close_btn"));
        onTap(bind<host::ui::Button>("list_bg_img/ok_btn"), [this] { onClickOkBtn(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        force_ = bind<host::ui::Label>("fight_force_tx");
        heroes_ = CellList<HeroRow>(*this, bind<host::ui::ListView>("list_bg_img/rank_sv"),
                                    {CellSource::layout(EmBattleRoleListPanel::kItemLayout)},
                                    [this](Cell& cell, const HeroRow& row, std::size_t) { makeItem(cell, row); });
        heroes_.setRows(heroRows());
        updateFightForce();
    }

    void makeItem(Cell& cell, const HeroRow& row) {
        const Role& hero = row.role;
        cell.bind<host::ui::ImageView>("photo_bg_img").loadTexture(hero.getFrameUrl());
        cell.bind<host::ui::ImageView>("photo_bg_img/photo_ico").loadTexture(hero.getResource(RESOURCE_TYPE::ICON));
        cell.bind<host::ui::ImageView>("type_ico").loadTexture(hero.getSoldierTypeIco());
        auto name = cell.bind<host::ui::Label>("name_tx");
        name.setText(hero.getName());
        name.setColor(hero.getNameColor());
        cell.bind<host::ui::Label>("fight_force_tx").setText(std::to_string(row.force));
        // Troop types above 3 show the magic icon: 3 gives "attack", 4 gives "magic".
        cell.bind<host::ui::ImageView>("attack_icon").loadTexture(hero.getAttrIcon(hero.getSoldier().stype > 3 ? "magic" : "attack"));
        cell.bind<host::ui::Label>("attack_tx").setText(std::to_string(hero.getAttack()));
        cell.bind<host::ui::Label>("defence_tx").setText(std::to_string(hero.getDefence()));
        cell.bind<host::ui::Label>("mdefence_tx").setText(std::to_string(hero.getMDefence()));
        cell.bind<host::ui::Label>("health_tx").setText(std::to_string(hero.getSoldierHealth()));
        auto mark = cell.bind<host::ui::ImageView>("select_mark_ico");
        mark.setVisible(isMarked(hero.id));
        // The lambda holds its own copies of the id and the mark handle, so it does not need row
        // after this call. It is mutable because onClickItem() takes the mark by non-const
        // reference.
        cell.onTap(cell.node(), [this, rid = hero.id, mark]() mutable { onClickItem(rid, mark); });
    }

    void onClickItem(std::int64_t rid, host::ui::ImageView& mark) {
        if (embattle::pickHero(team_, origin_, fromIndex_, maxLimit_, rid) == embattle::Pick::Full) {
            // The text as the game has always shown it.
            GameController::showPrompts("最多只可上阵" + std::to_string(maxLimit_) + "人");
            return;
        }
        // Read back from the copy instead of toggled, so the mark is right after a removal, a
        // placing, and a NoFreeSlot pick that changed nothing.
        mark.setVisible(isMarked(rid));
        updateFightForce();
    }

    // A copy without heroes is refused with a prompt and the list stays open. Otherwise the
    // callback gets the copy before the list closes.
    void onClickOkBtn() {
        if (embattle::assignedCount(team_) == 0)
            return GameController::showPrompts(getLocalString("E_STR_LEAVE_AT_LEAST_ONE_ROLE"), COLOR_TYPE::RED);
        if (callBack_) callBack_(team_);
        close();
    }

    void updateFightForce() {
        std::int64_t force = 0;
        // Empty slots and ids without a role add nothing.
        for (const std::int64_t id : team_)
            if (const std::optional<Role> hero = id > 0 ? Role::findById(id) : std::nullopt) force += hero->getFightForce();
        force_.setText(std::to_string(force));
    }

    [[nodiscard]] bool isMarked(std::int64_t rid) const { return std::find(team_.begin(), team_.end(), rid) != team_.end(); }

    // Kept as opened, so pickHero() can find a hero's old slot after he was taken off.
    const Slots origin_;
    Slots team_;
    int fromIndex_;
    int maxLimit_;
    std::function<void(const Slots&)> callBack_;
    host::ui::Label force_;
    CellList<HeroRow> heroes_;
};

}  // namespace

void EmBattleRoleListPanel::load() { ModuleState<EmBattleRoleListPanel>::create(); }

void EmBattleRoleListPanel::show(const Slots& team, int fromIndex, int maxLimit, std::function<void(const Slots&)> callBack) {
    EmBattleRoleListScreen::open(team, fromIndex, maxLimit, std::move(callBack));
}

}  // namespace vestrano
