/*
 * Requires the arena's modules before using them: opening the screen needs both the manager and
 * the main panel, while the two requests need the manager alone.
 */
#include "vestrano/features/arena/arena.h"

#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void openArena() {
    requireModule(RankMgr::kModulePath);
    requireModule(RankMainPanel::kModulePath);
    RankMainPanel::show();
}

void fetchArena() {
    requireModule(RankMgr::kModulePath);
    RankMgr::sendMainRequest();
}

void openHonourShop() {
    requireModule(RankMgr::kModulePath);
    RankMgr::sendGetHonorShopRequest();
}

}  // namespace vestrano
