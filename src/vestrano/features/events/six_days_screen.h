#pragma once
// The six-day sprint ("six-days-grow-panel"): six day buttons up to today, each day's three
// target pages and the time-limited shop on the fourth, the red dots, and the two dates (today's
// end and the rewards' end). Each opening asks the server for its counts and builds the day
// pages and the shop from the tables; claims and purchases patch what the screen holds.
#include <optional>

#include "vestrano/features/events/six_days_rules.h"

namespace vestrano {

class SixDaysGrowPanel {
public:
    static constexpr const char* kModulePath = six_days::kOwner;
    static constexpr const char* kScreenName = "six-days-grow-panel";
    static void load();

    // Asks for the sprint's counts, then opens on `defaultDay` (else today; day 1 when no day is
    // today) and `defaultPage` (else page 1). A refused or unreadable reply opens nothing.
    static void show(std::optional<int> defaultDay = std::nullopt, std::optional<int> defaultPage = std::nullopt);
    // The screen on counts fetched already.
    static void open(const Json& data, std::optional<int> defaultDay, std::optional<int> defaultPage);
};

}  // namespace vestrano
