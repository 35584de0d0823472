#pragma once
// The guild settings: the badge (through the badge picker), the join rule (open, by approval,
// closed) and the lowest player level that may join (from the guild's open level to 100),
// chosen with arrows on two page views that cannot be swiped, and sent together with the
// confirm button. Closing drops every change, a badge already picked included.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionSettingPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_setting_panel";
    static constexpr const char* kScreenName = "legion-setting-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_setting_panel.json";
    // The join rules, one a page: 0 open to all, 1 by approval, 2 closed.
    static constexpr int kJoinRules = 3;
    static constexpr int kTopLevel = 100;
    static constexpr double kDefaultOpenLevel = 24;

    static void load();
    static LegionSettingPanel& instance();

    static void open();
    static void close();

    // The lowest level that may be asked: LegionOpenLevel of global.dat (24 without it).
    static std::int64_t openLevel();
    // The join rule's page for the record's `type`: 0..2 as it stands; anything else page 0,
    // with a log line.
    static int joinRulePage(const Json& type);
    // The level's page for the record's `need`: its distance from the open level, or page 0
    // (the open level) for a level outside the pages.
    static int levelPage(const Json& need);
};

}  // namespace vestrano
