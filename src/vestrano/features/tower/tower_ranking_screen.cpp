/*
 * Fills a top list once from data handed in at opening. onInit turns the top rows into numbered
 * Row values for the cell list, then initMyItem fills the player's own line; both draw places
 * through showPlace. The player's star count comes from the caller and the player's rank from the
 * TopList, so nothing is requested here.
 */
#include "vestrano/features/tower/tower_ranking_screen.h"

#include <string>
#include <utility>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr host::Color kYellow{255, 255, 0};

// A place: a crown for the first three, the number after them.
void showPlace(host::ui::ImageView crown, host::ui::Label number, std::int64_t place) {
    // Place 2 loads crown_2.png and hides the number; place 4 hides the crown and prints 4. Zero
    // would be printed as a number too, so a caller with no rank must deal with that first.
    const bool crowned = place >= 1 && place <= 3;
    crown.setVisible(crowned);
    number.setVisible(!crowned);
    if (crowned) crown.loadTexture("uires/ui_3rd/common/function/rank/crown_" + std::to_string(place) + ".png");
    else number.setText(std::to_string(place));
}

class TopListScreen : public Screen<TopListScreen, TowerBuildingTopListPanel> {
public:
    static constexpr ScreenDecl kScreen{TowerBuildingTopListPanel::kScreenName, "panel/tower_top_list_panel.json",
                                      "top_list_bg_img", "top_list_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

    TopListScreen(std::int64_t myTopStar, tower::TopList top) : myTopStar_(myTopStar), top_(std::move(top)) {}

private:
    // Pairs an entry with its place, which comes from the order of the list.
    struct Row {
        std::int64_t place = 0;
        tower::TopRow entry;
    };

    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("ok_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto list = bind<host::ui::ListView>("top_list_bg_img/list_sv");
        list.setDirection(host::ScrollDirection::Vertical);
        list.setClippingEnabled(true);
        rows_ = CellList<Row>(*this, list, {CellSource::clone(bind<host::ui::Node>("clone_item"))},
                              [](Cell& cell, const Row& row, std::size_t) { fillRow(cell, row); });
        std::vector<Row> rows;
        rows.reserve(top_.rows.size());
        // Index 0 becomes place 1, so the rows have to arrive in ranking order; nothing is sorted
        // here, and equal star counts still get different places.
        for (std::size_t i = 0; i < top_.rows.size(); ++i) rows.push_back({static_cast<std::int64_t>(i) + 1, top_.rows[i]});
        rows_.setRows(rows);
        initMyItem();
    }

    // Widgets are looked up through the cell, so that a row writes to its own clone and not to the
    // template.
    static void fillRow(Cell& cell, const Row& row) {
        showPlace(cell.bind<host::ui::ImageView>("rank_img"), cell.bind<host::ui::Label>("rank_tx"), row.place);
        cell.bind<host::ui::Label>("name_tx").setText(row.entry.name);
        auto stars = cell.bind<host::ui::Label>("star_tx");
        stars.setText(std::to_string(row.entry.num));
        stars.setColor(kYellow);
    }

    void initMyItem() {
        const std::string p = "my_item_img/";
        auto crown = bind<host::ui::ImageView>(p + "rank_img");
        auto number = bind<host::ui::Label>(p + "rank_tx");
        // A rank of 0 or less is shown as unranked. showPlace is bypassed then, so both
        // visibilities are set here.
        if (top_.rank > 0) {
            showPlace(crown, number, top_.rank);
        } else {
            crown.setVisible(false);
            number.setVisible(true);
            number.setText(getLocalString("E_STR_WELFARE_NORANK"));
        }
        bind<host::ui::Label>(p + "name_tx").setText(PlayerCoreData::getPlayerName());
        auto stars = bind<host::ui::Label>(p + "star_tx");
        stars.setText(std::to_string(myTopStar_));
        stars.setColor(kYellow);
    }

    std::int64_t myTopStar_;
    tower::TopList top_;
    CellList<Row> rows_;
};

}  // namespace

void TowerBuildingTopListPanel::load() { ModuleState<TowerBuildingTopListPanel>::create(); }

TowerBuildingTopListPanel& TowerBuildingTopListPanel::instance() {
    return ModuleState<TowerBuildingTopListPanel>::instance();
}

void TowerBuildingTopListPanel::open(std::int64_t myTopStar, const tower::TopList& top) {
    // Raises when the module is not loaded, before any screen is opened.
    instance();
    TopListScreen::open(myTopStar, top);
}

}  // namespace vestrano
