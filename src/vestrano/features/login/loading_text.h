#pragma once
// The tips the loading screen shows while the game loads, from loadingtext.dat. Registers the
// host entry getLoadingTextAllDatas.
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

class LoadingText {
public:
    static constexpr const char* kModulePath = "vestrano/data/loading_text";
    static void load();
    static void destroy();

    // Rebuilds the tip list: the Content of every row in file order (rows without one add nothing).
    static void init();
};

// The tip list as JSON text of a list of texts, in file order.
std::string getLoadingTextAllDatas();
// A new list of every tip once, in a uniformly random order drawn from the device's random
// source (a seeded host repeats it); the held list keeps its order.
Json genLoadingTextTipsMap();

}  // namespace vestrano
