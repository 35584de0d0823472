#include "vestrano/runtime/dependencies.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

void Dependencies::load() {
    // A plain load: the loader itself is loaded once per run.
    requireModule("vestrano/requiring");
    requireModules({
        "vestrano/helper/all",
        "vestrano/data/all",
        "vestrano/object/all",
        "vestrano/panel/all",
        "vestrano/mcplugin/setup",
        "vestrano/checkStatus",
        "vestrano/battle/all",
    });
}

}  // namespace vestrano
