#pragma once
// The arena's main screen: on the left the player's rank, honour, fight force, attempts left,
// arena level with its experience bar and the honour the next level brings; on the right the
// four matched opponents fading in; at the top the three best players, the payout countdown
// and the ways to the ranking and the payout. A tap on a player opens the opponent view.
//
// It draws only what the arena store holds. Each time it comes back on top (after the
// formation, the battle and its result screen) it shows the experience the last fight gained:
// the one-award pop-up, the icon flying into the bar, a fresh `get` and the bar running level
// by level to the new values, then the level-up pop-up with the honour gained. The first
// drawing after an opening is never animated. Its redraws do nothing while it is closed.
namespace vestrano {

class RankMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/rank/rank_main_panel";
    static constexpr const char* kScreenName = "rank-main-panel";
    static constexpr const char* kLayout = "panel/rank_main_panel.json";
    static void load();

    // The arena from its callers: below RankOpenLevel a red prompt; otherwise `get`, and the
    // screen once it succeeded.
    static void show();
    // Opens the screen on what the arena store holds (one at a time).
    static void create();

    // Redraws of the open screen; each does nothing while it is closed. `isRunNum` runs the
    // level display from what it showed last.
    static void updateAll(bool isRunNum = false);
    static void updateLeftPanel(bool isRunNum = false);
    static void updateRightPanel();
    static void updateChallengeTimes();
};

}  // namespace vestrano
