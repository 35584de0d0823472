#include "vestrano/app/module_table.h"

#include "vestrano/app/battle_group.h"
#include "vestrano/app/command_list.h"
#include "vestrano/app/screen_list.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/battle_element.h"
#include "vestrano/features/battle/debuff_database.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/battle_report.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_enums.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battle_soldier.h"
#include "vestrano/features/battle/decorate_name.h"
#include "vestrano/features/battle/unit_commands.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/features/battle/unit_tip.h"
#include "vestrano/app/data_group.h"
#include "vestrano/state/benefits.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/features/battle/battle_talk.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/fortune_god_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/features/guild/badge_picker.h"
#include "vestrano/features/guild/guild_config.h"
#include "vestrano/features/guild/guild_entry.h"
#include "vestrano/features/guild/applicants_screen.h"
#include "vestrano/features/guild/bulletin_editor.h"
#include "vestrano/features/guild/guild_info_screen.h"
#include "vestrano/features/guild/guild_log_screen.h"
#include "vestrano/features/guild/guild_mail_screen.h"
#include "vestrano/features/guild/guild_settings_screen.h"
#include "vestrano/features/guild/management_menu.h"
#include "vestrano/features/guild/member_card.h"
#include "vestrano/features/guild/my_guild_screen.h"
#include "vestrano/features/guild/no_guild_screen.h"
#include "vestrano/features/guild/post_screen.h"
#include "vestrano/features/guild_war/battlefield_screen.h"
#include "vestrano/features/guild_war/first_guards_screen.h"
#include "vestrano/features/guild_war/sign_up_screen.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/features/guild_war/challenge_screen.h"
#include "vestrano/features/guild_war/city_screen.h"
#include "vestrano/features/guild_war/report_screen.h"
#include "vestrano/features/guild_war/result_screen.h"
#include "vestrano/features/guild_war/rules_screen.h"
#include "vestrano/features/guild_war/war_shop_goods_screen.h"
#include "vestrano/features/guild_war/war_shop_screen.h"
#include "vestrano/features/guild/gold_tree_screen.h"
#include "vestrano/features/guild/dungeon_challenge_screen.h"
#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_chest_screen.h"
#include "vestrano/features/guild/dungeon_confirm_screen.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"
#include "vestrano/features/guild/dungeon_map_screen.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/features/guild/guild_hall_screen.h"
#include "vestrano/features/guild/red_envelope_awards.h"
#include "vestrano/features/guild/red_envelope_screen.h"
#include "vestrano/features/guild/employ_screen.h"
#include "vestrano/features/guild/trial_screen.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/patrol_data.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/features/login/loading_text.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/monster.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/recharge.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/dependencies.h"
#include "vestrano/app/helper_group.h"
#include "vestrano/runtime/array.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/message.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/features/campaign/chapter_tributes_popup.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_screen.h"
#include "vestrano/features/campaign/idle_summary_popup.h"
#include "vestrano/features/campaign/first_kill_drop_popup.h"
#include "vestrano/features/campaign/sweep_result_screen.h"
#include "vestrano/features/mines/mine_screen.h"
#include "vestrano/features/mines/mine_manager.h"
#include "vestrano/features/mines/mine_list_screen.h"
#include "vestrano/features/campaign/tribute_fly_in.h"
#include "vestrano/features/chat/battle_news_screen.h"
#include "vestrano/features/city/reminders.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/features/city/reminders_launcher.h"
#include "vestrano/app/startup.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/features/city/fight_force.h"
#include "vestrano/features/city/fight_force_flow_text.h"
#include "vestrano/features/city/player_info_frame.h"
#include "vestrano/features/profile/profile_screen.h"
#include "vestrano/features/profile/head_picker.h"
#include "vestrano/features/city/status_checks.h"
#include "vestrano/ui/fly_animation.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/city/right_bottom_frame.h"
#include "vestrano/features/city/frames_setup.h"
#include "vestrano/runtime/module.h"
#include "vestrano/app/object_group.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/pawn.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/state/soldier.h"
#include "vestrano/features/battle/battle_over_screen.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/app/panel_group.h"
#include "vestrano/features/chat/chat_screen.h"
#include "vestrano/features/city/notice_board.h"
#include "vestrano/ui/award_popup.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/features/login/account_name_screen.h"
#include "vestrano/features/city/city_scene.h"
#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/login/login_manager.h"
#include "vestrano/features/login/login_screen.h"
#include "vestrano/features/login/server_list_screen.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/level_up_popup.h"
#include "vestrano/ui/text_prompt.h"
#include "vestrano/ui/vip_prompt.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/features/purchases/buy_food_screen.h"
#include "vestrano/features/purchases/buy_gold_screen.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/purchases/vip_board.h"
#include "vestrano/features/purchases/vip_tips.h"
#include "vestrano/features/formation/formation_buttons.h"
#include "vestrano/features/formation/formation_hero_list.h"
#include "vestrano/features/formation/formation_screen.h"
#include "vestrano/features/tutorial/cartoon_screen.h"
#include "vestrano/features/tutorial/dialogue_screen.h"
#include "vestrano/features/tutorial/first_login_screen.h"
#include "vestrano/features/tutorial/new_function_popup.h"
#include "vestrano/features/tutorial/rob_material_screen.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/features/bag/bag_screen.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/features/bag/batch_decompose.h"
#include "vestrano/features/bag/batch_equip_sale.h"
#include "vestrano/features/smelting/batch_smelting_screen.h"
#include "vestrano/features/smelting/forge_screen.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"
#include "vestrano/features/bag/batch_use_dialog.h"
#include "vestrano/features/bag/card_info_screen.h"
#include "vestrano/features/bag/item_info_screen.h"
#include "vestrano/features/bag/sale_dialog.h"
#include "vestrano/features/bag/experience_items_screen.h"
#include "vestrano/features/bag/gem_decompose_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
#include "vestrano/features/equipment/equipment_tab.h"
#include "vestrano/features/equipment/gems_tab.h"
#include "vestrano/features/equipment/inheritance_tab.h"
#include "vestrano/features/equipment/feeding_tab.h"
#include "vestrano/features/bag/equipment_info_screen.h"
#include "vestrano/features/heroes/set_tab.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/strengthening_tab.h"
#include "vestrano/features/equipment/wash_tab.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/features/equipment/inherit_prompt.h"
#include "vestrano/features/equipment/picker_row_pool.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/where_to_get_screen.h"
#include "vestrano/features/heroes/transfer_notice.h"
#include "vestrano/features/heroes/hero_row_pool.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/features/heroes/hero_tip_screen.h"
#include "vestrano/features/heroes/helper_list.h"
#include "vestrano/features/heroes/bonds_tab.h"
#include "vestrano/features/heroes/attributes_tab.h"
#include "vestrano/features/heroes/skill_tab.h"
#include "vestrano/features/heroes/advance_tab.h"
#include "vestrano/features/heroes/training_tab.h"
#include "vestrano/features/heroes/pills_tab.h"
#include "vestrano/features/heroes/strengthen_tab.h"
#include "vestrano/features/heroes/awakening_tab.h"
#include "vestrano/features/heroes/awakening_skill_popup.h"
#include "vestrano/features/heroes/dismiss_and_transfer.h"
#include "vestrano/features/heroes/transfer_screen.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/features/heroes/advance_result_display.h"
#include "vestrano/features/heroes/advance_result_popup.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/features/heroes/strengthen_result_popup.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/features/heroes/training_hero_picker.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/features/tavern/tavern_screen.h"
#include "vestrano/features/tavern/ten_recruit_screen.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/where_to_get_tip.h"
#include "vestrano/features/profile/settings_popup.h"
#include "vestrano/features/shops/gift_code_screen.h"
#include "vestrano/features/shops/new_server_targets_screen.h"
#include "vestrano/features/shops/gift_packs_screen.h"
#include "vestrano/features/shops/shop_screen.h"
#include "vestrano/features/tower/treasure_shop_screen.h"
#include "vestrano/features/shops/hero_shop_screen.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/features/heroes/hero_gift_choice.h"
#include "vestrano/features/tower/tower_buff_screen.h"
#include "vestrano/features/tower/tower_screen.h"
#include "vestrano/features/tower/tower_reward_screen.h"
#include "vestrano/features/tower/tower_ranking_screen.h"
#include "vestrano/features/tower/tower_sweep_screen.h"
#include "vestrano/features/login/update_notice_screen.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"
#include "vestrano/features/dragon_balls/wish_data.h"
#include "vestrano/features/dragon_balls/wish_screen.h"
#include "vestrano/features/dragon_balls/attribute_gain_overlay.h"
#include "vestrano/app/policy_group.h"
#include "vestrano/features/battle/god_offset.h"
#include "vestrano/state/word_filter.h"
#include "vestrano/features/login/preload.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/features/arena/opponent_view_screen.h"
#include "vestrano/features/arena/arena_level_up_popup.h"
#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/features/arena/daily_reward_popup.h"
#include "vestrano/features/arena/honour_shop_screen.h"
#include "vestrano/features/arena/ranking_list_screen.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/challenges/role_story_box_panel.h"
#include "vestrano/features/challenges/role_story_challenge_panel.h"
#include "vestrano/features/challenges/role_story_mopup_panel.h"
#include "vestrano/features/challenges/role_story_result_panel.h"
#include "vestrano/features/challenges/role_story_select_panel.h"
#include "vestrano/features/challenges/patrol_award_popup.h"
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/features/events/events.h"
#include "vestrano/features/events/accumulated_recharge_choice_screen.h"
#include "vestrano/features/events/farm_harvest_screen.h"
#include "vestrano/features/events/fortune_god_box_screen.h"
#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/features/events/fortune_god_startup.h"
#include "vestrano/features/events/opening_rebate_screen.h"

namespace vestrano {

namespace {
// An entry for a module that is not written yet (docs/seams.md says whose work replaces it).
ModuleEntry pending(const char* path) { return {path, seams::pendingModule(), {}, true}; }
}  // namespace

ModuleTable systemModules() {
    return {
        {Startup::kModulePath, Startup::load},
        {Requiring::kModulePath, Requiring::load},
        {Dependencies::kModulePath, Dependencies::load},

        {HelperAll::kModulePath, HelperAll::load},
        {ArrayModule::kModulePath, ArrayModule::load},
        {BasicModule::kModulePath, BasicModule::load},
        {JsonModule::kModulePath, JsonModule::load},
        {Message::kModulePath, Message::load},
        {GameController::kModulePath, GameController::load, GameController::destroy},
        {ChatController::kModulePath, ChatController::load, ChatController::destroy},
        {NewsManager::kModulePath, NewsManager::load, NewsManager::destroy},
        pending("vestrano/helper/bit"),
        {UiMan::kModulePath, UiMan::load, UiMan::destroy},
        {UtilsModule::kModulePath, UtilsModule::load},
        {TextPrompt::kModulePath, TextPrompt::load},
        // Loaded on demand by the screens that open them.
        {HelpPanel::kModulePath, HelpPanel::load, ModuleState<HelpPanel>::destroy},
        {VipPromptPanel::kModulePath, VipPromptPanel::load, ModuleState<VipPromptPanel>::destroy},
        {EmBattlePanel::kModulePath, EmBattlePanel::load, ModuleState<EmBattlePanel>::destroy},
        {EmBattleBtnPanel::kModulePath, EmBattleBtnPanel::load, ModuleState<EmBattleBtnPanel>::destroy},
        {EmBattleRoleListPanel::kModulePath, EmBattleRoleListPanel::load, ModuleState<EmBattleRoleListPanel>::destroy},
        {LevelUpPanel::kModulePath, LevelUpPanel::load, ModuleState<LevelUpPanel>::destroy},
        {ItemTips::kModulePath, ItemTips::load, ModuleState<ItemTips>::destroy},
        {PieceRoadTips::kModulePath, PieceRoadTips::load, ModuleState<PieceRoadTips>::destroy},
        {PublicGainRolePanel::kModulePath, PublicGainRolePanel::load, PublicGainRolePanel::destroy},
        // The hero hub and the tabs it loads when they are first chosen.
        {RoleBuilding::kModulePath, RoleBuilding::load, ModuleState<RoleBuilding>::destroy},
        {RoleMoreAttrPanel::kModulePath, RoleMoreAttrPanel::load, ModuleState<RoleMoreAttrPanel>::destroy},
        {RoleSkillPanel::kModulePath, RoleSkillPanel::load, ModuleState<RoleSkillPanel>::destroy},
        {RoleTrainPanel::kModulePath, RoleTrainPanel::load, ModuleState<RoleTrainPanel>::destroy},
        {RoleAdvancePanel::kModulePath, RoleAdvancePanel::load, ModuleState<RoleAdvancePanel>::destroy},
        {RoleTrainMakePanel::kModulePath, RoleTrainMakePanel::load, ModuleState<RoleTrainMakePanel>::destroy},
        {RoleStrengthenPanel::kModulePath, RoleStrengthenPanel::load, ModuleState<RoleStrengthenPanel>::destroy},
        // Loaded on demand: the awakening popups, by the hub's awaken button; the dismissal
        // popup and the transfer screen it opens.
        {RoleAwakePanel::kModulePath, RoleAwakePanel::load, ModuleState<RoleAwakePanel>::destroy},
        {RoleAwakeStudySkillPanel::kModulePath, RoleAwakeStudySkillPanel::load,
         ModuleState<RoleAwakeStudySkillPanel>::destroy},
        {RoleFireAndInheritPanel::kModulePath, RoleFireAndInheritPanel::load, ModuleState<RoleFireAndInheritPanel>::destroy},
        {RoleInheritPanel::kModulePath, RoleInheritPanel::load, ModuleState<RoleInheritPanel>::destroy},
        // The item pools keep their cells over a reload; start-up loads them before any login.
        {BagItemPool::kModulePath, BagItemPool::load, BagItemPool::destroy},
        {SelectItemPool::kModulePath, SelectItemPool::load, SelectItemPool::destroy},
        // Loaded on demand: the equipment picker, by the hub, and the inherit prompt it opens.
        {EquipSelectPanel::kModulePath, EquipSelectPanel::load, ModuleState<EquipSelectPanel>::destroy},
        {InheritMsgPanel::kModulePath, InheritMsgPanel::load, ModuleState<InheritMsgPanel>::destroy},
        // Loaded on demand: the bag's item screens, by the bag and by the screens they open.
        {ItemInfoPanel::kModulePath, ItemInfoPanel::load, ModuleState<ItemInfoPanel>::destroy},
        {SalePanel::kModulePath, SalePanel::load, ModuleState<SalePanel>::destroy},
        {BatchUsePanel::kModulePath, BatchUsePanel::load, ModuleState<BatchUsePanel>::destroy},
        {UseExpPanel::kModulePath, UseExpPanel::load, ModuleState<UseExpPanel>::destroy},
        {CardInfoPanel::kModulePath, CardInfoPanel::load, ModuleState<CardInfoPanel>::destroy},
        {BatchEquipSale::kModulePath, BatchEquipSale::load, ModuleState<BatchEquipSale>::destroy},
        {BatchCardDecompose::kModulePath, BatchCardDecompose::load, ModuleState<BatchCardDecompose>::destroy},
        // Loaded on demand: smelting, by the city's smelting building and the bag; the forge, batch
        // smelting and the selection list, by the smelting screen.
        {SmeltingScreen::kModulePath, SmeltingScreen::load, ModuleState<SmeltingScreen>::destroy},
        {BatchSmeltingScreen::kModulePath, BatchSmeltingScreen::load, ModuleState<BatchSmeltingScreen>::destroy},
        {ForgeScreen::kModulePath, ForgeScreen::load, ForgeScreen::destroy},
        {RongLianSelectPanel::kModulePath, RongLianSelectPanel::load, ModuleState<RongLianSelectPanel>::destroy},
        {BagScreen::kModulePath, BagScreen::load, ModuleState<BagScreen>::destroy},
        // Loaded on demand: the hub's equipment tabs, the gem picker and the gem screens.
        {EquipDetailsPanel::kModulePath, EquipDetailsPanel::load, ModuleState<EquipDetailsPanel>::destroy},
        {EquipGemsPanel::kModulePath, EquipGemsPanel::load, ModuleState<EquipGemsPanel>::destroy},
        {EquipWashPanel::kModulePath, EquipWashPanel::load, ModuleState<EquipWashPanel>::destroy},
        {EquipStrengthPanel::kModulePath, EquipStrengthPanel::load, ModuleState<EquipStrengthPanel>::destroy},
        {EquipGodSwallowPanel::kModulePath, EquipGodSwallowPanel::load, ModuleState<EquipGodSwallowPanel>::destroy},
        {EquipGodInheritPanel::kModulePath, EquipGodInheritPanel::load, ModuleState<EquipGodInheritPanel>::destroy},
        {EquipmentInfoScreen::kModulePath, EquipmentInfoScreen::load, ModuleState<EquipmentInfoScreen>::destroy},
        {SuitPanel::kModulePath, SuitPanel::load, ModuleState<SuitPanel>::destroy},
        {GemSelectPanel::kModulePath, GemSelectPanel::load, ModuleState<GemSelectPanel>::destroy},
        {GemUpgradeScreen::kModulePath, GemUpgradeScreen::load, ModuleState<GemUpgradeScreen>::destroy},
        {GemDecomposeScreen::kModulePath, GemDecomposeScreen::load, ModuleState<GemDecomposeScreen>::destroy},
        // Loaded on demand: the hero list and the card list, the where-to-get popup, the bonds
        // screens and the hero tip, by their openers.
        {RoleListPanel::kModulePath, RoleListPanel::load, ModuleState<RoleListPanel>::destroy},
        {ExchangeRoleListPanel::kModulePath, ExchangeRoleListPanel::load, ModuleState<ExchangeRoleListPanel>::destroy},
        {RoleExchangeNoticePanel::kModulePath, RoleExchangeNoticePanel::load, ModuleState<RoleExchangeNoticePanel>::destroy},
        {WhereToGetScreen::kModulePath, WhereToGetScreen::load, ModuleState<WhereToGetScreen>::destroy},
        {RoleYuanFenPanel::kModulePath, RoleYuanFenPanel::load, ModuleState<RoleYuanFenPanel>::destroy},
        {RoleHelperListPanel::kModulePath, RoleHelperListPanel::load, ModuleState<RoleHelperListPanel>::destroy},
        {RoleTipsPanel::kModulePath, RoleTipsPanel::load, ModuleState<RoleTipsPanel>::destroy},
        // Loaded on demand: the level-up popup, by the hub and the training seats.
        {RoleUpdatePanel::kModulePath, RoleUpdatePanel::load, ModuleState<RoleUpdatePanel>::destroy},
        // Loaded on demand: the growth result shows, by whoever grew the hero.
        {RoleQualityResultPanel::kModulePath, RoleQualityResultPanel::load, ModuleState<RoleQualityResultPanel>::destroy},
        {RoleStrengthResultPanel::kModulePath, RoleStrengthResultPanel::load, ModuleState<RoleStrengthResultPanel>::destroy},
        {RoleAdvanceResultPanel::kModulePath, RoleAdvanceResultPanel::load, ModuleState<RoleAdvanceResultPanel>::destroy},
        {RoleAdvanceResultDisplayPanel::kModulePath, RoleAdvanceResultDisplayPanel::load,
         ModuleState<RoleAdvanceResultDisplayPanel>::destroy},
        // Loaded on demand: the training seats, by the city's training building, and their picker.
        {TrainingSeatsScreen::kModulePath, TrainingSeatsScreen::load, ModuleState<TrainingSeatsScreen>::destroy},
        {TrainSelectRolePanel::kModulePath, TrainSelectRolePanel::load, ModuleState<TrainSelectRolePanel>::destroy},
        {LoginPanel::kModulePath, LoginPanel::load, ModuleState<LoginPanel>::destroy},
        {InputNamePanel::kModulePath, InputNamePanel::load, ModuleState<InputNamePanel>::destroy},
        {SelectServerPanel::kModulePath, SelectServerPanel::load, ModuleState<SelectServerPanel>::destroy},
        {UpdateNoticePanel::kModulePath, UpdateNoticePanel::load, ModuleState<UpdateNoticePanel>::destroy},
        {ExchangeCDKeyPanel::kModulePath, ExchangeCDKeyPanel::load, ModuleState<ExchangeCDKeyPanel>::destroy},

        {DataAll::kModulePath, DataAll::load},
        {GameData::kModulePath, GameData::load, ModuleState<GameData>::destroy},
        {PlayerCoreData::kModulePath, PlayerCoreData::load, PlayerCoreData::destroy},
        {UserData::kModulePath, UserData::load, UserData::destroy},
        {VipProfile::kModulePath, VipProfile::load, VipProfile::destroy},
        {Recharge::kModulePath, Recharge::load, Recharge::destroy},
        {Benefits::kModulePath, Benefits::load, Benefits::destroy},
        {MonsterModule::kModulePath, MonsterModule::load, MonsterModule::destroy},
        {BattleData::kModulePath, BattleData::load, BattleData::destroy},
        {DuplicateData::kModulePath, DuplicateData::load, DuplicateData::destroy},
        {RankData::kModulePath, RankData::load, RankData::destroy},
        {PlayerGuideData::kModulePath, PlayerGuideData::load, PlayerGuideData::destroy},
        {LegionData::kModulePath, LegionData::load, LegionData::destroy},
        {DragonData::kModulePath, DragonData::load, DragonData::destroy},
        {PatrolData::kModulePath, PatrolData::load, PatrolData::destroy},
        {BattleTalk::kModulePath, BattleTalk::load, BattleTalk::destroy},
        {OneRideData::kModulePath, OneRideData::load, OneRideData::destroy},
        {ShopRoleData::kModulePath, ShopRoleData::load, ShopRoleData::destroy},
        {ProtectData::kModulePath, ProtectData::load, ProtectData::destroy},
        {LoadingText::kModulePath, LoadingText::load, LoadingText::destroy},
        {RoleStoryData::kModulePath, RoleStoryData::load, RoleStoryData::destroy},
        {MineData::kModulePath, MineData::load, MineData::destroy},
        {LegionDuplicateData::kModulePath, LegionDuplicateData::load, LegionDuplicateData::destroy},
        {LegionDuplicateShopData::kModulePath, LegionDuplicateShopData::load, LegionDuplicateShopData::destroy},
        {GetGoldData::kModulePath, GetGoldData::load, GetGoldData::destroy},

        {ObjectAll::kModulePath, ObjectAll::load},
        {BATTLE_MODE::kModulePath, BATTLE_MODE::load, BATTLE_MODE::destroy},
        {Equip::kModulePath, Equip::load},
        {Soldier::kModulePath, Soldier::load},
        {Role::kModulePath, Role::load, Role::destroy},
        {RoleCard::kModulePath, RoleCard::load},
        {Gem::kModulePath, Gem::load},
        {Material::kModulePath, Material::load, Material::destroy},
        {PawnGoods::kModulePath, PawnGoods::load},

        {PanelAll::kModulePath, PanelAll::load},
        {PanelEnums::kModulePath, PanelEnums::load},
        {ChatMainPanel::kModulePath, ChatMainPanel::load, ChatMainPanel::destroy},
        {New_SignIn::kModulePath, New_SignIn::load, ModuleState<New_SignIn>::destroy},
        {BuyPanel::kModulePath, BuyPanel::load, ModuleState<BuyPanel>::destroy},
        {AwardPanel::kModulePath, AwardPanel::load},
        {RechargePanel::kModulePath, RechargePanel::load, ModuleState<RechargePanel>::destroy},
        {VipBoard::kModulePath, VipBoard::load, ModuleState<VipBoard>::destroy},
        // Loaded by the VIP board.
        {VipTips::kModulePath, VipTips::load, ModuleState<VipTips>::destroy},
        {ProtectPrincePanel::kModulePath, ProtectPrincePanel::load, ModuleState<ProtectPrincePanel>::destroy},
        {OneRide::kModulePath, OneRide::load, ModuleState<OneRide>::destroy},
        {FarmPanel::kModulePath, FarmPanel::load, ModuleState<FarmPanel>::destroy},
        {GetGoldStartup::kModulePath, GetGoldStartup::load},
        {SecretRoomMgr::kModulePath, SecretRoomMgr::load, ModuleState<SecretRoomMgr>::destroy},
        {PatrolMainPanel::kModulePath, PatrolMainPanel::load, PatrolMainPanel::destroy},
        // Loaded by the patrol on its first collect.
        {PatrolGetAwardPanel::kModulePath, PatrolGetAwardPanel::load, ModuleState<PatrolGetAwardPanel>::destroy},
        // The early patrol screens, loaded only when asked for.
        {PatrolAddRolePanel::kModulePath, PatrolAddRolePanel::load, ModuleState<PatrolAddRolePanel>::destroy},
        {PatrolChallengePanel::kModulePath, PatrolChallengePanel::load, ModuleState<PatrolChallengePanel>::destroy},
        {PatrolHookPanel::kModulePath, PatrolHookPanel::load, ModuleState<PatrolHookPanel>::destroy},
        {PatrolRoleListPanel::kModulePath, PatrolRoleListPanel::load, ModuleState<PatrolRoleListPanel>::destroy},
        {PatrolSelectPanel::kModulePath, PatrolSelectPanel::load, ModuleState<PatrolSelectPanel>::destroy},
        {City::kModulePath, City::load},
        {RoleListItemPool::kModulePath, RoleListItemPool::load, ModuleState<RoleListItemPool>::destroy},
        {LoginMgr::kModulePath, LoginMgr::load, LoginMgr::destroy},
        {RedBagPanel::kModulePath, RedBagPanel::load, RedBagPanel::destroy},
        {RoleStoryMainPanel::kModulePath, RoleStoryMainPanel::load, ModuleState<RoleStoryMainPanel>::destroy},

        {McpluginSetup::kModulePath, McpluginSetup::load},
        {CurrencyFrame::kModulePath, CurrencyFrame::load, CurrencyFrame::destroy},
        {LeftBottomFrame::kModulePath, LeftBottomFrame::load, LeftBottomFrame::destroy},
        {RightBottomFrame::kModulePath, RightBottomFrame::load, RightBottomFrame::destroy},
        {PlayerInfoFrame::kModulePath, PlayerInfoFrame::load, ModuleState<PlayerInfoFrame>::destroy},
        {FightForce::kModulePath, FightForce::load, ModuleState<FightForce>::destroy},
        {PlayerTips::kModulePath, PlayerTips::load, ModuleState<PlayerTips>::destroy},
        {LoudSpeakPanel::kModulePath, LoudSpeakPanel::load, LoudSpeakPanel::destroy},
        {BulletinBoard::kModulePath, BulletinBoard::load, ModuleState<BulletinBoard>::destroy},
        {BuyFoodPanel::kModulePath, BuyFoodPanel::load, ModuleState<BuyFoodPanel>::destroy},
        {BuyGoldPanel::kModulePath, BuyGoldPanel::load, ModuleState<BuyGoldPanel>::destroy},
        {ActivityHallPanel::kModulePath, ActivityHallPanel::load, ModuleState<ActivityHallPanel>::destroy},
        // Loaded on demand: the daily tasks and their chest, the first recharge gift.
        {DailyTaskPanel::kModulePath, DailyTaskPanel::load, ModuleState<DailyTaskPanel>::destroy},
        {DailyTaskRewardPanel::kModulePath, DailyTaskRewardPanel::load, ModuleState<DailyTaskRewardPanel>::destroy},
        {FirstPayPanel::kModulePath, FirstPayPanel::load, ModuleState<FirstPayPanel>::destroy},
        {SettingPanel::kModulePath, SettingPanel::load, ModuleState<SettingPanel>::destroy},
        {NewsPanel::kModulePath, NewsPanel::load, ModuleState<NewsPanel>::destroy},
        // Loaded on demand: the campaign map and its first-kill popup, by the city's campaign button.
        {DuplicateScene::kModulePath, DuplicateScene::load, ModuleState<DuplicateScene>::destroy},
        {DuplicateFirstKillDropPanel::kModulePath, DuplicateFirstKillDropPanel::load,
         ModuleState<DuplicateFirstKillDropPanel>::destroy},
        {ChallengeBoxPanel::kModulePath, ChallengeBoxPanel::load, ModuleState<ChallengeBoxPanel>::destroy},
        {UnlockEquipPanel::kModulePath, UnlockEquipPanel::load, ModuleState<UnlockEquipPanel>::destroy},
        // Loaded on demand: the idle rewards, by the idle buttons and the login; their screens by the manager.
        {DuplicateMgr::kModulePath, DuplicateMgr::load, ModuleState<DuplicateMgr>::destroy},
        {HookMainPanel::kModulePath, HookMainPanel::load, ModuleState<HookMainPanel>::destroy},
        {HookRewardPanel::kModulePath, HookRewardPanel::load, ModuleState<HookRewardPanel>::destroy},
        // Loaded on demand: the stage challenge by the stage row, the sweep result by the challenge.
        {ChallengePanel::kModulePath, ChallengePanel::load, ModuleState<ChallengePanel>::destroy},
        {MopupPanel::kModulePath, MopupPanel::load, ModuleState<MopupPanel>::destroy},
        // Loaded on demand: the head selection by the profile; the flowing fight-force text by no one.
        {SelectHeadPanel::kModulePath, SelectHeadPanel::load, ModuleState<SelectHeadPanel>::destroy},
        // Loaded on demand: the name dialog, by the buildings that need a name and the rename.
        {InputPlayerNamePanel::kModulePath, InputPlayerNamePanel::load, ModuleState<InputPlayerNamePanel>::destroy},
        {FightForceFlowText::kModulePath, FightForceFlowText::load, FightForceFlowText::destroy},
        // Loaded on demand: the gold mines, by the city's mine building and the name dialog.
        {MineMgr::kModulePath, MineMgr::load, ModuleState<MineMgr>::destroy},
        {MineMainPanel::kModulePath, MineMainPanel::load, ModuleState<MineMainPanel>::destroy},
        {MineSelectPanel::kModulePath, MineSelectPanel::load, ModuleState<MineSelectPanel>::destroy},
        // Loaded on demand: the hero stories' picker by the map, the chest and the challenge by
        // the picker, the sweep dialog by the challenge and the results by the dialog.
        {RoleStorySelectPanel::kModulePath, RoleStorySelectPanel::load, ModuleState<RoleStorySelectPanel>::destroy},
        {RoleStoryBoxPanel::kModulePath, RoleStoryBoxPanel::load, ModuleState<RoleStoryBoxPanel>::destroy},
        {RoleStoryChallengePanel::kModulePath, RoleStoryChallengePanel::load, ModuleState<RoleStoryChallengePanel>::destroy},
        {RoleStoryMopupPanel::kModulePath, RoleStoryMopupPanel::load, ModuleState<RoleStoryMopupPanel>::destroy},
        {RoleStoryResultPanel::kModulePath, RoleStoryResultPanel::load, ModuleState<RoleStoryResultPanel>::destroy},
        // Loaded on demand: protect the prince's picker and wave challenge, by the screen before.
        {ProtectSelectDiffPanel::kModulePath, ProtectSelectDiffPanel::load, ModuleState<ProtectSelectDiffPanel>::destroy},
        {ProtectChallengePanel::kModulePath, ProtectChallengePanel::load, ModuleState<ProtectChallengePanel>::destroy},
        // Loaded on demand: the secret room's screens, by its entry and by each other; the
        // friendship point by no screen yet.
        {SecretRoomMainPanel::kModulePath, SecretRoomMainPanel::load, ModuleState<SecretRoomMainPanel>::destroy},
        {SecretRoomDetailsPanel::kModulePath, SecretRoomDetailsPanel::load, ModuleState<SecretRoomDetailsPanel>::destroy},
        {SecretRoomChallengePanel::kModulePath, SecretRoomChallengePanel::load, ModuleState<SecretRoomChallengePanel>::destroy},
        {SecretRoomLookResultPanel::kModulePath, SecretRoomLookResultPanel::load, ModuleState<SecretRoomLookResultPanel>::destroy},
        {SecretRoomRulePanel::kModulePath, SecretRoomRulePanel::load, ModuleState<SecretRoomRulePanel>::destroy},
        {SecretRoomAddFriendlyPanel::kModulePath, SecretRoomAddFriendlyPanel::load, ModuleState<SecretRoomAddFriendlyPanel>::destroy},
        // Loaded on demand: the tower by its openers, its screens and the treasure shop by the tower.
        {TowerBuildingMainPanel::kModulePath, TowerBuildingMainPanel::load, ModuleState<TowerBuildingMainPanel>::destroy},
        {TowerBuildingBuffPanel::kModulePath, TowerBuildingBuffPanel::load, ModuleState<TowerBuildingBuffPanel>::destroy},
        {TowerMopupPanel::kModulePath, TowerMopupPanel::load, ModuleState<TowerMopupPanel>::destroy},
        {TowerBuildingRewardPanel::kModulePath, TowerBuildingRewardPanel::load, ModuleState<TowerBuildingRewardPanel>::destroy},
        {TowerBuildingTopListPanel::kModulePath, TowerBuildingTopListPanel::load, ModuleState<TowerBuildingTopListPanel>::destroy},
        {TreasureShop::kModulePath, TreasureShop::load, ModuleState<TreasureShop>::destroy},
        // Loaded on demand: the arena's requests and main screen by its openers, the opponent view
        // and the level-up pop-up by the arena.
        {RankMgr::kModulePath, RankMgr::load, ModuleState<RankMgr>::destroy},
        {RankMainPanel::kModulePath, RankMainPanel::load, ModuleState<RankMainPanel>::destroy},
        {RankLookRolesPanel::kModulePath, RankLookRolesPanel::load, ModuleState<RankLookRolesPanel>::destroy},
        {RankLvupPanel::kModulePath, RankLvupPanel::load, ModuleState<RankLvupPanel>::destroy},
        // The arena's honour shop, ranking list and daily reward, loaded by the arena's openers.
        {RankHonorShopPanel::kModulePath, RankHonorShopPanel::load, ModuleState<RankHonorShopPanel>::destroy},
        {RankListPanel::kModulePath, RankListPanel::load, ModuleState<RankListPanel>::destroy},
        {RankGetRewardPanel::kModulePath, RankGetRewardPanel::load, ModuleState<RankGetRewardPanel>::destroy},
        // Loaded on demand: the dragon balls by the city's tray and the campaign bar, their wishes
        // and the effect overlays by the ball screen and the tutorial.
        {DragonWishData::kModulePath, DragonWishData::load, ModuleState<DragonWishData>::destroy},
        {DragonMainPanel::kModulePath, DragonMainPanel::load, ModuleState<DragonMainPanel>::destroy},
        {PropertyAddPanel::kModulePath, PropertyAddPanel::load, ModuleState<PropertyAddPanel>::destroy},
        {DragonWishPanel::kModulePath, DragonWishPanel::load, ModuleState<DragonWishPanel>::destroy},
        {AnimationPanel::kModulePath, AnimationPanel::load, ModuleState<AnimationPanel>::destroy},
        // Loaded on demand: the tavern by the city's building and the formation's and defeat screen's
        // links, its reveal by its ten-draw, the gallery by the hero-piece shop.
        {TavernMainPanel::kModulePath, TavernMainPanel::load, ModuleState<TavernMainPanel>::destroy},
        {TavernTenSolicitPanel::kModulePath, TavernTenSolicitPanel::load, ModuleState<TavernTenSolicitPanel>::destroy},
        {RoleIdentifyPanel::kModulePath, RoleIdentifyPanel::load, ModuleState<RoleIdentifyPanel>::destroy},
        // Loaded on demand: the general shop, by the city's shop building and the defeat screen.
        {Shop::kModulePath, Shop::load, ModuleState<Shop>::destroy},
        // Loaded on demand: the gift packs, by the city's tray and the campaign map's bar.
        {ExchangeGiftsPanel::kModulePath, ExchangeGiftsPanel::load, ModuleState<ExchangeGiftsPanel>::destroy},
        // Loaded on demand: the new-server targets, which nothing opens yet.
        {GiftsPanel::kModulePath, GiftsPanel::load, ModuleState<GiftsPanel>::destroy},
        // Loaded on demand: the hero-piece shop, by the currency frame and the where-to-get places.
        {PieceShop::kModulePath, PieceShop::load, ModuleState<PieceShop>::destroy},
        // Loaded on demand: the hero gifts, by the city's tray and the campaign bar; their choice by the gifts.
        {RoleGiveGodRolePanel::kModulePath, RoleGiveGodRolePanel::load, ModuleState<RoleGiveGodRolePanel>::destroy},
        {SelectGodRolePanel::kModulePath, SelectGodRolePanel::load, ModuleState<SelectGodRolePanel>::destroy},
        // Loaded on demand: the guild entry by the city's guild building and the name dialog, the
        // no-guild and my-guild screens by the entry, the badge picker by the no-guild screen and
        // the settings; the my-guild screen's pop-ups and the management menu's screens by their
        // openers (the mail screen by nothing but the simulator).
        {LegionMgr::kModulePath, LegionMgr::load, ModuleState<LegionMgr>::destroy},
        {LegionMainPanel::kModulePath, LegionMainPanel::load, ModuleState<LegionMainPanel>::destroy},
        {IconSelectPanel::kModulePath, IconSelectPanel::load, ModuleState<IconSelectPanel>::destroy},
        {MyLegionPanel::kModulePath, MyLegionPanel::load, ModuleState<MyLegionPanel>::destroy},
        {LegionInfoPanel::kModulePath, LegionInfoPanel::load, ModuleState<LegionInfoPanel>::destroy},
        {LegionFunctionPanel::kModulePath, LegionFunctionPanel::load, ModuleState<LegionFunctionPanel>::destroy},
        {LegionEmailPanel::kModulePath, LegionEmailPanel::load, ModuleState<LegionEmailPanel>::destroy},
        {ApplyLegionPanel::kModulePath, ApplyLegionPanel::load, ModuleState<ApplyLegionPanel>::destroy},
        {MemberInfoPanel::kModulePath, MemberInfoPanel::load, ModuleState<MemberInfoPanel>::destroy},
        {LegionPostPanel::kModulePath, LegionPostPanel::load, ModuleState<LegionPostPanel>::destroy},
        {LegionSettingPanel::kModulePath, LegionSettingPanel::load, ModuleState<LegionSettingPanel>::destroy},
        {ModifyBulletinPanel::kModulePath, ModifyBulletinPanel::load, ModuleState<ModifyBulletinPanel>::destroy},
        {LegionLogPanel::kModulePath, LegionLogPanel::load, ModuleState<LegionLogPanel>::destroy},
        // Loaded on demand: the guild war's controller by the my-guild screen's war button, with
        // the war record and the war screens' base; its screens by the controller.
        {LegionWarController::kModulePath, LegionWarController::load, ModuleState<LegionWarController>::destroy},
        {LegionWarData::kModulePath, LegionWarData::load, ModuleState<LegionWarData>::destroy},
        {LegionWarView::kModulePath, LegionWarView::load, ModuleState<LegionWarView>::destroy},
        {LegionWarBattleFieldPanel::kModulePath, LegionWarBattleFieldPanel::load, ModuleState<LegionWarBattleFieldPanel>::destroy},
        {LegionWarRegisterPanel::kModulePath, LegionWarRegisterPanel::load, ModuleState<LegionWarRegisterPanel>::destroy},
        {LegionWarDefenceListPanel::kModulePath, LegionWarDefenceListPanel::load, ModuleState<LegionWarDefenceListPanel>::destroy},
        {LegionWarLookCityPanel::kModulePath, LegionWarLookCityPanel::load, ModuleState<LegionWarLookCityPanel>::destroy},
        {LegionWarChallengePanel::kModulePath, LegionWarChallengePanel::load, ModuleState<LegionWarChallengePanel>::destroy},
        {LegionWarReportPanel::kModulePath, LegionWarReportPanel::load, ModuleState<LegionWarReportPanel>::destroy},
        {LegionWarResultPanel::kModulePath, LegionWarResultPanel::load, ModuleState<LegionWarResultPanel>::destroy},
        {LegionWarRulePanel::kModulePath, LegionWarRulePanel::load, ModuleState<LegionWarRulePanel>::destroy},
        {LegionWarShopPanel::kModulePath, LegionWarShopPanel::load, ModuleState<LegionWarShopPanel>::destroy},
        {LegionWarShopGoodsPanel::kModulePath, LegionWarShopGoodsPanel::load, ModuleState<LegionWarShopGoodsPanel>::destroy},
        // Loaded on demand: the guild's activity hall by the my-guild screen, the gold tree by the
        // hall and the chat, the envelope draw's award pop-ups by the draw.
        {LegionActivityHallPanel::kModulePath, LegionActivityHallPanel::load, ModuleState<LegionActivityHallPanel>::destroy},
        {GoldTreePanel::kModulePath, GoldTreePanel::load, GoldTreePanel::destroy},
        {RedBagAwardPanel::kModulePath, RedBagAwardPanel::load, ModuleState<RedBagAwardPanel>::destroy},
        {RedBagMoreAwardPanel::kModulePath, RedBagMoreAwardPanel::load, ModuleState<RedBagMoreAwardPanel>::destroy},
        // Loaded on demand: the recharge gift by the currency frame, its choice by the gift; the
        // rebate and the fortune god by the activity hall, the treasure box by the fortune god;
        // the older harvest screen by nothing but the simulator.
        {RechargeGiftPanel::kModulePath, RechargeGiftPanel::load, ModuleState<RechargeGiftPanel>::destroy},
        {RechargeGiftSelectPanel::kModulePath, RechargeGiftSelectPanel::load, ModuleState<RechargeGiftSelectPanel>::destroy},
        {OpenPayPanel::kModulePath, OpenPayPanel::load, ModuleState<OpenPayPanel>::destroy},
        {GetGoldPanel::kModulePath, GetGoldPanel::load, ModuleState<GetGoldPanel>::destroy},
        {GetGoldAwardPanel::kModulePath, GetGoldAwardPanel::load, ModuleState<GetGoldAwardPanel>::destroy},
        {GetFoodPanel::kModulePath, GetFoodPanel::load, ModuleState<GetFoodPanel>::destroy},
        // Loaded on demand: the mercenaries by the hall and the guild information's leave box,
        // the trial and its hire picker by the hall and the formation's hire button.
        {EmployPanel::kModulePath, EmployPanel::load, EmployPanel::destroy},
        {ShiLianPanel::kModulePath, ShiLianPanel::load, ShiLianPanel::destroy},
        // Loaded on demand: the guild dungeon's map by the activity hall, its chapter by the map,
        // the challenge, chest, damage rewards and shop by the chapter, the purchase by the shop.
        {LegionDuplicateMainPanel::kModulePath, LegionDuplicateMainPanel::load, ModuleState<LegionDuplicateMainPanel>::destroy},
        {LegionDuplicateChapterPanel::kModulePath, LegionDuplicateChapterPanel::load, ModuleState<LegionDuplicateChapterPanel>::destroy},
        {LegionDuplicateChallengePanel::kModulePath, LegionDuplicateChallengePanel::load, ModuleState<LegionDuplicateChallengePanel>::destroy},
        {LegionDuplicateBoxPanel::kModulePath, LegionDuplicateBoxPanel::load, ModuleState<LegionDuplicateBoxPanel>::destroy},
        {LegionDuplicateHurtPanel::kModulePath, LegionDuplicateHurtPanel::load, ModuleState<LegionDuplicateHurtPanel>::destroy},
        {LegionShopPanel::kModulePath, LegionShopPanel::load, ModuleState<LegionShopPanel>::destroy},
        {LegionDuplicateConfirmBuyPanel::kModulePath, LegionDuplicateConfirmBuyPanel::load, ModuleState<LegionDuplicateConfirmBuyPanel>::destroy},
        // Loaded on demand: the growth events by the currency frame, the advert by the city, the
        // help by the seven-day event.
        {SevenDaysGrowPanel::kModulePath, SevenDaysGrowPanel::load, ModuleState<SevenDaysGrowPanel>::destroy},
        {SevenDaysADPanel::kModulePath, SevenDaysADPanel::load, ModuleState<SevenDaysADPanel>::destroy},
        {SevenDaysHelpPanel::kModulePath, SevenDaysHelpPanel::load, ModuleState<SevenDaysHelpPanel>::destroy},
        {SixDaysGrowPanel::kModulePath, SixDaysGrowPanel::load, ModuleState<SixDaysGrowPanel>::destroy},

        {CheckStatus::kModulePath, CheckStatus::load},
        // Loaded on demand: the fly animations.
        {FlyAni::kModulePath, FlyAni::load},
        // Loaded on demand: the tutorial's screens.
        {PlayerGuidePanel::kModulePath, PlayerGuidePanel::load, ModuleState<PlayerGuidePanel>::destroy},
        {DialogueGuidePanel::kModulePath, DialogueGuidePanel::load, ModuleState<DialogueGuidePanel>::destroy},
        {FirstLoginPanel::kModulePath, FirstLoginPanel::load, ModuleState<FirstLoginPanel>::destroy},
        {OpenNewFunctionPanel::kModulePath, OpenNewFunctionPanel::load, ModuleState<OpenNewFunctionPanel>::destroy},
        {RobMaterialPanel::kModulePath, RobMaterialPanel::load, ModuleState<RobMaterialPanel>::destroy},
        {CartoonPanel::kModulePath, CartoonPanel::load, ModuleState<CartoonPanel>::destroy},
        // Loaded on demand: the city scene, when the host first builds the city.
        {CityScene::kModulePath, CityScene::load, CityScene::destroy},

        {BattleAll::kModulePath, BattleAll::load},
        {BattleManager::kModulePath, BattleManager::load, BattleManager::destroy},
        {BattleConfig::kModulePath, BattleConfig::load},
        {BattleEnums::kModulePath, BattleEnums::load},
        {LegionCommand::kModulePath, LegionCommand::load},
        {BattleElement::kModulePath, BattleElement::load},
        {BattleDatabase::kModulePath, BattleDatabase::load, BattleDatabase::destroy},
        {BattleEffectDatabase::kModulePath, BattleEffectDatabase::load, BattleEffectDatabase::destroy},
        {DebuffDatabase::kModulePath, DebuffDatabase::load, DebuffDatabase::destroy},
        {CoreBattle::kModulePath, CoreBattle::load, CoreBattle::destroy},
        // Loaded by the battle manager on first use.
        {BattleReport::kModulePath, BattleReport::load},
        // Loaded by the battlefield, which makes the units.
        {BattleLegion::kModulePath, BattleLegion::load},
        {BattleSoldier::kModulePath, BattleSoldier::load},
        {DecorateLegion::kModulePath, DecorateLegion::load},
        // Loaded by the battle manager for each battle, and by the battlefield for its tip.
        {SlayFieldPanel::kModulePath, SlayFieldPanel::load, SlayFieldPanel::destroy},
        {HeroTip::kModulePath, HeroTip::load},
        // Loaded by the battle manager, and by its entries for the host's player, on first use.
        {BattleVictoryPanel::kModulePath, BattleVictoryPanel::load, BattleVictoryPanel::destroy},
        {BattleFailedPanel::kModulePath, BattleFailedPanel::load, BattleFailedPanel::destroy},
        {BattleEndPanel::kModulePath, BattleEndPanel::load, BattleEndPanel::destroy},

        // Loaded once per run by start-up's plain loads, outside the dependency tree.
        {PolicyAll::kModulePath, PolicyAll::load},
        {StringTrial::kModulePath, StringTrial::load, StringTrial::destroy},
        {GodOffset::kModulePath, GodOffset::load},
        {LegionConfig::kModulePath, LegionConfig::loadModule, ModuleState<LegionConfig>::destroy},
        {PreLoadData::kModulePath, PreLoadData::load},

        // Run by the host whenever it wants the device reminders renewed.
        {RunNotification::kModulePath, RunNotification::load},
        {NotificationsModule::kModulePath, NotificationsModule::load},
    };
}

void useSystemTables() {
    if (screenTable().empty()) useScreenTable(systemScreens());
    if (commandTable().empty()) useCommandTable(systemCommands());
}

void bootSystem() {
    useSystemTables();
    useModuleTable(systemModules());
    requireModule(Startup::kModulePath);
}

void tearDownSystem() {
    resetLoader();
    for (const auto& entry : systemModules())
        if (entry.destroy) entry.destroy();
    seams::reset();
}

}  // namespace vestrano
