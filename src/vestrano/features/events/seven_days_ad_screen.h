#pragma once
// The seven-day event's advert ("seven-days-ad-panel"): day 1's half-price sale, shown by the
// city once per start of the game while the advert is due. Either button tells the server the
// advert was seen; the go button then opens the event on day 1's sale. The flag `UserData`
// holds stays as the login gave it: the server's decides at the next login.
namespace vestrano {

class SevenDaysADPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/seven_days/seven_days_ad_panel";
    static constexpr const char* kScreenName = "seven-days-ad-panel";
    static void load();
    static void show();
};

}  // namespace vestrano
