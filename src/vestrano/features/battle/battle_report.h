#pragma once
// The battle report: the server's record of a fight, read into the replay records the
// battle player plays from, with the scripted dialogue of campaign, one-ride and protect
// battles inserted while reading.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/features/battle/battle_element.h"

namespace vestrano {

struct BattleReport {
    static constexpr const char* kModulePath = "vestrano/battle/battlereport/battle_report";
    static void load() {}  // functions only

    using Round = std::vector<SSingleAtkInfo>;

    std::string strAtkHeadPic;
    std::string strAtkName;
    double atkTeamHealth = 0;
    double defHeadPic = 0;
    std::string strDefName;
    double defTeamHealth = 0;
    double bossTotalHealth = 0;
    double defTotalBlood = 0;
    bool overRounds = false;
    bool isAtkSuccess = false;
    double battleId = 1;
    std::map<int, SBattleTeam> atkTeamMap;  // by cell 0..8
    std::map<int, SBattleTeam> defTeamMap;
    std::vector<Round> rounds;  // rounds[0] is round 1

    // Reads a report text for a battle of origin `from` (a BATTLE_TYPE value). Text that is not
    // JSON, a report that is not a record, one with neither team, and containers of the
    // wrong shape raise vestrano::Error naming what is wrong; scalar fields of the wrong kind
    // take their defaults.
    static BattleReport fillData(std::string_view text, int from);
};

}  // namespace vestrano
