#pragma once
// Protect the prince's difficulty picker: five difficulties, each open from a level of its own.
// A tap on an open one leads to that difficulty's wave challenge; the picker stays under it and
// closes once the fight is answered.
#include "vestrano/features/challenges/protect_rules.h"

namespace vestrano {

class ProtectSelectDiffPanel {
public:
    static constexpr const char* kModulePath = protect::kSelectModule;
    static constexpr const char* kScreenName = "protect-select-diff-panel";
    static void load();
    static ProtectSelectDiffPanel& instance();
    static void show();
};

}  // namespace vestrano
