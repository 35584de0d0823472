#pragma once
// The commands whose replies change a hero (vestrano/runtime/command.h).
#include <cstdint>
#include <optional>
#include <string_view>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/role.h"

namespace vestrano {

// wear of role with `isskill` 1: the hero fights with skill `id` from now on. The reply carries
// nothing but its code; on success the hero's active skill becomes the chosen one.
class WearSkill : public Command<WearSkill, NoResult> {
public:
    static constexpr CommandInfo kInfo{"wear", "role", Role::kModulePath, "role-wear-skill"};
    WearSkill(std::int64_t heroId, std::int64_t skillId);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;
    [[nodiscard]] std::int64_t heroId() const { return heroId_; }
    [[nodiscard]] std::int64_t skillId() const { return skillId_; }

private:
    std::int64_t heroId_;
    std::int64_t skillId_;
};

// What a `use` of experience items gave a hero. Level and experience are written only when the
// reply carries them; `levelBefore` is the hero's level as the reply found it.
struct ExpItemsUsed {
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> xp;
    AwardList awards;
    std::int64_t levelBefore = 0;
    // The reply raised the hero's level.
    [[nodiscard]] bool levelled() const { return level && *level > levelBefore; }
};

// use of inventory: `num` experience items of material `itemId` fed to hero `heroId`. No
// in-flight key: each tap is a use of its own, and the popup has counted it already; the
// server refuses what the player does not hold. `opening` is the level-up popup that sent it:
// once that popup has closed nobody recomputes the hero at its close, so a reply that raises
// the hero's level then recomputes it at once.
class UseExpItems : public Command<UseExpItems, ExpItemsUsed> {
public:
    static constexpr CommandInfo kInfo{"use", "inventory", Role::kModulePath};
    UseExpItems(std::int64_t itemId, std::int64_t num, std::int64_t heroId, LifeRef opening = {});
    [[nodiscard]] std::optional<ExpItemsUsed> read(const Json& data) const;
    void apply(const ExpItemsUsed& used) const;
    [[nodiscard]] std::int64_t heroId() const { return heroId_; }

private:
    std::int64_t heroId_;
    LifeRef opening_;
};

// Recomputes a hero's base attributes and the player's fight force after its level changed.
void recomputeHeroBase(std::int64_t heroId);

// Writes the level and experience a reply carries to the hero; a field the reply left out is
// skipped, never written as 0.
void writeHeroProgress(const Role& hero, std::optional<std::int64_t> level, std::optional<std::int64_t> xp);


}  // namespace vestrano
