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
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// A screen of the guild that opens without arguments.
template <class S>
ScreenEntry plain(const char* suite) {
    return {S::kScreenName, S::kModulePath,
            [](const Json&) {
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
                S::open(ScreenArgs(args)["uid"].whole(20001));
            },
            Json{{"uid", 20001}}, suite};
}

}  // namespace

void addGuildScreens(std::vector<ScreenEntry>& table) {
    table.push_back(plain<LegionMainPanel>("LegionMainPanelScreen"));
    table.push_back({IconSelectPanel::kScreenName, IconSelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(IconSelectPanel::kModulePath);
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
}

}  // namespace vestrano
