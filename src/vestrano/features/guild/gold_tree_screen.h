#pragma once
// The guild's gold tree: a member shakes it for an award up to five times a day, ten minutes
// apart. Its screen shows the shakes left, the hour of the next refresh and either the shake
// button, the wait till the next shake, or why no shake is possible. The server keeps the
// counts and picks the awards; the last fetch's record is the tree's store (gold_tree_store.h),
// loaded and destroyed with this module.
#include <cstdint>

#include "vestrano/features/guild/gold_tree_commands.h"

namespace vestrano {

class GoldTreePanel {
public:
    static constexpr const char* kModulePath = kGoldTreeModule;
    static constexpr const char* kScreenName = "gold-tree-panel-vst";
    static constexpr const char* kLayout = "panel/gold_tree_panel.json";
    static constexpr std::int64_t kShakesPerDay = 5;
    static constexpr std::int64_t kWaitSeconds = 600;

    static void load();
    static void destroy();
    static GoldTreePanel& instance();
    // The store's record of the last fetch, as shakes since changed it.
    static GoldTreeRecord& tree();

    // What the lower part of the screen shows.
    enum class Lower { NoShakesLeft, TreeEmpty, Shake, Wait };
    struct View {
        std::int64_t left = 0;     // shakes left today
        int nextHour = 0;          // the hour of the next refresh, 0 to 23
        Lower lower = Lower::Shake;
        std::int64_t wait = 0;     // seconds to the next shake (Wait only; at least 1)
    };
    // The view of `record` at server time `now`, in the device's zone.
    [[nodiscard]] static View viewOf(const GoldTreeRecord& record, std::int64_t now);

    // Opens the screen on the record the store holds (a screen already open is drawn anew).
    static void show();
    static void close();
};

// Fetches the tree's record and opens its screen once the server gave it; a refused fetch
// opens nothing and shows nothing.
void openGoldTreePanel();

}  // namespace vestrano
