/*
 * Adds the arena's screens to the screen table, so that each can be opened by its row with given
 * data or with made-up samples. An opener first requires the modules it uses, then picks its data:
 * the caller's JSON where that has the right form, otherwise a sample. The main screen and the
 * ranking list also depend on the arena store, so their openers first settle a command with a
 * ready-made accepted reply, and open only if it was applied. The opponent view, the level-up
 * pop-up and the shop get their data as arguments, while the daily reward pop-up gets none.
 */
#include "vestrano/features/arena/arena_screens.h"

#include "vestrano/features/arena/arena_commands.h"
#include "vestrano/features/arena/opponent_view_screen.h"
#include "vestrano/features/arena/arena_level_up_popup.h"
#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/features/arena/daily_reward_popup.h"
#include "vestrano/features/arena/honour_shop_screen.h"
#include "vestrano/features/arena/ranking_list_screen.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/message.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

namespace {

// A `get` reply's data: the own record, a top three, four opponents (the first computer-run).
const Json& sampleArena() {
    // Built once, on the first call, and then handed out by reference, so the openers can bind to
    // it without a copy. Opponent 5012 has the same name, rank and fight force here as in
    // sampleLook; change them together.
    static const Json kData = {
        {"rank", {{"buy", 1}, {"fight_count", 3}, {"honor_count", 3}, {"got", 1}, {"new_rank", 57}, {"last_rank", 61},
                  {"level", 3}, {"xp", 320}, {"history_top", 40}, {"first", 1}}},
        {"top10", Json::array({{{"uid", 100201}, {"rank", 1}, {"name", "Ironfist"}, {"fight_force", 98000}, {"headpic", 18}},
                               {{"uid", 100202}, {"rank", 2}, {"name", "Moss"}, {"fight_force", 91000}, {"headpic", 3}},
                               {{"uid", 100203}, {"rank", 3}, {"name", "Willow"}, {"fight_force", 88000}, {"headpic", 7}}})},
        {"matches", Json::array({{{"uid", 5012}, {"rank", 52}, {"name", "Bandit Warden"}, {"fight_force", 16000}},
                                 {{"uid", 100310}, {"rank", 53}, {"name", "Ashen"}, {"fight_force", 15200}, {"headpic", 18}},
                                 {{"uid", 100311}, {"rank", 55}, {"name", "Brook"}, {"fight_force", 14800}, {"headpic", 3}},
                                 {{"uid", 100312}, {"rank", 56}, {"name", "Fennel"}, {"fight_force", 14100}, {"headpic", 7}}})},
        {"honor", 1200}};
    return kData;
}

// A view of a computer-run opponent with seven heroes: two pages.
const Json& sampleLook() {
    // Ids 1001 and 1002 each occur twice and one hero has fight force 0, so heroes here are told
    // apart by their position and not by id.
    static const Json kView = {
        {"name", "Bandit Warden"}, {"rank", 52}, {"fightForce", 16000}, {"canFight", true}, {"uid", 5012},
        {"infos", Json::array({{{"id", 1003}, {"monster", 1}, {"fight_force", 4000}},
                               {{"id", 1002}, {"monster", 1}, {"fight_force", 1200}},
                               {{"id", 1001}, {"monster", 1}, {"fight_force", 0}},
                               {{"id", 1004}, {"monster", 1}, {"fight_force", 2100}},
                               {{"id", 1005}, {"monster", 1}, {"fight_force", 2500}},
                               {{"id", 1001}, {"monster", 1}, {"fight_force", 800}},
                               {{"id", 1002}, {"monster", 1}, {"fight_force", 1300}}})}};
    return kView;
}

// The shop's goods: a rank reward open, one locked, two bought and an item good.
const Json& sampleShop() {
    static const Json kData = {{"arena_reward", {{"1", 1}, {"2", 0}, {"3", 1}, {"4", 2}, {"5", 0}, {"6", 1}}}};
    return kData;
}

// A page of the ladder: the top three, the player (uid 10086) and a computer-run opponent.
const Json& sampleRanks() {
    // `my_rank` must agree with the row of uid 10086, here 4 in both. The sample holds only five
    // rows although `max_page` says 7, since it stands for a single page.
    static const Json kData = {
        {"max_page", 7},
        {"my_rank", 4},
        {"ranks", Json::array({{{"uid", 100201}, {"rank", 1}, {"name", "Ironfist"}, {"level", 10}, {"fight_force", 98000}, {"headpic", 18}},
                               {{"uid", 100202}, {"rank", 2}, {"name", "Moss"}, {"level", 10}, {"fight_force", 94000}, {"headpic", 3}},
                               {{"uid", 100203}, {"rank", 3}, {"name", "Willow"}, {"level", 9}, {"fight_force", 90000}, {"headpic", 4}},
                               {{"uid", 10086}, {"rank", 4}, {"name", "Wanderer"}, {"level", 3}, {"fight_force", 5200}, {"headpic", 1}},
                               {{"uid", 5012}, {"rank", 5}, {"name", "Bandit Warden"}, {"level", 8}, {"fight_force", 16000}}})}};
    return kData;
}

}  // namespace

// Appends six rows. The samples are built while this runs, because they are also stored in the
// rows; the openers capture nothing, so they can run at any later time.
void addArenaScreens(std::vector<ScreenEntry>& table) {
    table.push_back({RankMainPanel::kScreenName, RankMainPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RankMgr::kModulePath);
                         requireModule(RankMainPanel::kModulePath);
                         // The arena as a `get` of these data leaves it, then the screen.
                         if (!arena::RankGet().settle(Reply::accepted(args.is_object() ? args : sampleArena())).applied()) return;
                         // Reached only if the reply was applied. `create` draws what the store
                         // now holds, whereas `show` would first send a `get` of its own.
                         RankMainPanel::create();
                     },
                     sampleArena(), "RankMainPanelScreen"});
    table.push_back({RankLookRolesPanel::kScreenName, RankLookRolesPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RankMgr::kModulePath);
                         requireModule(RankLookRolesPanel::kModulePath);
                         // Anything but an object, such as null or a number, falls back to the
                         // sample. Both choices outlive this call, so a reference is enough.
                         const Json& view = args.is_object() ? args : sampleLook();
                         // The uid comes from the same view that is shown, so the two cannot
                         // disagree; with the sample it is 5012.
                         RankLookRolesPanel::show(view, intField(view, "uid"));
                     },
                     sampleLook(), "RankLookRolesPanelScreen"});
    table.push_back({RankLvupPanel::kScreenName, RankLvupPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RankLvupPanel::kModulePath);
                         // This row takes a plain number instead of an object: 350 gives an award
                         // of 350 honour, and args without a whole number give 200. The amount is
                         // put into the "kind:amount" text that getAward reads.
                         RankLvupPanel::show(UserData::getAward("user.honor:" + numberText(static_cast<double>(
                                                                                   wholeNumber(args).value_or(200)))));
                     },
                     200, "RankLvupPanelScreen"});
    table.push_back({RankHonorShopPanel::kScreenName, RankHonorShopPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RankHonorShopPanel::kModulePath);
                         // The goods go straight to the shop, with no reply settled first, unlike
                         // in the main screen's opener.
                         RankHonorShopPanel::show(args.is_object() ? args : sampleShop());
                     },
                     sampleShop(), "RankHonorShopPanelScreen"});
    table.push_back({RankListPanel::kScreenName, RankListPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RankMgr::kModulePath);
                         requireModule(RankListPanel::kModulePath);
                         // One `data` feeds both the settled reply and the list, so the rank in
                         // the store and the rows on screen come from the same page.
                         const Json& data = args.is_object() ? args : sampleRanks();
                         // As a `get_ranks` of these data leaves it: `my_rank` is the current rank.
                         if (!arena::RankGetRanks(1).settle(Reply::accepted(data)).applied()) return;
                         // The page number 1 has to match the one given to RankGetRanks above.
                         RankListPanel::show(data, 1);
                     },
                     sampleRanks(), "RankListPanelScreen"});
    table.push_back({RankGetRewardPanel::kScreenName, RankGetRewardPanel::kModulePath,
                     [](const Json&) {
                         requireModule(RankGetRewardPanel::kModulePath);
                         // Args are ignored and the row's sample is null: the pop-up reads the
                         // player's record from RankData, so what it shows depends on what was
                         // settled before.
                         RankGetRewardPanel::show();
                     },
                     Json(), "RankGetRewardPanelScreen"});
}

}  // namespace vestrano
