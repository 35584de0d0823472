#pragma once
// The commands that part with a hero's power (vestrano/runtime/command.h): a dismissal (`kill`: the
// hero leaves, its pieces go back to the bag and a card of it comes back) and an experience
// transfer (`transfer`: one hero's experience passes to another, for gold or cash).
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/role.h"

namespace vestrano {

struct Dismissed {
    std::optional<AwardList> awards;
};

// kill of role: hero `rid` dismissed. Its worn pieces are taken off (they stay in the bag, with
// no owner), the hero object is deleted, a card of the hero's own id is added when the player
// has a card record of it, the reply's awards are applied on top and every hero recomputed.
class DismissHero : public Command<DismissHero, Dismissed> {
public:
    static constexpr CommandInfo kInfo{"kill", "role", Role::kModulePath, "role-kill"};
    explicit DismissHero(std::int64_t rid);
    [[nodiscard]] std::optional<Dismissed> read(const Json& data) const;
    void apply(const Dismissed& done) const;

private:
    std::int64_t rid_;
};

// What a transfer wrote: each field only when the reply carries it.
struct Transferred {
    std::optional<std::int64_t> level, xp;    // the giving hero's
    std::optional<std::int64_t> tlevel, txp;  // the receiver's
    std::optional<std::int64_t> gold, cash;   // changes of the player's currencies
};

// transfer of role: hero `rid` gives its experience to hero `trid`, paid with gold (80 % passes)
// or cash (all of it). Refused before sending: no receiver, or less of the currency than
// `price`. Both heroes' base layers and fight force are recomputed, then the player's total.
class TransferExp : public Command<TransferExp, Transferred> {
public:
    static constexpr CommandInfo kInfo{"transfer", "role", Role::kModulePath, "role-transfer", false, true};
    TransferExp(std::int64_t rid, std::int64_t trid, bool payCash, std::int64_t price);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<Transferred> read(const Json& data) const;
    void apply(const Transferred& done) const;

private:
    std::int64_t rid_, trid_;
    bool payCash_;
    std::int64_t price_;
};

}  // namespace vestrano
