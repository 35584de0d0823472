/*
 * Loads the two policy modules; start-up requires this group after the dependency tree.
 */
#include "vestrano/app/policy_group.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

void PolicyAll::load() {
    requireModules({
        "vestrano/policy/stringtrial",
        "vestrano/policy/godoffset",
    });
}

}  // namespace vestrano
