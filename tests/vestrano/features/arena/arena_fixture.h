#pragma once
// The sample pack with a player past the arena's open level (15) at VIP 1: five free
// challenges a day and six to buy. Replies of `rank` are scripted per test; the arena record
// the helpers make is level 3 with 70 of its 200 experience, rank 57, the payout collected.
#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "vestrano/features/arena/arena_rules.h"
#include "vestrano/features/arena/opponent_view_screen.h"
#include "vestrano/features/arena/arena_level_up_popup.h"
#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/features/arena/daily_reward_popup.h"
#include "vestrano/features/arena/honour_shop_screen.h"
#include "vestrano/features/arena/ranking_list_screen.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/arena_data.h"

namespace vestrano::testing {

inline constexpr const char* kArenaMain = RankMainPanel::kScreenName;
inline constexpr const char* kArenaView = RankLookRolesPanel::kScreenName;
inline constexpr const char* kArenaLevelUp = RankLvupPanel::kScreenName;
inline constexpr const char* kGainPopup = "gain-one-res-panel";

class ArenaTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        values().level = 30;
        values().honor = 800;
        requireModule(RankMgr::kModulePath);
        requireModule(RankMainPanel::kModulePath);
    }

    // The arena record with `fields` laid over it.
    static Json record(const Json& fields = Json::object()) {
        Json r = {{"buy", 0},      {"fight_count", 4}, {"honor_count", 3}, {"got", 1},         {"new_rank", 57},
                  {"last_rank", 61}, {"level", 3},       {"xp", 320},        {"history_top", 40}, {"first", 1}};
        r.update(fields);
        return r;
    }
    static Json player(std::int64_t uid, std::int64_t rank, const std::string& name, std::int64_t force) {
        Json p = {{"uid", uid}, {"rank", rank}, {"name", name}, {"fight_force", force}};
        if (uid >= RankData::kFirstPlayerUid) p["headpic"] = 18;
        return p;
    }
    // Four opponents, the first computer-run.
    static Json opponents() {
        return Json::array({player(5012, 52, "Bandit Warden", 16000), player(100310, 53, "Thistle", 15200),
                            player(100311, 55, "Rowan", 14800), player(100312, 56, "Sable", 14100)});
    }
    static Json topThree() {
        return Json::array({player(100201, 1, "Ironfist", 98000), player(100202, 2, "Moss", 91000),
                            player(100203, 3, "Willow", 88000)});
    }
    // The data of a `get` reply.
    static Json arena(const Json& rank = record(), const Json& matches = opponents(), std::int64_t honor = 1200) {
        return Json{{"rank", rank}, {"top10", topThree()}, {"matches", matches}, {"honor", honor}};
    }
    void replyGet(const Json& data = arena()) { host_.server().reply("rank", "get", {{"code", 0}, {"data", data}}); }
    void replyFight(const Json& data) { host_.server().reply("rank", "fight", {{"code", 0}, {"data", data}}); }
    void replyView(const Json& infos) {
        host_.server().reply("rank", "get_user", {{"code", 0}, {"data", {{"infos", infos}}}});
    }

    // The arena opened as its callers open it, on `data`.
    void openArena(const Json& data = arena()) {
        replyGet(data);
        RankMainPanel::show();
        host_.advance(0.1);
        ASSERT_TRUE(present(kArenaMain));
    }
    // The opponent card of place `i` (1 to 4) tapped, its view opened on `infos`.
    void viewOpponent(int i, const Json& infos = Json::array({{{"id", 1003}, {"monster", 1}, {"fight_force", 4000}}})) {
        replyView(infos);
        ASSERT_EQ(tap(kArenaMain, card(i)), "");
        host_.advance(0.1);
        ASSERT_TRUE(present(kArenaView));
    }
    static std::string card(int i, const std::string& path = "") {
        return "right_img/player_" + std::to_string(i) + "_img" + (path.empty() ? "" : "/" + path);
    }
    // Arena tickets held.
    void holdTickets(std::int64_t n) {
        if (auto held = host_.objectStore().material(arena::kTicket)) held->SetCount(n);
        else host::headless::Fixture(host_.objectStore()).material(arena::kTicket, n);
    }
    std::string info(const std::string& path) { return text(kArenaMain, "info_img/" + path); }
    std::size_t gets() { return sent("rank", "get"); }
    int heard(UiMan::Msg msg) {
        int n = 0;
        for (const auto& m : messages_) n += m == msg.text() ? 1 : 0;
        return n;
    }
    void listen(UiMan::Msg msg) {
        UiMan::registerMessage(msg, spy_, [this](const std::string& name, const Json&) { messages_.push_back(name); });
    }
    Lifetime spy_;
    std::vector<std::string> messages_;
};

}  // namespace vestrano::testing
