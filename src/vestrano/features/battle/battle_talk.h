#pragma once
// The scripted dialogue the battle player inserts into campaign stages and the one-ride and
// protect events, read from battletalk.dat once per start-up. Registers the host entries
// getBattleTalkDuplicateData, getBattleTalkOneRideData and getBattleTalkProtectData.
#include <string>

namespace vestrano {

class BattleTalk {
public:
    static constexpr const char* kModulePath = "vestrano/data/battle_talk";
    static void load();
    static void destroy();

    // Rebuilds the three dialogue maps from battletalk.dat.
    static void init();
};

// JSON text of the list of lines ({direction, url, name, content}) of that stage and round, or
// the empty text when there are none. Round 0 holds the lines shown after the last round.
std::string getBattleTalkDuplicateData(double stageId, double roundId);
std::string getBattleTalkOneRideData(double roundId);
std::string getBattleTalkProtectData(double roundId);

}  // namespace vestrano
