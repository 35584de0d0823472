#include "vestrano/policy/all.h"

#include "vestrano/requiring.h"

namespace vestrano {

void PolicyAll::load() {
    requireModules({
        "vestrano/policy/stringtrial",
        "vestrano/policy/godoffset",
    });
}

}  // namespace vestrano
