/*
 * Runs the game's start-up on a headless host and checks what it loads, registers, prints and
 * leaves behind, in a good run and in failing ones. The fixture swaps in a recording user-data
 * host, a recording message box and in-memory files; a test then sets what should fail, starts the
 * system, and reads the records. Two tests also replace the module table with one that counts
 * loads, which has to happen before the start because start-up loads its modules through that
 * table. The long path lists sort the table's modules by how often two start-ups should load them.
 * Later tests call the registered processors and the host entries directly once start-up is over.
 */
#include "vestrano/app/startup.h"

#include <gtest/gtest.h>

#include <map>

#include "host/headless/kv_store.h"
#include "host/headless/user_data.h"
#include "host/prompts.h"
#include "vestrano/features/battle/battle_talk.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/login/loading_text.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/system_fixture.h"
#include "vestrano/runtime/error.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace startup_test {

// The host's user data with the registered processors kept for the test; registering
// `refuse` raises.
class RecordingUserData : public host::UserDataHost {
public:
    // Keeps a reference to the real user-data host and does not own it, so that host must outlive
    // this object. Calls the tests do not watch go straight through, which lets start-up read its
    // times, records and server list as it would without the recorder.
    explicit RecordingUserData(host::UserDataHost& inner) : inner_(inner) {}
    std::int64_t getServerTime() const override { return inner_.getServerTime(); }
    void registerLoginUserProcessor(const std::string& key, host::LoginProcessor fn) override {
        // The check comes before anything is recorded, so a refused key shows up neither in
        // `order` nor in `processors`, and the inner host never hears of it. The error leaves
        // through the caller's registration call, as a failure in the host itself would.
        if (key == refuse) throw Error("cannot register " + key);
        order.push_back(key);
        // A second registration under the same key overwrites the first here, while `order` gains
        // another entry. After two start-ups `order` therefore holds 30 names and this map 15
        // functions.
        processors[key] = fn;
        // The function is copied into the map above before it is moved on. With the two lines
        // swapped, the map would receive a moved-from function and the tests that call processors
        // by key would break.
        inner_.registerLoginUserProcessor(key, std::move(fn));
    }
    // Passed on without a record: a registration made this way leaves no entry in `order` or
    // `processors`. The "duplicate" processor that a test calls below is the one registered under
    // that key as a login processor.
    void registerDuplicateProcessor(const std::string& key, host::LoginProcessor fn) override {
        inner_.registerDuplicateProcessor(key, std::move(fn));
    }
    std::string getJsonRecord(const std::string& name) const override { return inner_.getJsonRecord(name); }
    void setJsonRecord(const std::string& name, const std::string& json) override { inner_.setJsonRecord(name, json); }
    std::int64_t getCastleTime() const override { return inner_.getCastleTime(); }
    std::int64_t getFarmTime() const override { return inner_.getFarmTime(); }
    void setFarmTime(std::int64_t t) override { inner_.setFarmTime(t); }
    bool GetServerList() const override { return inner_.GetServerList(); }
    std::string getServerListJson() const override { return inner_.getServerListJson(); }
    std::string getExchangeCDKey(const std::string& code) const override { return inner_.getExchangeCDKey(code); }

    // Read at the moment of each registration, so a test has to set it before it starts the
    // system. The comparison is with the whole key.
    std::string refuse;
    // Keys in the order they were registered, appended over all start-ups of one test and never
    // cleared. It holds successful attempts only.
    std::vector<std::string> order;
    std::map<std::string, host::LoginProcessor> processors;

private:
    host::UserDataHost& inner_;
};

// One call of the message box, kept whole so that a test can look at the texts and run the confirm
// action itself later.
struct BoxCall {
    int type;
    std::string text, yes, no;
    std::function<void()> onConfirm;
};
class RecordingBox : public host::MessageBox {
public:
    // Records the call and returns at once. No button is pressed and `onConfirm` is not run, so
    // anything that depends on the player's answer happens only when a test calls the stored
    // function.
    void Open2(int type, std::string text, std::function<void()> onConfirm, std::string yes, std::string no) override {
        // The braces fill the fields in the order `BoxCall` declares them, where `onConfirm` is
        // last, though it is the third parameter here. The three texts share one type, so a mix-up
        // among them would still compile and would show only in the expectations on `text`, `yes`
        // and `no`.
        calls.push_back({type, std::move(text), std::move(yes), std::move(no), std::move(onConfirm)});
    }
    std::vector<BoxCall> calls;
};

// Modules that a repeated start-up must not load again: the reload test expects a count of 1 for
// them after two rounds. A table entry that is in none of the three lists is expected to load
// twice, so a new module loaded once, on demand or by the host has to be added to the matching
// list.
const std::vector<std::string> kOnceModules = {"vestrano/requiring", "vestrano/policy/all", "vestrano/policy/stringtrial",
                                               "vestrano/policy/godoffset", "vestrano/panel/legion/legion_config",
                                               "vestrano/preload"};
// Run by the host on its own, never by start-up.
const std::vector<std::string> kHostRunModules = {"vestrano/launchers/runnotification", "vestrano/helper/notifications",
                                                  // loaded by the battle player on first use
                                                  "vestrano/battle/battlereport/battle_report",
                                                  "vestrano/battle/panel/slay_field_panel",
                                                  "vestrano/panel/battle_result/battle_victory_panel",
                                                  "vestrano/panel/battle_result/battle_failed_panel",
                                                  "vestrano/panel/battle_result/battle_end_panel"};
// In the table but in no load list: screens load them just before they open them.
const std::vector<std::string> kOnDemandModules = {"vestrano/panel/prompt/help_panel",
                                                   "vestrano/panel/legion/legion_mgr",
                                                   "vestrano/panel/legion/legion_main_panel",
                                                   "vestrano/panel/legion/icon_select_panel",
                                                   "vestrano/panel/legion/my_legion_panel",
                                                   "vestrano/panel/legion/legion_info_panel",
                                                   "vestrano/panel/legion/legion_function_panel",
                                                   "vestrano/panel/legion/legion_email_panel",
                                                   "vestrano/panel/legion/apply_legion_panel",
                                                   "vestrano/panel/legion/member_info_panel",
                                                   "vestrano/panel/legion/legion_post_panel",
                                                   "vestrano/panel/legion/legion_setting_panel",
                                                   "vestrano/panel/legion/modify_bulletin_panel",
                                                   "vestrano/panel/legion/legion_log_panel",
                                                   "vestrano/panel/legion/legion_activity/legion_activity_hall_panel",
                                                   "vestrano/panel/legion/goldtree_panel",
                                                   "vestrano/panel/legion/red_bag_award_panel",
                                                   "vestrano/panel/legion/red_bag_more_award_panel",
                                                   "vestrano/panel/legion/employ_panel",
                                                   "vestrano/panel/legion/shilian_panel",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_main",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_chapter",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_challenge",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_box",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_hurt",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_shop",
                                                   "vestrano/panel/legion/legion_duplicate/legion_duplicate_confirm_buy",
                                                   "vestrano/panel/bag/item_info_panel",
                                                   "vestrano/panel/bag/sale_panel",
                                                   "vestrano/panel/bag/batch_use_panel",
                                                   "vestrano/panel/bag/use_exp_panel",
                                                   "vestrano/panel/bag/card_info_panel",
                                                   "vestrano/panel/bag/batch_equip_sale",
                                                   "vestrano/panel/bag/batch_card_decompose",
                                                   "vestrano/panel/ronglian/ronglian",
                                                   "vestrano/panel/ronglian/batch_smelt_panel",
                                                   "vestrano/panel/ronglian/exchange",
                                                   "vestrano/panel/ronglian/ronglian_select_panel",
                                                   "vestrano/panel/bag/bag",
                                                   "vestrano/panel/role/equip/equip_select_panel",
                                                   "vestrano/panel/role/equip/inherit_msg_panel",
                                                   "vestrano/panel/role/equip/equip_details_panel",
                                                   "vestrano/panel/role/equip/equip_gems_panel",
                                                   "vestrano/panel/role/equip/equip_wash_panel",
                                                   "vestrano/panel/role/equip/equip_strength_panel",
                                                   "vestrano/panel/role/equip/equip_god_swallow_panel",
                                                   "vestrano/panel/role/equip/equip_god_inherit_panel",
                                                   "vestrano/panel/bag/equip_info_panel",
                                                   "vestrano/panel/role/suit_panel",
                                                   "vestrano/panel/role/equip/gem_select_panel",
                                                   "vestrano/panel/bag/gem_upgrade_panel",
                                                   "vestrano/panel/bag/gem_decompose_panel",
                                                   "vestrano/battle/tips/hero_tip",
                                                   "vestrano/panel/duplicate/duplicate_scene",
                                                   "vestrano/panel/duplicate/first_kill_drop_panel",
                                                   "vestrano/panel/embattle/embattle_panel",
                                                   "vestrano/panel/embattle/embattle_btn_panel",
                                                   "vestrano/panel/embattle/embattle_list_panel",
                                                   "vestrano/panel/duplicate/challenge_box_panel",
                                                   "vestrano/panel/duplicate/unlock_equip_panel",
                                                   "vestrano/panel/duplicate/duplicate_mgr",
                                                   "vestrano/panel/duplicate/hook_main_panel",
                                                   "vestrano/panel/duplicate/hook_reward_panel",
                                                   "vestrano/panel/duplicate/challenge_panel",
                                                   "vestrano/panel/duplicate/mopup_panel",
                                                   "vestrano/panel/input_player_name_panel",
                                                   "vestrano/panel/mine/mine_mgr",
                                                   "vestrano/panel/mine/mine_main_panel",
                                                   "vestrano/panel/mine/mine_select_panel",
                                                   "vestrano/panel/rank/rank_mgr",
                                                   "vestrano/panel/rank/rank_main_panel",
                                                   "vestrano/panel/rank/rank_look_roles_panel",
                                                   "vestrano/panel/rank/rank_lvup_panel",
                                                   "vestrano/panel/rank/rank_honor_shop_panel",
                                                   "vestrano/panel/rank/rank_list_panel",
                                                   "vestrano/panel/rank/rank_reward_panel",
                                                   "vestrano/panel/prompt/vip_prompt_panel",
                                                   "vestrano/panel/prompt/levelup_panel",
                                                   "vestrano/mcplugin/select_head",
                                                   "vestrano/mcplugin/fightforceflowtext",
                                                   "vestrano/panel/tips/item_tips",
                                                   "vestrano/panel/tips/piece_road_tips",
                                                   "vestrano/panel/public_gain_role_panel",
                                                   "vestrano/panel/player_guide/player_guide_panel",
                                                   "vestrano/panel/player_guide/dialogue_guide_panel",
                                                   "vestrano/panel/player_guide/first_login_panel",
                                                   "vestrano/panel/player_guide/open_new_function_panel",
                                                   "vestrano/panel/player_guide/rob_material_panel",
                                                   "vestrano/panel/player_guide/cartoon_panel",
                                                   "vestrano/panel/role/role_main_panel",
                                                   "vestrano/panel/role/role_list_panel",
                                                   "vestrano/panel/role/exchange_role_list_panel",
                                                   "vestrano/panel/role/role_exchange_notice_panel",
                                                   "vestrano/panel/role/piece_road_panel",
                                                   "vestrano/panel/role/yuanfen/role_yuanfen_panel",
                                                   "vestrano/panel/role/yuanfen/role_helper_list_panel",
                                                   "vestrano/panel/role/role_tips_panel",
                                                   "vestrano/panel/role/role_more_attr_panel",
                                                   "vestrano/panel/role/role_strength_panel",
                                                   "vestrano/panel/role/awake/role_awake_panel",
                                                   "vestrano/panel/role/awake/role_awake_study_skill_panel",
                                                   "vestrano/panel/role/role_fire_and_inherit_panel",
                                                   "vestrano/panel/role/role_inherit_panel",
                                                   "vestrano/panel/role/role_skill_panel",
                                                   "vestrano/panel/role/role_train_panel",
                                                   "vestrano/panel/role/role_advance_panel",
                                                   "vestrano/panel/role/role_train_make_panel",
                                                   "vestrano/panel/role/role_quality_result_panel",
                                                   "vestrano/panel/role/role_strength_result_panel",
                                                   "vestrano/panel/role/role_advance_result_panel",
                                                   "vestrano/panel/role/role_advance_result_display_panel",
                                                   "vestrano/panel/role/role_update_panel",
                                                   "vestrano/panel/training/training_panel",
                                                   "vestrano/panel/training/training_select_role_panel",
                                                   "vestrano/helper/fly_ani",
                                                   "vestrano/panel/mainscene/city_panel",
                                                   "vestrano/panel/login/input_name_panel",
                                                   "vestrano/panel/login/select_server_panel",
                                                   "vestrano/panel/update_notice_panel",
                                                   "vestrano/battle/legion/battle_legion",
                                                   "vestrano/battle/legion/battle_soldier",
                                                   "vestrano/battle/legion/decorate_name",
                                                   "vestrano/panel/activity/protect_king/protect_select_diff_panel",
                                                   "vestrano/panel/activity/protect_king/protect_challenge_panel",
                                                   "vestrano/panel/activity/secret_room/secret_room_main_panel",
                                                   "vestrano/panel/activity/secret_room/secret_room_details_panel",
                                                   "vestrano/panel/activity/secret_room/secret_room_challenge_panel",
                                                   "vestrano/panel/activity/secret_room/secret_room_result_panel",
                                                   "vestrano/panel/activity/secret_room/secret_room_rule_panel",
                                                   "vestrano/panel/activity/secret_room/secret_room_add_friendly_panel",
                                                   "vestrano/panel/tower/tower_building_main_panel",
                                                   "vestrano/panel/tower/tower_building_buff_panel",
                                                   "vestrano/panel/tower/tower_mopup_panel",
                                                   "vestrano/panel/tower/tower_building_reward_panel",
                                                   "vestrano/panel/tower/tower_building_top_list_panel",
                                                   "vestrano/panel/shop/treasure_shop",
                                                   "vestrano/panel/activity/role_story/role_story_select_panel",
                                                   "vestrano/panel/activity/role_story/role_story_box_panel",
                                                   "vestrano/panel/activity/role_story/role_story_challenge_panel",
                                                   "vestrano/panel/activity/role_story/role_story_mopup_panel",
                                                   "vestrano/panel/activity/role_story/role_story_result_panel",
                                                   "vestrano/panel/tavern/tavern_main_panel",
                                                   "vestrano/panel/tavern/tavern_ten_solicit_panel",
                                                   "vestrano/panel/tavern/role_identify_panel",
                                                   "vestrano/panel/dragon/dragon_wish_data",
                                                   "vestrano/panel/dragon/dragon_main_panel",
                                                   "vestrano/panel/dragon/property_add_panel",
                                                   "vestrano/panel/dragon/dragon_wish_panel",
                                                   "vestrano/panel/animation/animation_panel",

                                                   "vestrano/panel/shop/shop",
                                                   "vestrano/panel/exchange_gifts_panel",
                                                   "vestrano/panel/gifts_panel",
                                                   "vestrano/panel/shop/piece_shop",
                                                   "vestrano/panel/give_god_role_panel/give_god_role_panel",
                                                   "vestrano/panel/give_god_role_panel/select_god_role_panel",

                                                   "vestrano/panel/activity/daily_task/daily_task_panel",
                                                   "vestrano/panel/activity/daily_task/daily_task_reward_panel",
                                                   "vestrano/panel/activity/first_pay/first_pay_panel",
                                                   "vestrano/panel/legion_war/controller/legion_war_controller",
                                                   "vestrano/panel/legion_war/model/legion_war_data",
                                                   "vestrano/panel/legion_war/view/basic/legion_war_view",
                                                   "vestrano/panel/legion_war/view/legion_war_battle_field_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_register_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_defence_list_panel",
                                                   "vestrano/panel/activity/patrol/patrol_get_award_panel",
                                                   "vestrano/panel/activity/patrol/patrol_add_role_panel",
                                                   "vestrano/panel/activity/patrol/patrol_challenge_panel",
                                                   "vestrano/panel/activity/patrol/patrol_hook_panel",
                                                   "vestrano/panel/activity/patrol/patrol_role_list_panel",
                                                   "vestrano/panel/activity/patrol/patrol_select_panel",
                                                   "vestrano/panel/activity/recharge_gift/recharge_gift_panel",
                                                   "vestrano/panel/activity/recharge_gift/recharge_select_reward_panel",
                                                   "vestrano/panel/activity/open_pay/open_pay",
                                                   "vestrano/panel/activity/get_gold/get_gold",
                                                   "vestrano/panel/activity/get_gold/get_gold_award",
                                                   "vestrano/panel/activity/get_food/get_food_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_look_city_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_challenge_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_report_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_result_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_rule_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_shop_panel",
                                                   "vestrano/panel/legion_war/view/legion_war_shop_goods_panel",
                                                   "vestrano/panel/activity/seven_days/seven_days_grow_panel",
                                                   "vestrano/panel/activity/seven_days/seven_days_ad_panel",
                                                   "vestrano/panel/activity/seven_days/seven_days_help_panel",
                                                   "vestrano/panel/activity/six_days/six_days_grow_panel"};

class StartupTest : public testing::SystemTest {
protected:
    // Puts the fixture's own objects in place of the host's services before the test body runs.
    // The services keep plain pointers to these members. GoogleTest builds a new fixture for every
    // test, so records and loaded counts do not carry over from one test to the next.
    void SetUp() override {
        overrideServices([this](host::Services& s) {
            s.userData = &userData;
            s.messageBox = &box;
            s.files = &files;
        });
    }

    // The system's table with every load counted; `failing` raises instead of loading.
    void useCountedTable() {
        // Works on a copy of the table, so the wrappers below go only into the table installed at
        // the end of this method.
        ModuleTable table = systemModules();
        for (auto& entry : table) {
            // The path and the original loader are captured by value. The capture is evaluated
            // before the assignment, so `inner` is the old loader; a wrapper that called
            // `entry.load` through the loop's reference instead would reach itself or a table that
            // is gone. `this` is captured so that `failing` and `loads` are looked up when the
            // module loads, not when the table is built.
            entry.load = [this, path = entry.path, inner = entry.load] {
                // Raised before the count goes up, so the failing module itself is never counted,
                // however often its load is tried.
                if (path == failing) throw Error(path + " failed");
                // Counted before the real loader runs. A module that loads others, such as the
                // start-up module, is therefore counted even if one of those raises and its own
                // load never finishes.
                ++loads[path];
                inner();
            };
        }
        // Has to come before the module that starts the system is required; loads made through an
        // earlier table are not counted.
        useModuleTable(std::move(table));
    }

    // Counts printed lines equal to `line` as a whole. A line that merely contains the text, for
    // instance with a prefix or a trailing newline, does not count.
    int printedCount(const std::string& line) {
        auto printed = host_.console().printed();
        return static_cast<int>(std::count(printed.begin(), printed.end(), line));
    }

    testing::MemoryFiles files = testing::MemoryFiles().withStartupTables();
    // Wraps the host's own user data, which lives in the base fixture and so exists before this
    // member is built. Registrations pass through to it, which lets the reload test compare the
    // recorder's history with the keys the host really ends up with.
    RecordingUserData userData{host_.userDataHost()};
    RecordingBox box;
    // Loads by module path. Reading a path that never loaded with `[]` adds it with the value 0,
    // so the tests can compare any path with 0 without first asking whether it is there.
    std::map<std::string, int> loads;
    std::string failing;
};

// The order matters as well as the names: the reload test compares the first 15 registrations with
// this list as a sequence. The test that refuses "activity" relies on the same order, since it
// expects exactly the two keys in front of it. Moving a registration in start-up means changing
// both.
const std::vector<std::string> kProcessorKeys = {"server_open_time", "mark", "activity", "duplicate", "mercenary",
                                                 "dragon", "room", "protect", "rank", "shop_role",
                                                 "role_story", "mine", "status", "info", "inventory"};

// Starts the system twice and compares the load count of every module in the table with the count
// its list calls for. The first run comes from requiring the start-up module, the second from the
// host entry "redo_startup".
TEST_F(StartupTest, SecondStartupReloadsTheTreeButNotTheOnceModules) {
    useCountedTable();
    requireModule(Startup::kModulePath);
    // A copy of the output after the first round, taken before the second adds to it. It lets the
    // test tell one announcement per round from two in one round and none in the other.
    const auto firstLines = shown();
    host_.callEntry("redo_startup");

    for (const auto& entry : systemModules()) {
        bool once = std::find(kOnceModules.begin(), kOnceModules.end(), entry.path) != kOnceModules.end();
        const bool hostRun = std::find(kHostRunModules.begin(), kHostRunModules.end(), entry.path) != kHostRunModules.end();
        const bool onDemand = std::find(kOnDemandModules.begin(), kOnDemandModules.end(), entry.path) != kOnDemandModules.end();
        // Read from left to right: host-run and on-demand modules come to 0, then the start-up
        // module and everything outside the once list to 2, and the rest to 1. So
        // "vestrano/battle/battlereport/battle_report" must stay at 0, "vestrano/data/monster",
        // which is in no list, must reach 2, and "vestrano/preload" must stay at 1.
        int expected = hostRun || onDemand ? 0 : entry.path == Startup::kModulePath || !once ? 2 : 1;
        EXPECT_EQ(loads[entry.path], expected) << entry.path;
        // Only modules of the reloaded tree are expected to announce themselves with a line. The
        // start-up module and "vestrano/dependencies" are left out of that check, yet their load
        // counts are still compared above.
        bool inTree = !once && !hostRun && !onDemand && entry.path != Startup::kModulePath && entry.path != "vestrano/dependencies";
        if (inTree) {
            std::string line = "[### Requiring File: " + entry.path + "]";
            // One line after the first round and two after both, because the output keeps growing.
            // Together the two checks place exactly one announcement in each round.
            EXPECT_EQ(std::count(firstLines.begin(), firstLines.end(), line), 1) << entry.path;
            auto all = shown();
            EXPECT_EQ(std::count(all.begin(), all.end(), line), 2) << entry.path;
        }
    }
    EXPECT_EQ(printedCount("startup done."), 2);
    // Two rounds of 15 registrations. The recorder keeps both rounds, and the next line compares
    // only the first with the expected order.
    EXPECT_EQ(userData.order.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(userData.order.begin(), userData.order.begin() + 15), kProcessorKeys);
    EXPECT_EQ(host_.userDataHost().processorKeys().size(), 15u);  // the second round replaced the first
}

// Checks the state a successful first start leaves in the host and in the stores it fills. The
// test with a refused registration looks at the same date mark, display flag and interval from the
// other side and finds them untouched.
TEST_F(StartupTest, FirstStartupMarksTheDateAndSetsTheDirector) {
    bootSystem();
    // The date is held as one integer with the digits of year, month and day run together: 1970 *
    // 10000 + 1 * 100 + 1 = 19700101.
    EXPECT_EQ(host_.kvStore().getIntegerForKey("UniqueLoginDateDigitals"), 19700101);
    EXPECT_FALSE(host_.director().isDisplayStats());
    // 1.0 / 40 is 0.025 seconds between frames, that is 40 frames a second.
    EXPECT_DOUBLE_EQ(host_.director().getAnimationInterval(), 1.0 / 40);
    EXPECT_TRUE(seams::calls().empty());
    // The guild settings are read in between; this pack has none: one line, every setting 0, and
    // start-up goes on.
    EXPECT_TRUE(host_.console().contains("Failed to read data file: data/legionconfig.dat"));
    EXPECT_EQ(LegionConfig::getValueForKey("JoinTimeLimit"), 0);
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(-1));  // the tutorial waits for the host
    // The talk and tip stores read their tables in between.
    EXPECT_NE(getBattleTalkDuplicateData(3, 1), "");
    // The store hands out JSON text, so this compares characters, not values; different spacing in
    // the output would fail it.
    EXPECT_EQ(getLoadingTextAllDatas(), R"(["Rest well"])");
    // The missing guild file reported above is only a printed line. It does not count as an error
    // in the trap.
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

// A module that fails on every load shows how start-up treats its two passes over the tree. The
// first failure must have been caught inside, otherwise there would be no second pass; the second
// one leaves start-up and reaches the caller.
TEST_F(StartupTest, ModuleRaisingInTheTreeEndsStartupAtThePlainLoad) {
    failing = "vestrano/data/monster";
    useCountedTable();
    EXPECT_THROW(requireModule(Startup::kModulePath), Error);
    EXPECT_EQ(loads["vestrano/data/recharge"], 2);  // steps 2 and 4 both got this far
    // These modules come after the failing one in load order, so neither pass may reach them. A
    // count above 0 would mean that a pass went on past the error or that the order has changed.
    for (const char* later : {"vestrano/data/battle_data", "vestrano/data/get_gold_data", "vestrano/object/enums",
                              "vestrano/battle/all", "vestrano/policy/all"})
        EXPECT_EQ(loads[later], 0) << later;
    // A load that ends in an error must not leave the module marked as loaded. The empty
    // registration list below shows further that processors are registered only after the tree has
    // loaded.
    EXPECT_FALSE(isModuleLoaded("vestrano/dependencies"));
    EXPECT_TRUE(userData.order.empty());
    EXPECT_EQ(printedCount("startup done."), 0);
}

// Here the error comes from a registration instead of a module load. Start-up catches it, skips
// the rest of that step and still finishes, whereas the failing module in the test before ends the
// whole run.
TEST_F(StartupTest, ErrorInThirdRegistrationEndsOnlyThePreprocessing) {
    userData.refuse = "activity";
    // Read before the start so that the comparison below is with the host's own value, whatever it
    // is.
    const double interval = host_.director().getAnimationInterval();
    bootSystem();
    // The refused key is the third, so two of the 15 are recorded; the 12 after it are never
    // tried.
    EXPECT_EQ(userData.order, (std::vector<std::string>{"server_open_time", "mark"}));
    EXPECT_TRUE(seams::calls().empty());
    // The date mark, the display flag and the frame interval are set after the registrations in
    // the same step, so an error there leaves all three as they were. Moving one of them ahead of
    // the registrations would break these checks.
    EXPECT_FALSE(host_.kvStore().hasKey("UniqueLoginDateDigitals"));
    EXPECT_TRUE(host_.director().isDisplayStats());
    EXPECT_DOUBLE_EQ(host_.director().getAnimationInterval(), interval);
    EXPECT_EQ(printedCount("startup done."), 1);
    // The caught error is not lost: its text is printed after the prefix "VST ERROR: ".
    EXPECT_TRUE(host_.console().contains("VST ERROR: cannot register activity"));
}

// Calls the processors by key as the host would at login, with JSON text as the argument. They are
// the functions start-up registered, so the test covers both the registration and the store behind
// it.
TEST_F(StartupTest, ProcessorsPassTextOrDecodedValues) {
    bootSystem();
    seams::reset();
    userData.processors["duplicate"](R"({"process": 4})");
    // The number arrives as a string and is read back as the integer 3, so the store has to accept
    // "3" for a numeric field.
    userData.processors["dragon"](R"({"light_num": "3"})");
    EXPECT_EQ(DuplicateData::getDuplicateData()["process"], 4);
    EXPECT_EQ(DragonData::getData().light_num, 3);
    // A text that is not JSON ends an object processor; the error goes to the host.
    EXPECT_THROW(userData.processors["inventory"]("{broken"), Error);
    // The campaign store takes the text and decodes it itself.
    EXPECT_THROW(userData.processors["duplicate"]("{broken"), Error);
    // The value from the first call is still there after the broken text: decoding fails before
    // the store is changed, so a bad reply does not wipe the earlier data.
    EXPECT_EQ(DuplicateData::getDuplicateData()["process"], 4);
}

// The message holds a "%d" on purpose: it must come out unchanged, which it would not if it were
// used as a format string.
TEST_F(StartupTest, TrackbackWritesFourLinesAsTheyStand) {
    bootSystem();
    // Start-up prints lines of its own. They are cleared so that the count of four below covers
    // the trackback alone.
    host_.console().clear();
    host_.callEntry("__G__TRACKBACK__", host::Json::array({"bad %d value"}));
    auto lines = shown();
    // An ASSERT, not an EXPECT, because the lines after it index up to `lines[3]` and a shorter
    // list must end the test first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(40, '-'));
    EXPECT_EQ(lines[1], "VST ERROR: bad %d value\n");
    // Only the entry's name is looked for in the stack line; the rest of its wording may change
    // without failing the test.
    EXPECT_NE(lines[2].find("entry __G__TRACKBACK__"), std::string::npos);
    EXPECT_EQ(lines[3], std::string(40, '-'));
}

TEST_F(StartupTest, AlreadySignedOpensTheMessageBoxAndNothingElseDoes) {
    host_.texts().setText("E_ERROR_ALREADY_SIGNED", "Signed in elsewhere");
    host_.texts().setText("E_STR_YES", "Yes");
    host_.texts().setText("E_STR_NO", "No");
    bootSystem();
    // Three near misses come first: the right code with extra text, the right text with code 2,
    // and the right code with a capital letter. None may open the box, so the match takes code 1
    // together with the exact, case-sensitive text.
    host_.callEntry("ErrorMsgPromptAPI", host::Json::array({1, "already signed (2)"}));
    host_.callEntry("ErrorMsgPromptAPI", host::Json::array({2, "already signed"}));
    host_.callEntry("ErrorMsgPromptAPI", host::Json::array({1, "Already signed"}));
    EXPECT_TRUE(box.calls.empty());
    host_.callEntry("ErrorMsgPromptAPI", host::Json::array({1, "already signed"}));
    ASSERT_EQ(box.calls.size(), 1u);
    EXPECT_EQ(box.calls[0].type, 0);
    // The box shows the text stored under "E_ERROR_ALREADY_SIGNED", not the message passed to the
    // entry; that message only selects the case.
    EXPECT_EQ(box.calls[0].text, "Signed in elsewhere");
    EXPECT_EQ(box.calls[0].yes, "Yes");
    EXPECT_EQ(box.calls[0].no, "No");
    // Calling an empty `std::function` throws `std::bad_function_call`, so the test stops here if
    // no confirm action was handed over.
    ASSERT_TRUE(box.calls[0].onConfirm);
    box.calls[0].onConfirm();  // does nothing, and is callable
}

}  // namespace
}  // namespace vestrano
