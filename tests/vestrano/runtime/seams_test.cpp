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
    (void)seams::activityIsActive("card");
    (void)seams::activityIsActive("pawn");
    EXPECT_EQ(seams::calledSeams().at("card:isActive"), "vestrano/panel/activity/card");
    EXPECT_TRUE(seams::staleSeams(systemModules()).empty()) << "neither module is built";

    const ModuleTable built = {{"vestrano/panel/activity/card", [] {}}, {"vestrano/panel/activity/pawn", [] {}, {}, true}};
    EXPECT_EQ(seams::staleSeams(built),
              (std::vector<std::string>{"card:isActive stands in for vestrano/panel/activity/card, which is built"}));
    seams::reset();
    EXPECT_TRUE(seams::staleSeams(built).empty()) << "no call since the reset";
}

TEST_F(Seams, EverySeamNamesAModulePathOfTheSystem) {
    (void)seams::activityIsActive("protection");
    (void)seams::activityIsActive("card");
    (void)seams::activityIsActive("pawn");
    (void)seams::activityIsActive("business");
    for (const auto& [seam, module] : seams::calledSeams()) EXPECT_EQ(module.rfind("vestrano/", 0), 0u) << seam;
    EXPECT_EQ(seams::calledSeams().size(), 4u);
}

}  // namespace
}  // namespace vestrano
