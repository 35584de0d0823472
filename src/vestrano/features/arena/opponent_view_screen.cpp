/*
 * Shows another arena player's heroes in pages and, when the record allows a fight, leads to the
 * challenge. update fills the texts from the view record and shows or hides the fight-only widgets
 * by canFight, while drawCard draws each hero for HeroCardPages. The challenge button, the
 * tutorial's message and the formation's callback all end in doChallenge, which tests canFight
 * itself before RankMgr sends the request.
 */
#include "vestrano/features/arena/opponent_view_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "host/host.h"
#include "vestrano/features/arena/arena_rules.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/hero_card_pages.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

class RankLookRolesScreen : public Screen<RankLookRolesScreen, RankLookRolesPanel> {
public:
    static constexpr ScreenDecl kScreen{RankLookRolesPanel::kScreenName, RankLookRolesPanel::kLayout, "look_bg_img",
                                        "look_bg_img"};

    // A record that is not an object becomes an empty one, so later reads of its fields find
    // nothing and canFight is false.
    RankLookRolesScreen(Json data, std::int64_t uid) : data_(data.is_object() ? std::move(data) : Json::object()), uid_(uid) {}

    void doChallenge() {
        // Tested here too, because the tutorial message and the formation can call this without
        // the button, which update hides.
        if (!canFight()) return;
        // The rank comes from the view record, the uid from the caller of show.
        RankMgr::sendChallengeRequest(intField(data_, "rank"), uid_);
    }

private:
    void onInit() override {
        // The view's hide leaves the pointer to whatever screen comes next.
        guided(GuideUI::CHALLENGE, {GuideWidget::CHALLENGE_DORANK}, GuidedHide::KeepPointer);
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        listBg_ = bind<ui::ImageView>("role_list_bg_img");
        template_ = bind<ui::ImageView>("clone_img");
        template_.setVisible(false);
        closeButton(bind<ui::Button>("close_btn"));
        challenge_ = bind<ui::Button>("challenge_btn");
        embattle_ = bind<ui::Button>("embattle_btn");
        onTap(challenge_, [this] { doChallenge(); }, click);
        onTap(embattle_, [this] { doEmbattle(); });
        onTap(bind<ui::Button>("left_btn"), [this] { doChangePage(0); }, click);
        onTap(bind<ui::Button>("right_btn"), [this] { doChangePage(1); }, click);
        info_ = bind<ui::Label>("player_info_tx");
        rank_ = bind<ui::Label>("player_rank_tx");
        reward_ = bind<ui::RichText>("player_rank_reward_tx");
        // Plain node handles for one loop in update to show or hide; the two force texts are bound
        // again below as labels to set their text.
        fightOnly_ = {bind<ui::Node>("enemy_fight_force_tx"), bind<ui::Node>("my_fight_force_tx"), challenge_, embattle_,
                      bind<ui::Node>("enemy_bg_image"), bind<ui::Node>("player_bg_image")};
        enemyForce_ = bind<ui::Label>("enemy_fight_force_tx");
        myForce_ = bind<ui::Label>("my_fight_force_tx");

        pointer(UiMan::MSG::PLAYERGUIDE_RANK_DORANKBTN, challenge_);
        subscribe(UiMan::MSG::PLAYERGUIDE_RANK_DORANK, [this](const Json&) { doChallenge(); });

        pages_.make(listBg_, template_, {.dotY = 20, .dots = HeroCardPages::Dots::LeftOfMiddle},
                    guard<host::Widget, host::WidgetEvent>([this](host::Widget, host::WidgetEvent e) {
                        // The dots are placed again on each page turn; the call after fill places
                        // them for the first page.
                        if (e == host::WidgetEvent::PageTurning) pages_.placeDots();
                    }));
        const Json& infos = field(data_, "infos");
        // Anything but an array counts as no heroes, and the pages are filled from an empty list.
        pages_.fill(infos.is_array() ? std::vector<Json>(infos.begin(), infos.end()) : std::vector<Json>{},
                    [this](const ui::Node& card, const Json& hero) { drawCard(card, hero); });
        pages_.placeDots();
        update();
    }

    [[nodiscard]] bool canFight() const {
        const Json& flag = field(data_, "canFight");
        // Only a JSON true counts: a missing flag, a number 1 or the text "true" gives false.
        return flag.is_boolean() && flag.get<bool>();
    }

    void drawCard(const ui::Node& card, const Json& hero) const {
        HeroCardWidgets widgets{bind<ui::Label>(card, "fight_force_tx"), bind<ui::Label>(card, "name_tx"),
                                bind<ui::ImageView>(card, "frame_img"), bind<ui::ImageView>(card, "photo_img")};
        // A fight force of 0 is shown as four question marks instead of a number.
        const std::int64_t value = intField(hero, "fight_force");
        drawHeroCard(widgets, heroCardLook(hero, "arena"), value == 0 ? std::string("????") : arena::shownNumber(value));
    }

    void update() {
        info_.setText(getLocalString("E_STR_PLAYER_NAME_DESC") + strField(data_, "name"));
        const std::int64_t rank = intField(data_, "rank");
        rank_.setText(formatText(getLocalString("E_STR_DEFAULT_RANK_STR"), {rank}));
        enemyForce_.setText(getLocalString("E_STR_ENEMY_FIGHT_FORCE_DESC") + arena::shownNumber(intField(data_, "fightForce")));
        myForce_.setText(getLocalString("E_STR_MY_FIGHT_FORCE_DESC") + arena::shownNumber(PlayerCoreData::getPlayerFightForce()));
        reward_.setText(arena::rewardLine(rank));
        const bool fight = canFight();
        for (ui::Node& w : fightOnly_) w.setVisible(fight);
    }

    void doEmbattle() {
        // The formation's module has to be loaded before its show is called.
        requireModule(EmBattlePanel::kModulePath);
        // doChallenge runs from the formation, later than this call; it is wrapped in guard since
        // it uses this screen.
        EmBattlePanel::show(0, "rank", guard([this] { doChallenge(); }));
    }

    // The left button passes 0 and turns one page back; the right passes 1 and turns one forward.
    void doChangePage(int direction) { pages_.turn(direction == 0 ? -1 : 1); }

    void onDestroy() override { pages_.clear(); }

    Json data_;
    std::int64_t uid_;
    ui::ImageView listBg_, template_;
    ui::Button challenge_, embattle_;
    ui::Label info_, rank_, enemyForce_, myForce_;
    ui::RichText reward_;
    std::array<ui::Node, 6> fightOnly_;
    HeroCardPages pages_;
};

}  // namespace

void RankLookRolesPanel::load() { ModuleState<RankLookRolesPanel>::create(); }

void RankLookRolesPanel::show(const Json& data, std::int64_t uid) { RankLookRolesScreen::open(data, uid); }

void RankLookRolesPanel::doClose() { RankLookRolesScreen::closeAll(); }

}  // namespace vestrano
