#include "vestrano/module_table.h"

#include "vestrano/battle/all.h"
#include "vestrano/battle/battle_config.h"
#include "vestrano/battle/battle_manager.h"
#include "vestrano/battle/battledb/battle_database.h"
#include "vestrano/battle/battledb/battle_element.h"
#include "vestrano/battle/battledb/debuff_database.h"
#include "vestrano/battle/battledb/effect_database.h"
#include "vestrano/battle/battlereport/battle_report.h"
#include "vestrano/battle/corebattle/corebattle.h"
#include "vestrano/battle/enums.h"
#include "vestrano/battle/legion/battle_legion.h"
#include "vestrano/battle/legion/battle_soldier.h"
#include "vestrano/battle/legion/decorate_name.h"
#include "vestrano/battle/legion/legion_cmd.h"
#include "vestrano/battle/panel/slay_field_panel.h"
#include "vestrano/battle/tips/hero_tip.h"
#include "vestrano/data/all.h"
#include "vestrano/data/benefits.h"
#include "vestrano/data/battle_data.h"
#include "vestrano/data/battle_talk.h"
#include "vestrano/data/duplicate_data.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/dragon_data.h"
#include "vestrano/data/get_gold_data.h"
#include "vestrano/data/legion_data.h"
#include "vestrano/data/legion_duplicate_data.h"
#include "vestrano/data/legion_duplicate_shop_data.h"
#include "vestrano/data/one_ride_data.h"
#include "vestrano/data/patrol_data.h"
#include "vestrano/data/protect_data.h"
#include "vestrano/data/role_story_data.h"
#include "vestrano/data/shop_role.h"
#include "vestrano/data/loading_text.h"
#include "vestrano/data/mine_data.h"
#include "vestrano/data/monster.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/player_guide_data.h"
#include "vestrano/data/recharge.h"
#include "vestrano/data/rank_data.h"
#include "vestrano/data/user_data.h"
#include "vestrano/data/vip_profile.h"
#include "vestrano/dependencies.h"
#include "vestrano/helper/all.h"
#include "vestrano/helper/array.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/chat_controller.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"
#include "vestrano/helper/message.h"
#include "vestrano/helper/news_mgr.h"
#include "vestrano/panel/input_player_name_panel.h"
#include "vestrano/panel/duplicate/challenge_box_panel.h"
#include "vestrano/panel/duplicate/challenge_panel.h"
#include "vestrano/panel/duplicate/duplicate_mgr.h"
#include "vestrano/panel/duplicate/duplicate_scene.h"
#include "vestrano/panel/duplicate/hook_main_panel.h"
#include "vestrano/panel/duplicate/hook_reward_panel.h"
#include "vestrano/panel/duplicate/first_kill_drop_panel.h"
#include "vestrano/panel/duplicate/mopup_panel.h"
#include "vestrano/panel/mine/mine_main_panel.h"
#include "vestrano/panel/mine/mine_mgr.h"
#include "vestrano/panel/mine/mine_select_panel.h"
#include "vestrano/panel/duplicate/unlock_equip_panel.h"
#include "vestrano/panel/news.h"
#include "vestrano/helper/notifications.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/helper/utils.h"
#include "vestrano/launchers/runnotification.h"
#include "vestrano/launchers/startup.h"
#include "vestrano/mcplugin/loudspeakpanel.h"
#include "vestrano/mcplugin/fightforce.h"
#include "vestrano/mcplugin/fightforceflowtext.h"
#include "vestrano/mcplugin/playerinfoframe.h"
#include "vestrano/mcplugin/playertips.h"
#include "vestrano/mcplugin/select_head.h"
#include "vestrano/checkStatus.h"
#include "vestrano/helper/fly_ani.h"
#include "vestrano/mcplugin/currencyframe.h"
#include "vestrano/mcplugin/leftbottomframe.h"
#include "vestrano/mcplugin/rightbottomframe.h"
#include "vestrano/mcplugin/setup.h"
#include "vestrano/module.h"
#include "vestrano/object/all.h"
#include "vestrano/object/enums.h"
#include "vestrano/object/equip.h"
#include "vestrano/object/gem.h"
#include "vestrano/object/material.h"
#include "vestrano/object/pawn.h"
#include "vestrano/object/role.h"
#include "vestrano/object/role_card.h"
#include "vestrano/object/soldier.h"
#include "vestrano/panel/battle_result/battle_end_panel.h"
#include "vestrano/panel/battle_result/battle_failed_panel.h"
#include "vestrano/panel/battle_result/battle_victory_panel.h"
#include "vestrano/panel/all.h"
#include "vestrano/panel/chat_main_panel.h"
#include "vestrano/panel/bulletin_board.h"
#include "vestrano/panel/award_panel.h"
#include "vestrano/panel/enums.h"
#include "vestrano/panel/login/input_name_panel.h"
#include "vestrano/panel/mainscene/city.h"
#include "vestrano/panel/mainscene/city_panel.h"
#include "vestrano/panel/login/login_mgr.h"
#include "vestrano/panel/login/login_panel.h"
#include "vestrano/panel/login/select_server_panel.h"
#include "vestrano/panel/prompt/help_panel.h"
#include "vestrano/panel/prompt/levelup_panel.h"
#include "vestrano/panel/prompt/textprompt.h"
#include "vestrano/panel/prompt/vip_prompt_panel.h"
#include "vestrano/panel/buy_panel.h"
#include "vestrano/panel/buyfood_panel.h"
#include "vestrano/panel/buygold_panel.h"
#include "vestrano/panel/recharge_panel.h"
#include "vestrano/panel/vipboard.h"
#include "vestrano/panel/viptips.h"
#include "vestrano/panel/embattle/embattle_btn_panel.h"
#include "vestrano/panel/embattle/embattle_list_panel.h"
#include "vestrano/panel/embattle/embattle_panel.h"
#include "vestrano/panel/player_guide/cartoon_panel.h"
#include "vestrano/panel/player_guide/dialogue_guide_panel.h"
#include "vestrano/panel/player_guide/first_login_panel.h"
#include "vestrano/panel/player_guide/open_new_function_panel.h"
#include "vestrano/panel/player_guide/rob_material_panel.h"
#include "vestrano/panel/player_guide/player_guide_panel.h"
#include "vestrano/panel/public_gain_role_panel.h"
#include "vestrano/panel/bag/bag.h"
#include "vestrano/panel/bag/bag_item_pool.h"
#include "vestrano/panel/bag/batch_card_decompose.h"
#include "vestrano/panel/bag/batch_equip_sale.h"
#include "vestrano/panel/ronglian/batch_smelt_panel.h"
#include "vestrano/panel/ronglian/exchange.h"
#include "vestrano/panel/ronglian/ronglian.h"
#include "vestrano/panel/ronglian/ronglian_select_panel.h"
#include "vestrano/panel/bag/batch_use_panel.h"
#include "vestrano/panel/bag/card_info_panel.h"
#include "vestrano/panel/bag/item_info_panel.h"
#include "vestrano/panel/bag/sale_panel.h"
#include "vestrano/panel/bag/use_exp_panel.h"
#include "vestrano/panel/bag/gem_decompose_panel.h"
#include "vestrano/panel/bag/gem_upgrade_panel.h"
#include "vestrano/panel/role/equip/equip_details_panel.h"
#include "vestrano/panel/role/equip/equip_gems_panel.h"
#include "vestrano/panel/role/equip/equip_god_inherit_panel.h"
#include "vestrano/panel/role/equip/equip_god_swallow_panel.h"
#include "vestrano/panel/bag/equip_info_panel.h"
#include "vestrano/panel/role/suit_panel.h"
#include "vestrano/panel/role/equip/equip_select_panel.h"
#include "vestrano/panel/role/equip/equip_strength_panel.h"
#include "vestrano/panel/role/equip/equip_wash_panel.h"
#include "vestrano/panel/role/equip/gem_select_panel.h"
#include "vestrano/panel/role/equip/inherit_msg_panel.h"
#include "vestrano/panel/role/equip/select_item_pool.h"
#include "vestrano/panel/role/exchange_role_list_panel.h"
#include "vestrano/panel/role/piece_road_panel.h"
#include "vestrano/panel/role/role_exchange_notice_panel.h"
#include "vestrano/panel/role/role_list_item_pool.h"
#include "vestrano/panel/role/role_list_panel.h"
#include "vestrano/panel/role/role_main_panel.h"
#include "vestrano/panel/role/role_tips_panel.h"
#include "vestrano/panel/role/yuanfen/role_helper_list_panel.h"
#include "vestrano/panel/role/yuanfen/role_yuanfen_panel.h"
#include "vestrano/panel/role/role_more_attr_panel.h"
#include "vestrano/panel/role/role_skill_panel.h"
#include "vestrano/panel/role/role_advance_panel.h"
#include "vestrano/panel/role/role_train_make_panel.h"
#include "vestrano/panel/role/role_train_panel.h"
#include "vestrano/panel/role/role_strength_panel.h"
#include "vestrano/panel/role/awake/role_awake_panel.h"
#include "vestrano/panel/role/awake/role_awake_study_skill_panel.h"
#include "vestrano/panel/role/role_fire_and_inherit_panel.h"
#include "vestrano/panel/role/role_inherit_panel.h"
#include "vestrano/panel/role/role_update_panel.h"
#include "vestrano/panel/role/role_advance_result_display_panel.h"
#include "vestrano/panel/role/role_advance_result_panel.h"
#include "vestrano/panel/role/role_quality_result_panel.h"
#include "vestrano/panel/role/role_strength_result_panel.h"
#include "vestrano/panel/training/training_panel.h"
#include "vestrano/panel/training/training_select_role_panel.h"
#include "vestrano/panel/tavern/role_identify_panel.h"
#include "vestrano/panel/tavern/tavern_main_panel.h"
#include "vestrano/panel/tavern/tavern_ten_solicit_panel.h"
#include "vestrano/panel/tips/item_tips.h"
#include "vestrano/panel/tips/piece_road_tips.h"
#include "vestrano/panel/setting.h"
#include "vestrano/panel/exchange_cdkey.h"
#include "vestrano/panel/exchange_gifts_panel.h"
#include "vestrano/panel/gifts_panel.h"
#include "vestrano/panel/shop/shop.h"
#include "vestrano/panel/shop/treasure_shop.h"
#include "vestrano/panel/shop/piece_shop.h"
#include "vestrano/panel/give_god_role_panel/give_god_role_panel.h"
#include "vestrano/panel/give_god_role_panel/select_god_role_panel.h"
#include "vestrano/panel/tower/tower_building_buff_panel.h"
#include "vestrano/panel/tower/tower_building_main_panel.h"
#include "vestrano/panel/tower/tower_building_reward_panel.h"
#include "vestrano/panel/tower/tower_building_top_list_panel.h"
#include "vestrano/panel/tower/tower_mopup_panel.h"
#include "vestrano/panel/update_notice_panel.h"
#include "vestrano/panel/animation/animation_panel.h"
#include "vestrano/panel/dragon/dragon_main_panel.h"
#include "vestrano/panel/dragon/dragon_wish_data.h"
#include "vestrano/panel/dragon/dragon_wish_panel.h"
#include "vestrano/panel/dragon/property_add_panel.h"
#include "vestrano/policy/all.h"
#include "vestrano/policy/godoffset.h"
#include "vestrano/policy/stringtrial.h"
#include "vestrano/preload.h"
#include "vestrano/seams.h"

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
        {ronglian::kModulePath, ronglian::load, ModuleState<ronglian>::destroy},
        {batchSmeltPanel::kModulePath, batchSmeltPanel::load, ModuleState<batchSmeltPanel>::destroy},
        {exchange::kModulePath, exchange::load, ModuleState<exchange>::destroy},
        {RongLianSelectPanel::kModulePath, RongLianSelectPanel::load, ModuleState<RongLianSelectPanel>::destroy},
        {bag::kModulePath, bag::load, ModuleState<bag>::destroy},
        // Loaded on demand: the hub's equipment tabs, the gem picker and the gem screens.
        {EquipDetailsPanel::kModulePath, EquipDetailsPanel::load, ModuleState<EquipDetailsPanel>::destroy},
        {EquipGemsPanel::kModulePath, EquipGemsPanel::load, ModuleState<EquipGemsPanel>::destroy},
        {EquipWashPanel::kModulePath, EquipWashPanel::load, ModuleState<EquipWashPanel>::destroy},
        {EquipStrengthPanel::kModulePath, EquipStrengthPanel::load, ModuleState<EquipStrengthPanel>::destroy},
        {EquipGodSwallowPanel::kModulePath, EquipGodSwallowPanel::load, ModuleState<EquipGodSwallowPanel>::destroy},
        {EquipGodInheritPanel::kModulePath, EquipGodInheritPanel::load, ModuleState<EquipGodInheritPanel>::destroy},
        {equipInfo::kModulePath, equipInfo::load, ModuleState<equipInfo>::destroy},
        {SuitPanel::kModulePath, SuitPanel::load, ModuleState<SuitPanel>::destroy},
        {GemSelectPanel::kModulePath, GemSelectPanel::load, ModuleState<GemSelectPanel>::destroy},
        {gemUpgradePanel::kModulePath, gemUpgradePanel::load, ModuleState<gemUpgradePanel>::destroy},
        {gemDecomposePanel::kModulePath, gemDecomposePanel::load, ModuleState<gemDecomposePanel>::destroy},
        // Loaded on demand: the hero list and the card list, the where-to-get popup, the bonds
        // screens and the hero tip, by their openers.
        {RoleListPanel::kModulePath, RoleListPanel::load, ModuleState<RoleListPanel>::destroy},
        {ExchangeRoleListPanel::kModulePath, ExchangeRoleListPanel::load, ModuleState<ExchangeRoleListPanel>::destroy},
        {RoleExchangeNoticePanel::kModulePath, RoleExchangeNoticePanel::load, ModuleState<RoleExchangeNoticePanel>::destroy},
        {pieceRoadPanel::kModulePath, pieceRoadPanel::load, ModuleState<pieceRoadPanel>::destroy},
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
        {training::kModulePath, training::load, ModuleState<training>::destroy},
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
        pending("vestrano/panel/new_sign_in"),
        {BuyPanel::kModulePath, BuyPanel::load, ModuleState<BuyPanel>::destroy},
        {AwardPanel::kModulePath, AwardPanel::load},
        {RechargePanel::kModulePath, RechargePanel::load, ModuleState<RechargePanel>::destroy},
        {VipBoard::kModulePath, VipBoard::load, ModuleState<VipBoard>::destroy},
        // Loaded by the VIP board.
        {VipTips::kModulePath, VipTips::load, ModuleState<VipTips>::destroy},
        pending("vestrano/panel/activity/protect_king/protect_prince_panel"),
        pending("vestrano/panel/activity/one_ride/one_ride_panel"),
        pending("vestrano/panel/farm/farm_panel"),
        pending("vestrano/panel/activity/get_gold/get_gold_panel"),
        pending("vestrano/panel/activity/secret_room/secret_room_mgr"),
        pending("vestrano/panel/activity/patrol/patrol_main_panel"),
        {City::kModulePath, City::load},
        {RoleListItemPool::kModulePath, RoleListItemPool::load, ModuleState<RoleListItemPool>::destroy},
        {LoginMgr::kModulePath, LoginMgr::load, LoginMgr::destroy},
        pending("vestrano/panel/legion/red_bag_panel"),
        pending("vestrano/panel/activity/role_story/role_story_main_panel"),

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
        pending("vestrano/panel/activityhallpanel"),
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
        // Loaded on demand: the tower by its openers, its screens and the treasure shop by the tower.
        {TowerBuildingMainPanel::kModulePath, TowerBuildingMainPanel::load, ModuleState<TowerBuildingMainPanel>::destroy},
        {TowerBuildingBuffPanel::kModulePath, TowerBuildingBuffPanel::load, ModuleState<TowerBuildingBuffPanel>::destroy},
        {TowerMopupPanel::kModulePath, TowerMopupPanel::load, ModuleState<TowerMopupPanel>::destroy},
        {TowerBuildingRewardPanel::kModulePath, TowerBuildingRewardPanel::load, ModuleState<TowerBuildingRewardPanel>::destroy},
        {TowerBuildingTopListPanel::kModulePath, TowerBuildingTopListPanel::load, ModuleState<TowerBuildingTopListPanel>::destroy},
        {TreasureShop::kModulePath, TreasureShop::load, ModuleState<TreasureShop>::destroy},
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
        pending("vestrano/panel/legion/legion_config"),
        {PreLoadData::kModulePath, PreLoadData::load},

        // Run by the host whenever it wants the device reminders renewed.
        {RunNotification::kModulePath, RunNotification::load},
        {NotificationsModule::kModulePath, NotificationsModule::load},
    };
}

void bootSystem() {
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
