#pragma once
// The seven-day event's help ("seven-days-help-panel"): two featured heroes and eight lines of
// help text, opened from the event screen's day-7 button.
namespace vestrano {

class SevenDaysHelpPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/seven_days/seven_days_help_panel";
    static constexpr const char* kScreenName = "seven-days-help-panel";
    static void load();
    static void show();
};

}  // namespace vestrano
