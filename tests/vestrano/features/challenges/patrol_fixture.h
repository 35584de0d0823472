#pragma once
// The patrol on the sample pack with the sample player logged in: level 12, heroes 1 to 3
// owned, cards of heroes 4 and 18, 12 pieces of hero 1 and 6 of hero 2. Durations of 2, 4 and
// 8 hours, an award every 1800 s, 0.4 produced an hour, 3 suppressions a day.
#include <string>

#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano::testing {

class PatrolTest : public ScreenTest {
protected:
    static constexpr std::int64_t kNow = 1767243600;  // the login's server time

    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(PatrolMainPanel::kModulePath);
        host_.userDataHost().setServerTime(kNow);
    }
    static patrol::Store& patrolState() { return PatrolMainPanel::instance(); }
    static Json ok(Json data) { return Json{{"code", 0}, {"data", std::move(data)}}; }
    static Json area(Json cities, Json riots = Json::array(), std::int64_t count = 0) {
        return ok(Json{{"patrol", {{"city", std::move(cities)}, {"count", count}}}, {"mess_city", std::move(riots)}});
    }
    std::size_t sent(const char* act) { return host_.messages().find("patrol", act).size(); }
    Json lastArgs(const char* act) { return host_.messages().last("patrol", act)->args; }
    // The map opened from the hall on this answer of patrol_get.
    void openMap(const Json& reply) {
        host_.server().reply("patrol", "patrol_get", reply);
        ShowPatrolMainPanel();
        host_.advance(0.5);
    }
    std::string city(int n, const std::string& part = "") {
        return "city_pl/city_" + std::to_string(n) + "_ico" + (part.empty() ? "" : "/" + part);
    }
    std::size_t boxes() { return host_.messageBoxes().boxes().size(); }
};

}  // namespace vestrano::testing
