#pragma once
// The mercenary screens: the member's slots, each holding one posted hero with the time it
// has stood and the gold it has earned so far, the hero list a slot is filled from, and the
// help. The slots of the last reply and the per-level gold rates are this module's; the
// screens show them and send the requests of employ_commands.h.
#include "vestrano/features/guild/employ_commands.h"
#include "vestrano/features/guild/employ_rules.h"

namespace vestrano {

class EmployPanel {
public:
    static constexpr const char* kModulePath = kEmployModule;
    static constexpr const char* kScreenName = "employ-panel-vst";
    static constexpr const char* kLayout = "panel/employ_main_panel.json";
    static constexpr const char* kListScreenName = "select-employ-list-panel-vst";
    static constexpr const char* kListLayout = "panel/select_employ_list_panel.json";
    static constexpr const char* kCardLayout = "panel/select_employ_list_cell.json";
    static constexpr const char* kHelpScreenName = "employ-help-help-vst";
    static constexpr const char* kHelpLayout = "panel/employ_help_panel.json";
    static constexpr const char* kEmptyFrame = "uires/ui_3rd/common/bg/frame_orange.png";
    // The slot cards, one under the other; the hero list, two cards a row.
    static constexpr double kSlotStep = 130;
    static constexpr double kHeroCellWidth = 300;
    static constexpr double kHeroRowHeight = 130;

    static void load();  // with the mercenaries' store (employ_store.h)
    static void destroy();
    static EmployPanel& instance();
    // The store's slots of the last reply.
    static employ::SlotMap& slots();

    // Opens the mercenary screen on the slots held (an open one is built anew).
    static void show();
    // Opens the hero list for slot `pos` over it.
    static void showHeroList(int pos);
    static void showHelp();
    static void close();

    employ::EmployCosts costs;
};

// Asks for the slots and opens the mercenary screen once the server gave them; a refusal
// opens nothing.
void openEmployPanel();

}  // namespace vestrano
