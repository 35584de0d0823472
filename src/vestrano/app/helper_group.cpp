/*
 * Pulls in the shared helper modules as one group by handing their paths to the loader.
 */
#include "vestrano/app/helper_group.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

// These paths must match entries in systemModules(), so rename a module in both places.
void HelperAll::load() {
    requireModules({
        "vestrano/helper/array",
        "vestrano/helper/basic",
        "vestrano/helper/json",
        "vestrano/helper/message",
        "vestrano/helper/game_controller",
        "vestrano/helper/chat_controller",
        "vestrano/helper/news_mgr",
        "vestrano/helper/bit",
        "vestrano/helper/uiman",
        "vestrano/helper/utils",
        "vestrano/panel/prompt/textprompt",
    });
}

}  // namespace vestrano
