/*
 * Carries out the replies to feeding a god piece and to passing its status on. Each read collects
 * optional values, and each apply changes gold, awards and pieces first and recomputes the hero
 * layers last, because the recomputation has to see the new status. Both commands name the same
 * layers, and a hero id of 0 stands for every hero.
 */
#include "vestrano/features/equipment/god_equip_commands.h"

#include <set>
#include <string>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/equip_tab_commands.h"

namespace vestrano {

namespace {

// Builds an object with keys from "1" and not an array: pieces 71 and 85 become {"1": 71, "2":
// 85}, and no pieces give {}.
Json memberArgs(const std::vector<std::int64_t>& members) {
    Json out = Json::object();
    for (std::size_t i = 0; i < members.size(); ++i) out[std::to_string(i + 1)] = members[i];
    return out;
}

}  // namespace

// Built on the first call and then shared, so the returned reference stays valid between calls.
const std::vector<std::string>& godStatusLayers() {
    static const std::vector<std::string> layers = {"base_equipsuit", "god_equip"};
    return layers;
}

// ======== god_eat ========

GodEat::GodEat(std::int64_t eid, std::vector<std::int64_t> members, std::int64_t rid)
    : Command(Json{{"eid", eid}, {"member", memberArgs(members)}}), eid_(eid), members_(std::move(members)), rid_(rid) {}

std::optional<Fed> GodEat::read(const Json& data) const {
    ReplyFields fields(data);
    Fed fed;
    // Read only when present, so a reply without awards leaves the list as none and apply skips
    // it.
    if (fields.has("awards")) fed.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    fed.star = lenientWhole(data, "star", "god_eat");
    fed.nowExp = lenientWhole(data, "now_exp", "god_eat");
    fed.upExp = lenientWhole(data, "up_exp", "god_eat");
    return fields.done(std::move(fed));
}

void GodEat::apply(const Fed& fed) const {
    // The ids come from the command itself, as the reply's result does not name the eaten pieces.
    for (std::int64_t id : members_) host::objects().DeleteVXObject(id, host::OBJECT_TYPE_EQUIP);
    if (fed.awards) UserData::applyAwards(*fed.awards);
    if (const std::optional<Equip> piece = Equip::findById(eid_)) {
        if (fed.star) piece->setGodStar(*fed.star);
        if (fed.nowExp) piece->setCurGodExp(*fed.nowExp);
        if (fed.upExp) piece->setUpGodExp(*fed.upExp);
    } else {
        cclog("god_eat: not find equipObj " + std::to_string(eid_) + "; its new star is lost");
    }
    // Runs even when the fed piece was not found, since the eaten ones are gone either way. The
    // clamp turns a hero id of -1 into 0.
    PlayerCoreData::updatePlayerFightForce(godStatusLayers(), std::max<std::int64_t>(rid_, 0));
}

// ======== god_inherit ========

GodInherit::GodInherit(std::int64_t from, std::int64_t to, std::int64_t rid)
    : Command(Json{{"from", from}, {"to", to}}), from_(from), to_(to), rid_(rid) {}

std::optional<Inherited> GodInherit::read(const Json& data) const {
    // A result comes back in every case: without a usable gold value the status still moves and
    // the gold stays as it is.
    return Inherited{lenientWhole(data, "gold", "god_inherit")};
}

void GodInherit::apply(const Inherited& inherited) const {
    // A change and not a new total, applied before the lookup so that it counts even when a piece
    // is missing.
    if (inherited.gold) PlayerCoreData::addGoldDelta(*inherited.gold);
    const std::optional<Equip> source = Equip::findById(from_);
    const std::optional<Equip> target = Equip::findById(to_);
    if (!source || !target) {
        // With both pieces missing, the log names `from_`.
        cclog("god_inherit: not find equipObj " + std::to_string(source ? to_ : from_));
        PlayerCoreData::updatePlayerFightForce(godStatusLayers(), 0);
        return;
    }
    // The order matters: the target has to take the status before the source is cleared.
    takeGodStatus(*source, *target);
    clearGodStatus(*source);
    if (rid_ <= 0) {
        PlayerCoreData::updatePlayerFightForce(godStatusLayers(), 0);
    } else {
        // A target worn by another hero changes that hero's layers too.
        std::set<std::int64_t> heroes{rid_};
        for (const Equip* piece : {&*source, &*target})
            if (piece->getOwnerId() > 0) heroes.insert(piece->getOwnerId());
        // The set keeps a hero from being recomputed twice: tab hero 5, a source worn by 5 and a
        // target worn by 8 give 5 and 8. A piece without a wearer adds nobody.
        for (std::int64_t rid : heroes) PlayerCoreData::updatePlayerFightForce(godStatusLayers(), rid);
    }
}

}  // namespace vestrano
