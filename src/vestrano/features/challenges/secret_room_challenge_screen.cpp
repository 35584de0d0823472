/*
 * Shows one guard of a secret room and sends the fight against it. On opening, the door id leads
 * through three table rows, from the room to its battle to the battle's boss, and only when all
 * are found do the buttons work. The fight starts from its own button or from the formation
 * screen, and both ways end in doFight. The reply's report is played as a battle, after which the
 * screen closes.
 */
#include "vestrano/features/challenges/secret_room_challenge_screen.h"

#include <string>
#include <utility>

#include "vestrano/features/challenges/secret_room_commands.h"
#include "vestrano/features/challenges/secret_room_details_screen.h"
#include "vestrano/features/challenges/secret_room_mgr.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using namespace secret_room;

constexpr int kRoomJumpType = 4;  // no replay of this kind is skipped

class SecretRoomChallengeScreen : public Screen<SecretRoomChallengeScreen, SecretRoomChallengePanel> {
public:
    static constexpr ScreenDecl kScreen{SecretRoomChallengePanel::kScreenName, "panel/secret_room_challenge_panel.json",
                                      "bottom_bg_img", "bottom_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, true,
                                      false, SecretRoomMgr::kModulePath};

    SecretRoomChallengeScreen(std::string doorId, std::int64_t guard, std::int64_t owner, std::int64_t fightCount)
        : doorId_(std::move(doorId)), guard_(guard), owner_(owner), fightCount_(fightCount) {}

private:
    void onInit() override {
        const std::string b = "bottom_bg_img/bottom_img/";
        closeButton(bind<host::ui::Button>(b + "close_btn"));
        onTap(bind<host::ui::Button>(b + "embattle_btn"), [this] { doEmbattle(); });
        onTap(bind<host::ui::Button>(b + "fight_btn"), [this] { doFight(); });
        photo_ = bind<host::ui::ImageView>(b + "role_photo_img");
        name_ = bind<host::ui::Label>(b + "name_tx");
        food_ = bind<host::ui::Label>(b + "need_food_tx");
        force_ = bind<host::ui::Label>(b + "need_fight_tx");
        reward_ = bind<host::ui::Label>(b + "reward_desc_tx");
        updateInfo();
    }

    // A missing row leaves the screen as its layout has it and its buttons inert.
    void updateInfo() {
        // A door id that is not a whole number ends the same way as one without a row: a log line
        // and an early return.
        const std::optional<std::int64_t> door = wholeNumberOfText(doorId_);
        const Row* room = door ? GameData::instance().rowOf(kRooms, std::to_string(*door)) : nullptr;
        if (!room) return cclog("invalid bid");
        const Row* battle = GameData::instance().rowOf("activitybattle.dat", room->get("Bid"));
        if (!battle) return cclog("invalid battleId");
        const Row* boss = GameData::instance().rowOf("monsters.dat", battle->get("Boss"));
        if (!boss) return cclog("invalid bossId");
        // These three are set only after the last lookup has succeeded, so ready_ also vouches for
        // battleId_ and slot_. Keep any new lookup the fight depends on above this point.
        battleId_ = wholeNumberOfText(room->get("Bid")).value_or(0);
        slot_ = slotOf(*door);
        ready_ = true;
        photo_.loadTexture("uires/ui_3rd/icon/" + boss->get("URL"));
        name_.setText(battle->get("Name") + " Lv" + room->get("Lv"));
        // The price depends on the fights already used. FightRoom::check works it out with the
        // same function and count, so the amount shown is the amount the player's food is compared
        // with.
        food_.setText(std::to_string(fightFood(fightCount_)));
        force_.setText(battle->get("FightForce"));
        const Award award = UserData::getAward(room->get("NewReward"));
        // An award named Gold with a count of 50 reads "Gold*50"; one without a count reads "*0"
        // after its name.
        reward_.setText(award.name + "*" + std::to_string(award.count.value_or(0)));
    }

    // The formation screen receives doFight as its callback and may call it much later, which is
    // why the lambda holding `this` goes through guard.
    void doEmbattle() {
        if (!ready_) return;
        requireModule(EmBattlePanel::kModulePath);
        EmBattlePanel::show(battleId_, "secretroom", guard([this] { doFight(); }));
    }

    // FightRoom may refuse before anything is sent, for lack of attempts or food. The two handlers
    // below deal with the reply: one with the fight's outcome, the other with a failure.
    void doFight() {
        if (!ready_) return;
        request(FightRoom(owner_, guard_, slot_, fightCount_),
                {.redraw = [this](const GuardFight& fight) {
                     // A reply without a report plays nothing and only closes the screen.
                     if (fight.battle.is_object()) {
                         // The outcome is const, so the report is copied. The battle id must go in
                         // before encoding, because playBattle receives the report as one text.
                         Json report = fight.battle;
                         report["battleId"] = battleId_;
                         GameController::playBattle(json::encode(report), kRoomJumpType, BATTLE_TYPE::SECRETROOM);
                         // Anything but a win also closes the room's details; after a win they
                         // stay open.
                         if (!fight.won()) SecretRoomDetailsPanel::doClose();
                     }
                     close(ZUQ_HIDE::HIDE_NORMAL);
                 },
                 .failed = [](const Reply& reply) {
                     // Only a well-formed reply saying that the room is gone gets a prompt here,
                     // and the screen stays open. The code of a malformed reply is not looked at.
                     if (!reply.malformed && reply.code == kRoomGone)
                         GameController::showPrompts(getLocalString(codeTextKey(kRoomGone)), COLOR_TYPE::WHITE);
                 }});
    }

    std::string doorId_;
    // fightCount_ is the number of fights used when the screen was opened; it is not counted up
    // here.
    std::int64_t guard_, owner_, fightCount_;
    std::int64_t battleId_ = 0;
    int slot_ = 0;
    bool ready_ = false;  // every row of the guard is there
    host::ui::ImageView photo_;
    host::ui::Label name_, food_, force_, reward_;
};

}  // namespace

void SecretRoomChallengePanel::load() { ModuleState<SecretRoomChallengePanel>::create(); }
SecretRoomChallengePanel& SecretRoomChallengePanel::instance() { return ModuleState<SecretRoomChallengePanel>::instance(); }
void SecretRoomChallengePanel::show(const std::string& doorId, std::int64_t guard, std::int64_t owner, std::int64_t fightCount) {
    SecretRoomChallengeScreen::open(doorId, guard, owner, fightCount);
}

}  // namespace vestrano
