#pragma once
// The seven-day growth event ("seven-days-grow-panel"): seven day buttons up to the event's day,
// each day's three target pages with their claims and go-to buttons, its half-price sale on the
// fourth page, the red dots of the days and the pages, and the event's end date. Each opening
// asks the server for the event's state; claims and purchases patch the state the screen holds.
#include <optional>

#include "vestrano/features/events/seven_days_rules.h"

namespace vestrano {

class SevenDaysGrowPanel {
public:
    static constexpr const char* kModulePath = seven_days::kGrowOwner;
    static constexpr const char* kScreenName = "seven-days-grow-panel";
    static void load();

    // Asks for the event's state, then opens on `defaultDay` (else the event's day, at most 7)
    // and `defaultPage` (else page 1). A refused or unreadable reply opens nothing.
    static void show(std::optional<int> defaultDay = std::nullopt, std::optional<int> defaultPage = std::nullopt);
    // The screen on a state fetched already.
    static void open(const seven_days::EventState& state, std::optional<int> defaultDay, std::optional<int> defaultPage);
};

}  // namespace vestrano
