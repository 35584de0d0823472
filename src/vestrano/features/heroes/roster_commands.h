#pragma once
// The commands of the hero roster (vestrano/runtime/command.h): combining a fragment set, swapping a
// hero for a card, fielding a card, and placing or taking off a helper hero.
#include <cstdint>
#include <map>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// use of inventory with `rid` 0: `num` fragments of material `id` combined into their hero.
// The reply's awards (the hero card, the fragments taken) are applied when it has them.
class CombinePieces : public Command<CombinePieces, std::optional<AwardList>> {
public:
    static constexpr CommandInfo kInfo{"use", "inventory", "vestrano/object/material", "inventory-combine"};
    CombinePieces(std::int64_t materialId, std::int64_t num);
    // A set of no fragments is never sent.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<std::optional<AwardList>> read(const Json& data) const;
    void apply(const std::optional<AwardList>& awards) const;

private:
    std::int64_t num_;
};

// What a swap changed: the awards applied (with the card given back for the replaced hero
// last), and whether the new hero came.
struct HeroSwapped {
    std::optional<AwardList> awards;
    std::map<std::int64_t, std::int64_t> newEquip;  // equipment id -> its new owner
    std::optional<Json> newRole;
};

// change_role of role: hero `rid` steps down for the card of hero `cid`. The card given back
// is the replaced hero's origin (its `OriginId`), added only with the reply's awards.
class ChangeRole : public Command<ChangeRole, HeroSwapped> {
public:
    static constexpr CommandInfo kInfo{"change_role", "role", "vestrano/object/role", "role-change"};
    ChangeRole(std::int64_t rid, std::int64_t cid);
    [[nodiscard]] std::optional<HeroSwapped> read(const Json& data) const;
    void apply(const HeroSwapped& swapped) const;
    // The reply code that means the replaced hero cannot step down now.
    static constexpr double kCodeCannotLeave = 103;

private:
    std::int64_t rid_, cid_;
};

// The card the swap gives back for hero `rid`: kind "card", its role.dat `OriginId`, one.
AwardRecord returnedCard(std::int64_t rid);

// use_role_card of role: the card of hero `rid` fielded in the formation `team` (already
// holding it). The formation is stored and one card taken off only when the server took it;
// the reply's own awards are not applied, the card taken is.
struct CardFielded {
    std::optional<Json> newRole;  // the new hero's record, when the reply has it
};
class UseRoleCard : public Command<UseRoleCard, CardFielded> {
public:
    static constexpr CommandInfo kInfo{"use_role_card", "role", "vestrano/object/role", "role-use-card"};
    UseRoleCard(std::int64_t rid, const Formation& team);
    [[nodiscard]] std::optional<CardFielded> read(const Json& data) const;
    void apply(const CardFielded& fielded) const;

private:
    std::int64_t rid_;
    Formation team_;
};

// add_helper of role: hero `rid` placed in helper slot `pos` (1 to 8); move_helper: the
// helper of slot `pos` taken off. Either way the helper team is written and every hero's bond
// layer recomputed once the server took it; awards are applied when the reply has them.
class AddHelper : public Command<AddHelper, std::optional<AwardList>> {
public:
    static constexpr CommandInfo kInfo{"add_helper", "role", "vestrano/object/role", "role-helper"};
    AddHelper(std::int64_t rid, int pos);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<std::optional<AwardList>> read(const Json& data) const;
    void apply(const std::optional<AwardList>& awards) const;

private:
    std::int64_t rid_;
    int pos_;
};

class MoveHelper : public Command<MoveHelper, std::optional<AwardList>> {
public:
    static constexpr CommandInfo kInfo{"move_helper", "role", "vestrano/object/role", "role-helper"};
    explicit MoveHelper(int pos);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<std::optional<AwardList>> read(const Json& data) const;
    void apply(const std::optional<AwardList>& awards) const;

private:
    int pos_;
};

// Helper slots run 1 to 8.
inline constexpr int kHelperSlots = 8;

}  // namespace vestrano
