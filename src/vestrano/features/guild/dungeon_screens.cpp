/*
 * Registers the guild dungeon's panels in the screen table, each with an opener and sample
 * arguments, so that a panel can be opened by itself from a JSON object. An opener first loads the
 * panel's module, then puts data into the shared store where the panel needs it, and opens the
 * panel last. Arguments left out fall back to defaults that agree with the samples, so the panels
 * open on one consistent state: progress 6, chapter 2.
 */
#include "vestrano/features/guild/dungeon_screens.h"

#include "vestrano/features/guild/dungeon_challenge_screen.h"
#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_chest_screen.h"
#include "vestrano/features/guild/dungeon_confirm_screen.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"
#include "vestrano/features/guild/dungeon_map_screen.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/guild_dungeon_shop_data.h"

namespace vestrano {

namespace {

// The sample record: mid chapter 2, chapter 1's chest and the first milestone waiting.
Json sampleRecord() {
    // progress sits beside legion_duplicate, not inside it. Claim marks of 0 in hurt_got mean
    // unclaimed, and the empty pass_got means that no chest has been taken.
    return json::decode(R"({"progress": 6, "legion_duplicate": {"count": 1, "hurt": 12000, "hurt_got": {"1": 0, "2": 0, "3": 0},
                           "pass_got": {}, "pass_count": 0, "cash": 0, "cash_count": 0}})");
}

// The record an opener is given (`record`, or the sample), into the store.
void takeRecord(const Json& args) {
    const Json& record = field(args, "record");
    // Replaces the record in the store, so opening a panel this way also changes what the other
    // dungeon panels read afterwards. Anything but an object under record, including nothing at
    // all, gives the sample.
    LegionDuplicateData::setLegionDuplicateData(record.is_object() ? record : sampleRecord());
}

}  // namespace

void addDungeonScreens(std::vector<ScreenEntry>& table) {
    table.push_back({LegionDuplicateMainPanel::kScreenName, LegionDuplicateMainPanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionDuplicateMainPanel>();
                         takeRecord(args);
                         LegionDuplicateMainPanel::show();
                     },
                     Json{{"record", sampleRecord()}}, "LegionDuplicateMainPanelScreen"});
    table.push_back({LegionDuplicateChapterPanel::kScreenName, LegionDuplicateChapterPanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionDuplicateChapterPanel>();
                         takeRecord(args);
                         // The sample arguments carry no record, so takeRecord supplies its own,
                         // whose progress lies in chapter 2, the default here.
                         LegionDuplicateChapterPanel::open(ScreenArgs(args)["chapter"].whole(2));
                     },
                     Json{{"chapter", 2}}, "LegionDuplicateChapterPanelScreen"});
    table.push_back({LegionDuplicateChallengePanel::kScreenName, LegionDuplicateChallengePanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionDuplicateChallengePanel>();
                         takeRecord(args);
                         ScreenArgs a(args);
                         BossState state;
                         // Read as a whole number and then widened, so 64 arrives as 64.0. Stage 6
                         // equals the sample's progress, which makes it the current stage and not
                         // a cleared or locked one.
                         state.healthRate = static_cast<double>(a["health_rate"].whole(64));
                         LegionDuplicateChallengePanel::show(a["stage"].whole(6), state);
                     },
                     Json{{"stage", 6}, {"health_rate", 64}}, "LegionDuplicateChallengePanelScreen"});
    table.push_back({LegionDuplicateBoxPanel::kScreenName, LegionDuplicateBoxPanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionDuplicateBoxPanel>();
                         takeRecord(args);
                         ScreenArgs a(args);
                         // The default progress is read back from the store, so takeRecord has to
                         // run before this line; otherwise the chest would be judged by an earlier
                         // record.
                         LegionDuplicateBoxPanel::open(a["chapter"].whole(1),
                                                       a["progress"].whole(LegionDuplicateData::getLegionDuplicateData().progress));
                     },
                     Json{{"chapter", 1}}, "LegionDuplicateBoxPanelScreen"});
    table.push_back({LegionDuplicateHurtPanel::kScreenName, LegionDuplicateHurtPanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionDuplicateHurtPanel>();
                         takeRecord(args);
                         LegionDuplicateHurtPanel::open(ScreenArgs(args)["chapter"].whole(2));
                     },
                     Json{{"chapter", 2}}, "LegionDuplicateHurtPanelScreen"});
    table.push_back({LegionShopPanel::kScreenName, LegionShopPanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionShopPanel>();
                         // Here the arguments themselves are the shop data, with no record key
                         // around them. In the sample, good 3 has the mark 1 and shows as bought.
                         LegionDuplicateShopData::setLegionDuplicateShopData(args.is_object() ? args : Json::object());
                         LegionShopPanel::show();
                     },
                     json::decode(R"({"cash": 0, "legion_duplicat_shop": {"count": 0, "goods": {"1": 0, "2": 0, "3": 1, "4": 0,
                                      "5": 0, "6": 0, "7": 0, "12": 0}}})"),
                     "LegionShopPanelScreen"});
    table.push_back({LegionDuplicateConfirmBuyPanel::kScreenName, LegionDuplicateConfirmBuyPanel::kModulePath,
                     [](const Json& args) {
                         loaded<LegionDuplicateConfirmBuyPanel>();
                         ScreenArgs a(args);
                         // No record or shop data is stored for this panel; it is given just the
                         // good's id and whether the discount applies.
                         LegionDuplicateConfirmBuyPanel::open(a["id"].whole(1), a["discount"].flag(true));
                     },
                     Json{{"id", 1}, {"discount", true}}, "LegionDuplicateConfirmBuyPanelScreen"});
}

}  // namespace vestrano
