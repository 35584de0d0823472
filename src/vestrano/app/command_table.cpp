/*
 * Keeps a table of commands, each with a way to make a sample, a reply that fits the sample and
 * the type's name, and finds an entry by server module and act. row() turns a command type and a
 * maker into an entry, build() lists the entries, commandTable() runs build() once and keeps the
 * result, and findCommand() searches an index of pointers into that kept table. Building the table
 * makes no command: the makers run only when an entry's play is called. The table must stay in
 * place once built, because the index holds addresses, not copies.
 */
#include "vestrano/app/command_table.h"

#include <map>
#include <string>
#include <utility>

#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/state/player_core_commands.h"
#include "vestrano/features/tavern/tavern_commands.h"
#include "vestrano/features/tutorial/tutorial_commands.h"
#include "vestrano/features/purchases/purchase_commands.h"
#include "vestrano/features/heroes/training_commands.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/features/equipment/god_equip_commands.h"
#include "vestrano/features/equipment/equip_sale_commands.h"
#include "vestrano/features/heroes/hero_commands.h"
#include "vestrano/features/heroes/growth_commands.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/features/city/notice_board.h"
#include "vestrano/features/dragon_balls/wish_commands.h"
#include "vestrano/features/campaign/idle_rewards.h"
#include "vestrano/features/campaign/stage_commands.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/shops/gift_code_screen.h"
#include "vestrano/features/heroes/dismiss_commands.h"
#include "vestrano/features/heroes/strengthen_commands.h"
#include "vestrano/features/bag/bag_commands.h"
#include "vestrano/features/bag/bag_item_commands.h"
#include "vestrano/features/shops/new_server_targets_screen.h"
#include "vestrano/features/shops/gift_packs_screen.h"
#include "vestrano/features/smelting/forge_commands.h"
#include "vestrano/features/smelting/smelt_commands.h"
#include "vestrano/features/shops/shop_screen.h"
#include "vestrano/features/tower/treasure_shop_screen.h"
#include "vestrano/features/shops/hero_shop_screen.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/features/tower/tower_record.h"

namespace vestrano {

namespace {

// One row: the command's own description, how to make the sample, and the sample's reply.
template <class Cmd, class Make>
CommandEntry row(Make make, const char* sampleReply) {
    // The maker is captured by value, so it outlives this call, and each play makes a new command:
    // one broken reply leaves no state in the command object for the next. Cmd gives the
    // description and the name, while play uses whatever the maker returns, so the two must name
    // the same type or the entry describes one command and plays another. Only the pointer to
    // sampleReply is kept, so it has to be a literal or something else that lives as long as the
    // table. For tower::TowerGet the stored name is "TowerGet", without its namespaces.
    return {&Cmd::kInfo, [make](std::string_view text) { return make().settle(text).applied(); }, sampleReply,
            commandTypeName<Cmd>()};
}

// The numbers agree with the TowerFight sample further down: process goes from 3 to 4, and total 9
// and remain 6 each grow by the 3 that the fight lists under "4" in last_two, giving 12 and 9.
// Change them together to keep the two samples telling one story. The line breaks inside the raw
// string are part of the text; they are harmless because they fall between JSON tokens, but a
// break inside a quoted value would make the reply invalid JSON.
constexpr const char* kTowerGetReply = R"({"code": 0, "data": {"tower": {"process": 3, "history": 40, "total": 9,
    "remain": 6, "buff": {"attack": 0.05}, "have_buff": 0, "last_two": {"1": 3, "2": 2, "3": 1}, "award": {"1": 1},
    "fail_flag": 0, "cash": 0}}})";
// The goods are an object whose keys have gaps ("1" and "5"), and a key is not the id of its good:
// key "5" holds id 6. The sample also covers two currencies and both a reduced sale of 0.5 and a
// sale of 1. The ShopRefresh sample sends its goods as an array instead, so between them the shop
// rows play both shapes; keep that difference when editing either one.
constexpr const char* kShopGetReply = R"({"code": 0, "data": {"shop": {"day": 20270101, "lucky": 3, "refresh": 0,
    "goods": {"1": {"id": 1, "type": "equip", "num": 1, "price": 99, "ptype": "gold", "sale": 0.5},
              "5": {"id": 6, "type": "material", "num": 5, "price": 40, "ptype": "cash", "sale": 1}}}}})";
// The one good has isdiscount 1 with an oldprice of 100 and a price of 75, a quarter less, so the
// reply carries the reduced price itself beside the old one. The TreasureRefresh sample does the
// same with 60 and 48, a fifth less, and its good of type "gold" has a num but no id, a case this
// reply does not show.
constexpr const char* kTreasureGetReply = R"({"code": 0, "data": {"shop": {"refresh_count": 0, "goods": {
    "1": {"type": "material", "id": 6, "num": 5, "available": 1, "ptype": "cash", "isdiscount": 1, "oldprice": 100,
          "price": 75, "cid": 1}}}}})";

// Returns a new vector on each call, so it is meant to be reached through commandTable(), which
// calls it once; pointers into another result would not match those findCommand() gives. The
// entries pass through an initializer list, whose elements are constant, so they are copied into
// the vector: CommandEntry has to stay copyable, and so must whatever a maker captures, which
// std::function demands as well. The group headings are for the reader alone and leave no trace in
// the entries.
std::vector<CommandEntry> build() {
    // Arguments and reply are written as a pair, so change them together. UseExpItems(28, 2, 2) is
    // answered with material 28 going down by 2, StageFight(13) with process 13, and
    // SellItem("material", 28, 2) with the same three values under "args". Spent amounts are
    // negative, as in BuyFood's cash -50 beside food 60. NoticeList's serverTime 1767243600 lies
    // between its notice's StartTime 1767200000 and EndTime 1769900000, so the notice is running
    // at that moment. DismissTenCards gets exactly ten ids, with 1 to 4 listed twice, so repeated
    // ids are part of that sample.
    return {
        // ---- the player's own values ----
        row<SetHeadPic>([] { return SetHeadPic(2); }, R"({"code": 0, "data": {}})"),
        row<SetPlayerName>([] { return SetPlayerName("Moss"); }, R"({"code": 0, "data": {"succ": 0, "cash": -100}})"),
        row<HarvestFood>([] { return HarvestFood(); }, R"({"code": 0, "data": {"food": 22, "timer": 1767243602}})"),
        row<BuyItem>([] { return BuyItem(7, 2); },
                     R"({"code": 0, "data": {"cost_type": "cash", "cost_num": -30, "awards": [["material", 38, 2]]}})"),
        // ---- purchases ----
        row<BuyFood>([] { return BuyFood(); }, R"({"code": 0, "data": {"cash": -50, "food": 60}})"),
        row<BuyGold>([] { return BuyGold(2); }, R"({"code": 0, "data": {"cash": -30, "gold": 22000}})"),
        row<MonthCardReward>([] { return MonthCardReward(); },
                             R"({"code": 0, "data": {"month_card": {"days": 29, "claimed": 1},
                                 "awards": [["user", "cash", 100]]}})"),
        // ---- the gold mines ----
        row<MineGet>([] { return MineGet(3); },
                     R"({"code": 0, "data": {"cash_occ": 0, "occupied": 1, "lefts": {"3": 12}, "page": 3,
                         "mines": {"7": {"headpic": "", "name": "Wanderer", "output": 0, "owner": 10086,
                                         "owner_level": 12, "timer": 1767240000}},
                         "occupying": {"id": 3, "level": 12, "pos": 7}, "owner_level": 12}})"),
        row<MineOccupyRand>([] { return MineOccupyRand(2, false); },
                            R"({"code": 0, "data": {"occupied": 1, "lefts": {"2": 12}, "page": 2,
                                "mines": {"5": {"name": "Wanderer", "output": 0, "owner": 10086, "owner_level": 12,
                                                "timer": 1767243600}},
                                "occupying": {"id": 2, "level": 12, "pos": 5}, "owner_level": 12}})"),
        row<MineOccupy>([] { return MineOccupy(4, 9, false, false); },
                        R"({"code": 0, "data": {"occupied": 1, "gold": 150, "battle": {"success": 1, "rounds": []},
                            "page": 4, "mines": {"9": {"name": "Wanderer", "output": 0, "owner": 10086,
                                                       "owner_level": 12, "timer": 1767243600}}}})"),
        row<MineLeave>([] { return MineLeave(); },
                       R"({"code": 0, "data": {"gold": 1320, "lost": false, "lefts": {"3": 13}}})"),
        // ---- the tutorial ----
        row<TutorialStep>([] { return TutorialStep(3); }, R"({"code": 0, "data": {}})"),
        // ---- the formation ----
        row<embattle::SaveTeam>([] { return embattle::SaveTeam({3, 1, 0, 0, 2, 0, 0, 0, 0}, {3, 1, 0, 0, 2, 0, 0, 0, 0}, false); },
                                R"({"code": 0, "data": {}})"),
        // ---- chat ----
        row<WorldChat>([] { return WorldChat("Anyone up for the tower?"); }, R"({"code": 0, "data": {}})"),
        row<GuildChat>([] { return GuildChat("Dungeon at nine"); }, R"({"code": 0, "data": {}})"),
        row<LoudspeakerChat>([] { return LoudspeakerChat("Recruiting!"); }, R"({"code": 0, "data": {}})"),
        row<RedBagOpen>([] { return RedBagOpen(7001, CHAT_CHANNEL::LEGION); },
                        R"({"code": 0, "data": {"awards": [["user", "gold", 100], ["material", 6, 1]]}})"),
        // ---- news ----
        row<NewsPoll>([] { return NewsPoll(true); },
                      R"({"code": 0, "data": {
                          "messages": [{"type": "mine", "name": "Ironfist", "succ": 1, "flag": 0, "atkgold": 300,
                                        "defgold": -300, "full": 0, "time": 1767243000, "replay": 501}],
                          "ims": [{"uid": 20001, "name": "Ironfist", "content": "Tower?", "time": 1767243400,
                                   "level": 18, "vip": 2, "headpic": 1}],
                          "headlines": [{"uid": 0, "name": "", "content": "The season ends", "time": 1767243450}],
                          "legiontalks": [{"uid": 20003, "name": "Moss", "content": "At nine", "time": 1767243520,
                                           "level": 15, "type": "talk", "headpic": 3}],
                          "legionmsg": {"7001": {"uid": 20004, "name": "Thorn", "time": 1767243560, "level": 30,
                                                 "type": "red_bag"}}}})"),
        // ---- notices ----
        row<NoticeList>([] { return NoticeList(0, 0); },
                        R"({"code": 0, "serverTime": 1767243600, "data": {"has_new": 1, "rewards": [
                            {"Id": 2, "Version": 1, "Button": "Gift", "Content": "A gift.|Claim it.", "Reward": 1,
                             "Award1": ["user", "gold", 5000], "Award2": ["user", "cash", 50],
                             "StartTime": 1767200000, "EndTime": 1769900000, "Forever": 0, "Displayable": 1}]}})"),
        row<NoticeClaim>([] { return NoticeClaim(2); },
                         R"({"code": 0, "data": {"awards": [["user", "gold", 5000], ["user", "cash", 50]]}})"),
        // ---- heroes ----
        row<WearSkill>([] { return WearSkill(1, 3); }, R"({"code": 0, "data": {}})"),
        row<WearEquip>([] { return WearEquip(2, 502, "weapon", 503, true); },
                       R"({"code": 0, "data": {"gold": -10000, "awards": [["material", 28, 1]], "new_gems": {"1": 601}}})"),
        row<UseExpItems>([] { return UseExpItems(28, 2, 2); },
                         R"({"code": 0, "data": {"level": 11, "xp": 4300, "awards": [["material", 28, -2]]}})"),
        row<UpgradeGrowth>([] { return UpgradeGrowth(1, 3); },
                           R"({"code": 0, "data": {"grouth": 9, "awards": [["material", 38, -3]]}})"),
        row<UpgradeArmy>([] { return UpgradeArmy(1); },
                         R"({"code": 0, "data": {"soldier_level": 2, "grouth": 20, "awards": [["material", 26, -5]]}})"),
        // ---- strengthening, awakening, dismissal and transfer ----
        row<StrengthenHero>([] { return StrengthenHero(1); },
                            R"({"code": 0, "data": {"awards": [["user", "gold", -1000], ["material", 6, -5]], "strong": 1}})"),
        row<AwakenHero>([] { return AwakenHero(1); },
                        R"({"code": 0, "data": {"material": {"1001": -10}, "old_rid": 1, "new_rid": 101}})"),
        row<DismissHero>([] { return DismissHero(3); }, R"({"code": 0, "data": {"awards": [["user", "gold", 100]]}})"),
        row<TransferExp>([] { return TransferExp(3, 2, false, 4000); },
                         R"({"code": 0, "data": {"level": 1, "xp": 0, "tlevel": 12, "txp": 6100, "gold": -4000}})"),
        // ---- the hub's equipment tabs and the gem screens ----
        row<TakeOffEquip>([] { return TakeOffEquip(504, 2); }, R"({"code": 0, "data": {}})"),
        row<GemIn>([] { return GemIn(504, 1, 601); }, R"({"code": 0, "data": {}})"),
        row<GemOutAll>([] { return GemOutAll(503, 2); }, R"({"code": 0, "data": {}})"),
        row<WashEquip>([] { return WashEquip(504, 2); }, R"({"code": 0, "data": {"gold": -2000, "attr_id": 3}})"),
        row<GemCostUpgrade>([] { return GemCostUpgrade(1, 0, 0, 0); },
                            R"({"code": 0, "data": {"result": 0, "new_gem": 2, "lucky_value": 0,
                                "awards": [["gem", 1, -2], ["user", "gold", -1000], ["gem", 2, 1]]}})"),
        row<GodEat>([] { return GodEat(503, {502}, 2); },
                    R"({"code": 0, "data": {"star": 4, "now_exp": 20, "up_exp": 900, "awards": [["gem", 1, 1]]}})"),
        row<GodInherit>([] { return GodInherit(503, 502, 2); }, R"({"code": 0, "data": {"gold": -10000}})"),
        row<SellEquip>([] { return SellEquip(505); }, R"({"code": 0, "data": {"awards": [["user", "gold", 3000]]}})"),
        row<GemResolve>([] { return GemResolve(601); }, R"({"code": 0, "data": {"awards": [["gem", 601, -1], ["gem", 1, 2]]}})"),
        // ---- the hero roster ----
        row<CombinePieces>([] { return CombinePieces(1002, 20); },
                           R"({"code": 0, "data": {"awards": [["material", 1002, -20], ["card", 2, 1]]}})"),
        row<ChangeRole>([] { return ChangeRole(2, 4); },
                        R"({"code": 0, "data": {"awards": [["card", 4, -1]], "new_equip": {"503": 4},
                            "new_role": {"id": 4, "level": 10, "exp": 4100}}})"),
        row<UseRoleCard>([] { return UseRoleCard(4, Formation{{1, 2, 4}}); },
                         R"({"code": 0, "data": {"new_role": {"id": 4, "level": 1, "exp": 0}}})"),
        // ---- the bag's item screens ----
        row<UseItem>([] { return UseItem(38, 1); },
                     R"({"code": 0, "data": {"awards": [["material", 38, -1], ["user", "gold", 100]]}})"),
        row<SellItem>([] { return SellItem("material", 28, 2); },
                      R"({"code": 0, "args": {"type": "material", "id": 28, "num": 2}, "data": {"awards": [["user", "gold", 10]]}})"),
        row<FeedExpItems>([] { return FeedExpItems(28, 2, 2); }, R"({"code": 0, "data": {"level": 10, "xp": 4300}})"),
        row<KillRoleCard>([] { return KillRoleCard(18); }, R"({"code": 0, "args": {"rid": 18, "num": 1}, "data": {"soul": 30}})"),
        row<SellBatchEquip>([] { return SellBatchEquip(2); },
                            R"({"code": 0, "args": {"type": 2}, "data": {"awards": [["user", "gold", 500]]}})"),
        row<KillBatchCard>([] { return KillBatchCard("green"); }, R"({"code": 0, "data": {"soul": 40}})"),
        // ---- the tavern ----
        row<TavernRecruit>([] { return TavernRecruit(RecruitKind::Cash); },
                           R"({"code": 0, "data": {"rid": 3, "awards": [["card", 3, 1], ["user", "cash", -288]],
                               "tavern": {"cash_count": 1, "cash_free": 1767250000, "cash_round": 2}}})"),
        row<DismissTenCards>([] { return DismissTenCards({1, 2, 3, 4, 18, 1, 2, 3, 4, 101}); },
                             R"({"code": 0, "data": {"soul": 300}})"),
        // ---- smelting and the forge ----
        row<Smelt>([] { return Smelt({502}); },
                   R"({"code": 0, "data": {"awards": [["user", "smelt_value", 120], ["gem", 1, 1]], "equip": {"9201": {"id": 1, "rid": 0}}}})"),
        row<SmeltAll>([] { return SmeltAll(2); },
                      R"({"code": 0, "args": {"qid": 2}, "data": {"awards": [["user", "smelt_value", 60]], "equip": {}}})"),
        row<GetBuild>([] { return GetBuild(); }, R"({"code": 0, "data": {"smelt_build": {"eid": 6, "attr_id": 3, "count": 0}}})"),
        row<RefreshBuild>([] { return RefreshBuild(); },
                          R"({"code": 0, "data": {"smelt_build": {"eid": 3, "attr_id": 3, "count": 3}, "cash": -20}})"),
        row<Build>([] { return Build(2); }, R"({"code": 0, "data": {"smelt_value": 0, "equip": {"9202": {"id": 2, "rid": 0}}}})"),
        row<ExpandBag>([] { return ExpandBag(); }, R"({"code": 0, "data": {"cash": -20, "expand": 1, "size": 50}})"),
        row<AddHelper>([] { return AddHelper(4, 2); }, R"({"code": 0, "data": {"awards": [["user", "gold", 10]]}})"),
        row<MoveHelper>([] { return MoveHelper(1); }, R"({"code": 0, "data": {}})"),
        // ---- training seats ----
        row<TrainHero>([] { return TrainHero(2, 1); },
                       R"({"code": 0, "data": {"xp": 4432, "level": 11, "train_seat": {"timer": 1767250800}}})"),
        row<ClearSeat>([] { return ClearSeat(2, 6); }, R"({"code": 0, "data": {"cash": -6}})"),
        // ---- the idle rewards ----
        row<duplicate::ClaimIdleRewards>([] { return duplicate::ClaimIdleRewards(true); },
                                         R"({"code": 0, "data": {"awards": [["user", "gold", 6000]], "xp": 2400,
                                             "level": 0, "total_turn": 150, "start_time": 1767243600,
                                             "equip_awards": {"recvEquips": [{"eid": 9101, "id": 1}],
                                                              "sellEquips": [2]}}})"),
        row<duplicate::AskIdleRewards>([] { return duplicate::AskIdleRewards(); }, R"({"code": 0, "data": {"have": 1}})"),
        row<duplicate::BuyInstantIdle>([] { return duplicate::BuyInstantIdle(); },
                                       R"({"code": 0, "data": {"cash": -20, "xp": 1200, "level": 0,
                                           "awards": [["user", "gold", 3000]]}})"),
        // ---- the campaign's fights and sweeps ----
        row<duplicate::StageFight>([] { return duplicate::StageFight(13); },
                                   R"({"code": 0, "data": {"process": 13, "level": 12, "xp": 60, "star": 0,
                                       "awards": [["user", "gold", 230]], "first_kill": 1,
                                       "battle": {"success": 1, "rounds": []}, "be_strong": {}}})"),
        row<duplicate::StageSweep>([] { return duplicate::StageSweep(10); },
                                   R"({"code": 0, "data": {"level": 12, "rounds_award": [{"awards": [["user", "gold", 200],
                                       ["material", 6, 1]], "xp": 40}]}})"),
        // ---- the tower and its treasure shop ----
        row<tower::TowerGet>([] { return tower::TowerGet(); }, kTowerGetReply),
        row<tower::TowerFight>([] { return tower::TowerFight(); },
                               R"({"code": 0, "data": {"awards": [["user", "gold", 800]], "battle": {"success": 1},
                                   "tower": {"process": 4, "history": 40, "total": 12, "remain": 9, "last_two": {"4": 3}},
                                   "be_strong": {"1": 1}}})"),
        row<tower::TowerReset>([] { return tower::TowerReset(0); },
                               R"({"code": 0, "data": {"cash": 0, "tower": {"process": 0, "history": 40, "cash": 1}}})"),
        row<tower::TowerUseBuff>([] { return tower::TowerUseBuff(tower::TowerRecord{}, tower::BuffOffer{1, "attack", 0.05, 3}); },
                                 R"({"code": 0, "data": {"buff": {"attack": 0.05}}})"),
        row<tower::TowerSweep>([] { return tower::TowerSweep(); },
                               R"({"code": 0, "data": {"awards1": [["user", "gold", 500]], "awards2": [["user", "gold", 600]],
                                   "tower": {"process": 9, "history": 40}}})"),
        row<tower::TowerClaim>([] { return tower::TowerClaim(tower::TowerRecord{}, 1); },
                               R"({"code": 0, "data": {"equip": {"9001": {"id": 1, "rid": 0}}}})"),
        row<tower::TowerTop>([] { return tower::TowerTop(); },
                             R"({"code": 0, "data": {"tops": [{"name": "Ironfist", "num": 120}], "rank": 7}})"),
        row<LightDragonBall>([] { return LightDragonBall(); },
                             R"({"code": 0, "data": {"light_num": 4, "awards": [["material", 83, -1], ["user", "cash", 20]]}})"),
        row<TreasureGet>([] { return TreasureGet(); }, kTreasureGetReply),
        row<TreasureBuy>([] { return TreasureBuy(1); }, R"({"code": 0, "data": {"awards": [["material", 6, 5]]}})"),
        row<TreasureMultiBuy>([] { return TreasureMultiBuy(101, 2); },
                              R"({"code": 0, "data": {"cost_type": "cash", "cost_num": -40, "awards": [["material", 38, 2]]}})"),
        row<TreasureRefresh>([] { return TreasureRefresh(10); },
                             R"({"code": 0, "data": {"cash": -10, "shop": {"refresh_count": 1, "goods": {"1": {"type": "gold",
                                 "num": 20000, "ptype": "cash", "isdiscount": 1, "oldprice": 60, "price": 48, "cid": 2}}}}})"),
        // ---- gift codes ----
        row<ExchangeCDKey>([] { return ExchangeCDKey({"cash.50", "7", "sample-key"}); },
                           R"({"code": 0, "data": {"awards": [["user", "cash", 50]]}})"),
        // ---- gift packs ----
        row<GiftGet>([] { return GiftGet(); }, R"({"code": 0, "data": {"state": {"1": 1, "2": 0, "3": 1}}})"),
        row<GiftReceive>([] { return GiftReceive(3); },
                         R"({"code": 0, "data": {"state": {"1": 1, "2": 0, "3": 0}, "awards": [["user", "cash", 100]],
                             "equip": {"9102": {"id": 2, "rid": 0}}}})"),
        // ---- the new-server targets ----
        row<GetAllTarget>([] { return GetAllTarget(); },
                          R"({"code": 0, "data": {"all_target": {"day_got": {"1": {"1": 1, "2": 0, "3": 2}, "2": {"1": 0}},
                              "vip_got": {"1": 0}}}})"),
        row<GetAllTargetRewards>([] { return GetAllTargetRewards(1, 2); },
                                 R"({"code": 0, "data": {"awards": [["material", 6, 2]]}})"),
        // ---- the general shop ----
        row<ShopGet>([] { return ShopGet(); }, kShopGetReply),
        row<ShopBuy>([] { return ShopBuy(1); },
                     R"({"code": 0, "data": {"awards": [["material", 6, 5]], "equip": {"9101": {"id": 2, "rid": 0}}, "lucky": 4}})"),
        row<ShopBuyAll>([] { return ShopBuyAll(); },
                        R"({"code": 0, "data": {"awards": [["material", 6, 5]], "lucky": 6, "goods": {"4": {"id": 1,
                            "type": "gem", "num": 1, "price": 500, "ptype": "cash", "sale": 1}}}})"),
        row<ShopRefresh>([] { return ShopRefresh(); },
                         R"({"code": 0, "data": {"cash": -10, "refresh": 1, "goods": [{"id": 6, "type": "material", "num": 2,
                             "price": 100, "ptype": "gold", "sale": 0.8}]}})"),
        // ---- the hero-piece shop ----
        row<PieceShopGet>([] { return PieceShopGet(); },
                          R"({"code": 0, "data": {"shop_role": {"fresh_time": 1767250800, "cash_refresh": 0, "goods": {
                              "1": {"type": "material", "id": 1002, "num": 5, "price": 100, "ptype": "soul", "is_sell": 0, "well": 1},
                              "2": {"type": "role", "id": 3, "num": 1, "price": 300, "ptype": "cash", "is_sell": 0, "well": 0}}}}})"),
        row<PieceShopBuy>([] { return PieceShopBuy(1); },
                          R"({"code": 0, "data": {"awards": [["material", 1002, 5], ["user", "soul", -100]], "shop_role": {"goods": {
                              "1": {"type": "material", "id": 1002, "num": 5, "price": 100, "ptype": "soul", "is_sell": 1, "well": 1}}}}})"),
        row<PieceShopRefresh>([] { return PieceShopRefresh(); },
                              R"({"code": 0, "data": {"cash": -20, "shop_role": {"fresh_time": 1767272400, "cash_refresh": 1, "goods": {
                                  "1": {"type": "material", "id": 6, "num": 2, "price": 5000, "ptype": "gold", "is_sell": 0, "well": 0}}}}})"),
        // ---- the hero gifts ----
        row<GodGet>([] { return GodGet(); }, R"({"code": 0, "data": {"god": {"star": 30, "got_god": [0, 1]}}})"),
        row<GetGodRole>([] { return GetGodRole(1); },
                        R"({"code": 0, "data": {"god": {"star": 30, "got_god": [1, 1]}, "awards": [["material", 1001, 10]]}})"),
    };
}

}  // namespace

// Hands out the one shared table by constant reference, so callers can read and play the entries
// but not add, drop or reorder them. That also keeps every entry at a fixed address for as long as
// the table lives, which findCommand() depends on. The order is that of the rows in build(), so a
// caller that walks the table meets the commands in their feature groups and not sorted by module
// or act.
const std::vector<CommandEntry>& commandTable() {
    // A static inside the function is built on the first call, not at program start, so code that
    // runs during start-up can ask for the table without depending on the order in which source
    // files set up their globals. The language lets one thread build it while others wait. Should
    // build() throw, the table counts as not built and the next call tries again.
    static const std::vector<CommandEntry> table = build();
    // The reference stays good until the program's statics are destroyed. Bind it to a reference:
    // a plain vector variable would copy every entry, and the copies would sit at other addresses
    // than the entries findCommand() returns, so comparing pointers between the two would fail.
    return table;
}

// Both parts have to match exactly, including upper and lower case; there is no search by module
// alone. The result points into the shared table, so the caller must not delete it and may keep it
// while the program runs. A command without a row in build() gives nullptr even if its type
// exists, so a new command becomes known to this lookup only through its row there.
const CommandEntry* findCommand(std::string_view mod, std::string_view act) {
    // The index is filled once, by a lambda called on the spot, and is constant afterwards, so a
    // lookup can't insert an entry by accident. The key is a pair and not one joined text, because
    // joining could mix up commands: "ab" with "c" and "a" with "bc" would both read "abc", while
    // the pairs differ. The lambda calls commandTable(), so the table is complete before the index
    // is, and statics go in reverse order, so the index is destroyed before the table it points
    // into.
    static const std::map<std::pair<std::string, std::string>, const CommandEntry*, std::less<>> index = [] {
        // Filled as an ordinary local because the static index is constant from the moment it
        // exists. Its type must stay the same as the index's, including the comparison, or the
        // returned map no longer converts to it. The map owns its key strings, but only borrows
        // the entries.
        std::map<std::pair<std::string, std::string>, const CommandEntry*, std::less<>> out;
        // The loop variable has to be a reference: with a copy, &e would be the address of a local
        // that is gone after each round, and the index would hold dangling pointers. emplace
        // leaves an existing key alone, so if two rows shared a module and act, the first in
        // build() would be found and the later one would remain in the table, reachable only by
        // walking it. Each row's info is read here, so it must not be null.
        for (const CommandEntry& e : commandTable()) out.emplace(std::make_pair(e.info->mod, e.info->act), &e);
        return out;
    }();
    // The views are copied into strings to form a key of the index's own type. The copy goes by
    // the view's length, so a caller may pass a slice of a longer text that has no terminating
    // zero. The key lives only for this search, and the views need not outlive the call. The map
    // compares the module first and the act only when the modules are equal, so the cost grows
    // with the logarithm of the number of rows.
    auto it = index.find(std::make_pair(std::string(mod), std::string(act)));
    // The end position holds no entry and must not be read, so it is tested before the pointer is
    // taken. An unknown command is thus an ordinary answer, not an error: nothing is thrown or
    // logged here, and the caller has to test for nullptr before using the entry.
    return it == index.end() ? nullptr : it->second;
}

}  // namespace vestrano
