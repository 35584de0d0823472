#pragma once
// The requests of the guild war, all of server module `legionwar` (vestrano/runtime/command.h).
// Each reply is read whole before anything changes, then applied to the war record and the
// player whenever it comes (the server has already moved), whether or not the screen that
// asked is still open. What the screens do with the results is the controller's
// (war_controller.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::guild_war {

// The module that sends them.
inline constexpr const char* kControllerModule = "vestrano/panel/legion_war/controller/legion_war_controller";

// A reply's data kept for the screen it opens.
struct WarReplyData {
    Json data;
};

// get: the war state, stored whole in the war record. `has_award` (true, 1 or "1") says the
// rewards of the last war wait; the controller reads it, the record does not keep it.
struct WarState {
    Json data;
    bool hasAward = false;
};
class WarGet : public Command<WarGet, WarState> {
public:
    static constexpr CommandInfo kInfo{"get", "legionwar", kControllerModule, "legion_war_get"};
    WarGet();
    [[nodiscard]] std::optional<WarState> read(const Json& data) const;
    void apply(const WarState& state) const;
};

// get_enemy: the enemy's cities, the report and the player's figures.
class WarGetEnemy : public Command<WarGetEnemy, WarReplyData> {
public:
    static constexpr CommandInfo kInfo{"get_enemy", "legionwar", kControllerModule, "legion_war_get_enemy"};
    WarGetEnemy();
    [[nodiscard]] std::optional<WarReplyData> read(const Json& data) const;
    void apply(const WarReplyData& reply) const;
};

// The fewest members a guild signs up with, and the first guards it names.
inline constexpr int kMinMembers = 10;
inline constexpr int kFirstGuards = 10;

// register: the guild signs up with its ten first guards (member uids, as numbers). Refused
// before sending, in this order, for a player who is neither leader nor officer, a guild of
// fewer than kMinMembers, and fewer or more than kFirstGuards guards.
class WarRegister : public Command<WarRegister, NoResult> {
public:
    static constexpr CommandInfo kInfo{"register", "legionwar", kControllerModule, "legion_war_register"};
    explicit WarRegister(const std::vector<std::int64_t>& firstGuards);
    // The refusals of the player and the guild, which the sign-up tells before the guards are chosen.
    [[nodiscard]] static std::optional<Refusal> signUpRefusal();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const {}

private:
    std::size_t guards_;
};

// get_city: one city's guards and defence bonus, for the city screen.
class WarGetCity : public Command<WarGetCity, WarReplyData> {
public:
    static constexpr CommandInfo kInfo{"get_city", "legionwar", kControllerModule, "legion_war_get_city"};
    WarGetCity(const WarGuildId& legionId, std::int64_t city);
    [[nodiscard]] std::optional<WarReplyData> read(const Json& data) const { return WarReplyData{data}; }
    void apply(const WarReplyData&) const {}
    [[nodiscard]] const Json& args() const { return args_; }

private:
    Json args_;
};

// join_guard: the player takes a guard slot in an own city; the record's own city becomes it.
class WarJoinGuard : public Command<WarJoinGuard, WarReplyData> {
public:
    static constexpr CommandInfo kInfo{"join_guard", "legionwar", kControllerModule, "legion_war_join_guard"};
    explicit WarJoinGuard(std::int64_t city);
    [[nodiscard]] std::optional<WarReplyData> read(const Json& data) const { return WarReplyData{data}; }
    void apply(const WarReplyData&) const;
    [[nodiscard]] std::int64_t city() const { return city_; }

private:
    std::int64_t city_;
};

// reinforce_city and break_city: one war supply (material 84) is spent; the reply's
// `defend_buf` is the city's new defence bonus.
struct SupplySpent {
    Json defendBuf;  // as the reply gave it (null without)
};
// Both are refused without a supply: in red when the count is 0 or less, silently (a log line)
// when the player has no record of the material at all.
std::optional<Refusal> supplyRefusal(const char* act);
class WarReinforceCity : public Command<WarReinforceCity, SupplySpent> {
public:
    static constexpr CommandInfo kInfo{"reinforce_city", "legionwar", kControllerModule, "legion_war_supplies"};
    explicit WarReinforceCity(std::int64_t city);
    [[nodiscard]] std::optional<Refusal> check() const { return supplyRefusal("reinforce_city"); }
    [[nodiscard]] std::optional<SupplySpent> read(const Json& data) const;
    void apply(const SupplySpent&) const;
};
class WarBreakCity : public Command<WarBreakCity, SupplySpent> {
public:
    static constexpr CommandInfo kInfo{"break_city", "legionwar", kControllerModule, "legion_war_supplies"};
    // A city may be broken only while its bonus, as shown (`defendBuf`), is above 100.
    static constexpr double kBreakFloor = 100;
    WarBreakCity(const WarGuildId& enemyLid, std::int64_t city, std::optional<double> defendBuf = std::nullopt);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<SupplySpent> read(const Json& data) const;
    void apply(const SupplySpent&) const;

private:
    std::optional<double> defendBuf_;
};

// Strikes (10 a war) and attacks (2 a war) left: refused in red once used up.
enum class WarFightKind { None, Strike, Attack };
std::optional<Refusal> fightsLeftRefusal(WarFightKind kind);

// spy_fight (a strike) and fight (an attack) of an enemy guard: the awards applied into a fresh
// battle reward record, the report kept for the battle player.
struct WarFightResult {
    std::optional<AwardList> awards;
    std::optional<std::string> report;  // the battle report's text; none without `battle`
    bool won = false;                   // `battle.success` 1
    Json beStrong;                      // null without `be_strong`
};
class WarSpyFight : public Command<WarSpyFight, WarFightResult> {
public:
    static constexpr CommandInfo kInfo{"spy_fight", "legionwar", kControllerModule, "legion_war_fight"};
    WarSpyFight(std::int64_t uid, std::int64_t city, const WarGuildId& enemyLid);
    [[nodiscard]] std::optional<Refusal> check() const { return fightsLeftRefusal(WarFightKind::Strike); }
    [[nodiscard]] std::optional<WarFightResult> read(const Json& data) const;
    void apply(const WarFightResult& result) const;
};
class WarFight : public Command<WarFight, WarFightResult> {
public:
    static constexpr CommandInfo kInfo{"fight", "legionwar", kControllerModule, "legion_war_fight"};
    WarFight(std::int64_t uid, std::int64_t city, const WarGuildId& enemyLid);
    [[nodiscard]] std::optional<Refusal> check() const { return fightsLeftRefusal(WarFightKind::Attack); }
    [[nodiscard]] std::optional<WarFightResult> read(const Json& data) const;
    void apply(const WarFightResult& result) const;
};

// get_user: an enemy guard's heroes, for the challenge screen, before a strike or an attack
// (refused with the fights below once used up).
class WarGetUser : public Command<WarGetUser, WarReplyData> {
public:
    static constexpr CommandInfo kInfo{"get_user", "legionwar", kControllerModule, "legion_war_get_user"};
    explicit WarGetUser(std::int64_t uid, WarFightKind kind = WarFightKind::None);
    [[nodiscard]] std::optional<Refusal> check() const { return fightsLeftRefusal(kind_); }
    [[nodiscard]] std::optional<WarReplyData> read(const Json& data) const { return WarReplyData{data}; }
    void apply(const WarReplyData&) const {}

private:
    WarFightKind kind_;
};

// get_reward: the rewards of the last war, applied when the reply comes.
struct WarRewards {
    Json data;
    std::optional<AwardList> awards;
};
class WarGetReward : public Command<WarGetReward, WarRewards> {
public:
    static constexpr CommandInfo kInfo{"get_reward", "legionwar", kControllerModule, "legion_war_get_reward"};
    WarGetReward();
    [[nodiscard]] std::optional<WarRewards> read(const Json& data) const;
    void apply(const WarRewards& rewards) const;
};

// get_record: the war's report of fights.
class WarGetRecord : public Command<WarGetRecord, WarReplyData> {
public:
    static constexpr CommandInfo kInfo{"get_record", "legionwar", kControllerModule, "legion_war_get_record"};
    WarGetRecord();
    [[nodiscard]] std::optional<WarReplyData> read(const Json& data) const { return WarReplyData{data}; }
    void apply(const WarReplyData&) const {}
};

// legion_war_shop_get: the war shop's goods; `cash` 1 is a paid refresh at `price` cash (refused
// with "E_STR_CASH_NOT_ENOUGH" while the player holds less), whose reply moves the player's cash
// by its signed `cash`.
struct WarShop {
    Json data;
    std::optional<std::int64_t> cash;
};
class WarShopGet : public Command<WarShopGet, WarShop> {
public:
    static constexpr CommandInfo kInfo{"legion_war_shop_get", "legionwar", kControllerModule, "legion_war_shop"};
    explicit WarShopGet(std::int64_t cash = 0, std::int64_t price = 0);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<WarShop> read(const Json& data) const;
    void apply(const WarShop& shop) const;

private:
    std::int64_t cash_, price_;
};

// legion_war_shop_buy: one of the war shop's goods, its id sent as the shop's reply gave it.
// Refused while the guild honour held is below the honour price, both taken as their labels
// show them (coversPrice); the hearts are the server's to judge. Cash moves by the reply's
// `cash`, hearts go down by the heart price (kept at 0 at least), the awards are applied.
struct WarPurchase {
    std::optional<std::int64_t> cash;
    std::optional<AwardList> awards;
};
class WarShopBuy : public Command<WarShopBuy, WarPurchase> {
public:
    static constexpr CommandInfo kInfo{"legion_war_shop_buy", "legionwar", kControllerModule, "legion_war_shop", false, true};
    WarShopBuy(const Json& id, std::int64_t costHeart, double costHonor = 0, double haveHonor = 0);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<WarPurchase> read(const Json& data) const;
    void apply(const WarPurchase& purchase) const;

private:
    std::int64_t costHeart_;
    double costHonor_, haveHonor_;
};

}  // namespace vestrano::guild_war
