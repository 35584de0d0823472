#pragma once
// What the other features use of the dragon balls: the ball table's reading below and the ball
// screen, which the city's tray and the campaign map's bar open.
//
// The balls of dragonball.dat, in lighting order: ball n is row n. Every page of the ball
// screen shows seven of them; the seventh of each seven summons the dragon.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vestrano::dragon {

inline constexpr std::int64_t kPageBalls = 7;
inline constexpr std::int64_t kDragonBallMaterial = 83;  // one is spent per light

// One ball's own bonus: a key of attack, health, defence or mdefence and a whole number.
struct BallBonus {
    std::string key;
    std::int64_t value = 0;
};

struct Ball {
    std::string desc;                  // its tip, shown unchanged
    std::optional<BallBonus> oneStat;  // none on a summoning ball
    std::string allStat;               // the total of balls 1 to n
    bool newReward = false;            // its lighting brings a new reward
};

// Every row of the table, in file order.
std::vector<Ball> balls();
// The bonus's name ("Attack") followed by " +" and the value.
std::string bonusText(const BallBonus& bonus);
// The number of balls from `next` (1-based) up to and including the first with a new reward,
// or none when no ball from there on has one.
std::optional<std::int64_t> ballsToReward(const std::vector<Ball>& all, std::int64_t next);
// The pages of `count` balls, and the page (from 0) of ball n (1-based).
std::int64_t pageCount(std::int64_t count);
std::int64_t pageOf(std::int64_t ball);

// The totals popup reads `AllStat` by position: attack, health, defence, magic defence. Each
// entry's number as written after its colon, or none when there is no such entry.
std::vector<std::string> totalsByPosition(const std::string& allStat);

}  // namespace vestrano::dragon

// The ball screen.
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"
