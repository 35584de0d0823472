#pragma once
// The heavy resources the loading screen puts into the engine's caches after login, so the
// first battle, the campaign map and the hero screen open without delay. Registers the host
// entry getPreLoadDataAPI. Loaded once per run; it holds nothing.
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct PreLoadData {
    static constexpr const char* kModulePath = "vestrano/preload";
    static void load();
};

// JSON text of {image, json, animation}: lists of {url, loadtype} (1 always load, 0 only for a
// player at the start of the tutorial). Built afresh at each call.
std::string getPreLoadDataAPI();
// A new flat work list: {key, name, loadtype, finished false} for every item, list by list.
Json genPreLoadDataMap();

}  // namespace vestrano
