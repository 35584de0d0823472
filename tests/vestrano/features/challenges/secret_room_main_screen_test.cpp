#include "vestrano/features/challenges/secret_room_main_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/challenges/secret_room_details_screen.h"
#include "vestrano/features/challenges/secret_room_mgr.h"
#include "vestrano/features/city/city.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace secret_room_main_test {

constexpr const char* kOwn = SecretRoomMainPanel::kScreenName;
constexpr const char* kOpened = SecretRoomDetailsPanel::kScreenName;
constexpr std::int64_t kNow = 1767300000;
std::string bg(const std::string& path) { return "secret_room_bg_img/" + path; }
std::string door(int slot, const std::string& part = "") {
    return bg("room_bg_img/room_" + std::to_string(slot) + "_img" + (part.empty() ? "" : "/" + part));
}

// The sample player (uid 10086, VIP 1: two fights a day) at level 20, the secret room's open
// level, with 1000 gold; a refresh costs 300 gold at that level.
class SecretRoomMainPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        values().level = 20;
        values().gold = 1000;
        host_.userDataHost().setServerTime(kNow);
    }
    static Json own(const Json& doors, std::int64_t fightCount = 0, int inLegion = 1, std::int64_t refreshIn = 600) {
        return {{"my_room", {{"door", doors}, {"refresh_time", kNow + refreshIn}, {"fight_count", fightCount}}},
                {"in_legion", inLegion}};
    }
    static Json opened(std::int64_t closeIn = 300) {
        return {{"open_room", {{"joiner", Json::object()}, {"gard_stat", {{"1", 0}}}, {"lv", 1}, {"close_time", kNow + closeIn},
                               {"type", 2}}},
                {"door_id", "101"}, {"got_stat", Json::object()}};
    }
    host::headless::Answer& replyRoom(const Json& data) { return host_.server().reply("room", "get", {{"code", 0}, {"data", data}}); }
    void enterOwn(const Json& data) {
        replyRoom(data);
        SecretRoomMgr::enter();
        host_.advance(0.3);
        ASSERT_TRUE(present(kOwn));
    }
    std::string texture(const std::string& path) { return widget(kOwn, path).getTexture(); }
};

// Below the open level nothing is asked; at it the player's own room is asked for and the
// screen that fits its shape opens.
TEST_F(SecretRoomMainPanelScreen, EnteringAsksForTheOwnRoomAndOpensWhatItIs) {
    values().level = 19;
    SecretRoomMgr::enter();
    EXPECT_EQ(lastPrompt(), "Your level is too low for this.");
    EXPECT_EQ(sent("room", "get"), 0u);

    values().level = 20;
    enterOwn(own({{"101", 1}}));
    EXPECT_EQ(host_.messages().last("room", "get")->args, (Json{{"room_id", 10086}}));
    closeScreen(kOwn);

    replyRoom(opened());
    SecretRoomMgr::enter();
    host_.advance(0.3);
    EXPECT_FALSE(present(kOwn));
    EXPECT_TRUE(present(kOpened)) << "the room the player opened";

    replyRoom(Json::object());  // neither shape: nothing opens
    closeScreen(kOpened);
    SecretRoomMgr::enter();
    host_.advance(0.3);
    EXPECT_FALSE(present(kOwn));
    EXPECT_FALSE(present(kOpened));
}

TEST_F(SecretRoomMainPanelScreen, TheRoomsRefusalsShowTheirOwnTexts) {
    const std::pair<int, const char*> cases[] = {{110, "That secret room has disappeared."},
                                                 {120, "You have already challenged in that room."},
                                                 {121, "That secret room is full."},
                                                 {7, "Come back <b>later</b>"}};
    for (const auto& [code, shown] : cases) {
        SCOPED_TRACE(code);
        host_.server().fail("room", "get", code, "Come back <b>later</b>");
        int called = 0;
        SecretRoomMgr::sendMainRequest(42, [&](const Json&, const secret_room::RoomRecord&, std::int64_t) { ++called; });
        host_.advance(0.3);
        EXPECT_EQ(lastPrompt(), shown) << "the server's own text as it stands";
        EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, (host::Color{255, 255, 255}));
        EXPECT_EQ(called, 0);
    }
}

// Each door in its slot's widget: its quality's image, players, and the reward with its range;
// a door room.dat lacks is left as the layout has it and opens nothing.
TEST_F(SecretRoomMainPanelScreen, DrawsTheDoorsOfTheRoom) {
    enterOwn(own({{"101", 1}, {"202", 3}, {"303", 2}}, 1));
    EXPECT_EQ(texture(door(1)), "uires/ui_3rd/common/function/secret_room/room_quality_1_1.png");
    EXPECT_EQ(text(kOwn, door(1, "people_num_tx")), "1 players");
    EXPECT_EQ(text(kOwn, door(1, "reward_desc_tx")), "Gold200") << "quality 1: no range";
    EXPECT_EQ(texture(door(2)), "uires/ui_3rd/common/function/secret_room/room_quality_2_3.png");
    EXPECT_EQ(text(kOwn, door(2, "reward_desc_tx")), "Strengthening Pill3-9");
    EXPECT_EQ(texture(door(3)), "uires/ui_3rd/common/function/secret_room/room_quality_3_1.png") << "303 is not in room.dat";
    EXPECT_EQ(text(kOwn, door(3, "people_num_tx")), "");
    ASSERT_EQ(tap(kOwn, door(3, "open_btn")), "");
    host_.advance(0.3);
    EXPECT_EQ(sent("room", "open"), 0u);
    EXPECT_EQ(text(kOwn, bg("bottom_img/remain_times_tx")), "1");
    EXPECT_EQ(text(kOwn, bg("bottom_img/key_num_tx")), "300");
}

// Outside a guild: the notice, no refresh and no countdown; the fights left all the same.
TEST_F(SecretRoomMainPanelScreen, OutsideAGuildThereIsNoRefresh) {
    enterOwn(own({{"101", 1}}, 0, 0));
    EXPECT_TRUE(visible(kOwn, bg("bottom_img/join_legion_notice_tx")));
    for (const char* hidden : {"auto_update_time_tx", "promopt_quality_btn", "key_img", "key_num_tx"})
        EXPECT_FALSE(visible(kOwn, bg("bottom_img/") + hidden)) << hidden;
    EXPECT_EQ(widget(kOwn, bg("bottom_img/auto_update_time_tx")).getChildrenCount(), 0) << "no countdown";
    EXPECT_EQ(text(kOwn, bg("bottom_img/remain_times_tx")), "2");
}

// The countdown runs to the server's own refresh and then asks for the room again; a refresh
// time already past shows zero and asks nothing until the screen opens again.
TEST_F(SecretRoomMainPanelScreen, TheCountdownAsksForTheRoomAgainOnlyWhenItRunsOut) {
    enterOwn(own({{"101", 1}}, 0, 1, 5));
    replyRoom(own({{"101", 3}}, 0, 1, 600));
    host_.advance(6);
    EXPECT_EQ(sent("room", "get"), 2u);
    EXPECT_EQ(texture(door(1)), "uires/ui_3rd/common/function/secret_room/room_quality_1_3.png");
    closeScreen(kOwn);

    enterOwn(own({{"101", 1}}, 0, 1, -30));
    const auto cd = widget(kOwn, bg("bottom_img/auto_update_time_tx")).getChildren();
    ASSERT_EQ(cd.size(), 1u);
    EXPECT_EQ(host::UICDLabel(cd[0]).getTime(), 0);
    host_.advance(5);
    EXPECT_EQ(sent("room", "get"), 3u) << "no request storm";
}

// Opening a door: refused with no fights left; a failure keeps the screen; a success closes it
// and shows the opened room.
TEST_F(SecretRoomMainPanelScreen, OpeningADoorShowsTheOpenedRoom) {
    enterOwn(own({{"101", 1}, {"102", 2}}, 2));
    ASSERT_EQ(tap(kOwn, door(1, "open_btn")), "");
    EXPECT_EQ(lastPrompt(), "No refreshes left today.");
    EXPECT_EQ(text(kOwn, bg("bottom_img/remain_times_tx")), "0");
    EXPECT_EQ(sent("room", "open"), 0u);
    closeScreen(kOwn);

    enterOwn(own({{"101", 1}, {"102", 2}}, 1));
    host_.server().fail("room", "open", 3, "busy");
    ASSERT_EQ(tap(kOwn, door(2, "open_btn")), "");
    host_.advance(0.3);
    EXPECT_TRUE(present(kOwn));
    EXPECT_EQ(host_.messages().last("room", "open")->args, (Json{{"room_id", 10086}, {"door_id", 102}}));

    host_.server().reply("room", "open", {{"code", 0}, {"data", Json::object()}});
    replyRoom(opened());
    ASSERT_EQ(tap(kOwn, door(2, "open_btn")), "");
    ASSERT_EQ(tap(kOwn, door(1, "open_btn")), "") << "a second while the first is out";
    host_.advance(0.6);
    EXPECT_EQ(sent("room", "open"), 2u);
    EXPECT_FALSE(present(kOwn));
    EXPECT_TRUE(present(kOpened));
}

TEST_F(SecretRoomMainPanelScreen, TheRefreshPaysGoldForNewQualities) {
    values().gold = 299;
    enterOwn(own({{"101", 1}, {"102", 2}}));
    ASSERT_EQ(tap(kOwn, bg("bottom_img/promopt_quality_btn")), "");
    EXPECT_EQ(lastPrompt(), "Not enough gold");
    EXPECT_EQ(sent("room", "refresh"), 0u);

    values().gold = 300;
    host_.server().reply("room", "refresh", {{"code", 0}, {"data", {{"door", {{"101", 3}}}, {"gold", -300}}}});
    ASSERT_EQ(tap(kOwn, bg("bottom_img/promopt_quality_btn")), "");
    host_.advance(0.3);
    EXPECT_EQ(lastPrompt(), "The doors were refreshed.");
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 0);
    EXPECT_EQ(texture(door(1)), "uires/ui_3rd/common/function/secret_room/room_quality_1_3.png");

    // No doors in the reply: the doors stay, the gold still moves.
    values().gold = 500;
    host_.server().reply("room", "refresh", {{"code", 0}, {"data", {{"gold", -300}}}});
    ASSERT_EQ(tap(kOwn, bg("bottom_img/promopt_quality_btn")), "");
    host_.advance(0.3);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 200);
    EXPECT_EQ(texture(door(1)), "uires/ui_3rd/common/function/secret_room/room_quality_1_3.png");
    EXPECT_EQ(prompts().size(), 3u);

    host_.server().fail("room", "refresh", 4, "no");
    values().gold = 500;
    ASSERT_EQ(tap(kOwn, bg("bottom_img/promopt_quality_btn")), "");
    host_.advance(0.3);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 500);
}

// The join list: stored afresh, its first room asked for and opened with the whole list; an
// empty list says so; the currency frame's button follows the list.
TEST_F(SecretRoomMainPanelScreen, TheJoinListOpensTheFirstJoinedRoom) {
    host_.server().reply("room", "fresh_join_stat", {{"code", 0}, {"data", {{"join_stat", {{"20001", 1}, {"20002", 1}, {"x", 1}}}}}});
    replyRoom(opened());
    SecretRoomMgr::sendGetJoinListRequest();
    host_.advance(0.6);
    EXPECT_EQ(host_.messages().last("room", "get")->args, (Json{{"room_id", 20001}}));
    EXPECT_TRUE(present(kOpened));
    EXPECT_EQ(UserData::getSecretData()["join_stat"].size(), 3u);
    closeScreen(kOpened);

    // The first room gone: its prompt, nothing opens, the list stays stored.
    host_.server().reply("room", "fresh_join_stat", {{"code", 0}, {"data", {{"join_stat", {{"20002", 1}}}}}});
    host_.server().fail("room", "get", 110, "gone");
    SecretRoomMgr::sendGetJoinListRequest();
    host_.advance(0.6);
    EXPECT_EQ(lastPrompt(), "That secret room has disappeared.");
    EXPECT_FALSE(present(kOpened));
    EXPECT_EQ(UserData::getSecretData()["join_stat"], (Json{{"20002", 1}}));

    // Failed: silent, the store as it was. Empty, in any form: the prompt.
    host_.server().fail("room", "fresh_join_stat", 3, "busy");
    const std::size_t before = prompts().size();
    SecretRoomMgr::sendGetJoinListRequest();
    host_.advance(0.3);
    EXPECT_EQ(prompts().size(), before);
    EXPECT_EQ(UserData::getSecretData()["join_stat"], (Json{{"20002", 1}}));
    host_.server().reply("room", "fresh_join_stat", {{"code", 0}, {"data", {{"join_stat", Json::array()}}}});
    SecretRoomMgr::sendGetJoinListRequest();
    host_.advance(0.3);
    EXPECT_EQ(lastPrompt(), "That secret room has disappeared.");
    EXPECT_EQ(UserData::getSecretData()["join_stat"], Json::object());
    EXPECT_EQ(sent("room", "get"), 2u);
}

}  // namespace
}  // namespace vestrano
