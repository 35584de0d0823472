#pragma once
// The commands that make a hero stronger in place (vestrano/runtime/command.h): a strengthening step
// (`strong`) and an awakening (`red_role`, the hero turns into its awakened version under a new
// id). Each keeps the hero's stat record as the reply found it, for the result show.
#include <cstdint>
#include <map>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// The four-layer record of a hero (attack, defence, mdefence, health: the role.dat base plus
// the advance, growth and strengthening layers), its quality colour word and its
// strengthening level as `godLv`: what the strengthening result compares.
Json strengthRecord(const Role& hero);
// The hero's cached final attributes (the eleven base keys) with its quality colour word:
// what the quality-up result compares after an awakening.
Json attrRecord(const Role& hero);
// The attack icon of the hero's troop type: physical for types up to 3, magic above.
std::string attackIcon(const Role& hero);
// The hero's quality colour word (role.dat `Quantity`), "" without a row.
std::string qualityWord(const Role& hero);

struct Strengthened {
    std::optional<AwardList> awards;
    std::optional<std::int64_t> strong;  // the new strengthening level, when the reply has it
    Json before;                         // strengthRecord as the reply found the hero
};

// strong of role: hero `rid` one strengthening step up. Awards and the new level are written
// only when the reply carries them; the hero's base layer and the fight force follow.
class StrengthenHero : public Command<StrengthenHero, Strengthened> {
public:
    static constexpr CommandInfo kInfo{"strong", "role", Role::kModulePath, "role-strong"};
    explicit StrengthenHero(std::int64_t rid);
    [[nodiscard]] std::optional<Strengthened> read(const Json& data) const;
    void apply(const Strengthened& done) const;
    [[nodiscard]] std::int64_t heroId() const { return rid_; }

private:
    std::int64_t rid_;
};

struct Awakened {
    std::optional<AwardList> awards;
    std::map<std::int64_t, std::int64_t> material;  // material id -> the amount spent, either sign
    std::optional<std::int64_t> oldRid, newRid;
    Json before;  // attrRecord of the hero under its old id, as the reply found it
    // The reply named both ids: the hero was re-keyed.
    [[nodiscard]] bool rekeyed() const { return oldRid && newRid; }
};

// red_role of role: hero `rid` awakened. The awards are applied, each material named is reduced
// by the amount spent (whichever sign the server writes it with), and with both ids the host
// re-keys the hero to its new id, every hero is recomputed and the new hero's god level is 1.
class AwakenHero : public Command<AwakenHero, Awakened> {
public:
    static constexpr CommandInfo kInfo{"red_role", "role", Role::kModulePath, "role-awake"};
    explicit AwakenHero(std::int64_t rid);
    [[nodiscard]] std::optional<Awakened> read(const Json& data) const;
    void apply(const Awakened& done) const;

private:
    std::int64_t rid_;
};

}  // namespace vestrano
