#include "vestrano/features/guild_war/guild_war_screens.h"

#include "vestrano/features/guild_war/battlefield_screen.h"
#include "vestrano/features/guild_war/first_guards_screen.h"
#include "vestrano/features/guild_war/sign_up_screen.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"

namespace vestrano {

namespace {

// What a war screen opened from the table reads: `guild`, a guild record (its id names the own
// side of the report), `war`, a get reply's data, and `enemy`, a get_enemy reply's data; each
// left out leaves that record as it is.
void takeSample(const Json& args) {
    if (!ModuleState<LegionWarController>::exists()) requireModule(LegionWarController::kModulePath);
    if (const Json& guild = field(args, "guild"); guild.is_object()) LegionData::setData(guild);
    if (const Json& war = field(args, "war"); war.is_object()) LegionWarData::setWarData(war);
    if (const Json& enemy = field(args, "enemy"); enemy.is_object()) LegionWarData::setEnemyWarData(enemy);
}

Json sample() {
    return json::decode(R"({
      "guild": {"id": 12, "name": "Dawn Riders", "num": 4, "lv": 3, "list": {
        "10086": {"name": "Wanderer", "lv": 30, "place": 1, "fightforce": 5200},
        "20001": {"name": "Moss", "lv": 33, "place": 2, "fightforce": 6100},
        "20003": {"name": "Fern", "lv": 31, "place": 3, "fightforce": 5800},
        "20004": {"name": "Ash", "lv": 29, "place": 4, "fightforce": 4900}}},
      "war": {"progress": "prepare", "left_time": 0, "position": 1,
        "my_city": {"1": [{"uid": 10086, "name": "Wanderer", "state": 0}, {"uid": 20001, "name": "Moss", "state": 1}],
                    "2": [{"uid": 20003, "name": "Fern", "state": 0}], "3": [], "4": [], "5": [], "6": [], "7": [], "8": [],
                    "9": [], "10": [{"uid": 20004, "name": "Ash", "state": 0}]},
        "my_info": {"fight_count": 0, "spy_count": 2},
        "report": {"12": {"name": "Dawn Riders", "guarder": 24}, "31": {"name": "Iron Vale", "guarder": 18}}}})");
}

template <class Panel>
ScreenEntry warScreen(const char* suite) {
    return {Panel::kScreenName, Panel::kModulePath,
            [](const Json& args) {
                takeSample(args);
                loaded<Panel>();
                Panel::show();
            },
            sample(), suite};
}

}  // namespace

void addGuildWarScreens(std::vector<ScreenEntry>& table) {
    table.push_back(warScreen<LegionWarBattleFieldPanel>("LegionWarBattleFieldPanelScreen"));
    table.push_back(warScreen<LegionWarRegisterPanel>("LegionWarRegisterPanelScreen"));
    table.push_back(warScreen<LegionWarDefenceListPanel>("LegionWarDefenceListPanelScreen"));
}

}  // namespace vestrano
