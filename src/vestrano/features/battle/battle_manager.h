#pragma once
// The front of the battle player: starts a battle from a report text on a new battlefield
// screen, answers whether the attacker won, skips to and opens the result screens, replays and
// closes the battlefield, and resets for a return to the login screen. Registers the host
// entries loadBattleFromJson and isBattleSuccess.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/widget.h"
#include "vestrano/features/battle/battle_report.h"
#include "vestrano/runtime/screen_enums.h"

namespace vestrano {

class BattleLegion;  // a unit on the battlefield

// The battlefield screen as the manager drives it.
class SlayFieldScreen {
public:
    virtual ~SlayFieldScreen() = default;
    // Keeps the report (the driver marks its dialogue lines played) and starts its playback.
    virtual void playBattle(std::shared_ptr<BattleReport> report) = 0;
    [[nodiscard]] virtual const BattleReport* battleReport() const = 0;
    // Pauses the playback: no further turn starts.
    virtual void endPlay() = 0;
    virtual void playAgain() = 0;
    virtual void hidePanel() = 0;
    virtual void continueNextTurn() = 0;
    // Each target cell of the current turn (as text) to the turn's isSelf flag.
    [[nodiscard]] virtual std::map<std::string, bool> getCurTurnDefPos() const = 0;
    [[nodiscard]] virtual host::Point getPositionByPos(bool left, int cell) const = 0;
    [[nodiscard]] virtual BattleLegion* getLegionByPos(bool left, int cell) const = 0;
    [[nodiscard]] virtual BattleLegion* getLegionByRid(bool left, double heroId) const = 0;
    [[nodiscard]] virtual bool isRoleDeadByRid(bool left, double heroId) const = 0;
};

class BattleManager {
public:
    static constexpr const char* kModulePath = "vestrano/battle/battle_manager";
    static void load();
    static void destroy();

    // (cell mod 3 + 1) * 100.
    static int calcZOrderByPosIndex(int cell) { return (cell % 3 + 1) * 100; }

    static void showResult(bool isVictory, bool overRounds);
    static void skipPlay();
    static void replayBattle();
    static void hideSlayField();
    static void continueNextTurn();
    static std::optional<std::map<std::string, bool>> getCurTurnDefPos();
    static host::Point getPositionByPos(bool left, int cell);
    static BattleLegion* getLegionByPos(bool left, int cell);
    static BattleLegion* getLegionByRid(bool left, double heroId);
    static bool isRoleDeadByRid(bool left, double heroId);
    static void purge();

    [[nodiscard]] static SlayFieldScreen* slayField();
    [[nodiscard]] static int from();

    struct State {
        static constexpr const char* kModulePath = BattleManager::kModulePath;
        std::weak_ptr<SlayFieldScreen> slayField;  // the battlefield in play; its scene owns it
        int from = 0;
    };
};

// Reads the report and plays it on a new battlefield. A report that cannot be read raises
// before anything changes: the battle in play, if any, and the manager's origin stay.
void loadBattleFromJson(std::string_view json, int jumpType, int from);
// 1 or 0 from the battle in play; none when no battlefield is known.
std::optional<int> isBattleSuccess();

}  // namespace vestrano
