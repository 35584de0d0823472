#pragma once
// The guild's activities as the activity hall lists them: the rows of legionactivities.dat in
// their order, each known activity with its button image, its opener and whether the guild's
// level opens it. Rows of any other key (or none) are left out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vestrano {

// One activity the hall knows: the table's key, its button image and what a tap runs.
struct GuildActivity {
    const char* key;
    const char* image;
    void (*open)();
};

// The activity of a key, or null.
[[nodiscard]] const GuildActivity* guildActivity(std::string_view key);

// One entry of the hall.
struct HallEntry {
    const GuildActivity* activity = nullptr;
    std::optional<double> level;  // the guild level that opens it; none: not a number
    bool open = false;                  // the guild's level reaches it
    std::string desc1, desc2;           // shown as the table writes them
};

inline constexpr const char* kGuildActivitiesTable = "legionactivities.dat";

// The hall's entries for a guild of `guildLevel`, in the table's row order. A level that is no
// number locks its entry (logged).
[[nodiscard]] std::vector<HallEntry> hallEntries(std::int64_t guildLevel);

}  // namespace vestrano
