/*
 * Decodes the arena's replies and moves their results into the rank, player and battle stores. The
 * read methods only build a typed result, in which an absent field stays empty, and the apply
 * methods skip empty fields so that the stored values survive a partial reply. Lists of records go
 * through recordList first, which gives the callers one ordered array whichever form the reply
 * used. The checks for fighting and buying attempts decide from local state alone.
 */
#include "vestrano/features/arena/arena_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "vestrano/features/arena/arena_rules.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::arena {

namespace {

// An award list as the result screens read it: a list of [kind, id, count].
Json awardsJson(const AwardList& awards) {
    Json out = Json::array();
    for (const AwardRecord& a : awards) out.push_back(Json::array({a.kind, a.id, a.count}));
    return out;
}

}  // namespace

// Accepts an array or a keyed record and returns an array of the entries that are records; any
// other value gives none. A record with the keys "10" and "2" comes out with the entry of "2"
// first, because the keys are compared as numbers and not as text.
std::optional<Json> recordList(const Json& value, const char* what) {
    if (!value.is_array() && !value.is_object()) return std::nullopt;
    Json out = Json::array();
    auto take = [&](const Json& entry) {
        if (entry.is_object()) out.push_back(entry);
        else cclog(std::string("arena: an entry of ") + what + " that is not a record is dropped");
    };
    if (value.is_array()) {
        for (const Json& entry : value) take(entry);
        return out;
    }
    // A record keyed "1".."n" is read in the order of its numbers; other keys follow as they sort.
    std::vector<std::pair<std::string, const Json*>> entries;
    // The pointers refer into value, which outlives this list, so the entries are copied only
    // once, when they are taken.
    for (auto it = value.begin(); it != value.end(); ++it) entries.emplace_back(it.key(), &it.value());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const std::optional<std::int64_t> x = wholeNumberOfText(a.first), y = wholeNumberOfText(b.first);
        if (x && y) return *x < *y;
        // A numbered key goes before one that is not a number. Two keys without numbers compare as
        // equal, and the stable sort then keeps their order.
        return x.has_value() && !y.has_value();
    });
    for (const auto& [key, entry] : entries) take(*entry);
    return out;
}

// ---- get ----
RankGet::RankGet() = default;

std::optional<ArenaState> RankGet::read(const Json& data) const {
    ReplyFields f(data);
    ArenaState state;
    if (f.has("rank")) {
        if (field(data, "rank").is_object()) state.record = field(data, "rank");
        else f.fail("rank", "is not a record");
    }
    // The outer optional tells whether the field could be decoded and the inner one is the value
    // itself. A top10 of the wrong type is therefore a decoding failure, while an absent one is
    // merely an empty value.
    state.top = f.read<std::optional<Json>>("top10", [](const Json& v) -> std::optional<std::optional<Json>> {
        if (auto list = recordList(v, "top10")) return list;
        return std::nullopt;
    }, std::nullopt);
    state.matches = f.read<std::optional<Json>>("matches", [](const Json& v) -> std::optional<std::optional<Json>> {
        if (auto list = recordList(v, "matches")) return list;
        return std::nullopt;
    }, std::nullopt);
    state.honor = f.optionalWhole("honor");
    return f.done(std::move(state));
}

void RankGet::apply(const ArenaState& state) const {
    if (state.record) RankData::setMyData(*state.record);
    if (state.top) RankData::setTopData(*state.top);
    if (state.matches) RankData::setMatchData(*state.matches);
    // The reply's honour is the total: the player's value moves by the difference only.
    if (state.honor) PlayerCoreData::addHonorDelta(subSaturated(*state.honor, PlayerCoreData::getHonorValue()));
}

// ---- get_user ----
RankGetUser::RankGetUser(std::int64_t uid) : Command(Json{{"id", uid}}) {}

std::optional<PlayerLook> RankGetUser::read(const Json& data) const {
    ReplyFields f(data);
    if (!data.is_object()) f.fail("data", "is not a record");
    // The failure is already noted for data that is not a record; the empty object keeps the
    // assignment of infos below from throwing, as it would on an array.
    Json look = data.is_object() ? data : Json::object();
    const Json infos = f.read<Json>("infos", [](const Json& v) { return recordList(v, "infos"); }, Json::array());
    look["infos"] = infos;
    return f.done(PlayerLook{std::move(look)});
}

// ---- get_ranks ----
RankGetRanks::RankGetRanks(std::int64_t page) : Command(Json{{"page", page}}) {}

std::optional<RankPage> RankGetRanks::read(const Json& data) const {
    ReplyFields f(data);
    // The whole data is kept beside my_rank for whoever shows the page; only the rank goes into
    // the store.
    RankPage page{f.optionalWhole("my_rank"), data};
    return f.done(std::move(page));
}

void RankGetRanks::apply(const RankPage& page) const {
    if (page.myRank) RankData::setNewRank(*page.myRank);
}

// ---- get_reward ----
RankGetReward::RankGetReward() = default;

std::optional<Payout> RankGetReward::read(const Json& data) const {
    ReplyFields f(data);
    Payout payout{UserData::optionalAwards(f, data), f.optionalWhole("rank_level")};
    return f.done(std::move(payout));
}

void RankGetReward::apply(const Payout& payout) const {
    // Without an award list nothing is changed: the reward is not marked as got and a rank_level
    // in the reply is ignored.
    if (!payout.awards) return;
    UserData::applyAwards(*payout.awards);
    const auto xp = std::find_if(payout.awards->begin(), payout.awards->end(),
                                 [](const AwardRecord& a) { return a.kind == "rank" && a.id == "xp"; });
    if (xp != payout.awards->end()) RankData::addRankExp(xp->count);
    RankData::setGotReward(true);
    // Set after the experience is added, so the level from the reply is the last one written.
    if (payout.rankLevel) RankData::setRankLevel(*payout.rankLevel);
}

// ---- fight ----
RankFight::RankFight(std::int64_t rank, std::int64_t uid) : Command(Json{{"rank", rank}, {"target", uid}}) {}

std::optional<Refusal> RankFight::check() const {
    if (!mayChallenge()) return refusal("E_STR_DUPLICATE_NO_CHALLENGE_TIMES");
    return std::nullopt;
}

std::optional<FightResult> RankFight::read(const Json& data) const {
    ReplyFields f(data);
    FightResult result;
    result.cash = f.optionalWhole("cash");
    result.awards = UserData::optionalAwards(f, data);
    if (result.awards) result.awardsJson = awardsJson(*result.awards);
    if (f.has("rank_xp")) {
        const std::optional<std::int64_t> xp = wholeNumber(field(data, "rank_xp"));
        // An absent rank_xp leaves the last gain as it was, but one that is present and unreadable
        // is logged and counted as 0, which overwrites it.
        if (!xp) cclog("arena fight: rank_xp " + json::encode(field(data, "rank_xp")) + " is not a number; counted 0");
        result.rankXp = xp.value_or(0);
    }
    result.honor = f.optionalWhole("honor");
    const Json& battle = field(data, "battle");
    // The report is text in both cases: a battle sent as text is taken as it is, and any other
    // value is encoded.
    if (!battle.is_null()) result.report = battle.is_string() ? battle.get<std::string>() : json::encode(battle);
    result.beStrong = field(data, "be_strong");
    return f.done(std::move(result));
}

void RankFight::apply(const FightResult& result) const {
    if (result.cash) PlayerCoreData::addCashDelta(*result.cash);
    // The record is saved even when the reply brought no awards; it is then an empty object
    // without the awards key.
    Json record = Json::object();
    if (result.awards) {
        UserData::applyAwards(*result.awards);
        record["awards"] = result.awardsJson;
    }
    if (result.rankXp) RankData::setLastGainRankXp(static_cast<double>(*result.rankXp));
    if (result.honor) {
        // In a fight reply the honour is a gain, not the total that RankGet receives, so it is
        // added directly and also kept as the last gain.
        PlayerCoreData::addHonorDelta(*result.honor);
        RankData::setLastGainHonor(static_cast<double>(*result.honor));
    }
    BattleData::saveBattleData(std::move(record));
}

// ---- buy_times ----
RankBuyTimes::RankBuyTimes() = default;

std::optional<Refusal> RankBuyTimes::check() const {
    // The limit is tested before the price, so a player who has no buys left and too little cash
    // is told about the limit. When there is no price, 0 is compared.
    if (RankData::getMyData().buyTimes >= buyLimit()) return Refusal{kNoBuysLeft, ""};
    if (PlayerCoreData::getCashValue() < buyPrice().value_or(0)) return Refusal{kShortOfCash, ""};
    return std::nullopt;
}

std::optional<AttemptBought> RankBuyTimes::read(const Json& data) const {
    ReplyFields f(data);
    AttemptBought bought{f.optionalWhole("cash"), f.optionalWhole("buy")};
    return f.done(bought);
}

void RankBuyTimes::apply(const AttemptBought& bought) const {
    if (bought.cash) PlayerCoreData::addCashDelta(*bought.cash);
    // The reply gives the new count of bought attempts, so it replaces the stored one, whereas
    // cash is added as a change.
    if (bought.bought) RankData::setBuyTimes(*bought.bought);
}

// ---- get_arena_reward ----
RankGetArenaReward::RankGetArenaReward() = default;

// The data is passed on undecoded and in any shape, so whoever uses the HonourShop has to check
// its fields.
std::optional<HonourShop> RankGetArenaReward::read(const Json& data) const { return HonourShop{data}; }

}  // namespace vestrano::arena
