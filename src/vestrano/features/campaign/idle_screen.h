#pragma once
// The idle screen ("hook-main-panel-in-vst"): the stage the team idles on, the gold and
// experience of one idle fight, the tribute of the last stage passed and the idle scene; from
// it the player claims the idle rewards, buys an instant idle, reads the help or goes to the
// campaign. Only `DuplicateMgr::canGetReward` opens it, once the server said whether rewards
// wait.
namespace vestrano {

class HookMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/hook_main_panel";
    static constexpr const char* kScreenName = "hook-main-panel-in-vst";
    static void load();

    // `have`: rewards wait (the claim button is active). `bClose`: entered from the campaign, so
    // the battle button only closes the screen; else it opens the world map.
    static void open(bool have, bool bClose);
    [[nodiscard]] static bool isOpened();
    // The open screen goes and a new one opens with these arguments: one screen, one set of timers.
    static void reopen(bool have, bool bClose);
    static void close();
    // The instant idle's request, once the player has agreed to its price; its summary shows
    // whether or not the screen is still open.
    static void sendSecondHook();
};

}  // namespace vestrano
