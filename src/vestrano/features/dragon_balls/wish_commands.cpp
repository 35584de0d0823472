/*
 * Checks, reads and applies the lighting of one dragon ball. check() refuses from local state,
 * read() turns the reply into a Lighting, and apply() spreads that over the player's data while it
 * fills a WishRecord. The record is a local until the awards and the hero change have both written
 * to it; only then is it handed to DragonWishData, from which the wish sequence reads it.
 */
#include "vestrano/features/dragon_balls/wish_commands.h"

#include <string>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/features/dragon_balls/dragon_balls.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/material.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// A hero id of the reply; anything but a whole number names no hero.
std::optional<std::int64_t> heroId(const Json& data, const char* key) {
    const Json& value = field(data, key);
    // A null field is an ordinary reply without a hero change, so it passes without a log line; a
    // value of the wrong shape is logged.
    if (value.is_null()) return std::nullopt;
    std::optional<std::int64_t> id = wholeNumber(value);
    if (!id) cclog(std::string("dragonball: ") + key + " is not a hero id: " + json::encode(value));
    return id;
}

bool isSummon(const Lighting& l) {
    // Gold in fourth place or later does not count by itself; equipment counts wherever the awards
    // stand.
    for (std::size_t i = 0; i < l.awards.size() && i < 3; ++i)
        if (l.awards[i].id == "gold") return true;
    return l.equip.has_value();
}

// Gold is assigned, not summed, so a second gold entry would replace the first. Kinds other than
// the two user amounts and materials are passed over without a log line.
void applyAward(const AwardRecord& award, WishRecord& record) {
    if (award.kind == "user" && award.id == "cash") return PlayerCoreData::addCashDelta(award.count);
    if (award.kind == "user" && award.id == "gold") {
        record.gold = award.count;  // credited by the first wish
        return;
    }
    if (award.kind != "material") return;
    const std::optional<std::int64_t> id = wholeNumberOfText(award.id);
    // An id that is not a number and a number without a material both end at the log line below,
    // and nothing is added.
    if (auto material = id ? Material::findById(*id) : std::nullopt) return material->add(award.count);
    cclog("dragonball: no material " + award.id + " to add " + std::to_string(award.count) + " to");
}

// The hero change: the snapshot before, the host's id change, the snapshot after and the
// hero's layers. A hero the player does not have is logged and nothing changes.
void changeHero(std::int64_t oldRid, std::int64_t newRid, WishRecord& record) {
    const std::optional<Role> before = Role::findById(oldRid);
    if (!before) {
        cclog("dragonball: no hero " + std::to_string(oldRid) + " to change; the hero change is skipped");
        return;
    }
    record.battr = attrSnapshot(*before);
    record.oldroldId = oldRid;
    record.roleId = newRid;
    host::objects().ChangeRoleObjectRid(oldRid, newRid);
    // If the new id finds no hero, battr stays set while aattr stays empty; showHeroResult() asks
    // for both and then shows nothing.
    const std::optional<Role> after = Role::findById(newRid);
    if (!after) {
        cclog("dragonball: no hero " + std::to_string(newRid) + " after the change");
        return;
    }
    record.aattr = attrSnapshot(*after);
    PlayerCoreData::updatePlayerFightForce(
        {"base_origin", "base_equipsuit", "base_gemsuit", "base_levelsuit", "god_equip", "base_dragonball"}, newRid);
}

}  // namespace

std::optional<Refusal> LightDragonBall::check() const {
    const std::int64_t lit = DragonData::getData().light_num;
    if (lit >= static_cast<std::int64_t>(dragon::balls().size())) return refusal(kAllLit);
    // Looks at the ball about to be lit: with seven to a page, 6 lit gives (6 + 1) % 7 = 0 and the
    // bag must have room, while 7 lit gives 1 and the bag is not asked.
    if ((lit + 1) % dragon::kPageBalls == 0 && PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

std::optional<Lighting> LightDragonBall::read(const Json& data) const {
    ReplyFields f(data);
    Lighting l;
    l.lightNum = f.whole("light_num");
    l.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    if (const Json& equip = field(data, "equip"); !equip.is_null()) l.equip = UserData::readEquipRecords(equip, "dragon ball: equipment");
    l.oldRid = heroId(data, "old_rid");
    l.newRid = heroId(data, "new_rid");
    // Derived last, because isSummon() looks at the awards and equipment filled in above.
    l.summon = isSummon(l);
    return f.done(std::move(l));
}

void LightDragonBall::apply(const Lighting& l) const {
    WishRecord record;
    for (const AwardRecord& award : l.awards) applyAward(award, record);
    if (l.equip) UserData::applyEquipRecords(*l.equip);
    DragonData::setData(Json{{"light_num", l.lightNum}});
    if (l.oldRid && l.newRid) changeHero(*l.oldRid, *l.newRid, record);
    // setData() copies the record, so whatever applyAward() and changeHero() write must be in it
    // by now. It replaces the old record even when this ball brought no gold and no hero.
    DragonWishData::setData(record);
    PlayerCoreData::updatePlayerFightForce({"base_dragonball"});
}

}  // namespace vestrano
