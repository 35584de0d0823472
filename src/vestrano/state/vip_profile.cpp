/*
 * Reads the rows of "vip.dat" through the profile lookups and caches a single value, the highest
 * level, in the module's state. Both cash queries pass their level through heldLevel, which leans
 * on that cached count, so a table with another number of rows is noticed after the next load().
 */
#include "vestrano/state/vip_profile.h"

#include <algorithm>
#include <optional>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/profile_lookup.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

constexpr const char* kTable = "vip.dat";

struct VipProfileState {
    static constexpr const char* kModulePath = VipProfile::kModulePath;
    std::optional<std::int64_t> maxLevel;
};

VipProfileState& state() { return ModuleState<VipProfileState>::instance(); }

// A level below 0 reads level 0, one above the highest reads the highest.
std::int64_t heldLevel(std::int64_t vip) {
    // With no rows getMaxVipLevel() gives -1; the inner max lifts the bound to 0, because
    // std::clamp is undefined when its upper bound lies below the lower one.
    return std::clamp<std::int64_t>(vip, 0, std::max<std::int64_t>(getMaxVipLevel(), 0));
}

}  // namespace

void VipProfile::load() {
    ModuleState<VipProfileState>::create();
    cclog("vip_profile reloaded");
}
void VipProfile::destroy() { ModuleState<VipProfileState>::destroy(); }

double loadVipProfileInt(std::int64_t vip, const std::string& key) { return profileNumber(kTable, vip, key); }
std::string loadVipProfileString(std::int64_t vip, const std::string& key) { return profileText(kTable, vip, key); }

std::int64_t getMaxVipLevel() {
    VipProfileState& s = state();
    if (!s.maxLevel) s.maxLevel = static_cast<std::int64_t>(GameData::instance().getArrayData(kTable).size()) - 1;
    return *s.maxLevel;
}

std::int64_t getCashAccForLevel(std::int64_t vip) { return clampedAmount(loadVipProfileInt(heldLevel(vip), "Cash")); }

std::int64_t getCashToLevel(std::int64_t vip) {
    const std::int64_t here = getCashAccForLevel(vip);
    // Level 0 asks for -1, which is held at 0, so both sums match and the result is 0. With a
    // highest level of 10, level 12 compares level 10 with itself and also gives 0.
    const std::int64_t before = getCashAccForLevel(subSaturated(vip, 1));
    if (here <= before) return 0;
    return subSaturated(here, before);
}

}  // namespace vestrano
