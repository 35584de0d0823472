#pragma once
// The sample pack with a player past the tower's open level (28): twelve floors, the buffs,
// milestones and treasure goods of the sample tables, VIP 1 (one free reset, none paid).
#include <string>

#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/tower/tower_screen.h"
#include "vestrano/features/tower/tower_record.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano::testing {

inline constexpr const char* kTowerScreen = "tower-building-main-panel";
inline constexpr const char* kBuffScreen = "tower-choose-buff-panel";
inline constexpr const char* kShopScreen = "treasure-shop-panel-in-vst";

class TowerTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        values().level = 30;
        requireModule(TowerBuildingMainPanel::kModulePath);
        UiMan::registerMessage(UiMan::MSG::TOWER_UPDATE_ALL, spy_,
                               [this](const std::string&, const Json& param) { records_.push_back(param); });
    }
    // A record: the fields given over a climb of three floors passed.
    static Json record(const Json& fields = Json::object()) {
        Json r = {{"process", 3}, {"history", 20}, {"total", 9},        {"remain", 6},
                  {"buff", Json::object()}, {"have_buff", 0}, {"last_two", Json::object()},
                  {"award", Json::object()}, {"fail_flag", 0}, {"cash", 0}};
        r.update(fields);
        return r;
    }
    void openTower(const Json& r) {
        TowerBuildingMainPanel::open(*tower::readTowerRecord(r));
        host_.advance(0.1);
    }
    std::string figure(int i, const std::string& path) { return "role_" + std::to_string(i) + "_img/" + path; }
    Lifetime spy_;
    std::vector<Json> records_;  // the parameters of every TOWER_UPDATE_ALL sent
    int seamCalls(const std::string& call) {
        int n = 0;
        for (const auto& c : seams::calls()) n += c == call ? 1 : 0;
        return n;
    }
};

}  // namespace vestrano::testing
