#pragma once
// The two growth events' requests of the server module `activity`. The gets hand the event's day
// to `UserData` (where the currency frame reads whether to show its buttons); claims and
// purchases hand their awards, equipment and cash change to the player, even after the screen
// closed; the screen that sent them patches the state it holds. One of each kind at a time.
#include <cstdint>
#include <optional>

#include "vestrano/features/events/seven_days_rules.h"
#include "vestrano/features/events/six_days_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::growth {

// The code of a purchase the server refuses as sold out.
inline constexpr double kSoldOutCode = 100;
// The refusal of a purchase the purse does not cover: answered with the offer to recharge.
inline constexpr const char* kShortOfCash = "growth:short_of_cash";

// What a claim or a purchase gave: awards and new equipment, each when the reply has them.
struct Gains {
    std::optional<AwardList> awards;
    UserData::EquipRecords equip;
};

// What a purchase gave, with the cash it moved (0 when the reply does not say) and the stock
// the server reports left (none when it does not say).
struct Bought {
    Gains gains;
    std::int64_t cash = 0;
    std::optional<std::int64_t> remain;
};

}  // namespace vestrano::growth

namespace vestrano::seven_days {

struct Opened {
    EventState state;
    Json data;
};
// get_seven_day: the event's state; its day goes to `UserData`.
class GetSevenDay : public Command<GetSevenDay, Opened> {
public:
    static constexpr CommandInfo kInfo{"get_seven_day", "activity", kGrowOwner, "seven_day.get"};
    GetSevenDay() = default;
    [[nodiscard]] std::optional<Opened> read(const Json& data) const;
    void apply(const Opened& opened) const;
};

// get_seven_reward: target `id` of page `page` of `day`. Refused before sending while the
// equipment bag is full and the rewards hold equipment (E_STR_EQUIP_BAG_FULL).
class GetSevenReward : public Command<GetSevenReward, growth::Gains> {
public:
    static constexpr CommandInfo kInfo{"get_seven_reward", "activity", kGrowOwner, "seven_day.reward"};
    GetSevenReward(int day, int page, std::int64_t id, bool equipAward);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<growth::Gains> read(const Json& data) const;
    void apply(const growth::Gains& gains) const;

private:
    bool equipAward_;
};

// buy_seven_day: the half-price item of `day`. Refused before sending when nothing remains
// (E_STR_SEVEN_DAYS_SELL_OUT_DESC) or the cash is short of the price (`growth::kShortOfCash`).
class BuySevenDay : public Command<BuySevenDay, growth::Bought> {
public:
    static constexpr CommandInfo kInfo{"buy_seven_day", "activity", kGrowOwner, "seven_day.buy", false, true};
    BuySevenDay(int day, std::int64_t remain, std::int64_t price);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<growth::Bought> read(const Json& data) const;
    void apply(const growth::Bought& bought) const;

private:
    std::int64_t remain_;
    std::int64_t price_;
};

// set_ads_pop: the advert was seen. The server keeps the flag; the one `UserData` holds stays
// until the next login.
class SetAdsPop : public Command<SetAdsPop, NoResult> {
public:
    static constexpr CommandInfo kInfo{"set_ads_pop", "activity", kAdOwner, "seven_day.ads"};
    SetAdsPop();
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const {}
};

}  // namespace vestrano::seven_days

namespace vestrano::six_days {

// get_six_day: the server's counts as they came; the event's day (0 read as 7) goes to `UserData`.
class GetSixDay : public Command<GetSixDay, Json> {
public:
    static constexpr CommandInfo kInfo{"get_six_day", "activity", kOwner, "six_day.get"};
    GetSixDay() = default;
    [[nodiscard]] std::optional<Json> read(const Json& data) const;
    void apply(const Json& data) const;
};

// get_six_reward: target `id`. Refused as the seven-day claim is.
class GetSixReward : public Command<GetSixReward, growth::Gains> {
public:
    static constexpr CommandInfo kInfo{"get_six_reward", "activity", kOwner, "six_day.reward"};
    GetSixReward(std::int64_t id, bool equipAward);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<growth::Gains> read(const Json& data) const;
    void apply(const growth::Gains& gains) const;

private:
    bool equipAward_;
};

// buy_six_day: goods `id`. Refused before sending when the goods cannot be bought (sold out
// for the server or for the player: E_STR_SEVEN_DAYS_SELL_OUT_DESC) or the cash is short of
// its price (`growth::kShortOfCash`).
class BuySixDay : public Command<BuySixDay, growth::Bought> {
public:
    static constexpr CommandInfo kInfo{"buy_six_day", "activity", kOwner, "six_day.buy", false, true};
    BuySixDay(std::int64_t id, bool buyable, std::int64_t price);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<growth::Bought> read(const Json& data) const;
    void apply(const growth::Bought& bought) const;

private:
    bool buyable_;
    std::int64_t price_;
};

}  // namespace vestrano::six_days
