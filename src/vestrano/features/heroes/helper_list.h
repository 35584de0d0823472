#pragma once
// The helper list ("helper-list-panel"): the helper candidates the host offers, leaving out
// any whose origin is already fielded, those that would activate a bond first and then by
// quality; choosing one places it in the helper slot being filled.
#include <cstdint>
#include <vector>

namespace vestrano {

class RoleHelperListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/yuanfen/role_helper_list_panel";
    static constexpr const char* kScreenName = "helper-list-panel";
    static constexpr const char* kLayout = "panel/helper_list_panel.json";

    static void load();
    // The list for helper slot `site` (1 to 8); nothing while one is shown.
    static void show(int site);
};

// One candidate as the list shows it: its hero id and how many bonds it would activate.
struct HelperCandidate {
    std::int64_t rid = 0;
    int active = 0;
    int quality = 0;
};
// The candidates in list order.
std::vector<HelperCandidate> helperCandidates();

}  // namespace vestrano
