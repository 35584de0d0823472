/*
 * Builds the sign-up list of first guards from the stored guild record and sends the chosen uids.
 * rowsOf turns the member list into sorted rows, and the screen keeps them in members_, with
 * indexOf_ leading from a uid to its position there. A tap goes through choose, which changes the
 * record, the count and the drawn row together; confirm then reads the marks back from members_.
 * The module must be loaded before show, which raises otherwise.
 */
#include "vestrano/features/guild_war/first_guards_screen.h"

#include <algorithm>
#include <map>
#include <optional>

#include "vestrano/features/guild_war/war_commands.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

using GuardRow = LegionWarDefenceListPanel::Row;
constexpr int kRowsInView = 6;

class FirstGuardsScreen : public WarScreen<FirstGuardsScreen, LegionWarDefenceListPanel> {
public:
    static constexpr ScreenDecl kScreen =
        warScreenDecl(LegionWarDefenceListPanel::kScreenName, LegionWarDefenceListPanel::kLayout, "list_bg_img");

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("bottom_img/ok_btn"), [this] { confirm(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        chooseNumTx_ = bind<host::ui::Label>("bottom_img/choose_num_tx");
        auto list = bind<host::ui::ScrollView>("bottom_img/list_sv");
        list.setDirection(host::ScrollDirection::Vertical);
        list.setClippingEnabled(true);
        auto templ = bind<host::ui::ImageView>("bottom_img/clone_item");
        templ.setVisible(false);
        CellList<GuardRow>::Options placed;
        // Height of the first row's centre: half a template below the list's top edge, so a list
        // 324 high with a template 54 high gives 297.
        const double top = list.getSize().height - templ.getSize().height / 2;
        placed.grid = CellGrid{1, 0, LegionWarDefenceListPanel::kRowStep, LegionWarDefenceListPanel::kRowX, top, kRowsInView};
        rows_ = CellList<GuardRow>(*this, list, {CellSource::clone(templ)},
                              [this](Cell& cell, const GuardRow& row, std::size_t) { fillRow(cell, row); }, placed);

        selectNums_ = 0;
        members_ = LegionWarDefenceListPanel::rowsOf(field(LegionData::getData(), "list"));
        // The positions stay valid because members_ is neither sorted nor resized after this loop;
        // a later reorder would have to rebuild indexOf_.
        for (std::size_t i = 0; i < members_.size(); ++i) indexOf_[members_[i].uid] = i;
        drawCount();
        rows_.setRows(members_);
        rows_.jumpToStart();
    }

    void fillRow(Cell& cell, const GuardRow& row) {
        // The template was hidden in onInit, so a cell cloned from it has to be made visible here.
        host::ui::Node(cell.node()).setVisible(true);
        const bool mine = row.uid == PlayerCoreData::getUID();
        const std::pair<const char*, std::string> texts[] = {
            {"name_tx", row.name},
            {"level_tx", std::to_string(row.lv)},
            {"job_tx", getLocalString("LEGION_POSTION_" + std::to_string(row.place))},
            {"fight_force_tx", std::to_string(row.fightforce)},
        };
        for (const auto& [path, text] : texts) {
            auto label = cell.bind<host::ui::Label>(path);
            label.setText(text);
            label.setColor(mine ? COLOR_TYPE::GREEN : COLOR_TYPE::WHITE);
        }
        auto chosenMark = cell.bind<host::ui::Button>("select_1_btn");
        auto chooseButton = cell.bind<host::ui::Button>("select_2_btn");
        chosenMark.setVisible(row.select);
        chooseButton.setVisible(!row.select);
        // The handlers capture the uid by value, because `row` is a reference that need not
        // outlive this call. Only one of the two buttons is visible at a time, so a tap asks for
        // the opposite of the present mark.
        cell.onTap(chooseButton, [this, uid = row.uid] { choose(uid, true); });
        cell.onTap(chosenMark, [this, uid = row.uid] { choose(uid, false); });
    }

    void choose(std::int64_t uid, bool on) {
        const auto it = indexOf_.find(uid);
        // An unknown uid or a mark already in the wanted state changes nothing, which keeps
        // selectNums_ equal to the number of marked rows even if the same tap arrives twice.
        if (it == indexOf_.end() || members_[it->second].select == on) return;
        members_[it->second].select = on;
        selectNums_ += on ? 1 : -1;
        rows_.changeRow(it->second, members_[it->second]);
        drawCount();
    }

    void drawCount() {
        chooseNumTx_.setText(formatText(getLocalString("E_STR_SELECT_NUMBERS"), {selectNums_, guild_war::kFirstGuards}));
    }

    // Collects the uids in list order, not in the order they were tapped. A refused request
    // returns before sending, so the list stays open with its marks for the player to correct;
    // otherwise the list closes without waiting for the reply.
    void confirm() {
        std::vector<std::int64_t> uids;
        for (const GuardRow& row : members_)
            if (row.select) uids.push_back(row.uid);
        if (refuses(guild_war::WarRegister(uids))) return;
        LegionWarController::sendRegisterPost(uids);
        close();
    }

    host::ui::Label chooseNumTx_;
    CellList<GuardRow> rows_;
    std::vector<GuardRow> members_;
    std::map<std::int64_t, std::size_t> indexOf_;
    std::int64_t selectNums_ = 0;
};

}  // namespace

std::vector<LegionWarDefenceListPanel::Row> LegionWarDefenceListPanel::rowsOf(const Json& memberList) {
    std::vector<GuardRow> rows;
    if (!memberList.is_object()) return rows;
    rows.reserve(memberList.size());
    for (auto it = memberList.begin(); it != memberList.end(); ++it) {
        const std::optional<std::int64_t> uid = wholeNumberOfText(it.key());
        if (!uid || !it.value().is_object()) {
            cclog("legion war: member '" + it.key() + "' skipped");
            continue;
        }
        const Json& m = it.value();
        // A missing level or fight force counts as 0 and a missing post as 7, which sorts the
        // member behind those with lower post numbers. Rows start unmarked.
        rows.push_back(GuardRow{*uid, intField(m, "lv", 0), textOf(field(m, "name")), intField(m, "place", 7), intField(m, "fightforce", 0), false});
    }
    // Post decides before strength: post 1 with force 5200 stands ahead of post 2 with force 6100.
    // The uid settles full ties, so the order does not depend on how the record lists its members.
    std::stable_sort(rows.begin(), rows.end(), [](const GuardRow& a, const GuardRow& b) {
        if (a.place != b.place) return a.place < b.place;
        if (a.fightforce != b.fightforce) return a.fightforce > b.fightforce;
        return a.uid < b.uid;
    });
    return rows;
}

void LegionWarDefenceListPanel::load() { ModuleState<LegionWarDefenceListPanel>::create(); }

void LegionWarDefenceListPanel::show() {
    ModuleState<LegionWarDefenceListPanel>::instance();  // raises when the module is not loaded
    FirstGuardsScreen::show();
}

bool LegionWarDefenceListPanel::isPanelOpening() { return FirstGuardsScreen::isPanelOpening(); }

void LegionWarDefenceListPanel::close(ZUQ_HIDE mode) { FirstGuardsScreen::closePanel(mode); }

}  // namespace vestrano
