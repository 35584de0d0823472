/*
 * Builds the request that sets a hero's active skill and applies its reply; as the reply has no
 * data, the ids kept at construction say what to change.
 */
#include "vestrano/object/role_commands.h"

#include <string>

#include "vestrano/helper/basic.h"
#include "vestrano/object/role.h"

namespace vestrano {

WearSkill::WearSkill(std::int64_t heroId, std::int64_t skillId)
    : Command(Json{{"rid", heroId}, {"isskill", 1}, {"id", skillId}}), heroId_(heroId), skillId_(skillId) {}

void WearSkill::apply(const NoResult&) const {
    const std::optional<Role> hero = Role::findById(heroId_);
    if (!hero) {
        cclog("wear: hero " + std::to_string(heroId_) + " is no longer owned; its skill is not set");
        return;
    }
    hero->setCurrActiveSkill(skillId_);
}

}  // namespace vestrano
