#pragma once
// The target rows the two growth events share: the seven-day growth event and the six-day
// sprint. A target is a table row (its title, goal, rewards and button form) with the status the
// server counts for it; both events draw it the same way, and what differs between them is data
// (`TargetStyle`): two or three award cells, when a target not achieved reads as expired, which
// go-to key has a label of its own, and whether status 3 is an expired target.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/runtime/json.h"

namespace vestrano::growth {

// Target statuses the server sends.
inline constexpr std::int64_t kNotAchieved = 0;
inline constexpr std::int64_t kToClaim = 1;
inline constexpr std::int64_t kClaimed = 2;
inline constexpr std::int64_t kExpired = 3;

// What an event's rows differ in.
struct TargetStyle {
    const char* event;        // the screen's name in log lines
    int awardCells;           // award cells a row has (the first so many awards are shown)
    std::string_view ownLabelKey;    // the go-to key whose button has a label of its own
    std::string_view ownLabelImage;  // that label
    bool threeIsExpired;      // status 3 shows the expired stamp (else it is a status not known)
};

// A target's status as it came: a number or a numeric text is read; anything else (or a status
// the reply does not hold) is kept as none and logged when the row is drawn.
[[nodiscard]] std::optional<std::int64_t> readStatus(const Json& value);

// The `ButtonInfo` cell: "Incomplete" (the target can only be waited for) or "Goto" (its button
// leads to the key of the third field; none when the field is missing or empty, which closes the
// screen and opens nothing).
struct ButtonInfo {
    std::string kind;
    std::string goToKey;
    [[nodiscard]] bool waits() const { return kind == "Incomplete"; }
    [[nodiscard]] bool goes() const { return kind == "Goto"; }
};
[[nodiscard]] ButtonInfo readButtonInfo(std::string_view cell);

// One row as the list shows it.
struct Target {
    std::int64_t id = 0;
    std::string idText;
    int page = 1;  // 1..3
    std::string title;
    std::string goal;                    // the goal count shown after the progress
    std::optional<std::int64_t> progress;  // shown when set
    std::vector<std::string> awards;     // the award strings of `NewReward`, empty parts left out
    ButtonInfo button;
    std::optional<std::int64_t> status;  // none: missing or unreadable
    bool hasEquipAward = false;          // a reward of kind "equip" or "godequip"
};

// How a row looks: its button and its stamp.
enum class Look { Expired, Waiting, GoTo, Claim, Claimed, Unset };
// `notAchievedExpires`: a target not achieved shows as expired (the seven days are over; a past
// day of the sprint).
[[nodiscard]] Look lookOf(const Target& target, const TargetStyle& style, bool notAchievedExpires);

// The award strings of a "#"-joined cell, empty parts left out.
[[nodiscard]] std::vector<std::string> splitAwards(std::string_view cell);
// Whether an award string names an award kind and a whole count ("kind.id:count").
[[nodiscard]] bool awardParses(std::string_view award);
// Whether any award of the list is equipment ("equip" or "godequip" before the first full stop).
[[nodiscard]] bool hasEquipAward(const std::vector<std::string>& awards);

// The date of `t` on the device's calendar, plain numbers joined by full stops ("2027.1.8").
[[nodiscard]] std::string dateOf(std::int64_t t);
// 0 before 05:00 on the device's clock, else 1: the morning hours still belong to the day before.
[[nodiscard]] int dayStartShift(std::int64_t t);

}  // namespace vestrano::growth
