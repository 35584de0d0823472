/*
 * Gathers the command rows of the state code and of the features into one vector. systemCommands()
 * starts with an empty table, passes that same table to one add function after another and returns
 * it by value, so a caller owns its copy and a second call builds a new one. The rows themselves
 * are written in the included headers' features; this code decides which groups take part.
 */
#include "vestrano/app/command_list.h"

#include "vestrano/features/arena/arena_command_rows.h"
#include "vestrano/features/bag/bag_command_rows.h"
#include "vestrano/features/campaign/campaign_command_rows.h"
#include "vestrano/features/chat/chat_command_rows.h"
#include "vestrano/features/city/city_command_rows.h"
#include "vestrano/features/dragon_balls/dragon_balls_command_rows.h"
#include "vestrano/features/equipment/equipment_command_rows.h"
#include "vestrano/features/guild/guild_command_rows.h"
#include "vestrano/features/guild/employ_trial_command_rows.h"
#include "vestrano/features/guild/dungeon_command_rows.h"
#include "vestrano/features/formation/formation_command_rows.h"
#include "vestrano/features/heroes/heroes_command_rows.h"
#include "vestrano/features/mines/mines_command_rows.h"
#include "vestrano/features/purchases/purchases_command_rows.h"
#include "vestrano/features/shops/shops_command_rows.h"
#include "vestrano/features/smelting/smelting_command_rows.h"
#include "vestrano/features/tavern/tavern_command_rows.h"
#include "vestrano/features/tower/tower_command_rows.h"
#include "vestrano/features/tutorial/tutorial_command_rows.h"
#include "vestrano/features/challenges/challenges_command_rows.h"
#include "vestrano/features/events/events_command_rows.h"
#include "vestrano/features/guild_war/guild_war_command_rows.h"
#include "vestrano/state/state_command_rows.h"

namespace vestrano {

std::vector<CommandEntry> systemCommands() {
    std::vector<CommandEntry> table;
    // A feature takes part only through its call here: including its header alone adds nothing.
    // One feature can need several calls, as the guild does with its own rows, the employ trial
    // rows and the dungeon rows.
    addStateCommands(table);
    addPurchasesCommands(table);
    addMinesCommands(table);
    addTutorialCommands(table);
    addFormationCommands(table);
    addChatCommands(table);
    addCityCommands(table);
    addHeroesCommands(table);
    addEquipmentCommands(table);
    addBagCommands(table);
    addTavernCommands(table);
    addSmeltingCommands(table);
    addCampaignCommands(table);
    addTowerCommands(table);
    addDragonBallsCommands(table);
    addShopsCommands(table);
    addGuildCommands(table);
    addEmployTrialCommands(table);
    addDungeonCommands(table);
    addArenaCommands(table);
    addChallengesCommands(table);
    addEventsCommands(table);
    addGuildWarCommands(table);
    return table;
}

}  // namespace vestrano
