#pragma once
// How the patrol's screens reach one another: each screen's file opens and redraws its own
// screen, always the one that is alive, and does nothing when none is.
#include <functional>
#include <utility>

#include "vestrano/features/challenges/patrol_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano::patrol {

// A refused reply: code 5 opens the OK box "E_STR_PATROL_CODE_5"; any other failure is only
// logged.
inline void showFailure(const Reply& reply) {
    if (!reply.malformed && reply.code == 5) {
        GameController::showMessageBox(getLocalString("E_STR_PATROL_CODE_5"), MESSAGE_BOX_TYPE::OK);
        return;
    }
    cclog("patrol: request failed (code %d): %s", reply.code, reply.desc);
}

// Sends a patrol command outside a screen's life, one of its in-flight key at a time (shared
// with the screens' own requests). The apply runs whenever the reply comes while the system is
// up; `done` runs after it, and a refused reply goes through `showFailure`.
template <class Cmd>
bool post(Cmd cmd, std::function<void(const typename Cmd::ResultType&)> done = {}) {
    const char* key = Cmd::kInfo.inFlightKey;
    if (!UiMan::markInFlight(kOwner, key)) return false;
    sendCommand(std::move(cmd), UiMan::systemRef(),
                [key, done = std::move(done)](const SettledOf<Cmd>& settled) {
                    UiMan::clearInFlight(kOwner, key);
                    if (!settled.applied()) {
                        showFailure(settled.reply);
                        return;
                    }
                    if (done) done(*settled.result);
                });
    return true;
}

// The map (patrol_map_screen.cpp).
void openMapScreen();
void redrawMap();
bool mapOpen();
// The city screen (patrol_city_screen.cpp): `mode` 1 at once, 3 after the city's log.
void showCityScreen(int mode);
void openCityScreen(int mode);
void redrawCity(int mode);
// The hero picker (patrol_hero_picker.cpp).
void openPickerScreen();
// The guild mates (patrol_mates_screen.cpp): asks for them, then opens the list.
void showMates();
void openMatesScreen();
// Goes to a mate's area; the map shows it once the server has sent it.
void visitMate(std::int64_t uid);

}  // namespace vestrano::patrol
