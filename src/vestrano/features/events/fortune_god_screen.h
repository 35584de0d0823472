#pragma once
// The fortune god: gold collected a few times a day with a cooldown after each collect, and a
// treasure box of gold opened once enough collects were made since it was last opened. The
// record lives in GetGoldData; the screen shows the gold, the box, the day's count, the
// cooldown's countdown and the collect button, and plays a coin shower after a collect. The
// activity hall's `fortunegod` entry opens it.
#include <cstdint>

#include "vestrano/features/events/fortune_god_commands.h"

namespace vestrano {

class GetGoldPanel {
public:
    static constexpr const char* kModulePath = fortune_god::kScreenModule;
    static constexpr const char* kScreenName = "get-gold-vst";
    static void load();
    static GetGoldPanel& instance();

    // Asks the server for the record, stores it, then opens the screen.
    static void open();
    // The screen on the record GetGoldData holds.
    static void show();
    // Redraws the open screen from the record.
    static void update();

    // The gold last shown on the screen: the label rolls from it when the gold has changed. It
    // lasts as long as the module, not the screen.
    std::int64_t oldGold = 0;
};

}  // namespace vestrano
