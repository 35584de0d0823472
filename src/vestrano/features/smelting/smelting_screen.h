#pragma once
// The smelting screen ("ronglian-panel-in-vst"): six slots filled with the weakest smeltable
// pieces in one tap or by hand through the selection list, smelted with one request into smelt
// points; it opens the forge and batch smelting and reports to the tutorial.
#include <cstdint>

#include "vestrano/features/smelting/smelt_commands.h"

namespace vestrano {

class SmeltingScreen {
public:
    static constexpr const char* kModulePath = kRonglianModule;
    static constexpr const char* kScreenName = "ronglian-panel-in-vst";
    static constexpr std::size_t kSlots = 6;
    static void load();
    static SmeltingScreen& instance();
    // Opens the smelting screen: the city's smelting building and the bag's smelting button
    // call it after loading this module. A second open while it is shown does nothing.
    static void open();
    static void close();
};

// Loads the smelting module when it is not loaded, then opens the screen (the city's smelting
// building and the bag's smelting button).
void openSmelting();

}  // namespace vestrano
