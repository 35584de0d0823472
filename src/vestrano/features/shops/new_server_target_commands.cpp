/*
 * Parses the replies of the two activity commands and carries them into the game's state. Each
 * read() only builds a value from the reply, and the matching apply() does the writing: statuses
 * go to the shared GiftsPanel table that the screen draws from, awards go to the player's data
 * through UserData.
 */
#include "vestrano/features/shops/new_server_target_commands.h"

#include <algorithm>
#include <string>
#include <vector>
#include "host/effects.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// A status of the reply: a number, or none.
std::optional<double> statusOf(const Json& value) { return value.is_number() ? std::optional<double>(value.get<double>()) : std::nullopt; }

}  // namespace

GetAllTarget::GetAllTarget() = default;

std::optional<TargetStatuses> GetAllTarget::read(const Json& data) const {
    TargetStatuses out;
    // Starting from -1 lets a reply without all_target count as a valid one in which every status
    // is not yet.
    out.all.fill(-1.0);
    out.vip.fill(-1.0);
    const Json& all = field(data, "all_target");
    if (all.is_null()) return out;
    if (!all.is_object()) {
        cclog("gifts: all_target is not a record; nothing read");
        return std::nullopt;
    }
    const Json& dayGot = field(all, "day_got");
    const Json& vipGot = field(all, "vip_got");
    // Days and targets count from 1 in the reply, slots from 0: day 2, target 3 goes to (2 - 1) *
    // 3 + 3 - 1 = 5. An entry that is not a number becomes none.
    for (std::size_t d = 1; d <= TargetStatuses::kDays; ++d) {
        for (std::size_t k = 1; k <= TargetStatuses::kTargets; ++k)
            out.all[(d - 1) * TargetStatuses::kTargets + k - 1] = statusOf(entry(entry(dayGot, d), k));
        out.vip[d - 1] = statusOf(entry(vipGot, d));
    }
    return out;
}

// Only the event's days take statuses; the rest stay as they are.
void GetAllTarget::apply(const TargetStatuses& statuses) const {
    if (!ModuleState<GiftsPanel>::exists()) return;
    GiftsPanel& panel = GiftsPanel::instance();
    // load() holds openDays to 6, so the last slot written is 5 * 3 + 2 = 17 of 18.
    for (int d = 1; d <= panel.openDays; ++d) {
        const auto day = static_cast<std::size_t>(d - 1);
        for (std::size_t k = 0; k < TargetStatuses::kTargets; ++k)
            panel.statuses.all[day * TargetStatuses::kTargets + k] = statuses.all[day * TargetStatuses::kTargets + k];
        panel.statuses.vip[day] = statuses.vip[day];
    }
}

GetAllTargetRewards::GetAllTargetRewards(int day, int type) : Command(Json{{"day", day}, {"type", type}}) {}

std::optional<AwardList> GetAllTargetRewards::read(const Json& data) const {
    ReplyFields f(data);
    AwardList awards = f.read<AwardList>("awards", UserData::readAwards, {});
    return f.done(std::move(awards));
}

void GetAllTargetRewards::apply(const AwardList& awards) const {
    if (!awards.empty()) UserData::applyAwards(awards);
}

}  // namespace vestrano
