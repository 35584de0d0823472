/*
 * Builds the requests for choosing a skill and feeding experience items, and writes their replies
 * into the player's state. For the items, read collects the reply together with the hero's present
 * level, and apply then writes the progress and the awards. Each step looks the hero up again by
 * id, since it may be gone when the reply comes.
 */
#include "vestrano/features/heroes/hero_commands.h"

#include <string>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/role.h"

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

void writeHeroProgress(const Role& hero, std::optional<std::int64_t> level, std::optional<std::int64_t> xp) {
    if (xp) hero.setExp(*xp);
    if (level) hero.setLevel(*level);
}

void recomputeHeroBase(std::int64_t heroId) { PlayerCoreData::updatePlayerFightForce({"base_origin"}, heroId); }

UseExpItems::UseExpItems(std::int64_t itemId, std::int64_t num, std::int64_t heroId, LifeRef opening)
    : Command(Json{{"id", itemId}, {"num", num}, {"rid", heroId}}), heroId_(heroId), opening_(std::move(opening)) {}

std::optional<ExpItemsUsed> UseExpItems::read(const Json& data) const {
    ReplyFields fields(data);
    ExpItemsUsed used;
    used.level = fields.optionalWhole("level");
    used.xp = fields.optionalWhole("xp");
    used.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    // This must happen before apply writes the new level, or levelled() would compare that level
    // with itself and never be true.
    if (const std::optional<Role> hero = Role::findById(heroId_)) used.levelBefore = hero->getLevel();
    return fields.done(std::move(used));
}

void UseExpItems::apply(const ExpItemsUsed& used) const {
    // A missing hero loses only its progress; the awards below are applied all the same.
    if (const std::optional<Role> hero = Role::findById(heroId_)) writeHeroProgress(*hero, used.level, used.xp);
    else cclog("use: hero " + std::to_string(heroId_) + " is no longer owned; its experience is not written");
    UserData::applyAwards(used.awards);
    // A rise from 9 to 10 is recomputed here only if the popup has closed.
    if (used.levelled() && !opening_.alive()) recomputeHeroBase(heroId_);
}

}  // namespace vestrano
