#pragma once
// The training-pill popup ("RoleTrainMakePanel"): every pill of material.dat (UseType "pill"),
// one selected with a count of batches; combining sends `use` of inventory (MergeNum pills of
// the selected grade make one of its UseEffect), buying goes through the quantity dialog and
// `buy` of inventory. Opened by the growth training tab's combine button.
#include <cstdint>
#include <string>

namespace vestrano {

// Who opened the popup; every success tells that caller's hub to redraw.
enum class FROM_TYPE : int { ROLETRAIN = 0 };

class RoleTrainMakePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_train_make_panel";
    static constexpr const char* kScreenName = "RoleTrainMakePanel";
    static constexpr const char* kLayout = "panel/role_train_make_panel.json";
    static void load();
    static void show(FROM_TYPE from = FROM_TYPE::ROLETRAIN);

    // The count box after an edit or an arrow: the box's leading whole number (anything else
    // counts as 1), at most the batches the held pills make and at least 1, and which arrows
    // may still move it. A pill that combines into nothing (`mergeNum` 0 or less) makes no batch.
    struct Bounds {
        std::int64_t count = 1;
        std::int64_t max = 0;
        bool left = false, right = false;
        bool operator==(const Bounds&) const = default;
    };
    static Bounds bounds(const std::string& typed, std::int64_t held, std::int64_t mergeNum);
};

}  // namespace vestrano
