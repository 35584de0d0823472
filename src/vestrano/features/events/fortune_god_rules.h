#pragma once
// The fortune god's rules over its record (GetGoldData): the cooldown after a collect, the
// day's cap and the collects the treasure box waits for. The settings come from global.dat at
// every use; a missing one reads 0.
#include <cstdint>
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano::fortune_god {

inline constexpr const char* kScreenModule = "vestrano/panel/activity/get_gold/get_gold";
inline constexpr const char* kBoxModule = "vestrano/panel/activity/get_gold/get_gold_award";
inline constexpr const char* kStartupModule = "vestrano/panel/activity/get_gold/get_gold_panel";

// The record's four fields.
struct Record {
    std::int64_t goldInBox = 0;
    std::int64_t totalCollects = 0;  // toward the box since it was last opened
    std::int64_t todayCollects = 0;
    std::int64_t lastCollect = 0;  // server seconds
};
[[nodiscard]] Record recordOf(const Json& data);

[[nodiscard]] std::int64_t cooldownSeconds();  // FortuneGodTimeInterval minutes as seconds
[[nodiscard]] std::int64_t dailyCap();         // NumForGod
[[nodiscard]] std::int64_t boxCollects();      // NumForTreasure

// Seconds of cooldown left at `now` (0 or less: over).
[[nodiscard]] std::int64_t cooldownLeft(const Record& r, std::int64_t now);
// Whether the day's collects are used up.
[[nodiscard]] bool capReached(const Record& r);
// Whether a collect is offered: the cooldown over and the day's collects not used up.
[[nodiscard]] bool mayCollect(const Record& r, std::int64_t now);
// Whether the countdown shows: a cooldown running and collects left today.
[[nodiscard]] bool countdownShown(const Record& r, std::int64_t now);
// Whether the box may be claimed: enough collects since it was last opened.
[[nodiscard]] bool boxReady(const Record& r);
// The box line: the gold and the collects still needed, or only the gold once none are.
[[nodiscard]] std::string boxText(const Record& r);
// The day's count against the day's cap.
[[nodiscard]] std::string dayText(const Record& r);

}  // namespace vestrano::fortune_god
