/*
 * Builds the currency strip and keeps it current. createCurrencyFrame binds the layout's widgets
 * into the module state, which the later calls work on: updateState_CurrencyFrame finds an updater
 * by frame name and rewrites its amounts, while updateAllFuncBtnPos_CurrencyFrame puts the pooled
 * buttons through shownByRule and repacks the row. load has to run first, since it creates that
 * state and hooks up level rises, collected fly animations and the host's calls by name. Updaters
 * are kept per frame name, but the button pool holds the last built frame's buttons alone.
 */
#include "vestrano/features/city/currency_frame.h"

#include <functional>
#include <utility>

#include "host/actions.h"
#include "host/city.h"
#include "host/director.h"
#include "host/entries.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/events/events.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/ui/fly_animation.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

CurrencyFrame& state() { return ModuleState<CurrencyFrame>::instance(); }

// A missing row and a missing column both end in the fallback, so callers need no check of their
// own.
double activityNumber(const char* key, const char* column, double fallback) {
    RowPtr row = GameData::instance().getMapData("activities.dat").find(key);
    if (!row) return fallback;
    return row->number(column).value_or(fallback);
}

// Only an object or array without elements passes; null and scalars do not, because their type is
// tested before empty() is asked.
bool isEmptyContainer(const Json& v) { return (v.is_object() || v.is_array()) && v.empty(); }

// The secret-room button: hidden without any secret-room data and for an empty join-state map;
// data that has no join-state map at all shows it.
bool hasSecretRoomJoins() {
    const Json& secret = UserData::getSecretData();
    if (secret.is_null()) return false;
    if (!secret.is_object()) return true;
    auto it = secret.find("join_stat");
    if (it == secret.end() || it->is_null()) return true;
    return !isEmptyContainer(*it);
}

// Works the answer out from current player data on every call and stores nothing, so a button
// changes only when the row is laid out again. An unknown name is hidden.
bool shownByRule(const std::string& name) {
    const std::int64_t level = PlayerCoreData::getPlayerLevel();
    if (name == "daily_task_btn") return static_cast<double>(level) >= getGlobalIntegerValue("VitilityOpenLevel", 22);
    if (name == "activity_btn") return static_cast<double>(level) >= getGlobalIntegerValue("ActivitiesOpenLevel");
    if (name == "seven_day_btn") {
        // A missing day becomes -1 and fails the day >= 0 test. Both ends count: with a
        // SevenDayDuration of 7, days 0 to 7 pass and day 8 does not.
        const std::int64_t day = UserData::getSevenDayOpenDays().value_or(-1);
        return static_cast<double>(level) >= activityNumber("seven_day", "OpenLevel", 0) && day >= 0 &&
               static_cast<double>(day) <= getGlobalIntegerValue("SevenDayDuration");
    }
    if (name == "six_day_btn") return UserData::getSixDayOpenDays().value_or(0) > 0;
    if (name == "recharge_gift_btn") return isRechargeGiftTime();
    // A missing value counts as 0, so the button shows for 0 and 1 and goes away from 2 on.
    if (name == "first_pay_btn") return UserData::getFirstPay().value_or(0) < 2;
    if (name == "piece_shop_btn") return state().isShowShopRole;
    if (name == "secret_room_btn") return hasSecretRoomJoins();
    return false;
}

// The secret-room request is the fallthrough, so a new event button needs a branch of its own here
// as well as a rule in shownByRule. The panels' modules are required on the tap, before the panel
// is shown.
std::function<void()> eventTarget(const std::string& name) {
    if (name == "daily_task_btn") return [] {
        requireModule(DailyTaskPanel::kModulePath);
        DailyTaskPanel::show();
    };
    if (name == "activity_btn") return [] { genActivityHall(2); };
    if (name == "seven_day_btn") return [] {
        requireModule(SevenDaysGrowPanel::kModulePath);
        SevenDaysGrowPanel::show();
    };
    if (name == "six_day_btn") return [] {
        requireModule(SixDaysGrowPanel::kModulePath);
        SixDaysGrowPanel::show();
    };
    if (name == "recharge_gift_btn") return [] {
        requireModule(RechargeGiftPanel::kModulePath);
        RechargeGiftPanel::show();
    };
    if (name == "first_pay_btn") return [] {
        requireModule(FirstPayPanel::kModulePath);
        FirstPayPanel::show();
    };
    if (name == "piece_shop_btn") return openPieceShop;
    return SecretRoomMgr::sendGetJoinListRequest;
}

void light(const CurrencyFrame::EventButton& button, bool on) {
    if (!button.button.alive()) return;
    if (on) plugin::showLight(button.light.widget(), button.mark.widget(), true);
    else plugin::hideLight(button.light.widget(), button.mark.widget());
}

// The light of a pooled button that exists and is visible.
void flagOf(const char* name, bool on) {
    // The host can call the flag functions by name at times when the module state does not exist,
    // and state() must not be reached then.
    if (!ModuleState<CurrencyFrame>::exists()) return;
    auto it = state().buttons.find(name);
    if (it == state().buttons.end() || !it->second.button.alive() || !it->second.button.isVisible()) return;
    light(it->second, on);
}

// Writes an amount at once, or with isRun counts up to it. From 1000 to 1500 the label runs
// through the numbers while it swells to 1.4 and shrinks back, 0.6 seconds each way, and then gets
// the final text. With isRun an unchanged amount leaves the label alone.
void countTo(host::ui::Label& label, std::int64_t& shown, std::int64_t now, bool isRun) {
    if (!isRun) {
        label.setText(toWordsNumber(static_cast<double>(now)));
    } else if (now != shown) {
        // An earlier pulse ends in a callback that sets its own, older text; stopping it keeps
        // that text from overwriting the new amount.
        label.stopAllActions();
        label.runNumber(shown, now, 1);
        // The callback runs after this function has returned, so it takes its own copy of the
        // label handle and the finished text, not the reference.
        host::ui::Label target = label;
        const std::string text = toWordsNumber(static_cast<double>(now));
        label.runAction(host::actions::Sequence({host::actions::ScaleTo(0.6, 1.4), host::actions::ScaleTo(0.6, 1.0),
                                                 host::actions::CallFunc([target, text]() mutable { target.setText(text); })}));
    }
    // Recorded in both modes, so the next count starts from the amount last asked for.
    shown = now;
}

// A missing argument reads as false, so the host may pass fewer flags than there are.
bool flagArg(const Json& args, std::size_t i) { return args.is_array() && args.size() > i && args[i] == true; }
std::string nameArg(const Json& args) {
    // Accepts the name bare or as the first element of an array. An empty array or a value that is
    // no string gives an empty name.
    const Json& name = args.is_array() && !args.empty() ? args[0] : args;
    return name.is_string() ? name.get<std::string>() : std::string();
}

}  // namespace

void CurrencyFrame::load() {
    ModuleState<CurrencyFrame>::create();
    PlayerCoreData::levelRaised().install([](bool held) {
        // A level held for the battle result screen opens its functions when that screen shows it.
        if (!held) host::city().UpdateMainCityFunctionOpened();
        // Several button rules depend on the level, so the row is laid out again even when the
        // level is held.
        updateAllFuncBtnPos_CurrencyFrame();
    });
    FlyAni::collected().install([](const std::string& name) { updateState_CurrencyFrame(name, false, false, false, true); });
    // The host refreshes the frame and its flags by name too.
    host::Entries& entries = host::entries();
    entries.add("updateState_CurrencyFrame", [](const Json& a) {
        updateState_CurrencyFrame(nameArg(a), flagArg(a, 1), flagArg(a, 2), flagArg(a, 3), flagArg(a, 4));
        return Json();
    });
    using Fn = void (*)();
    static const std::pair<const char*, Fn> kPlain[] = {
        {"updateAllFuncBtnPos_CurrencyFrame", updateAllFuncBtnPos_CurrencyFrame},
        {"showSevenDaysFlag", showSevenDaysFlag}, {"hideSevenDaysFlag", hideSevenDaysFlag},
        {"showDailyTaskFlag", showDailyTaskFlag}, {"hideDailyTaskFlag", hideDailyTaskFlag}};
    // The init capture copies the function pointer; before C++20 a lambda cannot capture a
    // structured binding directly.
    for (const auto& [name, fn] : kPlain)
        entries.add(name, [fn = fn](const Json&) {
            fn();
            return Json();
        });
    entries.add("updatePlugInOpening_CurrencyFrame", [](const Json&) { return Json(); });
    entries.add("updateVisibilityByLevelRestrict_CurrencyFrame", [](const Json&) { return Json(); });
}

// Takes the two hooks off before the state goes. The host entries are not removed here, but the
// functions behind them return early when the state does not exist.
void CurrencyFrame::destroy() {
    PlayerCoreData::levelRaised().clear();
    FlyAni::collected().clear();
    ModuleState<CurrencyFrame>::destroy();
}
CurrencyFrame& CurrencyFrame::instance() { return state(); }

void CurrencyFrame::Updater::run(bool isRun) {
    countTo(gold, shownGold, PlayerCoreData::getGoldValue(), isRun);
    countTo(food, shownFood, PlayerCoreData::getFoodValue(), isRun);
    countTo(cash, shownCash, PlayerCoreData::getCashValue(), isRun);
}

bool isRechargeGiftTime() { return accumulated_recharge::isOpenNow(); }

void createCurrencyFrame(const host::Widget& host, const std::string& name, bool /*sideBarVisible*/) {
    CurrencyFrame& self = state();
    host::WidgetPtr built = plugin::buildFrame(CurrencyFrame::kLayout);
    // Returning here leaves the earlier frame's buttons and updaters as they were.
    if (!built) return;
    host::Widget frame(built);
    const plugin::FrameLife life = plugin::newFrameLife();
    const LifeRef load = ModuleState<CurrencyFrame>::loadRef();
    const WidgetBinder parts(frame, CurrencyFrame::kLayout);

    const std::pair<const char*, std::function<void()>> shortcuts[] = {
        {"gold", [] { openGoldPurchase(); }}, {"food", [] { FarmPanel::open(); }}, {"cash", [] { RechargePanel::show(); }}};
    // The button and the amount's background image open the same target, so a tap on either one
    // works.
    for (const auto& [kind, open] : shortcuts) {
        const std::string k(kind);
        host::Widget button = parts.bind<host::ui::Button>(k + "_btn").widget();
        GameController::addButtonSound(button, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        button.selectEffect(1);
        plugin::tap(button, life, load, open);
        plugin::tap(parts.bind<host::ui::ImageView>(k + "_frame_img").widget(), life, load, open);
    }

    // Emptied first, so that a button this layout lacks does not keep a handle from an earlier
    // frame.
    self.buttons.clear();
    for (const char* event : CurrencyFrame::kEventButtons) {
        const auto button = parts.bindOptional<host::ui::Button>(event);
        if (!button.alive()) continue;
        GameController::addButtonSound(button.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        plugin::tap(button.widget(), life, load, eventTarget(event));
        // The search starts at the button and not at the frame because the event buttons share the
        // same two child names.
        const WidgetBinder lights(button.widget(), CurrencyFrame::kLayout);
        self.buttons[event] = {button, lights.bindOptional<host::ui::Node>("light_img"),
                               lights.bindOptional<host::ui::Node>("new_img")};
    }
    // Needs the pool filled above; a button missing from it would keep its layout position.
    updateAllFuncBtnPos_CurrencyFrame();

    // The amounts last shown start at 0 and the labels are not filled here. They keep the layout's
    // text until updateState_CurrencyFrame is called with this name.
    self.updaters[name] = CurrencyFrame::Updater{parts.bind<host::ui::Label>("gold_num_tx"),
                                                 parts.bind<host::ui::Label>("food_num_tx"),
                                                 parts.bind<host::ui::Label>("cash_num_tx")};

    const host::Size window = host::director().getWinSize();
    const host::Size size = frame.getSize();
    frame.setZOrder(10);
    // Top right with a gap of 5 above: in a 1136 by 640 window, a 700 by 100 frame goes to 436,
    // 535.
    frame.setPosition(window.width - size.width, window.height - size.height - 5);
    host::Widget(host).addChild(frame);
    frame.setName(CurrencyFrame::kFrameName);
}

void updateState_CurrencyFrame(const std::string& name, bool, bool, bool, bool isRun) {
    if (!ModuleState<CurrencyFrame>::exists()) return;
    auto& updaters = state().updaters;
    auto it = updaters.find(name);
    if (it == updaters.end()) return;
    // The gold label stands for the whole frame, as the three labels were bound from the same one.
    if (!it->second.gold.alive()) {
        updaters.erase(it);  // its frame went with the city's panel
        return;
    }
    it->second.run(isRun);
}

void updateAllFuncBtnPos_CurrencyFrame() {
    if (!ModuleState<CurrencyFrame>::exists()) return;
    // Counts the shown buttons only, so hidden ones leave no gap: if just the first and third
    // names are shown, they go to x 690 and 590.
    int n = 0;
    for (const char* name : CurrencyFrame::kEventButtons) {
        auto it = state().buttons.find(name);
        if (it == state().buttons.end() || !it->second.button.alive()) continue;
        host::ui::Button& button = it->second.button;
        const bool shown = shownByRule(name);
        button.setVisible(shown);
        if (shown) {
            button.setPosition(CurrencyFrame::kRowStartX - CurrencyFrame::kRowStep * n, CurrencyFrame::kRowY);
            ++n;
        }
        // The piece shop's light follows its visibility, while the other lights wait for a flag
        // call. The string_view makes this compare text; two char pointers would compare
        // addresses.
        if (std::string_view(name) == "piece_shop_btn") light(it->second, shown);
    }
}

void updateVisibilityByLevelRestrict_CurrencyFrame(const std::string&) {}
void updatePlugInOpening_CurrencyFrame(const std::string&) {}

// Only stores the flag; the button follows at the next updateAllFuncBtnPos_CurrencyFrame.
void setIsShowShopRole(bool on) { state().isShowShopRole = on; }
bool getIsShowShopRole() { return state().isShowShopRole; }

void showSevenDaysFlag() { flagOf("seven_day_btn", true); }
void hideSevenDaysFlag() { flagOf("seven_day_btn", false); }
void showDailyTaskFlag() { flagOf("daily_task_btn", true); }
void hideDailyTaskFlag() { flagOf("daily_task_btn", false); }

}  // namespace vestrano
