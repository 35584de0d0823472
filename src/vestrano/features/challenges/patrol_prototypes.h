#pragma once
// The early patrol screens, kept beside the map and opened by nothing of the game: setting a
// patrol hero, a patrol challenge, the idle patrol, a hero list and a choice of difficulty.
// Each is a module of its own, loaded when asked for; none sends a request, hears or sends a
// bus message, or reads the player's patrol. They read occupation.dat for their places.
#include <cstdint>

namespace vestrano {

inline constexpr const char* kOccupationTable = "occupation.dat";

// The add-hero screen of a place: its description and a pulsing button to the hero list.
class PatrolAddRolePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/patrol/patrol_add_role_panel";
    static constexpr const char* kScreenName = "PatrolAddRolePanel-in-vst";
    static void load();
    static void open(std::int64_t occupationId);
    static void close();
};

// The challenge of a place: its boss, lines, strength and first four rewards.
class PatrolChallengePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/patrol/patrol_challenge_panel";
    static constexpr const char* kScreenName = "PatrolChallengePanel-in-vst";
    static void load();
    static void open(std::int64_t occupationId);
    static void close();
};

// The idle patrol: two countdowns, a message list and an award list that its button fills.
class PatrolHookPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/patrol/patrol_hook_panel";
    static constexpr const char* kScreenName = "PatrolHookPanel-in-vst";
    static void load();
    static void open();
    static void close();
};

// The owned heroes, strongest first, two to a row.
class PatrolRoleListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/patrol/patrol_role_list_panel";
    static constexpr const char* kScreenName = "PatrolRoleListPanel-in-vst";
    static void load();
    static void open();
    static void close();
};

// The three difficulties.
class PatrolSelectPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/patrol/patrol_select_panel";
    static constexpr const char* kScreenName = "PatrolSelectPanel-in-vst";
    static void load();
    static void open();
    static void close();
};

}  // namespace vestrano
