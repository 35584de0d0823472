#pragma once
// The requests of the arena, all of server module `rank` (vestrano/command.h). Each reply is
// read whole before anything changes, then applied to the arena store (RankData) and to the
// player, whether or not the screen that asked is still open: the server has already moved.
// What the screens do with the results is RankMgr's (arena_manager.h).
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::arena {

// The module that sends them.
inline constexpr const char* kRankMgrModule = "vestrano/panel/rank/rank_mgr";

// get: the own record, the top of the ladder, the matched opponents and the honour total. Each
// part the reply leaves out stays as it was; `honor` is absolute and moves the player's honour
// by the difference.
struct ArenaState {
    std::optional<Json> record;
    std::optional<Json> top;      // player records only, in the reply's order
    std::optional<Json> matches;  // the same
    std::optional<std::int64_t> honor;
};
class RankGet : public Command<RankGet, ArenaState> {
public:
    static constexpr CommandInfo kInfo{"get", "rank", kRankMgrModule, "rank_get"};
    RankGet();
    [[nodiscard]] std::optional<ArenaState> read(const Json& data) const;
    void apply(const ArenaState& state) const;
};

// get_user: one player's heroes (`infos`, a list or a record keyed "1".."n", read as a list
// of records); the rest of the reply is kept for the opponent view. Changes nothing.
struct PlayerLook {
    Json data;  // the reply's record, `infos` as a list
};
class RankGetUser : public Command<RankGetUser, PlayerLook> {
public:
    static constexpr CommandInfo kInfo{"get_user", "rank", kRankMgrModule, "rank_get_user"};
    explicit RankGetUser(std::int64_t uid);
    [[nodiscard]] std::optional<PlayerLook> read(const Json& data) const;
    void apply(const PlayerLook&) const {}
};

// get_ranks: a page of the ranking; `my_rank` becomes the record's current rank.
struct RankPage {
    std::optional<std::int64_t> myRank;
    Json data;
};
class RankGetRanks : public Command<RankGetRanks, RankPage> {
public:
    static constexpr CommandInfo kInfo{"get_ranks", "rank", kRankMgrModule, "rank_get_ranks"};
    explicit RankGetRanks(std::int64_t page);
    [[nodiscard]] std::optional<RankPage> read(const Json& data) const;
    void apply(const RankPage& page) const;
};

// get_reward: the day's payout. Without `awards` nothing at all changes (the payout stays
// uncollected). With them: the awards are applied, the first "rank"/"xp" award alone adds to
// the record's experience, the payout counts as collected and `rank_level` becomes the level.
struct Payout {
    std::optional<AwardList> awards;
    std::optional<std::int64_t> rankLevel;
};
class RankGetReward : public Command<RankGetReward, Payout> {
public:
    static constexpr CommandInfo kInfo{"get_reward", "rank", kRankMgrModule, "rank_get_reward"};
    RankGetReward();
    [[nodiscard]] std::optional<Payout> read(const Json& data) const;
    void apply(const Payout& payout) const;
};

// fight: a challenge of the player at `rank` with uid `target`. Refused before sending when
// no attempt is left and no ticket is held. The reply moves cash and honour by its deltas,
// applies the awards into a fresh battle record, and keeps the arena experience and honour
// gained as the pending gains the arena shows once it is back on top. Attempts, rank and
// opponents are not touched: the next `get` brings them.
struct FightResult {
    std::optional<std::int64_t> cash;
    std::optional<AwardList> awards;
    Json awardsJson;  // as the reply gave them (for the result screens)
    std::optional<std::int64_t> rankXp;
    std::optional<std::int64_t> honor;
    std::optional<std::string> report;  // the battle report's text; none without `battle`
    Json beStrong;                      // null without `be_strong`
};
class RankFight : public Command<RankFight, FightResult> {
public:
    static constexpr CommandInfo kInfo{"fight", "rank", kRankMgrModule, "rank_fight"};
    RankFight(std::int64_t rank, std::int64_t uid);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<FightResult> read(const Json& data) const;
    void apply(const FightResult& result) const;
    // The codes of a refused fight that the arena answers itself.
    static constexpr double kStaleData = 5;  // the ladder moved: fetch the arena again
};

// buy_times: one more attempt for cash. Refused before sending when the day's purchases are
// used up (text key "E_STR_VIP_PROMPT_INFO_3") or the cash does not reach the price
// ("E_STR_PAWNSHOP_NOT_ENOUGH_CASH"); the sender answers each in its own way.
struct AttemptBought {
    std::optional<std::int64_t> cash;
    std::optional<std::int64_t> bought;
};
class RankBuyTimes : public Command<RankBuyTimes, AttemptBought> {
public:
    static constexpr CommandInfo kInfo{"buy_times", "rank", kRankMgrModule, "rank_buy_times", false, true};
    static constexpr const char* kNoBuysLeft = "E_STR_VIP_PROMPT_INFO_3";
    static constexpr const char* kShortOfCash = "E_STR_PAWNSHOP_NOT_ENOUGH_CASH";
    RankBuyTimes();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<AttemptBought> read(const Json& data) const;
    void apply(const AttemptBought& bought) const;
};

// get_arena_reward: the honour shop's goods, handed whole to the shop. Changes nothing.
struct HonourShop {
    Json data;
};
class RankGetArenaReward : public Command<RankGetArenaReward, HonourShop> {
public:
    static constexpr CommandInfo kInfo{"get_arena_reward", "rank", kRankMgrModule, "rank_get_arena_reward"};
    RankGetArenaReward();
    [[nodiscard]] std::optional<HonourShop> read(const Json& data) const;
    void apply(const HonourShop&) const {}
};

// A list of player records from a reply: a list, or a record keyed "1".."n"; entries that are
// not records are dropped with a log line naming `what`. None for any other value.
std::optional<Json> recordList(const Json& value, const char* what);

}  // namespace vestrano::arena
