#pragma once
// The tavern's requests (vestrano/runtime/command.h): the draw `temple` that the tavern, the hero gain
// panel's recruit again and the ten-draw reveal's draw again all send, and the reveal's
// dismissal of the ten cards of the latest ten-draw.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// The three draws: by token ("common": free a few times a period, else a tavern token), by cash
// (free once in a while, else TempleCashBuyRoleOnce cash) and ten by cash (never free).
enum class RecruitKind { Common, Cash, CashTen };

struct TavernCounters {
    std::optional<std::int64_t> commCount, commFree, cashCount, cashFree, cashRound;
};
struct Recruit {
    TavernCounters counters;
    AwardList awards;
    AwardList costs;                   // a ten-draw's price, applied after its awards
    std::int64_t rid = 0;              // a single draw's hero
    std::vector<std::int64_t> cashTen;  // a ten-draw's heroes in the reply's order (0: not an id)
};

// temple of tavern. The client checks the payment and the server decides the hero: currencies
// move only by what the reply's awards and costs carry. The apply stores the counters of a
// single draw (a ten-draw's are not read), grants the awards and the drawn heroes' cards,
// reports the draw to the tutorial and redraws the tavern while it is open.
class TavernRecruit : public Command<TavernRecruit, Recruit> {
public:
    static constexpr CommandInfo kInfo{"temple", "tavern", "vestrano/panel/tavern/tavern_main_panel", "tavern.temple", false, true};
    static constexpr std::int64_t kFreeGoldRecruits = 3;
    static constexpr std::int64_t kTavernToken = 43;  // the material a paid token draw costs
    explicit TavernRecruit(RecruitKind kind);
    // Not free and nothing to pay with; no player object yet (logged, nothing shown).
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<Recruit> read(const Json& data) const;
    void apply(const Recruit& recruit) const;
    [[nodiscard]] RecruitKind kind() const { return kind_; }

private:
    RecruitKind kind_;
};

// Whether the next draw of that kind costs nothing, by the counters and the server time. A
// ten-draw never is; without a player object nothing is.
bool recruitIsFree(RecruitKind kind);

// kill_role_card of inventory with `ten` 1: the server turns the ten cards of the player's
// latest ten-draw into soul. `heroes` are those ten as the reveal shows them: each one held
// goes down by one (an id twice, twice), never below 0.
struct TenCardsDismissed {
    std::optional<std::int64_t> soul;
};
class DismissTenCards : public Command<DismissTenCards, TenCardsDismissed> {
public:
    static constexpr CommandInfo kInfo{"kill_role_card", "inventory", "vestrano/panel/tavern/tavern_main_panel",
                                       "tavern.kill_ten"};
    explicit DismissTenCards(std::vector<std::int64_t> heroes);
    [[nodiscard]] std::optional<TenCardsDismissed> read(const Json& data) const;
    void apply(const TenCardsDismissed& done) const;

private:
    std::vector<std::int64_t> heroes_;
};

}  // namespace vestrano
