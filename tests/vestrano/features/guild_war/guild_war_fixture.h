#pragma once
// The sample pack booted with the sample player (uid 10086) logged in as the leader of Dawn
// Riders (id 12), a guild of twelve, with the war controller loaded; the server clock at the
// login's 1767243600. `war(...)` makes a get reply's data.
#include <string>

#include "host/headless/user_data.h"
#include "vestrano/features/guild_war/battlefield_screen.h"
#include "vestrano/features/guild_war/first_guards_screen.h"
#include "vestrano/features/guild_war/sign_up_screen.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano::testing {

inline constexpr const char* kField = "legion-war-battle-field-panel-for-vst";
inline constexpr const char* kSignUp = "legion-war-apply-panel-for-vst";
inline constexpr const char* kGuards = "legion-war-defence-list-panel-for-vst";
inline constexpr const char* kCity = "legion-war-look-city-panel-for-vst";
inline constexpr const char* kChallenge = "legion-war-challenge-panel-for-vst";
inline constexpr const char* kReport = "legion-war-report-panel-for-vst";
inline constexpr const char* kResult = "legion-war-result-panel-for-vst";
inline constexpr const char* kRules = "legion-war-rule-panel-for-vst";
inline constexpr const char* kShop = "legion-war-shop-panel-for-vst";
inline constexpr const char* kGoods = "legion-war-shop-goods-panel-for-vst";
inline constexpr std::int64_t kWarNow = 1767243600;
inline constexpr std::int64_t kWarLeader = 10086;

class GuildWarTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host_.player().mutableValues().uid = kWarLeader;
        host_.userDataHost().setServerTime(kWarNow);
        LegionData::setData(guildRecord(12));
        requireModule(LegionWarController::kModulePath);
    }

    // A guild record of `members` members: the player leads, 20001.. follow at posts 2, 3, then 7.
    static Json guildRecord(int members) {
        Json list = Json::object();
        for (int i = 0; i < members; ++i) {
            const std::int64_t uid = i == 0 ? kWarLeader : 20000 + i;
            const int post = i == 0 ? 1 : i <= 2 ? i + 1 : 7;
            list[std::to_string(uid)] = Json{{"name", i == 0 ? "Wanderer" : "M" + std::to_string(i)}, {"lv", 20 + i},
                                             {"place", post}, {"fightforce", 1000 + 100 * i}};
        }
        return Json{{"id", 12}, {"name", "Dawn Riders"}, {"num", members}, {"lv", 3}, {"list", list}};
    }

    // A get reply's data in `progress`, ending at `left` (a stamp), both guilds reported.
    static Json war(const std::string& progress, std::int64_t left = 0, const Json& more = Json::object()) {
        Json d = {{"progress", progress},
                  {"left_time", left},
                  {"position", 1},
                  {"my_city", {{"1", Json::array({{{"uid", kWarLeader}, {"name", "Wanderer"}, {"state", 0}},
                                                  {{"uid", 20001}, {"name", "Moss"}, {"state", 1}}})}}},
                  {"my_info", {{"fight_count", 1}, {"spy_count", 4}, {"awards", {{"gold", 1200}, {"legion_honor", 40}}}}},
                  {"report", {{"12", {{"name", "Dawn Riders"}, {"guarder", 24}, {"fight_times", 5}}},
                              {"31", {{"name", "Iron Vale"}, {"guarder", 45}, {"fight_times", 7}}}}}};
        d.update(more);
        return d;
    }
    void replyGet(const Json& data) { host_.server().reply("legionwar", "get", {{"code", 0}, {"data", data}}); }
    void replyEnemy(const Json& data) { host_.server().reply("legionwar", "get_enemy", {{"code", 0}, {"data", data}}); }

    std::size_t sent(const char* act) { return host_.messages().find("legionwar", act).size(); }
    Json lastArgs(const char* act) {
        const auto* r = host_.messages().last("legionwar", act);
        return r ? r->args : Json();
    }
    std::string lastPrompt() {
        const auto all = host_.prompts().shownTexts();
        return all.empty() ? std::string() : all.back();
    }
    std::string lastBox() {
        const auto& boxes = host_.messageBoxes().boxes();
        return boxes.empty() ? std::string() : boxes.back().text;
    }
    // A get_city reply's data with its `args`: guards as given, the bonus `buf`.
    static Json cityData(const Json& lid, const Json& guards, double buf = 120) {
        return {{"args", {{"lid", lid}, {"city", 3}}}, {"city_info", {{"defend_buf", buf}, {"guard", guards}}}};
    }
    // Enemy city 3 (lid "31"): Brand standing, Cinder fallen, the third slot free.
    static Json enemyCity(double buf = 120) {
        return cityData("31", Json::array({{{"uid", 40001}, {"name", "Brand"}, {"fight_force", 5100}, {"headpic", 2}, {"state", 0}},
                                           {{"uid", 40002}, {"name", "Cinder"}, {"fight_force", "4700"}, {"headpic", 3}, {"state", 1}}}),
                        buf);
    }
    // Opens the city screen through its get_city request.
    void openCity(const Json& data) {
        host_.server().reply("legionwar", "get_city", {{"code", 0}, {"data", field(data, "city_info").is_null() ? data : Json{{"city_info", data["city_info"]}}}});
        const Json& lid = data["args"]["lid"];
        LegionWarController::sendGetCityInfoPost(lid.is_string() ? WarGuildId(lid.get<std::string>()) : WarGuildId(lid.get<std::int64_t>()),
                                                 intField(data["args"], "city"));
        host_.advance(0.5);
    }
    // Opens the battlefield on a get reply.
    void openField(const Json& data) {
        replyGet(data);
        LegionWarController::sendGetMainPost(false, false);
        host_.advance(0.5);
        ASSERT_TRUE(present(kField));
    }
};

}  // namespace vestrano::testing
