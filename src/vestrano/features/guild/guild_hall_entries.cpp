/*
 * Joins the activity table's rows with a fixed list of openers and images, matched by key. The
 * table decides order, texts and required level, while the list decides what can be opened at all.
 * An activity therefore needs both a row and a list element to appear in the hall.
 */
#include "vestrano/features/guild/guild_hall_entries.h"

#include <array>

#include "vestrano/features/guild/employ_screen.h"
#include "vestrano/features/guild/dungeon_map_screen.h"
#include "vestrano/features/guild/gold_tree_screen.h"
#include "vestrano/features/guild/red_envelope_screen.h"
#include "vestrano/features/guild/trial_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

namespace {

void guildEnvelopes() { ShowRedBagPanel(RED_BAG_ENTER_TYPE::LEGION); }

constexpr std::array<GuildActivity, 5> kActivities{{
    {"red_bag", "uires/ui_3rd/common/function/legion/red_bag.png", guildEnvelopes},
    {"employ", "uires/ui_3rd/common/function/legion/employ.png", openEmployPanel},
    {"shilian", "uires/ui_3rd/common/function/legion/shilian.png", openShiLianPanel},
    {"goldtree", "uires/ui_3rd/common/function/legion/gold_tree.png", openGoldTreePanel},
    {"legionDuplicate", "uires/ui_3rd/common/function/legion/legion_duplicate.png", openLegionDuplicateMain},
}};

}  // namespace

// Compares the characters, not the pointers. The result points into a constant array, so it stays
// valid for the whole run and entries can hold it.
const GuildActivity* guildActivity(std::string_view key) {
    for (const GuildActivity& a : kActivities)
        if (key == a.key) return &a;
    return nullptr;
}

std::vector<HallEntry> hallEntries(std::int64_t guildLevel) {
    std::vector<HallEntry> out;
    for (const RowPtr& row : GameData::instance().getArrayData(kGuildActivitiesTable)) {
        const std::string key = row->get("Key");
        const GuildActivity* activity = guildActivity(key);
        if (activity == nullptr) {
            // An empty key is skipped silently; an unknown one leaves a log line.
            if (!key.empty()) cclog("guild hall: " + std::string(kGuildActivitiesTable) + " lists no activity '" + key + "'; skipped");
            continue;
        }
        HallEntry entry;
        entry.activity = activity;
        entry.level = row->number("LegionLevel");
        if (!entry.level) cclog("guild hall: '" + key + "' has no guild level to open at; locked");
        // The required level itself is enough: a guild of level 3 opens an entry at 3 but not one
        // at 4. The test for a number comes first, as an empty level must not be read.
        entry.open = entry.level && static_cast<double>(guildLevel) >= *entry.level;
        entry.desc1 = row->get("Desc1");
        entry.desc2 = row->get("Desc2");
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace vestrano
