#include "vestrano/features/tavern/tavern_screen.h"
#include "vestrano/features/city/city_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/features/city/city_scene.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/tutorial/dialogue_screen.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/features/shops/shop_screen.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/features/events/events.h"

namespace vestrano {
namespace city_panel_test {

using host::Json;
constexpr const char* kCity = CityScene::kScreenName;
// The sample login's clock: server time 1767243600, last farm 3600 s before.
constexpr std::int64_t kNow = 1767243600;

class CitySceneScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        player().level = 12;
        player().name = "Wanderer";
        player().food = 10;
        host_.userDataHost().setServerTime(kNow);
        UserData::setFarmTime(kNow - 3600);
    }
    host::headless::PlayerValues& player() { return host_.player().mutableValues(); }
    // The host's road into the city: OpenMainCity builds it on the next tick.
    void build() {
        host_.city().OpenMainCity();
        host_.advance(0.05);
    }
    int timersOf(const std::string& prefix) {
        int n = 0;
        for (const auto& t : host_.loop().liveTimers()) n += t.owner.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    int harvests() { return static_cast<int>(host_.messages().find("farm", "harvest").size()); }
    std::vector<std::string> callsFrom(std::size_t from) {
        const auto& all = seams::calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    // The seven-day advert is open over the city: closed again, so the city shows once more.
    bool advertShown() {
        const auto advert = host_.windows().findShown("seven-days-ad-panel");
        if (!advert) return false;
        UiMan::hide(advert);
        host_.advance(0.05);
        return true;
    }
    bool called(const std::string& call) {
        for (const auto& c : seams::calls())
            if (c == call) return true;
        return false;
    }
    // Covers the city with a screen of the table and closes it again: the city comes back.
    void comeBack() {
        openInputPlayerNameFor();
        UiMan::hide(host_.windows().findShown(InputPlayerNamePanel::kScreenName));
        host_.advance(0.05);
    }
    void openInputPlayerNameFor() {
        host_.trap().guard("cover", [] { openInputPlayerName(2); });
        ASSERT_TRUE(present(InputPlayerNamePanel::kScreenName));
    }
    void closeCity() {
        UiMan::hide(host_.windows().findShown(kCity));
        host_.advance(0.1);
    }
    // Counts the bus messages of that name from now on.
    void listen(UiMan::Msg msg) {
        UiMan::registerMessage(msg, spy_, [this](const std::string& m, const Json&) { ++heard_[m]; });
    }
    int heard(const char* msg) { return heard_[msg]; }
    // The city building the tutorial's pointer frames, "" without a pointer.
    std::string pointedAt() {
        if (!present(PlayerGuidePanel::kScreenName)) return "";
        const host::Point corner = widget(PlayerGuidePanel::kScreenName, "grid_3_img").getPosition();
        for (const CityBuilding& b : cityBuildings()) {
            const host::Widget building = widget(kCity, std::string("city_bg_img/") + b.widget);
            if (building.convertToWorldSpace({0, 0}) == corner) return b.widget;
        }
        return "elsewhere";
    }
    std::string lastPrompt() { return host_.prompts().shownTexts().empty() ? "" : host_.prompts().shownTexts().back(); }

private:
    Lifetime spy_;
    std::map<std::string, int> heard_;
};

TEST_F(CitySceneScreen, BuildLaysTheBackdropButtonsFramesAndTimers) {
    DuplicateData::setProgress(7);  // far enough for the idle claim
    build();
    ASSERT_TRUE(present(kCity));
    EXPECT_TRUE(present("chat-main-panel"));
    // The sample backdrop is twice the window's width: scale 1, scrolling sideways.
    host::Widget scroll = widget(kCity, "city_sv");
    EXPECT_EQ(scroll.getDirection(), host::ScrollDirection::Horizontal);
    EXPECT_EQ(scroll.getInnerContainerSize().width, 1920);
    host::Widget backdrop = widget(kCity, "city_bg_img");
    EXPECT_EQ(backdrop.getParent().getParent(), scroll) << "in the scroll view's inner container";
    EXPECT_EQ(backdrop.getPosition().x, 960);
    for (const CityBuilding& b : cityBuildings()) EXPECT_TRUE(getBuildBtn(b.widget).alive()) << b.widget;
    EXPECT_FALSE(getBuildBtn("zhandou_btn").alive());
    // Frames in the city's order on the overlay.
    std::vector<std::string> frames;
    for (const host::Widget& c : widget(kCity, "city_pl").getChildren()) frames.push_back(c.getName());
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front(), LeftBottomFrame::kFrameName);
    // Five looping effects on their buttons; the sakura at 0.7.
    EXPECT_EQ(getBuildBtn("smelt_btn").getChildrenCount(), 3 + 2);
    // Five status timers of 30 s and, after the first show, one food timer.
    EXPECT_EQ(timersOf("CMainScenePanel city status"), 5);
    for (const auto& t : host_.loop().liveTimers())
        if (t.owner.rfind("CMainScenePanel city status", 0) == 0) {
            EXPECT_EQ(t.interval, 30);
        }
    EXPECT_EQ(timersOf("CMainScenePanel city food"), 1);
    EXPECT_EQ(host_.messages().find("rank", "get").size(), 1u) << "the arena is fetched ahead of the first visit";
    EXPECT_EQ(host_.messages().find("battle", "get_hung").size(), 1u) << "the first show claims the idle rewards";
}

TEST_F(CitySceneScreen, BackdropScrollsAlongTheAxisItOverflows) {
    struct Case {
        host::Size backdrop;
        double scale;
        bool vertical;
    };
    const Case cases[] = {
        {{1920, 1280}, 0.5, true},  // the window's proportions: sx == sy, nothing overflows
        {{1920, 640}, 1, false},    // wider: sideways
        {{960, 1280}, 1, true},     // taller: up and down
        {{480, 640}, 2, true},      // narrower than the window: scaled up to its width
    };
    for (const Case& c : cases) {
        const BackdropFit fit = fitBackdrop({960, 640}, c.backdrop);
        EXPECT_EQ(fit.scale, c.scale) << c.backdrop.width << "x" << c.backdrop.height;
        EXPECT_EQ(fit.vertical, c.vertical) << c.backdrop.width << "x" << c.backdrop.height;
    }
}

TEST_F(CitySceneScreen, LockedTitlesAreGreyAndTheFarmNever) {
    build();
    // Level 12: the shop (3), the mine (10), the hall (12) and the tavern (6) are open.
    for (const char* open : {"shop_btn", "mine_btn", "activity_btn", "tavern_btn", "farm_btn"})
        EXPECT_FALSE(getBuildBtn(open).getChildByName("title_ico").isGrey()) << open;
    for (const char* locked : {"smelt_btn", "rank_btn", "tower_btn", "train_btn", "legion_btn"})
        EXPECT_TRUE(getBuildBtn(locked).getChildByName("title_ico").isGrey()) << locked;
    hideBuildsName();
    EXPECT_FALSE(getBuildBtn("shop_btn").getChildByName("title_ico").isVisible());
    showBuildsName();
    EXPECT_TRUE(getBuildBtn("legion_btn").getChildByName("title_ico").isVisible());
}

TEST_F(CitySceneScreen, TapsFollowLevelThenNameThenTutorialThenOpener) {
    struct Case {
        const char* button;
        const char* entry;  // the host entry that does the same
        std::int64_t level;
        const char* name;
        std::vector<std::string> calls;  // what the tap reaches, in order
        const char* prompt;              // the red refusal, or null
        int nameEntry;                   // the name entry's type when it opens instead, else 0
        int point = 0;                   // the tutorial's target the tap reports, before the opener
        const char* screen = nullptr;    // the screen the opener shows
    };
    const Case cases[] = {
        {"shop_btn", "onClickShop", 3, "Wanderer", {}, nullptr, 0, 2, Shop::kScreenName},
        {"shop_btn", "onClickShop", 2, "Wanderer", {}, "This building opens at level 3.", 0},
        {"smelt_btn", "onClickRongLian", 18, "", {}, nullptr, 0, 4, SmeltingScreen::kScreenName},
        {"smelt_btn", "onClickRongLian", 17, "", {}, "This building opens at level 18.", 0},
        {"mine_btn", "onClickGoldMine", 10, "Wanderer", {}, nullptr, 0},  // asks the server (mine tests)
        {"mine_btn", "onClickGoldMine", 10, "", {}, nullptr, 4},
        {"mine_btn", "onClickGoldMine", 9, "", {}, "This building opens at level 10.", 0},
        {"rank_btn", "onClickRank", 15, "Wanderer", {}, nullptr, 0, 7},  // asks the server (arena tests)
        {"rank_btn", "onClickRank", 15, "", {}, nullptr, 1},
        {"activity_btn", "onClickActivity", 12, "", {}, nullptr, 0, 0, ActivityHallPanel::kScreenName},
        {"activity_btn", "onClickActivity", 11, "", {}, "This building opens at level 12.", 0},
        // The tavern and the tower test their own levels.
        {"tavern_btn", "onClickTavern", 6, "", {}, nullptr, 0, 5, TavernMainPanel::kScreenName},
        {"tavern_btn", "onClickTavern", 5, "", {}, "This building opens at level 6.", 0},
        {"tower_btn", "onClickTower", 1, "", {}, "This building opens at level 28.", 0},
        {"farm_btn", nullptr, 1, "", {}, nullptr, 0},  // asks the server (farm tests)
        {"train_btn", "onClickTrain", 20, "", {}, nullptr, 0, 6, TrainingSeatsScreen::kScreenName},
        {"train_btn", "onClickTrain", 19, "", {}, "This building opens at level 20.", 0},
        {"legion_btn", "onClickLegion", 25, "Wanderer", {}, nullptr, 0},  // asks the server (guild tests)
        {"legion_btn", "onClickLegion", 25, "", {}, nullptr, 3},
    };
    build();
    for (const Case& c : cases) {
        for (bool byEntry : {false, true}) {
            if (byEntry && c.entry == nullptr) continue;
            SCOPED_TRACE(std::string(c.button) + " level " + std::to_string(c.level) + (byEntry ? " entry" : " tap"));
            player().level = c.level;
            player().name = c.name;
            // A step that ends on the tap's report.
            testing::useGuide("1\t\t\t\tPoint," + std::to_string(c.point) + "\t2\t\t\t0\n", 1);
            const std::size_t from = seams::calls().size();
            const std::size_t prompts = host_.prompts().batches().size();
            if (byEntry) host_.callEntry(c.entry, Json::array());
            else ASSERT_EQ(tap(kCity, std::string("city_bg_img/") + c.button), "");
            std::vector<std::string> reached;
            for (const auto& call : callsFrom(from))
                if (call.rfind("PlayerGuideData.", 0) != 0) reached.push_back(call);  // the name entry covers the city
            EXPECT_EQ(reached, c.calls);
            EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(c.point != 0 ? 2 : 1));
            if (c.prompt != nullptr) {
                ASSERT_EQ(host_.prompts().batches().size(), prompts + 1);
                EXPECT_EQ(lastPrompt(), c.prompt);
                EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::RED);
            } else {
                EXPECT_EQ(host_.prompts().batches().size(), prompts);
            }
            EXPECT_EQ(present(InputPlayerNamePanel::kScreenName), c.nameEntry != 0);
            if (c.screen != nullptr) {
                EXPECT_TRUE(present(c.screen));
                UiMan::hide(host_.windows().findShown(c.screen));
                host_.advance(0.05);
            }
            if (c.nameEntry != 0) {
                EXPECT_EQ(InputPlayerNamePanel::instance().entryType, c.nameEntry);
                UiMan::hide(host_.windows().findShown(InputPlayerNamePanel::kScreenName));
                host_.advance(0.05);
            }
        }
    }
    EXPECT_EQ(host_.sound().events().empty(), false);
    testing::useGuide("1\t\t\t\tPoint,3\t2\t\t\t0\n", 1);
    host_.callEntry("onClickDuplicate", Json::array());
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    host_.advance(0.5);
    EXPECT_TRUE(present(DuplicateScene::kScreenName));
}

TEST_F(CitySceneScreen, FoodTickSendsOneHarvestAtATime) {
    host::headless::Answer& slow = host_.server().reply("farm", "harvest", {{"code", 0}, {"data", {{"food", 5}, {"timer", kNow}}}});
    slow.latency = 3.5;
    build();
    host_.advance(1);
    EXPECT_EQ(harvests(), 1);
    host_.advance(3);
    EXPECT_EQ(harvests(), 1) << "no tick sends while the first is out";
    host_.advance(1);
    EXPECT_EQ(player().food, 15);
    EXPECT_EQ(UserData::getFarmTime(), kNow);
    host_.advance(5);
    EXPECT_EQ(harvests(), 1) << "the reply moved the farm time: the condition no longer holds";
    EXPECT_EQ(host_.messages().last("farm", "harvest")->args, Json::object());
}

TEST_F(CitySceneScreen, FoodTickBoundaries) {
    struct Case {
        std::int64_t sinceFarm;
        std::int64_t food;
        int sent;
    };
    const Case cases[] = {
        {360, 119, 1},   // exactly 360 s, below the cap of level 12 (120)
        {359, 10, 0},    // too early
        {3600, 120, 0},  // at the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sinceFarm) + " s, food " + std::to_string(c.food));
        // The server clock runs on: the first tick, a second after the show, reads kNow + 1.
        host_.userDataHost().setServerTime(kNow);
        UserData::setFarmTime(kNow + 1 - c.sinceFarm);
        player().food = c.food;
        const int before = harvests();
        host_.server().fail("farm", "harvest", 1, "later");
        build();
        host_.advance(1.05);
        EXPECT_EQ(harvests() - before, c.sent);
        closeCity();
    }
}

TEST_F(CitySceneScreen, AFailedHarvestIsTriedAgainAfterAPauseThatASuccessEnds) {
    host_.server().fail("farm", "harvest", 3, "busy");
    host_.server().fail("farm", "harvest", 3, "busy");
    host_.server().reply("farm", "harvest", {{"code", 0}, {"data", {{"food", 2}, {"timer", kNow - 3600}}}});
    build();
    host_.advance(1);
    EXPECT_EQ(harvests(), 1);
    EXPECT_EQ(player().food, 10) << "a failure changes nothing";
    host_.advance(1);
    EXPECT_EQ(harvests(), 1) << "the first failure pauses two ticks";
    host_.advance(1);
    EXPECT_EQ(harvests(), 2);
    host_.advance(3);
    EXPECT_EQ(harvests(), 2) << "the second four";
    host_.advance(1);
    EXPECT_EQ(harvests(), 3);
    host_.advance(0.1);
    EXPECT_EQ(player().food, 12);
    // The success ended the pause: with the farm time unmoved the next tick asks again.
    host_.advance(1);
    EXPECT_EQ(harvests(), 4);
}

TEST_F(CitySceneScreen, ARefusingServerIsAskedOnceAStatusIntervalAfterAFewFailures) {
    host_.server().fail("farm", "harvest", 3, "busy").repeat = true;
    build();
    std::vector<double> sentAt;
    for (int tenth = 1; tenth <= 2000; ++tenth) {
        host_.advance(0.1);
        if (harvests() > static_cast<int>(sentAt.size())) sentAt.push_back(tenth / 10.0);
    }
    std::vector<long> gaps;
    for (std::size_t i = 1; i < sentAt.size(); ++i) gaps.push_back(std::lround(sentAt[i] - sentAt[i - 1]));
    // Doubling from the tick, then the 30 s status interval, never shorter.
    const std::vector<long> expected{2, 4, 8, 16, 30, 30, 30, 30, 30};
    ASSERT_GE(gaps.size(), expected.size());
    EXPECT_EQ(std::vector<long>(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    for (long gap : gaps) EXPECT_LE(gap, 30);
    EXPECT_EQ(player().food, 10);
}

TEST(HarvestBackoff, DoublesFromTwoTicksUpToTheLongestAndASuccessClearsIt) {
    HarvestBackoff backoff;
    EXPECT_TRUE(backoff.ready(1));
    std::vector<double> pauses;
    for (int i = 0; i < 6; ++i) {
        backoff.failed(30);
        pauses.push_back(backoff.pause());
    }
    EXPECT_EQ(pauses, (std::vector<double>{2, 4, 8, 16, 30, 30}));
    EXPECT_FALSE(backoff.ready(29));
    EXPECT_TRUE(backoff.ready(1));
    backoff.succeeded();
    EXPECT_EQ(backoff.pause(), 0);
    EXPECT_TRUE(backoff.ready(0));
    // A status interval shorter than two ticks (or none) still pauses a tick.
    backoff.failed(-1);
    EXPECT_EQ(backoff.pause(), CityScene::kFoodTickSeconds);
}

TEST_F(CitySceneScreen, SevenDayAdvert) {
    struct Case {
        const char* what;
        std::int64_t level;
        Json openDay;
        std::int64_t adFlag;
        bool advert;      // the first show opens it (and skips the food timer and the tutorial)
        bool looksAgain;  // a later show looks at the window again
    };
    const Case cases[] = {
        {"level 25, day 0, flag 0", 25, 0, 0, true, false},
        {"flag 1 inside the window", 25, 3, 1, false, false},
        {"event off", 25, -1, 0, false, true},
        {"past the last day", 25, 8, 0, false, true},
        {"below the advert level", 24, 0, 0, false, true},
    };
    // A step pointing at the shop: every show that runs the tutorial opens that pointer.
    testing::useGuide("1\t\t\t2\t\t\t\t\t0\n", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().level = c.level;
        UserData::setSevenDayOpenDays(Json{{"open_day", c.openDay}});
        UserData::setSevenDayADFlag(c.adFlag);
        build();
        EXPECT_EQ(timersOf("CMainScenePanel city food"), c.advert ? 0 : 1);
        EXPECT_EQ(pointedAt(), c.advert ? "" : "shop_btn");
        EXPECT_EQ(advertShown(), c.advert);
        // Then the window opens for everyone (a level-up, say): only a scene that has not
        // found it open yet looks again.
        player().level = 25;
        UserData::setSevenDayOpenDays(Json{{"open_day", 0}});
        UserData::setSevenDayADFlag(0);
        comeBack();
        EXPECT_EQ(advertShown(), c.looksAgain);
        comeBack();
        EXPECT_FALSE(advertShown()) << "once per start of the game";
        EXPECT_EQ(timersOf("CMainScenePanel city food"), 1) << "the next show starts it";
        EXPECT_EQ(pointedAt(), "shop_btn");
        closeCity();
    }
}

TEST_F(CitySceneScreen, ComingBackStartsNoSecondFoodTimerAndDestroyStopsAllSix) {
    build();
    for (int i = 0; i < 4; ++i) comeBack();
    EXPECT_EQ(timersOf("CMainScenePanel city food"), 1);
    EXPECT_EQ(timersOf("CMainScenePanel city status"), 5);
    const std::size_t subscribed = UiMan::liveSubscriptions();
    closeCity();
    EXPECT_EQ(timersOf("CMainScenePanel city"), 0);
    EXPECT_LT(UiMan::liveSubscriptions(), subscribed);
    EXPECT_FALSE(present("chat-main-panel")) << "the drawer goes with its city";
    EXPECT_FALSE(getBuildBtn("shop_btn").alive());
}

TEST_F(CitySceneScreen, SecondBuildReplacesTheFirstCleanly) {
    DuplicateData::setProgress(7);
    build();
    const std::size_t subscribed = UiMan::liveSubscriptions();
    const host::Widget oldShop = getBuildBtn("shop_btn");
    build();
    host_.advance(0.1);
    EXPECT_EQ(host_.windows().shown().size(), 2u) << "one city, one drawer";
    EXPECT_TRUE(present(kCity));
    EXPECT_TRUE(present("chat-main-panel"));
    EXPECT_EQ(timersOf("CMainScenePanel city food"), 1);
    EXPECT_EQ(timersOf("CMainScenePanel city status"), 5);
    EXPECT_EQ(UiMan::liveSubscriptions(), subscribed);
    EXPECT_FALSE(oldShop.alive());
    EXPECT_TRUE(getBuildBtn("shop_btn").alive());
    // A new city asks for idle rewards again.
    EXPECT_EQ(host_.messages().find("battle", "get_hung").size(), 2u);
    // The new city's markers answer, once.
    UiMan::sendMessage(UiMan::MSG::CITY_RANK_SHOW_NEW);
    EXPECT_TRUE(getBuildBtn("rank_btn").getChildByName("new_ico").isVisible());
}

TEST_F(CitySceneScreen, MarkersAreNotRestartedAndTheFarmBadgeSwitches) {
    build();
    const host::Widget rank = getBuildBtn("rank_btn");
    const host::Widget light = rank.getChildByName("light_ico");
    UiMan::sendMessage(UiMan::MSG::CITY_RANK_SHOW_NEW);
    host_.advance(0.25);
    const double turned = light.getRotation();
    EXPECT_GT(turned, 0);
    UiMan::sendMessage(UiMan::MSG::CITY_RANK_SHOW_NEW);
    EXPECT_EQ(host_.actions().runningActions(light), 1);
    EXPECT_EQ(light.getRotation(), turned) << "not restarted";
    UiMan::sendMessage(UiMan::MSG::CITY_RANK_HIDE_NEW);
    EXPECT_FALSE(light.isVisible());
    EXPECT_FALSE(rank.getChildByName("new_ico").isVisible());
    EXPECT_EQ(host_.actions().runningActions(light), 0);

    const host::Widget farm = getBuildBtn("farm_btn");
    UiMan::sendMessage(UiMan::MSG::CITY_FOOD_SHOW_NEW);
    EXPECT_EQ(farm.getChildByName("new_ico").getTexture(), "uires/ui_3rd/common/image/new_point.png");
    UiMan::sendMessage(UiMan::MSG::CITY_FOOD_SHOW_FULL);
    EXPECT_EQ(farm.getChildByName("new_ico").getTexture(), "uires/ui_3rd/common/image/full_point.png");
    EXPECT_EQ(host_.actions().runningActions(farm.getChildByName("light_ico")), 1);
    UiMan::sendMessage(UiMan::MSG::CITY_FOOD_HIDE_NEW);
    EXPECT_FALSE(farm.getChildByName("new_ico").isVisible());
}

TEST_F(CitySceneScreen, HostRefreshRollsTheCurrencyBarAndThePlayerInfo) {
    build();
    host_.advance(1.5);
    player().gold = 321;
    player().name = "Renamed";
    host_.city().UpdateMainCity();
    host_.advance(1.5);
    EXPECT_EQ(text(kCity, "city_pl/gold_num_tx"), "321");
    EXPECT_EQ(text(kCity, "city_pl/name_label"), "Renamed");
}

TEST_F(CitySceneScreen, TimedChecksRunEveryInterval) {
    listen(UiMan::MSG::CITY_TAVERN_SHOW_NEW);
    listen(UiMan::MSG::CITY_TAVERN_HIDE_NEW);
    build();
    const int atShow = heard(UiMan::MSG::CITY_TAVERN_SHOW_NEW) + heard(UiMan::MSG::CITY_TAVERN_HIDE_NEW);
    EXPECT_EQ(atShow, 1);
    host_.advance(29.9);
    EXPECT_EQ(heard(UiMan::MSG::CITY_TAVERN_SHOW_NEW) + heard(UiMan::MSG::CITY_TAVERN_HIDE_NEW), atShow);
    host_.advance(0.2);
    EXPECT_EQ(heard(UiMan::MSG::CITY_TAVERN_SHOW_NEW) + heard(UiMan::MSG::CITY_TAVERN_HIDE_NEW), atShow + 1);
}

// The city's show reports its opening as goal and condition, then runs the check sequence:
// the step's actions on the trays, and its pointers only once nothing is pending.
TEST_F(CitySceneScreen, ShowRunsTheTutorialStepByStep) {
    struct Case {
        const char* what;
        const char* rows;
        bool heroShown;  // the step's actions ran (the hero button is hidden by them)
        bool dialogue;
        const char* pointer;
    };
    const Case cases[] = {
        {"the step waits for another screen", "1\tOpenInterface,1\tHide,8\t2\t\t\t\t\t0\n", true, false, ""},
        {"the city's opening meets the condition; a dialogue is pending",
         "1\tOpenInterface,2\tHide,8;Script,1\t2\t\t\t\t\t0\n", false, true, ""},
        {"nothing pending: the pointer", "1\t\tHide,8\t5\t\t\t\t\t0\n", false, false, "tavern_btn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::useGuide(c.rows, 1);
        build();
        EXPECT_EQ(present(DialogueGuidePanel::kScreenName), c.dialogue);
        EXPECT_EQ(pointedAt(), c.pointer);
        EXPECT_EQ(getLeftBottomHeroBtn().isVisible(), c.heroShown);
        closeCity();  // first: uncovered, the city would start the pending dialogue again
        if (c.dialogue) UiMan::hide(host_.windows().findShown(DialogueGuidePanel::kScreenName));
    }
}

TEST_F(CitySceneScreen, TutorialHooks) {
    // A step pointing at the shop that ends when the city is covered.
    testing::useGuide("1\t\t\t2\tCloseInterface,2\t2\t\t\t0\n", 1);
    listen(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    build();
    EXPECT_EQ(pointedAt(), "shop_btn");

    // A pointer message points at its stored button with the step's record unchanged.
    const Json place{{"ifFixed", true}, {"word", "Train here"}, {"x", 10}, {"y", 300}, {"direction", 1}};
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CITY_TRAINBTN, place);
    EXPECT_EQ(pointedAt(), "train_btn");
    EXPECT_TRUE(widget(PlayerGuidePanel::kScreenName, "grey_1_img").isVisible());
    EXPECT_EQ(text(PlayerGuidePanel::kScreenName, "talk_panel_img/word_label"), "Train here");

    // Covered: the pointer closes and the tutorial hears of it (its step ends, closing the
    // pointer once more).
    openInputPlayerNameFor();
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    EXPECT_EQ(heard(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL), 2);
    UiMan::hide(host_.windows().findShown(InputPlayerNamePanel::kScreenName));
    host_.advance(0.05);

    // Without a city nothing points.
    closeCity();
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CITY_SHOPBTN, place);
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
}

}  // namespace
}  // namespace vestrano
