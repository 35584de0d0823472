#pragma once
// The commands of the god-equipment tabs (vestrano/runtime/command.h): a god piece fed with spare god
// pieces, and a god piece's status passed on to a plain piece of its slot.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/equip.h"

namespace vestrano {

// What a feed reply carried. A star or experience left out, or not a whole number, is none
// (logged) and leaves the piece's value as it was; the others still apply.
struct Fed {
    std::optional<AwardList> awards;
    std::optional<std::int64_t> star, nowExp, upExp;
};

// god_eat of equip: god piece `eid` eats the pieces `members` (slot order). `rid` is the hero
// whose god layers are recomputed (every hero's when 0 or less).
class GodEat : public Command<GodEat, Fed> {
public:
    static constexpr CommandInfo kInfo{"god_eat", "equip", Equip::kModulePath, "equip-god-eat"};
    GodEat(std::int64_t eid, std::vector<std::int64_t> members, std::int64_t rid);
    [[nodiscard]] std::optional<Fed> read(const Json& data) const;
    // The eaten pieces leave the store before the awards are applied; then the star and the
    // experiences, the god layers and the fight force.
    void apply(const Fed& fed) const;
    [[nodiscard]] std::int64_t eid() const { return eid_; }
    [[nodiscard]] const std::vector<std::int64_t>& members() const { return members_; }

private:
    std::int64_t eid_;
    std::vector<std::int64_t> members_;
    std::int64_t rid_;
};

// What an inheritance reply carried: the gold change, none when left out or not a number.
struct Inherited {
    std::optional<std::int64_t> gold;
};

// god_inherit of equip: the god status of `from` moves onto the plain piece `to` for gold.
class GodInherit : public Command<GodInherit, Inherited> {
public:
    static constexpr CommandInfo kInfo{"god_inherit", "equip", Equip::kModulePath, "equip-god-inherit", false, true};
    GodInherit(std::int64_t from, std::int64_t to, std::int64_t rid);
    [[nodiscard]] std::optional<Inherited> read(const Json& data) const;
    // The gold, the god status moved, then the god layers of the tab's hero and of whoever
    // wears either piece (every hero's when the tab has none) and the fight force.
    void apply(const Inherited& inherited) const;

private:
    std::int64_t from_, to_, rid_;
};

// The layers a change of god status touches.
const std::vector<std::string>& godStatusLayers();

}  // namespace vestrano
