#pragma once
// The fortune god's treasure box: the gold in it and its claim, enabled once enough collects were
// made since it was last opened. A tap on the background leaves; a refused claim keeps it open.
#include "vestrano/features/events/fortune_god_commands.h"

namespace vestrano {

class GetGoldAwardPanel {
public:
    static constexpr const char* kModulePath = fortune_god::kBoxModule;
    static constexpr const char* kScreenName = "get-gold-award-vst";
    static void load();

    // The box on the record GetGoldData holds.
    static void open();
};

}  // namespace vestrano
