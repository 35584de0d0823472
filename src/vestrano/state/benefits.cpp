#include "vestrano/state/benefits.h"

#include <optional>
#include <unordered_map>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

struct BenefitsState {
    static constexpr const char* kModulePath = Benefits::kModulePath;
    TableMap packs;                                          // vipbenefits.dat, read at load
    std::unordered_map<std::int64_t, std::int64_t> depths;  // by VIP level, counted on first use
};

BenefitsState& state() { return ModuleState<BenefitsState>::instance(); }

std::string column(const char* name, std::int64_t vip) { return name + std::to_string(vip); }

// An award string is at least "a.b:c"; a shorter cell marks the end of the level's pack rows.
bool isPackRow(const RowPtr& row, const std::string& awardColumn) {
    if (!row) return false;
    auto award = row->find(awardColumn);
    return award && award->size() >= 3;
}

std::int64_t depthOf(std::int64_t vip) {
    BenefitsState& s = state();
    auto it = s.depths.find(vip);
    if (it != s.depths.end()) return it->second;
    const std::string awardColumn = column("Award", vip);
    std::int64_t depth = 0;
    while (isPackRow(s.packs.find(std::to_string(depth + 1)), awardColumn)) ++depth;
    s.depths.emplace(vip, depth);
    return depth;
}

// The pack row for that purchase and its number, or none (logged) when the level has no
// pack rows.
RowPtr packRow(std::int64_t vip, std::int64_t times, std::int64_t& n) {
    const std::int64_t depth = depthOf(vip);
    if (depth == 0) {
        cclog("benefits: VIP level " + std::to_string(vip) + " has no pack");
        return nullptr;
    }
    n = times <= 0 ? 1 : (times > depth ? depth : times);
    return state().packs.find(std::to_string(n));
}

}  // namespace

void Benefits::load() {
    BenefitsState fresh;
    fresh.packs = GameData::instance().getMapData("vipbenefits.dat");
    ModuleState<BenefitsState>::create() = std::move(fresh);
    cclog("benefits reloaded");
}
void Benefits::destroy() { ModuleState<BenefitsState>::destroy(); }

BenefitPack getMaterialForTime(std::int64_t vip, std::int64_t times) {
    std::int64_t n = 0;
    const RowPtr row = packRow(vip, times, n);
    if (!row) return {};
    cclog("time is " + std::to_string(n));
    return {row->get(column("Award", vip)), clampedAmount(row->number(column("CashPrice", vip)).value_or(0))};
}

BenefitTexts getMatDescriptionForTime(std::int64_t vip, std::int64_t times) {
    std::int64_t n = 0;
    const RowPtr row = packRow(vip, times, n);
    if (!row) return {};
    GameData& data = GameData::instance();
    return {data.GetTextForCfg(row->get(column("Title", vip))), data.GetTextForCfg(row->get(column("Description", vip)))};
}

}  // namespace vestrano
