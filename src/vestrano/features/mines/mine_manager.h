#pragma once
// The way into the gold mines: asks the server for the mine state of the own district (or the
// first) and opens the overview once the store holds it. The city's mine building and the name
// dialog call it, each after its own checks.
namespace vestrano {

class MineMgr {
public:
    static constexpr const char* kModulePath = "vestrano/panel/mine/mine_mgr";
    static void load();

    // `get` of the own district (1 without one); on success the overview opens. A refusal
    // opens nothing. The overview's module is loaded first.
    static void sendOpenPanelMsg();
};

// What the callers of the mine run: the manager's module loaded when needed, then its request.
void enterGoldMine();

}  // namespace vestrano
