/*
 * Appends the guild's rows to the screen table, so that each of these screens can be opened by
 * itself from there. A row joins a screen's name and module path with an opener, sample arguments
 * and a suite name. The opener first sees to the module, then writes the state the screen will
 * read, if it has any to set, and only then shows the screen. Two templates build the rows of
 * screens that take no arguments or only a member's uid; rows with other needs are written out in
 * place.
 */
#include "vestrano/features/guild/guild_screens.h"

#include "vestrano/features/guild/applicants_screen.h"
#include "vestrano/features/guild/badge_picker.h"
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
#include "vestrano/features/guild/gold_tree_screen.h"
#include "vestrano/features/guild/guild_hall_screen.h"
#include "vestrano/features/guild/red_envelope_awards.h"
#include "vestrano/features/guild/red_envelope_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// A screen of the guild that opens without arguments.
template <class S>
ScreenEntry plain(const char* suite) {
    return {S::kScreenName, S::kModulePath,
            [](const Json&) {
                // The module has to be in place first: MyLegionPanel::open(), for one, raises when
                // its state has not been created.
                loaded<S>();
                S::open();
            },
            nullptr, suite};
}

// A screen of one member, by `uid` (the sample pack's guild member 20001 by default).
template <class S>
ScreenEntry ofMember(const char* suite) {
    return {S::kScreenName, S::kModulePath,
            [](const Json& args) {
                loaded<S>();
                // The fallback repeats the row's sample uid, so arguments without a `uid` open the
                // same member as the sample does.
                S::open(ScreenArgs(args)["uid"].whole(20001));
            },
            Json{{"uid", 20001}}, suite};
}

}  // namespace

// Rows are added at the end and nothing already in the table is looked at, so a second call on the
// same table would add every row again.
void addGuildScreens(std::vector<ScreenEntry>& table) {
    table.push_back(plain<LegionMainPanel>("LegionMainPanelScreen"));
    table.push_back({IconSelectPanel::kScreenName, IconSelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(IconSelectPanel::kModulePath);
                         // Null arguments become 1, the same value as the row's sample and the one
                         // the settings screen passes when it opens the picker for a guild badge.
                         IconSelectPanel::open(args.is_null() ? Json(1) : args);
                     },
                     Json(1), "IconSelectPanelScreen"});
    table.push_back(plain<MyLegionPanel>("MyLegionPanelScreen"));
    table.push_back(plain<LegionInfoPanel>("LegionInfoPanelScreen"));
    table.push_back(plain<LegionFunctionPanel>("LegionFunctionPanelScreen"));
    table.push_back(plain<LegionEmailPanel>("LegionFunctionPanelScreen"));
    table.push_back(plain<ApplyLegionPanel>("ApplyLegionPanelScreen"));
    table.push_back(ofMember<MemberInfoPanel>("MemberInfoPanelScreen"));
    table.push_back(ofMember<LegionPostPanel>("LegionPostPanelScreen"));
    table.push_back(plain<LegionSettingPanel>("LegionSettingPanelScreen"));
    table.push_back(plain<ModifyBulletinPanel>("ModifyBulletinPanelScreen"));
    table.push_back(plain<LegionLogPanel>("LegionLogPanelScreen"));
    // The activity hall and its gold tree and red envelopes (the tree's record and the
    // envelope state as a fetch gives them; `mode` 1 the cash mode).
    table.push_back({LegionActivityHallPanel::kScreenName, LegionActivityHallPanel::kModulePath,
                     [](const Json&) {
                         loaded<LegionActivityHallPanel>();
                         LegionActivityHallPanel::show();
                     },
                     nullptr, "LegionActivityHallPanelScreen"});
    table.push_back({GoldTreePanel::kScreenName, GoldTreePanel::kModulePath,
                     [](const Json& args) {
                         loaded<GoldTreePanel>();
                         // The tree's record is replaced only when the arguments can be read as
                         // one; otherwise the panel shows the record it already holds. Arguments
                         // that are no object are read as an empty one. This has to come before
                         // show(), so that the screen opens on the new record.
                         if (auto record = GetCashTree().read(args.is_object() ? args : Json::object())) GoldTreePanel::tree() = *record;
                         GoldTreePanel::show();
                     },
                     Json{{"cash_tree", {{"count", 2}, {"last_time", 0}}}, {"remain", 40}}, "GoldTreePanelScreen"});
    table.push_back({RedBagPanel::kScreenName, RedBagPanel::kModulePath,
                     [](const Json& args) {
                         loaded<RedBagPanel>();
                         ScreenArgs a(args);
                         // The count of free openings is shared state of the panel, not an
                         // argument of show(), so it is set first; without `free_open` it goes
                         // back to 0 and nothing stays from an earlier opening.
                         RedBagPanel::envelopes().freeOpen = a["free_open"].whole(0);
                         // Only `mode` 1 gives the cash mode; 0, a missing mode or any other
                         // number, such as 7, gives the guild mode.
                         RedBagPanel::show(a["mode"].whole(0) == 1 ? RED_BAG_ENTER_TYPE::CASH : RED_BAG_ENTER_TYPE::LEGION);
                     },
                     Json{{"mode", 0}, {"free_open", 0}}, "RedBagPanelScreen"});
    table.push_back({RedBagAwardPanel::kScreenName, RedBagAwardPanel::kModulePath,
                     [](const Json& args) {
                         loaded<RedBagAwardPanel>();
                         ScreenArgs a(args);
                         // This screen is opened through a free function that takes the award as
                         // text. Without `award` it gets the sample's text, and a `kind` other
                         // than 1 counts as a red envelope.
                         redbagAwardPanel(a["award"].text("user.cash:10"),
                                          a["kind"].whole(0) == 1 ? RED_AWARD_OPEN_TYPE::SHILIAN : RED_AWARD_OPEN_TYPE::REDBAG);
                     },
                     Json{{"award", "user.cash:10"}, {"kind", 0}}, "RedBagAwardPanelScreen"});
    table.push_back({RedBagMoreAwardPanel::kScreenName, RedBagMoreAwardPanel::kModulePath,
                     [](const Json& args) {
                         loaded<RedBagMoreAwardPanel>();
                         // Awards that cannot be read become an empty list, so the screen still
                         // opens, with nothing to show.
                         redbagMoreAwardPanel(UserData::readAwards(field(args, "awards")).value_or(AwardList{}));
                     },
                     Json{{"awards", Json::array({Json::array({"user", "cash", 10}), Json::array({"user", "gold", 2000}),
                                                  Json::array({"material", 6, 2})})}},
                     "RedBagMoreAwardPanelScreen"});
}

}  // namespace vestrano
