#pragma once
// The guild's small rules the screens and commands share: the rejoin delay after leaving a
// guild, the answers to a refused join, the search box's id and the guild cards of a search.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

// Whole hours of the rejoin delay still to wait at `now` (seconds) for a player who left a
// guild at `leaveTime`, with `limit` seconds of delay; none when the player may join (no
// delay set, never left, or the delay is over). Part of an hour counts as a whole one.
std::optional<std::int64_t> rejoinHoursLeft(std::int64_t leaveTime, std::int64_t limit, std::int64_t now);
// The whole delay in hours, part of an hour counting as one (what a server refusal shows).
std::int64_t delayHours(std::int64_t limit);
// The configured delay (JoinTimeLimit) in whole seconds.
std::int64_t joinTimeLimit();

// What a join the server refused shows.
struct JoinRefusal {
    enum class Shown { Nothing, RedPrompt, MessageBox };
    Shown shown = Shown::Nothing;
    std::string text;
};
// The answer to a join refused with `code` (3: left too recently, 5: the guild is full, 6:
// too many applications, 100: the player's level is too low; any other: nothing).
JoinRefusal joinRefusal(double code);

// The picture of a badge: "uires/ui_3rd/icon/" and the Url of its icon.dat row; none when the
// id has no row.
inline constexpr const char* kIconTable = "icon.dat";
inline constexpr const char* kIconFolder = "uires/ui_3rd/icon/";
std::optional<std::string> badgeImage(std::int64_t id);
// A badge the icon picker chose (`useType` 1, an `id` with an icon.dat row): its id and picture;
// none for any other choice.
struct ChosenBadge {
    std::int64_t id = 0;
    std::string image;
};
std::optional<ChosenBadge> chosenBadge(const Json& param);

// The search box read as a guild id: a whole number of 1 or more, else 0 (empty, no number,
// 0, negative, or beyond the whole-number range, which is logged).
std::int64_t searchIdOf(std::string_view text);

// A guild the search found, as its card shows it. `limit`: the member limit of its level
// (none: the level has no row, and the server decides whether it is full); `full` is fixed
// when the card is made.
struct GuildCard {
    std::int64_t id = -1;
    std::int64_t icon = -1;
    std::string name;
    std::int64_t lv = 1;
    std::int64_t num = 1;
    std::int64_t need = -1;
    std::string notice;
    bool apply = false;
    std::optional<std::int64_t> limit;
    bool full = false;
};

// The cards of a search reply's `show_legions` (an object of guild id text to entry; an
// empty list means none) in ascending guild id, for guilds of an id above 0. An entry that
// is not a record is left out with a log line. Member limits are looked up once per level.
// None when `show_legions` is neither an object nor an empty list.
std::optional<std::vector<GuildCard>> readGuildCards(const Json& showLegions, const Json& applicants);

}  // namespace vestrano
