/*
 * Parses the replies of the two gem commands and supplies the reads of the bag they rest on. An
 * upgrade runs in two steps: read works out which gem was made and notes the luck and hero
 * attributes as they stand, then apply overwrites that state. Both commands take their awards
 * through one tolerant reader, so an unreadable list costs the awards but not the rest of the
 * reply.
 */
#include "vestrano/features/equipment/gem_commands.h"

#include <string>
#include <vector>

#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

AwardList lenientAwards(const Json& data, const char* act) {
    const Json& value = field(data, "awards");
    if (value.is_null()) return {};
    std::optional<AwardList> awards = UserData::readAwards(value);
    if (!awards) cclog(std::string(act) + ": awards " + value.dump() + " cannot be read; skipped");
    return awards.value_or(AwardList{});
}

std::int64_t gemsHeld(std::int64_t gid) {
    const std::optional<Gem> gem = Gem::findById(gid);
    return gem ? gem->getCount() : 0;
}

GemCostUpgrade::GemCostUpgrade(std::int64_t gid, std::int64_t eid, int pos, std::int64_t rid)
    : Command(Json{{"gid", gid}, {"eid", eid}, {"pos", pos}}), gid_(gid), eid_(eid), pos_(pos), rid_(rid) {}

std::optional<GemUpgraded> GemCostUpgrade::read(const Json& data) const {
    ReplyFields fields(data);
    GemUpgraded up;
    // Only 0 means success; the fallback 1 reads as a failed attempt.
    up.success = fields.whole("result", 1) == 0;
    up.awards = lenientAwards(data, "cost_upgrade");
    if (const std::optional<std::int64_t> made = lenientWhole(data, "new_gem", "cost_upgrade")) {
        up.newGem = *made;
        up.newCount = 1;
    } else {
        // There is no break, so a later gem award replaces an earlier one: counts of -1, 2 and 1
        // leave the third award's gem with `newCount` 1.
        for (const AwardRecord& award : up.awards)
            if (award.kind == "gem" && award.count > 0)
                if (const std::optional<std::int64_t> id = wholeNumberOfText(award.id)) {
                    up.newGem = *id;
                    up.newCount = award.count;
                }
    }
    // Noted before apply replaces the stored luck, because luckGained subtracts it: 30 here and 45
    // in the reply give 15.
    up.oldLuck = PlayerCoreData::getGemLuckyValue();
    const Json& luck = field(data, "lucky_value");
    if (!luck.is_null()) {
        up.luck = jsonNumber(luck);
        if (!up.luck) cclog("cost_upgrade: lucky_value " + luck.dump() + " is not a number; the luck is kept");
    }
    if (rid_ > 0) up.attrsBefore = attrFlowRecord(rid_);
    return fields.done(std::move(up));
}

void GemCostUpgrade::apply(const GemUpgraded& up) const {
    if (up.luck) PlayerCoreData::setGemLuckyValue(*up.luck);
    UserData::applyAwards(up.awards);
    // A loose gem has `eid_` 0 and stops here; its result is wholly in the awards.
    if (up.success && eid_ > 0) {
        const std::optional<Equip> piece = Equip::findById(eid_);
        if (!up.newGem) cclog("cost_upgrade: a success without a new gem; hole " + std::to_string(pos_) + " keeps its gem");
        else if (!piece) cclog("cost_upgrade: not find equipObj " + std::to_string(eid_) + "; the new gem is not set");
        else piece->setGemIdByPos(pos_, *up.newGem);
        // Comes after the hole is written, so that the recomputation sees the new gem.
        if (rid_ > 0) PlayerCoreData::updatePlayerFightForce({"base_origin", "base_gemsuit"}, rid_);
    }
}

GemResolve::GemResolve(std::int64_t gid) : Command(Json{{"gid", gid}}), gid_(gid) {}

// A list comes back in every case, so a reply without readable awards still completes, with
// nothing to apply.
std::optional<AwardList> GemResolve::read(const Json& data) const { return lenientAwards(data, "resolve"); }

}  // namespace vestrano
