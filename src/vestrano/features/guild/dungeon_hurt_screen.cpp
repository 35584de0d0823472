/*
 * Lists the open damage milestones and claims them. onInit builds a cell list over the scroll
 * view, updateCardBtn gives it rows computed from the dungeon record, and fill draws a row and
 * ties its tap to claim. A successful claim shows the awards and computes the rows again, so the
 * change must already be in the record when the callback runs.
 */
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"

#include <string>

#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class HurtScreen : public Screen<HurtScreen, LegionDuplicateHurtPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionDuplicateHurtPanel::kScreenName, LegionDuplicateHurtPanel::kLayout, "root_bg_img",
                                      "root_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    // The chapter beneath does not change the list.
    explicit HurtScreen(std::int64_t /*chapter*/) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("ok_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto view = bind<host::ui::ScrollView>("main_img/card_bg_img/card_sv");
        view.setClippingEnabled(true);
        view.setDirection(host::ScrollDirection::Vertical);
        view.setTouchEnabled(true);
        const host::Size size = view.getSize();
        CellList<dungeon::MilestoneRow>::Options placed;
        const double rowHeight = LegionDuplicateHurtPanel::kRowStep;
        // The last two values follow from the view's height: a view 570 high with rows of 114
        // gives 570 - 114 = 456 and 570 / 114 = 5.
        placed.grid = CellGrid{1, 0, rowHeight, 5, size.height - rowHeight, clampedInt(size.height / rowHeight)};
        rows_ = CellList<dungeon::MilestoneRow>(*this, view, {CellSource::layout(LegionDuplicateHurtPanel::kRowLayout)},
                                                [this](Cell& cell, const dungeon::MilestoneRow& row, std::size_t) { fill(cell, row); },
                                                placed);
        // The first rows can be set only now, after rows_ has been given its view and its draw
        // callback.
        updateCardBtn();
    }

    // The chapter screen's lights read the claims made here.
    void onHide() override { LegionDuplicateChapterPanel::updateEffect(); }

    // Reads the record on each call and keeps no copy, so a claim just applied shows in the next
    // list.
    void updateCardBtn() { rows_.setRows(dungeon::openMilestones(LegionDuplicateData::getLegionDuplicateData())); }

    void fill(Cell& cell, const dungeon::MilestoneRow& row) {
        const Award award = dungeon::goodLook(row.award);
        cell.bind<host::ui::ImageView>("card_btn/award_ico").loadTexture(award.icon);
        cell.bind<host::ui::Label>("card_btn/num_tx").setText(std::to_string(award.count.value_or(0)));
        cell.bind<host::ui::Label>("card_btn/name_tx").setText(award.name);
        // The player's damage is one total shared by the rows; row.hurt is the mark of this row.
        // With damage 3000 and a mark of 5000, the first label is given 5000 and the second 3000
        // and 5000.
        const std::int64_t hurt = dungeon::recordWhole(LegionDuplicateData::getLegionDuplicateData().hurt);
        cell.bind<host::ui::Label>("card_btn/info_1_tx")
            .setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_HURT_INFO"), {FormatArg(row.hurt)}));
        cell.bind<host::ui::Label>("card_btn/info_2_tx")
            .setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_PROGRESS_INFO"), {FormatArg(hurt), FormatArg(row.hurt)}));
        cell.bind<host::ui::ImageView>("card_btn/get_ico").setVisible(row.reached);
        // The tap is wired for unreached rows too; the command's own check refuses those. The id
        // is copied because row is a reference that need not outlive this call.
        cell.onTap(cell.bind<host::ui::Button>("card_btn"), [this, id = row.id] { claim(id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // A refusal shows its text as a prompt and leaves the list as it is.
    void claim(std::int64_t id) {
        request(DungeonHurtReward(id), {.redraw = [this](const AwardList& awards) {
                                            GameController::showAwardsFlowText(awards, COLOR_TYPE::GREEN);
                                            updateCardBtn();
                                        },
                                        .refused = [](const Refusal& no) { GameController::showPrompts(no.text, COLOR_TYPE::GREEN); }});
    }

    // Holds no view until onInit assigns it, since the scroll view must be bound first.
    CellList<dungeon::MilestoneRow> rows_;
};

}  // namespace

void LegionDuplicateHurtPanel::load() { ModuleState<LegionDuplicateHurtPanel>::create(); }
void LegionDuplicateHurtPanel::open(std::int64_t chapter) { HurtScreen::open(chapter); }
void LegionDuplicateHurtPanel::close() { HurtScreen::closeAll(); }

}  // namespace vestrano
