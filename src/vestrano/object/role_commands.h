#pragma once
// The commands whose replies change a hero (vestrano/command.h).
#include <cstdint>
#include <optional>

#include "vestrano/command.h"
#include "vestrano/object/role.h"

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

}  // namespace vestrano
