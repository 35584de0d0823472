/*
 * Builds the screen table by passing one vector through a chain of functions, one for each group
 * of screens, which add their rows to it. The order of the calls decides the order of the rows;
 * the order of the includes has no bearing on it. A new group of screens needs both its include
 * and a call here, or its rows stay out of the table.
 */
#include "vestrano/app/screen_list.h"

#include "vestrano/features/arena/arena_screens.h"
#include "vestrano/features/bag/bag_screens.h"
#include "vestrano/features/battle/battle_screens.h"
#include "vestrano/features/campaign/campaign_screens.h"
#include "vestrano/features/chat/chat_screens.h"
#include "vestrano/features/city/city_screens.h"
#include "vestrano/features/dragon_balls/dragon_balls_screens.h"
#include "vestrano/features/equipment/equipment_screens.h"
#include "vestrano/features/guild/guild_screens.h"
#include "vestrano/features/guild/employ_trial_screens.h"
#include "vestrano/features/guild/dungeon_screens.h"
#include "vestrano/features/formation/formation_screens.h"
#include "vestrano/features/heroes/heroes_screens.h"
#include "vestrano/features/login/login_screens.h"
#include "vestrano/features/mines/mines_screens.h"
#include "vestrano/features/profile/profile_screens.h"
#include "vestrano/features/purchases/purchases_screens.h"
#include "vestrano/features/shops/shops_screens.h"
#include "vestrano/features/smelting/smelting_screens.h"
#include "vestrano/features/tavern/tavern_screens.h"
#include "vestrano/features/tower/tower_screens.h"
#include "vestrano/features/tutorial/tutorial_screens.h"
#include "vestrano/features/events/events_screens.h"
#include "vestrano/features/challenges/challenges_screens.h"
#include "vestrano/features/guild_war/guild_war_screens.h"
#include "vestrano/ui/ui_screens.h"

namespace vestrano {

// Each call builds a fresh vector that belongs to the caller, so changing one result leaves later
// ones alone.
std::vector<ScreenEntry> systemScreens() {
    std::vector<ScreenEntry> table;
    // The shared screens come first: the simulator names the table in this order.
    addSharedScreens(table);
    // Moving a call among these moves its whole block of rows, and with it the order in which the
    // simulator names them.
    addHeroesScreens(table);
    addEquipmentScreens(table);
    addBagScreens(table);
    addProfileScreens(table);
    addCampaignScreens(table);
    addChatScreens(table);
    addFormationScreens(table);
    addCityScreens(table);
    addLoginScreens(table);
    addTutorialScreens(table);
    addMinesScreens(table);
    addBattleScreens(table);
    addPurchasesScreens(table);
    addDragonBallsScreens(table);
    addTowerScreens(table);
    addShopsScreens(table);
    addTavernScreens(table);
    addSmeltingScreens(table);
    // The guild directory supplies three separate groups, this one and the next two; leaving one
    // out drops just its own rows.
    addGuildScreens(table);
    addEmployTrialScreens(table);
    addDungeonScreens(table);
    addArenaScreens(table);
    addEventsScreens(table);
    addChallengesScreens(table);
    addGuildWarScreens(table);
    return table;
}

}  // namespace vestrano
