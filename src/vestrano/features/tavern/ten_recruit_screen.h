#pragma once
// The ten-draw reveal: the ten heroes of a ten-draw land one after another as cards; then the
// player dismisses all ten into soul, draws ten again (the cards fade and the new ten land) or
// closes. The buttons take no touches while a reveal plays. The heroes' cards were counted by
// the draw itself (TavernRecruit), so the reveal only shows them.
#include <cstdint>
#include <vector>

namespace vestrano {

class TavernTenSolicitPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tavern/tavern_ten_solicit_panel";
    static constexpr const char* kScreenName = "tavern-ten-solicit-panel";
    static constexpr int kCards = 10;

    static void load();
    // Opens the reveal of `heroes` (role.dat ids, in the reply's order); nothing while one is open.
    static void show(std::vector<std::int64_t> heroes);
};

}  // namespace vestrano
