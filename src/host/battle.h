#pragma once
// The host's own battle player (BattleMan, CCopySceneMgr, CBattleData and the unit-time
// query). It plays a report on a battle-field screen in front of the screens; when playback
// ends it shows the result through the system's entries.
#include <cstdint>
#include <string>

namespace host {

class BattlePlayer {
public:
    virtual ~BattlePlayer() = default;
    // Plays a battle report (JSON text) with its skip rule and battle kind (a BATTLE_TYPE value).
    virtual void LoadBattleForVstPlay(const std::string& report, int jumpType, int kind) = 0;
    virtual void SaveOldBattleInfo() = 0;
    // Plays the last report again, to a result again.
    virtual void PlayBack() = 0;
    // Closes the battle field; the screen back in front gets its show handler.
    virtual void HideBattleFieldPanel() = 0;
    // Reads and plays a report file of the pack; at its end the system's setUnrealBattleEndAPI
    // runs, the city music plays and the field closes, with no result screen.
    virtual void PlayBattleFromArchive(const std::string& path, bool flag) = 0;
    // Plays a past fight again, named by its kind text ("mine", "rank", ...) and replay id.
    virtual void doReplay(const std::string& kind, std::int64_t replayId) = 0;
    virtual void updateAwardView(const std::string& json) = 0;
    // Seconds per battle time unit of the host's player.
    [[nodiscard]] virtual double getUnitTime() const = 0;
};

}  // namespace host
