#pragma once
// The gold tree's store: the record of the last fetch, as shakes since changed it. The tree's
// commands write it and its screen draws from it; it is made afresh whenever the tree's module
// is loaded, so a reload starts from a tree never fetched.
#include "vestrano/features/guild/gold_tree_commands.h"

namespace vestrano {

class GoldTreeStore {
public:
    static constexpr const char* kModulePath = kGoldTreeModule;

    static void load();
    static void destroy();
    // Raises when the tree's module is not loaded.
    static GoldTreeRecord& tree();

    GoldTreeRecord record;
};

}  // namespace vestrano
