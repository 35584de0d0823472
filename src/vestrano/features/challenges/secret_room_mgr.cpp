/*
 * Fetches secret room records from the server and decides which screen they open. enter and
 * sendGetJoinListRequest both go through sendMainRequest, which deals with refusals in one place,
 * so their callbacks handle successful replies alone. Each reply is dropped if the module load it
 * was sent under has ended.
 */
#include "vestrano/features/challenges/secret_room_mgr.h"

#include <string>
#include <utility>

#include "vestrano/features/challenges/secret_room_commands.h"
#include "vestrano/features/challenges/secret_room_details_screen.h"
#include "vestrano/features/challenges/secret_room_main_screen.h"
#include "vestrano/features/city/city.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/activities.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

using namespace secret_room;

void showOpened(const Json& data, std::vector<std::int64_t> pool) {
    requireModule(SecretRoomDetailsPanel::kModulePath);
    SecretRoomDetailsPanel::show(data, pool);
}

}  // namespace

void SecretRoomMgr::load() { ModuleState<SecretRoomMgr>::create(); }
SecretRoomMgr& SecretRoomMgr::instance() { return ModuleState<SecretRoomMgr>::instance(); }

void SecretRoomMgr::enter() {
    instance();
    // An activity without an open level counts as level 0, which leaves the entry open.
    const double openLevel = activities::openLevel(std::string_view("secret_room")).value_or(0);
    if (static_cast<double>(PlayerCoreData::getPlayerLevel()) < openLevel) {
        GameController::showPrompts(getLocalString("E_STR_NOT_OPEN_BY_LEVEL"), COLOR_TYPE::RED);
        return;
    }
    sendMainRequest(std::nullopt, [](const Json& data, const RoomRecord& room, std::int64_t uid) {
        // The own room goes first if a record holds both; with neither, nothing opens.
        if (room.own) {
            requireModule(SecretRoomMainPanel::kModulePath);
            SecretRoomMainPanel::show(data);
        } else if (room.opened) {
            // A pool of one owner, so the opened room shows no arrows.
            showOpened(data, {uid});
        }
    });
}

void SecretRoomMgr::sendMainRequest(std::optional<std::int64_t> uid, RoomCallback callback) {
    instance();
    const std::int64_t owner = uid.value_or(PlayerCoreData::getUID());
    const LifeRef load = ModuleState<SecretRoomMgr>::loadRef();
    postRoomCommand<GetRoom>(GetRoom(owner), [owner, load, callback = std::move(callback)](const SettledOf<GetRoom>& settled) {
        // The reply can arrive after the module is gone; the reference taken at sending tells.
        if (!load.alive()) return;
        if (!settled.applied()) {
            if (settled.reply.malformed) return;
            const std::string key = codeTextKey(settled.reply.code);
            // A code without a text key shows the description sent with the reply. A malformed
            // reply was turned away above and shows no prompt from here.
            GameController::showPrompts(key.empty() ? settled.reply.desc : getLocalString(key), COLOR_TYPE::WHITE);
            return;
        }
        if (callback) callback(settled.result->data, settled.result->room, owner);
    });
}

void SecretRoomMgr::sendGetJoinListRequest() {
    instance();
    const LifeRef load = ModuleState<SecretRoomMgr>::loadRef();
    postRoomCommand<FreshJoinStat>(FreshJoinStat(), [load](const SettledOf<FreshJoinStat>& settled) {
        if (!load.alive()) return;
        if (!settled.applied()) {
            // A failure is only logged, so the player sees no change.
            cclog("secret room: the join list was not refreshed; the stored one stays");
            return;
        }
        if (!settled.result->joinStat) return;
        std::vector<std::int64_t> pool = joinedOwners(*settled.result->joinStat);
        if (!pool.empty()) {
            // The pool is captured by copy, as the reply comes after this function's local list is
            // gone. For owners {7, 9} the room of 7 is fetched and both are handed on for
            // browsing.
            sendMainRequest(pool.front(), [pool](const Json& data, const RoomRecord& room, std::int64_t) {
                if (room.opened) showOpened(data, pool);
            });
        } else {
            GameController::showPrompts(getLocalString("E_STR_SECRET_ROOM_ALREADY_DISAPPEAR_DESC"), COLOR_TYPE::WHITE);
        }
        // Runs whether or not a joined room is left, but not when the reply carries no join list.
        updateAllFuncBtnPos_CurrencyFrame();
    });
}

}  // namespace vestrano
