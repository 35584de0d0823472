/*
 * Hands the loader the object modules' paths in one call, with the enumerations listed ahead of
 * the objects that use them.
 */
#include "vestrano/app/object_group.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

void ObjectAll::load() {
    requireModules({
        "vestrano/object/enums",
        "vestrano/object/equip",
        "vestrano/object/soldier",
        "vestrano/object/role",
        "vestrano/object/role_card",
        "vestrano/object/gem",
        "vestrano/object/material",
        "vestrano/object/pawn",
    });
}

}  // namespace vestrano
