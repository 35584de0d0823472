#pragma once
// The player's own guild record. Filled by the guild screens from their replies and read or
// written by the host through getLegionDataAPI / setLegionDataAPI. Survives a second start-up.
//
// The record is kept as the server and the guild screens shape it: a JSON object whose members
// may be absent (maxNum, exp, list and leave_time have no default once set).
#include <cstdint>
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct GuildSummary {
    std::int64_t id = -1;
    std::string name;
    std::int64_t level = 0;
};

class LegionData {
public:
    static constexpr const char* kModulePath = "vestrano/data/legion_data";
    // Made only when absent: a reload keeps the contents. Registers the host entries.
    static void load();
    static void destroy();

    Json record;

    // The record itself: callers change its members and hand it back to setData.
    static Json& getData();
    // What the other screens read of it: the id (-1 outside a guild), the name and the level.
    static GuildSummary getSummary();
    // Whether the player is in a guild (an id above 0).
    static bool inGuild();
    // Copies every member with its default (id -1, name "", type 0, icon -1, lv 1, num 0,
    // need 0, notice "", honor 0, leave_time 0; maxNum, exp and list as given or absent).
    // Anything but a record is logged and changes nothing.
    static void setData(const Json& data);
    // JSON text of the record without its member list; absent members are left out.
    static std::string getLegionDataAPI();
    // Sets the members from the object of the same names (lv from "level"), without defaults:
    // a missing member clears its field. Text that is not a JSON object changes nothing.
    static void setLegionDataAPI(const std::string& text);
};

}  // namespace vestrano
