/*
 * Answers questions about recharge.dat: cells go straight through the profile lookup, while the
 * number of packs is counted once and kept in the module state, which load makes anew and destroy
 * drops.
 */
#include "vestrano/state/recharge.h"

#include <optional>

#include "vestrano/state/game_data.h"
#include "vestrano/state/profile_lookup.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

constexpr const char* kTable = "recharge.dat";

struct RechargeState {
    static constexpr const char* kModulePath = Recharge::kModulePath;
    // Empty until the first count, so that a count of 0 is also kept and not taken for a missing
    // one.
    std::optional<std::int64_t> itemCount;
};

}  // namespace

void Recharge::load() {
    ModuleState<RechargeState>::create();
    cclog("recharge reloaded");
}
void Recharge::destroy() { ModuleState<RechargeState>::destroy(); }

double loadRechargeProfileInt(std::int64_t id, const std::string& key) { return profileNumber(kTable, id, key); }
std::string loadRechargeProfileString(std::int64_t id, const std::string& key) { return profileText(kTable, id, key); }

std::int64_t getRechargeItemCount() {
    RechargeState& s = ModuleState<RechargeState>::instance();
    // The keyed map holds one entry per distinct pack id.
    if (!s.itemCount) s.itemCount = static_cast<std::int64_t>(GameData::instance().getMapData(kTable).size());
    return *s.itemCount;
}

}  // namespace vestrano
