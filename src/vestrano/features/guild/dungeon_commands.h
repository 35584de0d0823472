#pragma once
// The guild dungeon's requests, all of module `legionduplicate`. Each apply changes the
// dungeon record (LegionDuplicateData), the shop store (LegionDuplicateShopData) and the
// player's cash, hearts, dungeon score and awards, whether or not the screen that sent it is
// still open: the server has already counted it. Purchases and claims go one at a time (each
// its own in-flight key); a failed, malformed or unreadable reply changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

inline constexpr const char* kDungeonMapModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_main";
inline constexpr const char* kDungeonChapterModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_chapter";
inline constexpr const char* kDungeonChallengeModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_challenge";
inline constexpr const char* kDungeonChestModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_box";
inline constexpr const char* kDungeonHurtModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_hurt";
inline constexpr const char* kDungeonShopModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_shop";
inline constexpr const char* kDungeonConfirmModule = "vestrano/panel/legion/legion_duplicate/legion_duplicate_confirm_buy";

// legion_duplicate_get {}: the whole record (`progress`, `legion_duplicate`).
class DungeonGet : public Command<DungeonGet, Json> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_get", "legionduplicate", kDungeonMapModule, "legion_duplicate_get"};
    DungeonGet();
    [[nodiscard]] std::optional<Json> read(const Json& data) const;
    void apply(const Json& data) const;
};

// legion_duplicate_get_hurt {"id"}: the stage's boss state. A boss already dead moves the
// record's progress to the reply's.
struct BossState {
    bool dead = false;
    std::int64_t progress = 0;  // with `dead`
    double healthRate = 0;      // per cent, as the server keeps it
};
class DungeonGetHurt : public Command<DungeonGetHurt, BossState> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_get_hurt", "legionduplicate", kDungeonChallengeModule,
                                       "legion_duplicate_get_hurt"};
    explicit DungeonGetHurt(std::int64_t stage);
    [[nodiscard]] std::optional<BossState> read(const Json& data) const;
    void apply(const BossState& state) const;
};

// legion_duplicate_buy_fight {}: one attempt bought; `cash` the change of cash.
class DungeonBuyFight : public Command<DungeonBuyFight, std::int64_t> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_buy_fight", "legionduplicate", kDungeonChallengeModule,
                                       "legion_duplicate_buy_fight", false, true};
    // The refusal of a purchase beyond the VIP limit, answered with the VIP prompt.
    static constexpr const char* kUsedUp = "vip:BuyLegionDuplicateNum";
    DungeonBuyFight();
    // In order: the VIP limit reached, no price for the next purchase, cash short of it.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<std::int64_t> read(const Json& data) const;
    void apply(const std::int64_t& cashDelta) const;
};

// legion_duplicate_fight {"id"}.
struct FightOutcome {
    bool dead = false;            // the boss was dead before this fight: only `progress`
    std::optional<std::int64_t> progress;
    std::int64_t count = 0;
    std::optional<std::int64_t> hurt, score;
    Json battle;                  // the report, made ready for the battle player; null: none
    bool killed = false;          // the report's success was 1
    std::int64_t passCount = 0, cashCount = 0;
};
class DungeonFight : public Command<DungeonFight, FightOutcome> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_fight", "legionduplicate", kDungeonChallengeModule,
                                       "legion_duplicate_fight"};
    explicit DungeonFight(std::int64_t stage);
    // No attempt left: "E_STR_TODAY_TIMES_OVER".
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<FightOutcome> read(const Json& data) const;
    void apply(const FightOutcome& out) const;

private:
    std::int64_t stage_;
};

// legion_duplicate_pass_reward {"id": chapter}: the chest's awards and the new pass_count.
struct ChestClaim {
    AwardList awards;
    std::int64_t passCount = 0;
    std::int64_t gained = 0;  // attempts gained, against the record
};
class DungeonPassReward : public Command<DungeonPassReward, ChestClaim> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_pass_reward", "legionduplicate", kDungeonChestModule,
                                       "legion_duplicate_pass_reward"};
    explicit DungeonPassReward(std::int64_t chapter);
    [[nodiscard]] std::optional<ChestClaim> read(const Json& data) const;
    void apply(const ChestClaim& claim) const;

private:
    std::int64_t chapter_;
};

// legion_duplicate_hurt_reward {"id": milestone}: its awards.
class DungeonHurtReward : public Command<DungeonHurtReward, AwardList> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_hurt_reward", "legionduplicate", kDungeonHurtModule,
                                       "legion_duplicate_hurt_reward"};
    explicit DungeonHurtReward(std::int64_t milestone);
    // A milestone the damage has not reached: "E_STR_GIFTS_DAY_BTN_DESC_7".
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;

private:
    std::int64_t milestone_;
};

// legion_duplicate_shop_get {"cash": 0} reads the goods, {"cash": 1} is a paid refresh.
struct ShopList {
    Json data;               // the reply's data, as the store reads it
    std::int64_t cash = 0;   // the change of cash
};
class DungeonShopGet : public Command<DungeonShopGet, ShopList> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_shop_get", "legionduplicate", kDungeonShopModule,
                                       "legion_duplicate_shop_get"};
    explicit DungeonShopGet(bool paid);
    // A paid refresh: no price for the next one, or cash short of it.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ShopList> read(const Json& data) const;
    void apply(const ShopList& list) const;
    [[nodiscard]] bool paid() const { return paid_; }

private:
    bool paid_;
};

// legion_duplicate_shop_buy {"id"}: the good's awards; the score (and at the discount the
// hearts) the grid showed are paid.
class DungeonShopBuy : public Command<DungeonShopBuy, AwardList> {
public:
    static constexpr CommandInfo kInfo{"legion_duplicate_shop_buy", "legionduplicate", kDungeonConfirmModule,
                                       "legion_duplicate_shop_buy", false, true};
    DungeonShopBuy(std::int64_t good, bool discount);
    // Score short of the price: "E_STR_LEGION_SCORE_NOT_ENOUGH" (the hearts are the server's).
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;

private:
    std::int64_t good_;
    bool discount_;
};

}  // namespace vestrano
