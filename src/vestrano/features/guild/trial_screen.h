#pragma once
// The guild trial: five fights a day against the battles the server deals out, each with up
// to two mercenaries of guildmates hired in the picker. The trial screen shows the fights left
// and the next fight's two drops; its fight button opens the formation for the next battle
// with the picker over it. One module holds the trial screen, the picker and the trial's store
// (trial_store.h): the day's record, the guild's mercenaries (a table that only grows), the two
// picks and the star award a fight left to announce.
#include <optional>

#include "vestrano/features/guild/trial_commands.h"
#include "vestrano/features/guild/trial_rules.h"

namespace vestrano {

class ShiLianPanel {
public:
    static constexpr const char* kModulePath = kTrialModule;
    static constexpr const char* kScreenName = "shilian-panel-vst";
    static constexpr const char* kLayout = "panel/shilian_panel.json";
    static constexpr const char* kPickerScreenName = "shilian-list-panel-vst";
    static constexpr const char* kPickerLayout = "panel/shilian_list_panel.json";
    static constexpr const char* kCardLayout = "panel/shilian_list_cell.json";
    static constexpr const char* kHeadFrame = "uires/ui_3rd/common/bg/frame_orange.png";
    static constexpr const char* kHeadIcon = "uires/ui_3rd/icon/default_icon.png";
    static constexpr const char* kFormationKind = "shilian";
    // The picker's cards, two a row.
    static constexpr double kCardWidth = 330;
    static constexpr double kRowHeight = 172;
    // Seconds: a head's fade-in and its flight.
    static constexpr double kFadeIn = 0.01;
    static constexpr double kFlight = 0.2;

    static void load();  // with the trial's store (trial_store.h)
    static void destroy();
    static ShiLianPanel& instance();
    static trial::TrialRecord& record();
    static trial::MercenaryTable& mercenaries();
    static trial::Picks& picks();

    // Opens the trial screen on the record held.
    static void show();
    // Opens the picker (over the formation, whose touch layer it turns off).
    static void showPicker();
    static void close();

};

// Fetches the day's record and opens the trial screen once the server gave it.
void openShiLianPanel();
// The formation's hire button in the trial: loads the guild's mercenaries and opens the picker.
void EmOpenShiLianPanel();

}  // namespace vestrano
