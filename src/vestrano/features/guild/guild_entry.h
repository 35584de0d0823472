#pragma once
// The way into the guild: fetches the player's guild, stores the guild record and opens the
// no-guild screen for a player without one, the my-guild screen for a member. The city's guild
// building and the name dialog call it, each after its own checks. A refused fetch changes
// nothing and opens nothing.
namespace vestrano {

class LegionMgr {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_mgr";
    static void load();

    // `get` of `legion`; on success the record is stored and the screen that fits opens.
    static void sendGetMessage();
};

// What the callers of the guild run: the entry's module loaded when needed, then its fetch.
void enterGuild();

}  // namespace vestrano
