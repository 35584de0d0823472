#pragma once
// The recharge screen, where cash is bought with real money: the VIP progress, the month card
// (buy it, or claim today's cash) and six cash packs. A pack or the month card goes to the
// host's purchase entry; the host credits the purchase to the player and then asks the screen
// to redraw.
#include <cstdint>
#include <optional>
#include <string>


namespace vestrano {

class RechargePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/recharge_panel";
    static constexpr const char* kScreenName = "recharge-panel";
    static constexpr int kPacks = 6;
    static constexpr std::int64_t kMonthCardRow = 7;
    static void load();
    static RechargePanel& instance();

    // Opens the screen; nothing while one is shown.
    static void show();
    // The VIP prompt of a cash shortage, whose button opens this screen (loading its module).
    static void offer();

};

// True while the screen "recharge-panel" is shown.
bool isRechargePanelPresent();

// The image of a VIP level's number.
std::string vipNumberImage(std::int64_t level);

// The VIP progress both the recharge screen and the VIP board show: level, highest level,
// accumulated cash and the cash the next level needs (held at the highest level).
struct VipProgress {
    std::int64_t level = 0;
    std::int64_t maxLevel = 0;
    std::int64_t owned = 0;
    std::int64_t next = 0;
    [[nodiscard]] bool full() const { return level >= maxLevel; }
    // owned / next in percent within 0..100; full when the next level needs no cash.
    [[nodiscard]] double percent() const;
    // What is still missing for the next level, never below 0.
    [[nodiscard]] std::int64_t missing() const;
};
VipProgress vipProgress();

// A pack's bonus text: the first two pieces of `text` split at "*", joined; none when the
// text is one character or less.
std::optional<std::string> packBonus(const std::string& text);

}  // namespace vestrano
