/*
 * Lists the heroes that can be sent to a training seat and trains the one tapped. The screen is
 * opened for one seat and keeps its number until a row is tapped, when TrainHero carries it along
 * with the hero's id. Once the reply is applied, trainedHero() announces the gain, opens the
 * level-up popup, has the seats redrawn and closes the picker. The first row is remembered as
 * well, so that the tutorial can point at it.
 */
#include "vestrano/features/heroes/training_hero_picker.h"

#include <algorithm>
#include <string>

#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/heroes/training_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

// Two rows to a line on the list's scroll view, the first line at the top.
constexpr CellGrid kGrid{2, 300, 116, 5, 244, 3};

class TrainSelectRoleScreen : public Screen<TrainSelectRoleScreen, TrainSelectRolePanel> {
public:
    static constexpr ScreenDecl kScreen{TrainSelectRolePanel::kScreenName, TrainSelectRolePanel::kLayout, "list_bg_img",
                                      "list_bg_img"};

    explicit TrainSelectRoleScreen(int seat) : selectPos_(seat) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("list_bg_img/close_btn"));
        auto heroPage = bind<host::ui::Button>("list_bg_img/role_btn");
        // The button serves as a heading here: it takes no touches and stays highlighted, and the
        // piece button beside it is hidden below.
        heroPage.setTouchEnabled(false);
        heroPage.setBrightStyle(host::BrightStyle::Highlight);
        bind<host::ui::ImageView>("list_bg_img/btn_name_img").loadTexture("uires/ui_3rd/common/font/wujiangliebiao_2.png");
        bind<host::ui::Button>("list_bg_img/piece_btn").setVisible(false);
        auto list = bind<host::ui::ScrollView>("list_bg_img/list_sv");
        list.setClippingEnabled(true);
        CellList<Role>::Options placed;
        placed.grid = kGrid;
        rows_ = CellList<Role>(*this, list, {CellSource::layout(TrainSelectRolePanel::kRowLayout)},
                               [this](Cell& cell, const Role& hero, std::size_t) { fillRow(cell, hero); }, placed);
        const std::vector<Role> heroes = trainingCandidates();
        // Must be set before setRows(), because fillRow() compares each hero with it to find the
        // row the tutorial points at. An empty list gives -1.
        firstRid_ = heroes.empty() ? -1 : heroes.front().id;
        rows_.setRows(heroes);
        // The widget is looked up when the pointer asks for it, so it is whatever fillRow() stored
        // last. With no heroes an empty widget is returned.
        pointer(UiMan::MSG::PLAYERGUIDE_TRAINING_SELECTROLEBTN, [this] { return firstRid_ < 0 ? host::Widget() : firstItem_.widget(); });
        guided(GuideUI::TRAIN_SELECT, {GuideWidget::TRAIN_SELECT_FIRST});
    }

    void fillRow(Cell& cell, const Role& hero) {
        cell.bind<host::ui::ImageView>("photo_bg_img").loadTexture(hero.getFrameUrl());
        cell.bind<host::ui::ImageView>("photo_ico").loadTexture(hero.getResource(RESOURCE_TYPE::ICON));
        cell.bind<host::ui::ImageView>("type_ico").loadTexture(hero.getSoldierTypeIco());
        auto name = cell.bind<host::ui::Label>("name_tx");
        name.setText(hero.getName());
        name.setColor(hero.getNameColor());
        cell.bind<host::ui::Label>("lv_tx").setText(std::to_string(hero.getLevel()));
        const double progress = hero.getExpPercent();
        cell.bind<host::ui::LoadingBar>("exp_bar").setPercent(expBarPercent(progress));
        cell.bind<host::ui::Label>("exp_num_tx").setText(formatText("%.1f%%", {expBarPercent(progress)}));
        // Both conditions are needed: with the player at level 20, a hero at 20 with 60%
        // experience is not marked full, and one at 20 with a full bar is.
        cell.bind<host::ui::ImageView>("isfull_img")
            .setVisible(hero.getLevel() >= PlayerCoreData::getPlayerLevel() && progress >= 1);
        if (hero.id == firstRid_) firstItem_ = cell.node();
        // The id is copied into the handler because `hero` is only a reference passed in for this
        // call.
        cell.onTap(cell.node(), [this, rid = hero.id] { doTrain(rid); });
    }

    void doTrain(std::int64_t rid) {
        // Rows of heroes at or above the player's level can be tapped too; TrainHero::check()
        // turns them down with a message.
        request(TrainHero(rid, selectPos_), {.redraw = [this, rid](const Trained& trained) { trainedHero(rid, trained); }});
    }

    // The server took the training: the gain is told, the level-up popup climbs from the hero's
    // old values, the seats redraw and the picker closes.
    void trainedHero(std::int64_t rid, const Trained& trained) {
        std::vector<std::string> lines{formatText(getLocalString("E_STR_ROLE_EXP_UP"), {trained.gain()})};
        // The level line appears only for a real change: from level 12, a reply of 13 adds it,
        // while a reply of 12 or one without a level leaves just the experience line.
        if (trained.level && *trained.level != trained.levelBefore)
            lines.push_back(formatText(getLocalString("E_STR_ROLE_LEVEL_UP"), {*trained.level}));
        GameController::showPrompts(lines, COLOR_TYPE::GREEN);
        requireModule(RoleUpdatePanel::kModulePath);
        // The starting point comes from `trained`, since the store already holds the new level and
        // experience by now.
        ShowRoleUpdatePanel(rid, trained.gain(), {}, HeroProgress{trained.levelBefore, trained.expBefore});
        UiMan::sendMessage(UiMan::MSG::UPDATE_TRAINING_POS);
        PlayerGuideData::updateGoal(GuideGoal::TrainHero, Json(1));
        close();
    }

    int selectPos_;
    // The id of the first listed hero, or -1 for an empty list; `firstItem_` is meaningful only
    // when this is not negative.
    std::int64_t firstRid_ = -1;
    host::ui::Node firstItem_;
    CellList<Role> rows_;
};

}  // namespace

std::vector<Role> trainingCandidates() {
    std::vector<Role> heroes = Role::getRolesWithSort();
    // Moves heroes with ids up to 5 to the front and keeps the sorted order within both groups:
    // 12, 3, 8, 1 becomes 3, 1, 12, 8. A plain partition could shuffle the groups.
    std::stable_partition(heroes.begin(), heroes.end(), [](const Role& hero) { return hero.id <= 5; });
    return heroes;
}

void TrainSelectRolePanel::load() { ModuleState<TrainSelectRolePanel>::create(); }

void TrainSelectRolePanel::show(int seat) {
    ModuleState<TrainSelectRolePanel>::instance();  // raises when the module is not loaded
    TrainSelectRoleScreen::open(seat);
}

}  // namespace vestrano
