#pragma once
// The sample player logged in (uid 10086, level 12, VIP 1: one free occupation a day, no paid
// one; the login says pit 7 of district 3 is held and the day's free one used), with helpers
// to script the mine's replies and read the two screens.
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano::testing {

class MineTest : public PurchaseTest {
protected:
    static constexpr const char* kMain = "mine-main-panel-in-vst";
    static constexpr const char* kDistrict = "mine-inside-panel-in-vst";
    static constexpr std::int64_t kUid = 10086;

    void SetUp() override {
        PurchaseTest::SetUp();
        logInSamplePlayer();
    }
    // The pack's global.dat with the occupation time `hours` (none: the key left out).
    void occupyHours(std::optional<int> hours) {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/data/global.dat");
        std::stringstream out;
        for (std::string line; std::getline(in, line);)
            if (line.find("\tMineOccupyTime\t") == std::string::npos) out << line << "\n";
        if (hours) out << "99\tMineOccupyTime\t" << *hours << "\tx\n";
        overlay("global.dat", out.str());
    }
    static std::int64_t now() { return UserData::getServerTime(); }
    // A pit record held by `owner` since `ago` seconds.
    static Json pit(std::int64_t owner, std::int64_t ago, const std::string& name = "Ironfist", std::int64_t output = 0) {
        return Json{{"headpic", ""}, {"name", name}, {"output", output}, {"owner", owner}, {"owner_level", 12},
                    {"timer", now() - ago}};
    }
    void reply(const char* act, const Json& data) { host_.server().reply("mine", act, Json{{"code", 0}, {"data", data}}); }
    void refuse(const char* act) { host_.server().reply("mine", act, Json{{"code", 3}, {"desc", "not now"}}); }
    std::size_t sent(const char* act) { return PurchaseTest::sent("mine", act); }
    Json lastArgs(const char* act) { return host_.messages().last("mine", act)->args; }
    std::string boxText() {
        const auto* box = host_.messageBoxes().top();
        return box ? box->text : std::string();
    }
    void ok() { ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), ""); }
    // The store as a `get` reply would leave it: the own pit (none when `ownPos` is 0) and the
    // day's free occupations used.
    static void store(std::int64_t district, std::int64_t ownPos, std::int64_t ago, std::int64_t used = 0) {
        Json data{{"occupied", used}, {"page", district}, {"mines", Json::object()}};
        if (ownPos > 0) {
            data["mines"][std::to_string(ownPos)] = pit(kUid, ago, "Wanderer");
            data["occupying"] = Json{{"id", district}, {"level", 12}, {"pos", ownPos}};
        } else {
            MineData::clearMyData();
        }
        MineData::parseGetData(data);
    }
};

}  // namespace vestrano::testing
