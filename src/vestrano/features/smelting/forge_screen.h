#pragma once
// The smelt-point forge ("ronglian-exchange-panel-in-vst"): the offer of the day with its
// attributes, estimated power, gem holes and price, a mark when it beats what an able hero
// wears, a reroll (free a few times a day, then for cash) and the purchase.
#include "vestrano/features/smelting/forge_commands.h"

namespace vestrano {

class ForgeScreen {
public:
    static constexpr const char* kModulePath = kForgeModule;
    static constexpr const char* kScreenName = "ronglian-exchange-panel-in-vst";
    static void load();  // with the forge's store (forge_store.h), which keeps the offer
    static void destroy();
    static ForgeScreen& instance();
    // Opened by the smelting screen's forge button: shows the cached offer at once and asks
    // for today's when the cache holds another day's.
    static void open();
    static void close();
    // Whether some hero able to wear the offered item wears nothing in its slot, or something
    // of a lower base value.
    static bool betterThanWorn(std::int64_t tableId);
};

}  // namespace vestrano
