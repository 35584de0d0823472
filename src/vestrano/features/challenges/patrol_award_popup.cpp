/*
 * Pops up the awards of a patrol in a scrolling grid and, on the button's tap, repeats them as
 * flowing text before closing. The list handed to show is kept in the popup, because it is used
 * twice: filtered for the cells at opening and whole for the text at the tap.
 */
#include "vestrano/features/challenges/patrol_award_popup.h"

#include <utility>

#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_award {

constexpr CellGrid kGrid{4, 115, 145, 0, 145, 2};

class AwardPopup : public Screen<AwardPopup, PatrolGetAwardPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolGetAwardPanel::kScreenName, "panel/patrol_getaward_panel.json",
                                      "patrol_award_bg_img", "patrol_award_img", ZUQ_SHOW::ZOOM_IN};
    explicit AwardPopup(AwardList awards) : awards_(std::move(awards)) {}

private:
    void onInit() override {
        const std::string m = "patrol_award_img/main_bg_img/";
        auto list = bind<host::ui::ScrollView>(m + "award_sv");
        list.setClippingEnabled(true);
        list.setDirection(host::ScrollDirection::Vertical);
        CellList<AwardRecord>::Options placed;
        placed.grid = kGrid;
        cells_ = CellList<AwardRecord>(*this, list, {CellSource::layout("panel/patrol_getaward_cell.json")},
                                       [](Cell& cell, const AwardRecord& record, std::size_t) {
                                           // The record goes through its award string, the form
                                           // displayOf takes, to get its frame, icon and name; the
                                           // count comes straight from the record.
                                           const Award award = patrol::displayOf(UserData::makeAwardStr(Json::array({record.kind, record.id, record.count})));
                                           cell.bind<host::ui::ImageView>("photo_ico").loadTexture(award.frameUrl);
                                           cell.bind<host::ui::ImageView>("photo_ico/award_ico").loadTexture(award.icon);
                                           cell.bind<host::ui::Label>("photo_ico/number_tx").setText(std::to_string(record.count));
                                           cell.bind<host::ui::Label>("photo_ico/name_tx").setText(award.name);
                                       },
                                       placed);
        // Filters into a copy, so awards_ stays complete for the button. Counts of 5, 0 and 2 give
        // two cells, in the order they came.
        AwardList shown;
        for (const AwardRecord& a : awards_)
            if (a.count > 0) shown.push_back(a);
        cells_.setRows(shown);
        onTap(bind<host::ui::Button>(m + "get_award_btn"), [this] {
            // Uses the full awards_, not the filtered rows, and reads it before close(), while the
            // popup still holds it.
            GameController::showAwardsFlowText(awards_, COLOR_TYPE::GREEN);
            close();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    }

    AwardList awards_;
    CellList<AwardRecord> cells_;
};

}  // namespace patrol_award

void PatrolGetAwardPanel::load() { ModuleState<PatrolGetAwardPanel>::create(); }

void PatrolGetAwardPanel::show(const AwardList& awards) { patrol_award::AwardPopup::open(awards); }

}  // namespace vestrano
