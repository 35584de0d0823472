/*
 * Turns the replies of the two gift commands into typed results, both through
 * RoleGiveGodRolePanel::readState, so that asking for the state and taking a gift yield the same
 * GodState. Taking a gift also reads the awards and enters them for the player.
 */
#include "vestrano/features/heroes/hero_gift_commands.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "host/host.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/features/heroes/hero_gift_choice.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Marks the reply as failed when `god` cannot be read; both callers then return none and never
// reach done().
std::optional<GodState> readGod(ReplyFields& f, const Json& data) {
    std::optional<GodState> state = RoleGiveGodRolePanel::readState(field(data, "god"));
    if (!state) f.fail("god", "cannot be read");
    return state;
}

}  // namespace

GodGet::GodGet() = default;

std::optional<GodState> GodGet::read(const Json& data) const {
    ReplyFields f(data);
    std::optional<GodState> state = readGod(f, data);
    if (!state) return std::nullopt;
    return f.done(std::move(*state));
}

GetGodRole::GetGodRole(std::int64_t id) : Command(Json{{"id", id}}) {}

std::optional<GodTaken> GetGodRole::read(const Json& data) const {
    ReplyFields f(data);
    std::optional<GodState> state = readGod(f, data);
    if (!state) return std::nullopt;
    // The data is kept whole beside the parsed parts because the choice screen passes it on with
    // GAIN_GOD_HERO.
    GodTaken out{std::move(*state), f.read<AwardList>("awards", UserData::readAwards, {}), data};
    return f.done(std::move(out));
}

void GetGodRole::apply(const GodTaken& taken) const { UserData::applyAwards(taken.awards); }

}  // namespace vestrano
