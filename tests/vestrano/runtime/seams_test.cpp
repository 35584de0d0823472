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
    seams::SevenDaysGrowPanel_show();
    seams::SixDaysGrowPanel_show();
    EXPECT_EQ(seams::calledSeams().at("SevenDaysGrowPanel:show"), "vestrano/panel/activity/seven_days/seven_days_grow_panel");
    EXPECT_TRUE(seams::staleSeams(systemModules()).empty()) << "neither module is built";

    const ModuleTable built = {{"vestrano/panel/activity/seven_days/seven_days_grow_panel", [] {}}, {"vestrano/panel/activity/six_days/six_days_grow_panel", [] {}, {}, true}};
    EXPECT_EQ(seams::staleSeams(built),
              (std::vector<std::string>{"SevenDaysGrowPanel:show stands in for vestrano/panel/activity/seven_days/seven_days_grow_panel, which is built"}));
    seams::reset();
    EXPECT_TRUE(seams::staleSeams(built).empty()) << "no call since the reset";
}

TEST_F(Seams, EverySeamNamesAModulePathOfTheSystem) {
    seams::SixDaysGrowPanel_show();
    seams::SevenDaysGrowPanel_show();
    (void)seams::activityIsActive("protection");
    seams::SevenDaysADPanel_show();
    for (const auto& [seam, module] : seams::calledSeams()) EXPECT_EQ(module.rfind("vestrano/", 0), 0u) << seam;
    EXPECT_EQ(seams::calledSeams().size(), 4u);
}

}  // namespace
}  // namespace vestrano
