/*
 * Builds the main city and keeps it running while it is up. CityScene is the module's outer face,
 * which opens and closes the screen; CityScreen holds the state of one build. Its onInit binds the
 * buttons into a map, which the effects, titles, marker messages and tutorial pointers then use,
 * and starts the status timers. Each onShow refreshes the frames and runs the checks, and the
 * first one to get past the advert starts the food tick. That tick sends a harvest when harvestDue
 * allows it and HarvestBackoff is not pausing.
 */
#include "vestrano/features/city/city_screen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "host/director.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/state/bag_reading.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/player_core_commands.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/arena/arena.h"
#include "vestrano/features/chat/chat.h"
#include "vestrano/features/city/player_info_frame.h"
#include "vestrano/features/city/right_bottom_frame.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/city/city_scene.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/events/events.h"

namespace vestrano {

namespace {

// The frames are created under these names and later updated by them, so both uses must share one
// constant.
constexpr const char* kCurrencyFrame = "currencyframe";
constexpr const char* kPlayerInfoFrame = "playerinfoframe";
// The widgets the tutorial may point at on the city, in the order it is offered them.
using W = GuideWidget;
constexpr W kGuideTargets[] = {W::CITY_SHOP,      W::CITY_DUPLICATE,   W::CITY_RONGLIAN, W::CITY_TAVERN, W::CITY_TRAIN,
                               W::CITY_HERO,      W::CITY_RANK,        W::MAINSCENE_FUNC, W::MAINSCENE_DRAGON,
                               W::CITY_FARM,      W::MAINSCENE_HOOK,   W::CITY_ACTIVITY,  W::CITY_LEGION,
                               W::MAINSCENE_GODROLE};

// The position is relative to the button, because the effect becomes its child.
struct LoopingEffect {
    const char* name;
    const char* button;
    double x, y, scale;
};
// A button may carry several effects: the smelter has fire and smoke.
constexpr LoopingEffect kEffects[] = {
    {"gold", "shop_btn", -10, 49, 1},        {"tavern", "tavern_btn", -10, 22, 1}, {"smelt_fire", "smelt_btn", -57, -17, 1},
    {"smelt_smoke", "smelt_btn", 4, 120, 1}, {"sakura", "rank_btn", 18, -16, 0.7},
};

}  // namespace

// The scene object of one built city. Its fields are this build's: a second build is a second
// screen, so an old city's late destroy cannot reach the new one's timers.
class CityScreen : public Screen<CityScreen, CityScene> {
public:
    static constexpr ScreenDecl kScreen{CityScene::kScreenName, CityScene::kLayout, "", "", ZUQ_SHOW::NORMAL, 0};

    // The id stays empty for a check that has no running timer.
    struct StatusTimer {
        std::string name;
        double timer;  // seconds; -1: checked at a show only
        std::optional<host::TimerId> id;
    };

    // Keyed by widget name and filled once in onInit. The subscriptions read it later, so it has
    // to live as long as they do.
    CityButtons builds;
    std::vector<StatusTimer> schedules;
    host::Widget birdsPl;
    // Means "already claimed": false until this build's first show has asked for the idle rewards,
    // then true. A rebuilt city asks again.
    bool firstLogin = false;
    // Set once a show finds the advert's window open, whether or not the advert then appears, so a
    // build considers it once.
    bool adFlag = false;
    std::optional<host::TimerId> foodTimer;
    // Replaced by the configured value in startStatusTimers; foodTick also uses it as the longest
    // pause after failed harvests.
    double statusInterval = CityScene::kDefaultStatusInterval;
    HarvestBackoff harvestBackoff;


private:
    // The order matters: the loop fills builds, and the effects, titles and pointer messages after
    // it look their buttons up there. The frames must exist before onShow updates them by name.
    void onInit() override {
        const auto scroll = bind<host::ui::ScrollView>("city_sv");
        const auto overlay = bind<host::ui::Node>("city_pl");
        birdsPl = bind<host::ui::Node>("birds_pl").widget();
        auto backdrop = bind<host::ui::ImageView>("city_bg_img");
        // Pointers to the rows are enough, since the buildings table is static and never changes.
        std::vector<std::pair<const CityBuilding*, host::ui::Button>> buttons;
        for (const CityBuilding& b : cityBuildings())
            buttons.emplace_back(&b, bind<host::ui::Button>(std::string("city_bg_img/") + b.widget));
        layBackdrop(scroll, overlay, backdrop);
        for (auto& [b, button] : buttons) {
            GameController::addButtonSound(button.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
            onTap(button, b->tap);
            const std::string at = std::string("city_bg_img/") + b->widget + "/";
            builds[b->widget] = {button, bindOptional<host::ui::ImageView>(at + "title_ico"),
                                 bindOptional<host::ui::ImageView>(at + "new_ico"),
                                 bindOptional<host::ui::ImageView>(at + "light_ico")};
        }
        addEffects();
        updateBuildsOpenStatus(builds);
        createFrames(overlay.widget());
        registerUIEvent();
        fetchArena();
        startStatusTimers();
    }

    // The backdrop covers the window both ways and scrolls along the axis it overflows.
    void layBackdrop(host::ui::ScrollView scroll, host::ui::Node overlay, host::ui::ImageView backdrop) {
        const host::Size window = host::director().getWinSize();
        scroll.setSize(window);
        overlay.setSize(window);
        // Holds a reference while the backdrop has no parent. Without it, removing the backdrop
        // could free it, and the buttons inside, before addChild below takes it back.
        const host::WidgetPtr keep = backdrop.widget().retain();
        backdrop.removeFromParent();
        const host::Size size = backdrop.getSize();
        const BackdropFit fit = fitBackdrop(window, size);
        const double s = fit.scale;
        backdrop.setScale(s);
        // Half the scaled size puts a centre-anchored image's corner at the container's origin. At
        // 2000x1000 and scale 0.6 that is (600, 300).
        backdrop.setPosition(size.width * s / 2, size.height * s / 2);
        scroll.setDirection(fit.vertical ? host::ScrollDirection::Vertical : host::ScrollDirection::Horizontal);
        // The scroll range is exactly the scaled image, so scrolling stops at its edges: a
        // 1200x600 image in a 1000x600 window moves by 200 sideways.
        scroll.setInnerContainerSize({size.width * s, size.height * s});
        scroll.addChild(backdrop);
    }

    // As children of the buttons, the effects move with the scrolling city. An effect whose button
    // is not in the map is skipped.
    void addEffects() {
        for (const LoopingEffect& e : kEffects) {
            auto it = builds.find(e.button);
            if (it == builds.end()) continue;
            // This pointer owns the new effect until addChild gives it a parent at the end of the
            // loop body.
            const host::WidgetPtr node = host::effects().createUIEffect();
            host::EffectNode effect{host::Widget(node)};
            effect.Show(e.name, 0);
            host::Widget w = effect.widget();
            w.setPosition(e.x, e.y);
            if (e.scale != 1) w.setScale(e.scale);
            it->second.button.addChild(host::ui::Node(w));
        }
    }

    // The frames hang on the overlay rather than the backdrop, so they stay in place while the
    // city scrolls. The two chat modules are loaded first because the marquee and the drawer below
    // use them.
    static void createFrames(const host::Widget& overlay) {
        requireModule(LoudSpeakPanel::kModulePath);
        requireModule(ChatMainPanel::kModulePath);
        createLeftBottomFrame(overlay, "leftbottomframe");
        createPlayerInfoFrame(overlay, kPlayerInfoFrame, true, 1);
        createRightBottomFrame(overlay, "rightbottomframe");
        createLoudSpeakPanel(overlay);
        createCurrencyFrame(overlay, kCurrencyFrame, true);
        ChatMainPanel::show();
    }

    void registerUIEvent() {
        // The handler receives only the message's data, so each subscription captures its own copy
        // of the message text to route by.
        for (const UiMan::Msg msg : cityMarkerMessages())
            subscribe(msg, [this, name = std::string(msg.text())](const Json&) { routeMarkerMessage(name, builds); });
        for (const auto& [msg, button] : cityPointerMessages()) {
            auto it = builds.find(button);
            if (it != builds.end()) pointer(msg, it->second.button);
        }
    }

    void startStatusTimers() {
        const double interval = getGlobalIntegerValue("CheckBuildingStatusInterval", CityScene::kDefaultStatusInterval);
        statusInterval = interval;
        schedules = {{"rank", -1, {}},        {"farm", interval, {}},   {"tower", interval, {}},
                     {"smelt", interval, {}}, {"tavern", interval, {}}, {"train", interval, {}}};
        for (StatusTimer& entry : schedules) {
            // A zero or negative interval in global.dat also ends here, which leaves every check
            // to the shows.
            if (entry.id || entry.timer <= 0) continue;
            // The name is captured by value, so the callback does not depend on the entry staying
            // where it is in the vector.
            entry.id = every(
                entry.timer, [name = entry.name](double) { cityCheckStatus(name); }, "city status " + entry.name);
        }
    }

    // Runs at every showing, not just the first, so the one-time steps below are guarded by flags
    // or by the timer's id.
    void onShow() override {
        updateState_CurrencyFrame(kCurrencyFrame, false, false, false, true);
        updateState_PlayerInfoFrame(kPlayerInfoFrame);
        {
            // The bag, hero and smelting checks each look at every piece: one reading serves them.
            const BagReading::Shared oneReading;
            // Brings the markers up to date at once instead of after the first interval. The rank,
            // bag, hero, dragon_ball and shop_role checks have no timer in this screen, so this
            // loop is their only run from it.
            for (const char* check : {"bag", "hero", "dragon_ball", "shop_role", "farm", "tower", "rank", "smelt", "tavern", "train"})
                cityCheckStatus(check);
        }
        if (!firstLogin) {
            requireModule(DuplicateMgr::kModulePath);
            DuplicateMgr::loginGetReward();
            firstLogin = true;
        }
        ChatMainPanel_updateCloseBtnVis();
        updateVisibilityByLevelRestrict_CurrencyFrame(kCurrencyFrame);
        // While the window is closed the flag stays false and each show tests again, so a player
        // who reaches the level during this build can still get the advert.
        if (!adFlag && sevenDayAdWindowOpen()) {
            adFlag = true;
            // Only a stored 0 shows the advert; an absent value does not equal it and counts as
            // no.
            if (UserData::getSevenDayADFlag() == std::optional<std::int64_t>(0)) {
                requireModule(SevenDaysADPanel::kModulePath);
                SevenDaysADPanel::show();
                // Leaves the food timer and the tutorial report to the next show, which passes
                // this block because adFlag is now set.
                return;
            }
        }
        // Without this test each return to the city would add another timer, and food would be
        // looked at several times a second.
        if (!foodTimer)
            foodTimer = every(
                CityScene::kFoodTickSeconds, [this](double elapsed) { foodTick(elapsed); }, "city food");
        onShowForPlayerGuide();
    }

    // Needs the higher of the two levels and a known day from 0 up to and including the duration.
    // With levels 10 and 25 and a duration of 7, level 25 on day 7 passes, while level 24 or day 8
    // does not.
    static bool sevenDayAdWindowOpen() {
        const RowPtr row = GameData::instance().getMapData("activities.dat").find("seven_day");
        // A missing row or column counts as level 0, which leaves the decision to the advert's own
        // level.
        const double openLevel = row ? row->number("OpenLevel").value_or(0) : 0;
        const double adLevel = getGlobalIntegerValue("SevenDayADLevel", CityScene::kDefaultAdLevel);
        const double duration = getGlobalIntegerValue("SevenDayDuration", 0);
        const auto level = static_cast<double>(PlayerCoreData::getPlayerLevel());
        const std::optional<std::int64_t> day = UserData::getSevenDayOpenDays();
        if (level < openLevel || level < adLevel || !day) return false;
        return *day >= 0 && static_cast<double>(*day) <= duration;
    }

    // One harvest at a time: while one is out no tick sends, and the first tick after its
    // reply looks at the farm time and the food afresh; after a failure, once the pause is over.
    void foodTick(double elapsed) {
        // ready() must come first because it also counts the elapsed time. Behind harvestDue it
        // would miss the ticks on which no harvest is due, and the pause would last too long.
        if (!harvestBackoff.ready(elapsed) || !harvestDue()) return;
        request(HarvestFood(), {.redraw =
                                    [this](const Harvest&) {
                                        // Clears the pause completely, so a later failure starts
                                        // again from two ticks.
                                        harvestBackoff.succeeded();
                                        updateState_CurrencyFrame(kCurrencyFrame, false, false, false, true);
                                    },
                                .failed = [this](const Reply&) { harvestBackoff.failed(statusInterval); }});
    }

    // The city also reports its opening as a condition: steps may wait for the city.
    static void onShowForPlayerGuide() {
        // The goal and the condition get the same value, and both are reported before the targets
        // are offered.
        const Json city(static_cast<int>(GuideUI::CITY));
        PlayerGuideData::updateGoal(GuideGoal::OpenInterface, city);
        PlayerGuideData::updateCondition(GuideGoal::OpenInterface, city);
        PlayerGuideData::runCheckSequence(kGuideTargets);
    }

    void onHide() override { PlayerGuideData::reportHide(GuideUI::CITY); }

    // The subscriptions, the status timers and the food timer end with the screen (the base
    // ends them when the host destroys it), and the fields die with this build's screen
    // object: a later build starts from a new one. What is left is the chat drawer the city
    // opened; a later build has closed it already and opened its own.
    void onDestroy() override {
        if (!CityScreen::current()) ChatMainPanel::close();
    }
};

void CityScene::load() { ModuleState<CityScene>::create(); }
void CityScene::destroy() { ModuleState<CityScene>::destroy(); }

// With the last harvest at 1000, a server time of 1359 is too early and 1360 is enough.
bool harvestDue() {
    const std::int64_t level = PlayerCoreData::getPlayerLevel();
    const RowPtr row = GameData::instance().getMapData("level.dat").find(std::to_string(level));
    // Without a row the cap is 0, and food of 0 or more is never below it, so no harvest is sent.
    const double cap = row ? row->number("FoodMax").value_or(0) : 0;
    // The saturating subtraction avoids overflow on extreme times. A farm time ahead of the
    // server's gives a negative difference and counts as not due.
    if (subSaturated(UserData::getServerTime(), UserData::getFarmTime()) < CityScene::kHarvestSeconds) return false;
    return static_cast<double>(PlayerCoreData::getFoodValue()) < cap;
}

// Call it once per tick, since each call during a pause adds to the waited time. With a pause of 2
// s and ticks of 1 s, the first call gives false and the second true. It then stays true until the
// next reply, so a tick with no harvest due loses nothing.
bool HarvestBackoff::ready(double elapsed) {
    if (pause_ == 0) return true;
    waited_ += elapsed;
    return waited_ >= pause_;
}

// With an interval of 30 s, repeated failures pause for 2, 4, 8, 16, 30 and again 30 s. The inner
// max keeps the limit at one tick or more, so an interval of 0 still gives a pause of 1 s.
void HarvestBackoff::failed(double longest) {
    const double doubled = pause_ == 0 ? 2 * CityScene::kFoodTickSeconds : 2 * pause_;
    pause_ = std::min(doubled, std::max(longest, CityScene::kFoodTickSeconds));
    // The new pause counts from this failed reply, not from the start of the one before.
    waited_ = 0;
}

// For a 1000x600 window and a 2000x1000 backdrop the ratios are 0.5 and 0.6. The scale is 0.6, the
// image becomes 1200x600, and it scrolls horizontally.
BackdropFit fitBackdrop(host::Size window, host::Size backdrop) {
    // An empty backdrop is not scaled along that axis.
    const double sx = backdrop.width > 0 ? window.width / backdrop.width : 1;
    const double sy = backdrop.height > 0 ? window.height / backdrop.height : 1;
    // The smaller ratio would leave part of the window bare. When the width needs the larger one,
    // the height is what overflows, hence vertical.
    return {std::max(sx, sy), sx >= sy};
}

// The module is loaded first because instance() needs the state that load() creates.
CityScene& cityPanel() {
    requireModule(CityScene::kModulePath);
    return ModuleState<CityScene>::instance();
}

void CityScene::showCityScene() {
    if (CityScreen::current()) {
        // The drawer is closed here because the old screen's onDestroy leaves it alone once a
        // newer city is current.
        ChatMainPanel::close();
        CityScreen::closeAll();
    }
    CityScreen::open();
}

void CityScene::updateMainCity() {
    updateState_CurrencyFrame(kCurrencyFrame, false, false, false, true);
    updatePlayerInfo();
}

void CityScene::updatePlayerInfo() { updateState_PlayerInfoFrame(kPlayerInfoFrame); }

// Uses find rather than the index operator, so asking for an unknown name does not add an empty
// button to the map.
host::Widget getBuildBtn(const std::string& name) {
    auto city = CityScreen::current();
    if (!city) return {};
    auto it = city->builds.find(name);
    return it == city->builds.end() ? host::Widget() : it->second.button.widget();
}

namespace {
// Changes visibility only and leaves the grey as it was. Nothing is remembered, so with no city
// built the call has no effect on a later one.
void setBuildsName(bool visible) {
    auto city = CityScreen::current();
    if (!city) return;
    for (auto& [name, button] : city->builds)
        if (button.title.alive()) button.title.setVisible(visible);
}
}  // namespace

void showBuildsName() { setBuildsName(true); }
void hideBuildsName() { setBuildsName(false); }

}  // namespace vestrano
