#include "vestrano/runtime/seams.h"

#include <gtest/gtest.h>

#include "vestrano/app/module_table.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace seams_test {

class Seams : public testing::SystemTest {};

// A seam names the module that replaces it; once that module is a built entry of the table, a
// call of the seam is reported (and every test's teardown fails on it).
TEST_F(Seams, ACallOfASeamWhoseModuleIsBuiltIsReported) {
    seams::LegionWarRulePanel("show");
    seams::LegionWarResultPanel("show");
    EXPECT_EQ(seams::calledSeams().at("LegionWarRulePanel:show"), "vestrano/panel/legion_war/view/legion_war_rule_panel");
    EXPECT_TRUE(seams::staleSeams(systemModules()).empty()) << "neither module is built";

    const ModuleTable built = {{"vestrano/panel/legion_war/view/legion_war_rule_panel", [] {}},
                               {"vestrano/panel/legion_war/view/legion_war_result_panel", [] {}, {}, true}};
    EXPECT_EQ(seams::staleSeams(built),
              (std::vector<std::string>{"LegionWarRulePanel:show stands in for vestrano/panel/legion_war/view/legion_war_rule_panel, which is built"}));
    seams::reset();
    EXPECT_TRUE(seams::staleSeams(built).empty()) << "no call since the reset";
}

TEST_F(Seams, EverySeamNamesAModulePathOfTheSystem) {
    seams::LegionWarResultPanel("show");
    seams::LegionWarRulePanel("show");
    seams::LegionWarReportPanel("show");
    seams::activityIsActive("card");
    for (const auto& [seam, module] : seams::calledSeams()) EXPECT_EQ(module.rfind("vestrano/", 0), 0u) << seam;
    EXPECT_EQ(seams::calledSeams().size(), 4u);
}

}  // namespace
}  // namespace vestrano
