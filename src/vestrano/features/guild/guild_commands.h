#pragma once
// The guild entry's requests (vestrano/runtime/command.h), all of module `legion`: the fetch
// of the player's guild, a guild's founding, the search, a join or an application, and its
// withdrawal. The fetch, the founding and a join granted at once store the guild record, even
// when the screen that asked has closed; the screens only redraw from the results.
//
// One founding at a time, and one join or withdrawal at a time (they share a key): a second
// tap while one is out sends nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/runtime/command.h"

namespace vestrano {

// The module paths that send them.
inline constexpr const char* kGuildEntryModule = "vestrano/panel/legion/legion_mgr";
inline constexpr const char* kNoGuildModule = "vestrano/panel/legion/legion_main_panel";

// The guild record's fields a reply gave (guild_record.h), as they were stored.
struct GuildStored {
    Json fields;
    [[nodiscard]] bool inGuild() const { return intField(fields, "id", -1) > 0; }
};

// get of legion: the player's guild (`my_legion`, absent without one) and the moment the
// player last left a guild (`leave_time`, beside it).
class LegionGet : public Command<LegionGet, GuildStored> {
public:
    static constexpr CommandInfo kInfo{"get", "legion", kGuildEntryModule, "legion_get"};
    LegionGet();
    [[nodiscard]] std::optional<GuildStored> read(const Json& data) const;
    void apply(const GuildStored& stored) const;
};

// create of legion: founds a guild of that name and badge. Refused before sending: an empty
// name, one longer than NameMax in the host's name measure, a player below VIP 2 (told
// nothing: the screen's button is disabled then).
class LegionCreate : public Command<LegionCreate, GuildStored> {
public:
    static constexpr CommandInfo kInfo{"create", "legion", kNoGuildModule, "legion_create"};
    static constexpr std::int64_t kVipToCreate = 2;
    // The server refuses the name.
    static constexpr double kNameRefused = 102;
    LegionCreate(std::string name, std::int64_t icon);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<GuildStored> read(const Json& data) const;
    void apply(const GuildStored& stored) const;

private:
    std::string name_;
};

// search of legion: the server's selection (no id) or the guild of one id.
struct GuildSearch {
    std::vector<GuildCard> cards;
};
class LegionSearch : public Command<LegionSearch, GuildSearch> {
public:
    static constexpr CommandInfo kInfo{"search", "legion", kNoGuildModule, "legion_search"};
    // `id` above 0 searches that guild; anything else sends `{}`.
    explicit LegionSearch(std::int64_t id);
    [[nodiscard]] std::optional<GuildSearch> read(const Json& data) const;
    void apply(const GuildSearch&) const {}
};

// join of legion: joined at once (`legion` in the reply: the guild record is stored) or an
// application filed (none). Refused before sending: a card the client saw full, and the
// rejoin delay after leaving a guild, with the hours left.
struct GuildJoin {
    std::optional<GuildStored> joined;
};
class LegionJoin : public Command<LegionJoin, GuildJoin> {
public:
    static constexpr CommandInfo kInfo{"join", "legion", kNoGuildModule, "legion_join"};
    explicit LegionJoin(std::int64_t lid, bool cardFull = false);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<GuildJoin> read(const Json& data) const;
    void apply(const GuildJoin& join) const;

private:
    bool cardFull_;
};

// cancel_request of legion: the application to that guild withdrawn.
class LegionCancelRequest : public Command<LegionCancelRequest, NoResult> {
public:
    static constexpr CommandInfo kInfo{"cancel_request", "legion", kNoGuildModule, "legion_join"};
    explicit LegionCancelRequest(std::int64_t lid);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const {}
};

}  // namespace vestrano
