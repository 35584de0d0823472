/*
 * Turns dragonball.dat into Ball records and answers the arithmetic and text questions the ball
 * screen and the totals popup ask of them. The functions keep no state between calls: balls()
 * reads the table anew each time, and the others work on what they are given. Ball numbers are
 * 1-based, while vector indexes and page numbers start at 0.
 */
#include "vestrano/features/dragon_balls/dragon_balls.h"

#include <map>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/stat_text.h"
#include "vestrano/runtime/value.h"

namespace vestrano::dragon {

namespace {

// Yields at most one pair. An empty text gives none without a log line, since a summoning ball has
// no bonus of its own; other text that yields no pair is logged.
std::optional<BallBonus> readOneStat(const std::string& text) {
    std::optional<BallBonus> bonus;
    forEachAttrPair(text, [&](std::string_view key, std::int64_t value) {
        bonus = BallBonus{std::string(key), value};
        return false;
    });
    if (!bonus && !text.empty()) cclog("dragonMainPanel: a ball's OneStat is not a key and a number: " + text);
    return bonus;
}

}  // namespace

std::vector<Ball> balls() {
    std::vector<Ball> out;
    for (const RowPtr& row : GameData::instance().getArrayData("dragonball.dat"))
        out.push_back({row->get("Desc"), readOneStat(row->get("OneStat")), row->get("AllStat"), !row->get("NewReward").empty()});
    return out;
}

std::string bonusText(const BallBonus& bonus) {
    static const std::map<std::string, std::string, std::less<>> kNames{{"attack", "E_STR_ATTACK_BUFF"},
                                                                        {"health", "E_STR_HEALTH_BUFF"},
                                                                        {"defence", "E_STR_DEFENCE_BUFF"},
                                                                        {"mdefence", "E_STR_MDEFENCE_BUFF"}};
    const auto it = kNames.find(bonus.key);
    // A key outside the four known ones is shown as it is written in the table.
    const std::string name = it == kNames.end() ? bonus.key : getLocalString(it->second);
    return name + " +" + std::to_string(bonus.value);
}

std::optional<std::int64_t> ballsToReward(const std::vector<Ball>& all, std::int64_t next) {
    // With next = 5 and the first new reward at ball 7, the result is 7 - 5 + 1 = 3, counting both
    // ends. A next past the last ball skips the loop and gives none.
    for (std::int64_t n = std::max<std::int64_t>(next, 1); n <= static_cast<std::int64_t>(all.size()); ++n)
        if (all[static_cast<std::size_t>(n - 1)].newReward) return n - next + 1;
    return std::nullopt;
}

// Rounds up: 15 balls give (15 + 6) / 7 = 3 pages, and 0 balls give 0.
std::int64_t pageCount(std::int64_t count) { return (count + kPageBalls - 1) / kPageBalls; }
// Ball 7 gives 6 / 7 = 0 and ball 8 gives 7 / 7 = 1.
std::int64_t pageOf(std::int64_t ball) { return (ball - 1) / kPageBalls; }

std::vector<std::string> totalsByPosition(const std::string& allStat) {
    std::vector<std::string> out;
    if (allStat.empty()) return out;
    for (const std::string& entry : splitAt(allStat, ',')) {
        const std::size_t colon = entry.find(':');
        // The order of the entries decides their meaning, as the key before the colon is dropped
        // unread; an entry with no colon is kept whole.
        out.push_back(colon == std::string::npos ? entry : entry.substr(colon + 1));
    }
    return out;
}

}  // namespace vestrano::dragon
