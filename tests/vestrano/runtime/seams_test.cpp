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
    seams::FarmPanel_open();
    seams::SecretRoomMgr_sendGetJoinListRequest();
    EXPECT_EQ(seams::calledSeams().at("FarmPanel:open"), "vestrano/panel/farm/farm_panel");
    EXPECT_TRUE(seams::staleSeams(systemModules()).empty()) << "both modules are pending entries";

    const ModuleTable built = {{"vestrano/panel/farm/farm_panel", [] {}}, {"vestrano/panel/activity/secret_room/secret_room_mgr", [] {}, {}, true}};
    EXPECT_EQ(seams::staleSeams(built),
              (std::vector<std::string>{"FarmPanel:open stands in for vestrano/panel/farm/farm_panel, which is built"}));
    seams::reset();
    EXPECT_TRUE(seams::staleSeams(built).empty()) << "no call since the reset";
}

TEST_F(Seams, EverySeamNamesAModulePathOfTheSystem) {
    seams::FarmPanel_open();
    seams::SevenDaysGrowPanel_show();
    seams::SevenDaysADPanel_show();
    (void)seams::ProtectPrincePanel_protectBtn();
    for (const auto& [seam, module] : seams::calledSeams()) EXPECT_EQ(module.rfind("vestrano/", 0), 0u) << seam;
    EXPECT_EQ(seams::calledSeams().size(), 4u);
}

}  // namespace
}  // namespace vestrano
