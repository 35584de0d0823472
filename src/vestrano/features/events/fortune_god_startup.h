#pragma once
// The fortune god's module of the start-up group. Its `ShowGetGoldPanel`, which no screen calls,
// opens the fortune god itself, so there is one fortune-god screen, one box screen and one
// record (GetGoldData) whichever way it is reached.
namespace vestrano {

class GetGoldStartup {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/get_gold/get_gold_panel";
    static void load() {}  // no state of its own
};

// Asks for the record and opens the fortune god, as the activity hall's entry does.
void ShowGetGoldPanel();

}  // namespace vestrano
