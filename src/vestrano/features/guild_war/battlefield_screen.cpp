/*
 * Shows the guild war's map for one side at a time, the own guild's cities or the enemy's, under a
 * title with guard counts, a countdown and the player's remaining attempts. The figures come from
 * the war record in LegionWarData; taps send requests through LegionWarController, and update()
 * then draws the record anew. Which side is shown is a flag of the screen, changed at an arrow's
 * tap and read by the drawing and by later requests. With animation, a copy of the new side's map
 * slides in before the cities are filled. The panel's static functions at the end act on the open
 * screen.
 */
#include "vestrano/features/guild_war/battlefield_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

// The paths below are joined from these two at start-up, in the order of definition, so kFont and
// kWar must stay above them.
const std::string kFont = "uires/ui_3rd/common/font/";
const std::string kWar = "uires/ui_3rd/common/function/legion_war/";
const std::string kStageGuard = kFont + "zhushoujieduan.png";
const std::string kStagePrepare = kFont + "zhanqianzhunbei.png";
const std::string kStageFire = kFont + "zhandoujieduan.png";
const std::string kMapOwn = kWar + "battlefield/legion_war_map_1.jpg";
const std::string kMapEnemy = kWar + "battlefield/legion_war_map_2.jpg";
const std::string kShieldStanding = kWar + "dun_1.png";
const std::string kShieldEmpty = kWar + "dun_2.png";
// The quotes belong to the text, which is put straight into the font tag as the value of its
// color.
const std::string kGuardColour = "\"#EEE8AA\"";

// The drag layer takes touches at the priority of the engine's menus, above the map.
constexpr int kMenuPriority = -128;
constexpr int kLayerOrder = 99;
constexpr double kSlideSeconds = 1.0;
constexpr double kTitleSlideSeconds = 0.6;
// Added to the title's own height, so the lifted title clears the window's edge.
constexpr double kTitleSlideGap = 15;

// The arrays run in parallel, one entry per guard slot, counted from 0 here and from 1 in the
// layout. A name and its fallen mark lie beneath the plate, so hiding the plate hides both.
struct CityWidgets {
    host::ui::Node panel;
    host::ui::Button button;
    std::array<host::ui::ImageView, kGuardSlots> shields;
    std::array<host::ui::ImageView, kGuardSlots> plates;
    std::array<host::ui::RichText, kGuardSlots> names;
    std::array<host::ui::ImageView, kGuardSlots> fallen;
};

// Serves the two guilds at war and the garrison line of the guard stage. The garrison's `weapon`
// and `attacks` are not bound, so fillItem(), which uses both, must not be given that one.
struct GuildItem {
    host::ui::Node panel;
    host::ui::Label name, health;
    host::ui::LoadingBar bar;
    host::ui::ImageView weapon;
    host::ui::Label attacks;
};

// The map can be dragged up and down. The drag is switched off when a tap opens something else or
// a slide runs, and on again by onShow() or the slide's end.
class BattleFieldScreen : public WarScreen<BattleFieldScreen, LegionWarBattleFieldPanel> {
public:
    static constexpr ScreenDecl kScreen = warScreenDecl(LegionWarBattleFieldPanel::kScreenName, LegionWarBattleFieldPanel::kLayout, "");

    void update(bool withAnimation) { updateWarField(withAnimation); }

    // May be called with no countdown running; the id is dropped so that a timer is not stopped
    // twice.
    void stopWarSchedule() {
        if (scheduleId_) stopTimer(*scheduleId_);
        scheduleId_.reset();
    }

    [[nodiscard]] bool mapDragOn() const { return touchLayer_.isLayerTouchEnabled(); }

private:
    void onInit() override {
        isMyCity_ = true;
        // The order matters: adapt() measures the bound widgets and sets the limits the drag
        // needs, and the first fill wants all of them in place. That fill has no animation, as
        // there is no earlier side to slide out.
        bindWidgets();
        adapt();
        bindControls();
        makeDragLayer();
        subscribe(UiMan::MSG::LEGION_WAR_UPDATE_FIELD, [this](const Json&) { msgCallback(); });
        updateWarField(false);
    }
    void onShow() override { setDrag(true); }
    void onDestroy() override {
        // The countdown's callback draws on this screen's labels, so it must not outlive them.
        stopWarSchedule();
        isMyCity_ = true;
        topLimitPosY_ = bottomLimitPosY_ = 0;
        cclog("LegionWarBattleFieldPanel release");
    }

    // ---- widgets and their places ----
    void bindWidgets() {
        map_ = bind<host::ui::ImageView>("map_bg_img");
        closeBtn_ = bind<host::ui::Button>("close_btn");
        shopBtn_ = bind<host::ui::Button>("war_shop_btn");
        reportBtn_ = bind<host::ui::Button>("war_report_btn");
        ruleBtn_ = bind<host::ui::Button>("rule_btn");
        titlePl_ = bind<host::ui::Node>("title_pl");
        infoPl_ = bind<host::ui::Node>("info_pl");
        leftArrow_ = bind<host::ui::Button>("left_arrow_btn");
        rightArrow_ = bind<host::ui::Button>("right_arrow_btn");
        swallow_ = bind<host::ui::Button>("swallow_btn");
        timeTx_ = bind<host::ui::Label>("title_pl/time_tx");
        stageIco_ = bind<host::ui::ImageView>("title_pl/stage_name_ico");
        for (int i = 0; i < 2; ++i) {
            const std::string p = "title_pl/item_" + std::to_string(i + 1) + "_pl/";
            GuildItem& item = items_[i];
            item.panel = bind<host::ui::Node>("title_pl/item_" + std::to_string(i + 1) + "_pl");
            item.name = bind<host::ui::Label>(p + "legion_name_tx");
            item.health = bind<host::ui::Label>(p + "health_num_tx");
            item.bar = bind<host::ui::LoadingBar>(p + "health_bar");
            item.weapon = bind<host::ui::ImageView>(p + "weapon_ico");
            item.attacks = bind<host::ui::Label>(p + "attack_num_tx");
        }
        // Bound apart from the loop above, since its bar has another name in the layout and it has
        // no weapon or attack count.
        garrison_.panel = bind<host::ui::Node>("title_pl/item_3_pl");
        garrison_.name = bind<host::ui::Label>("title_pl/item_3_pl/legion_name_tx");
        garrison_.health = bind<host::ui::Label>("title_pl/item_3_pl/health_num_tx");
        garrison_.bar = bind<host::ui::LoadingBar>("title_pl/item_3_pl/bar");
        type1_ = bind<host::ui::Node>("info_pl/type_1_pl");
        type2_ = bind<host::ui::Node>("info_pl/type_2_pl");
        strikes1_ = bind<host::ui::Label>("info_pl/type_1_pl/left_strike_times_tx");
        gold_ = bind<host::ui::Label>("info_pl/type_2_pl/gain_gold_tx");
        honor_ = bind<host::ui::Label>("info_pl/type_2_pl/gain_leigon_honor_tx");
        attacks_ = bind<host::ui::Label>("info_pl/type_2_pl/left_attack_times_tx");
        strikes2_ = bind<host::ui::Label>("info_pl/type_2_pl/left_strike_times_tx");
        // Cities are numbered from 1 in the layout, in the requests and in the record's city map;
        // the array alone counts from 0.
        for (int n = 1; n <= kCityCount; ++n) {
            CityWidgets& c = cities_[n - 1];
            const std::string p = "map_bg_img/city_" + std::to_string(n) + "_pl";
            c.panel = bind<host::ui::Node>(p);
            c.button = bind<host::ui::Button>(p + "/city_" + std::to_string(n) + "_btn");
            for (int j = 0; j < kGuardSlots; ++j) {
                const std::string slot = std::to_string(j + 1);
                c.shields[j] = bind<host::ui::ImageView>(p + "/shield_" + slot);
                c.plates[j] = bind<host::ui::ImageView>(p + "/name_shield_" + slot);
                c.names[j] = bind<host::ui::RichText>(p + "/name_shield_" + slot + "/name_tx");
                c.fallen[j] = bind<host::ui::ImageView>(p + "/name_shield_" + slot + "/lose_ico");
            }
        }
    }

    // The map fills the window's width, its top edge at the window's top; the controls sit at
    // the window's corners and edges.
    void adapt() {
        const host::Size win = host::director().getWinSize();
        const host::Size picture = map_.getSize();
        // A picture 1000 by 1200 in a window 1500 by 900 gives a factor of 1.5 and a map 1500 by
        // 1800. A picture without a width keeps its scale, which avoids a division by zero.
        const double factor = picture.width > 0 ? win.width / picture.width : 1;
        map_.setScale(factor);
        mapSize_ = {std::floor(picture.width * factor), std::floor(picture.height * factor)};
        map_.setAnchorPoint({0, 0});
        // With the anchor in the lower left corner, y = -(1800 - 900) = -900 puts the map's top
        // edge at the window's top, and y = 0 puts its bottom edge at the window's bottom. The
        // drag moves between the two.
        topLimitPosY_ = -(mapSize_.height - win.height);
        bottomLimitPosY_ = 0;
        // Rounding down may leave the map a fraction narrower than the window; the rest is split
        // between both sides.
        map_.setPosition((win.width - mapSize_.width) / 2, topLimitPosY_);

        swallow_.setSize(win);
        swallow_.setAnchorPoint({0.5, 0.5});
        swallow_.setPosition(win.width / 2, win.height / 2);

        // The anchor goes to the centre, so the positions below are centres: the margin plus half
        // the size, measured from the window's edge.
        const auto place = [](host::ui::Node& w, double x, double y) {
            w.setAnchorPoint({0.5, 0.5});
            w.setPosition(x, y);
        };
        const host::Size close = closeBtn_.getSize(), shop = shopBtn_.getSize(), report = reportBtn_.getSize(),
                         rule = ruleBtn_.getSize(), title = titlePl_.getSize(), info = infoPl_.getSize(),
                         arrow = leftArrow_.getSize();
        place(closeBtn_, win.width - close.width / 2, win.height - close.height / 2);
        place(shopBtn_, win.width - 15 - shop.width / 2, 15 + shop.height / 2);
        // Stands straight above the shop button, using that button's measures. With a shop button
        // 80 high, which reaches from 15 to 95, the centre lies at 1.5 * 80 + 30 = 150, so a
        // report button of the same height starts at 110, a gap of 15.
        place(reportBtn_, win.width - 15 - shop.width / 2, 1.5 * shop.height + 30);
        (void)report;
        place(ruleBtn_, 15 + rule.width / 2, 15 + rule.height / 2);
        place(titlePl_, win.width / 2, win.height - title.height / 2);
        place(infoPl_, info.width / 2, win.height - info.height / 2);
        place(leftArrow_, win.width - 10 - arrow.width / 2, win.height / 2);
        place(rightArrow_, win.width - 10 - arrow.width / 2, win.height / 2);
    }

    void bindControls() {
        closeButton(closeBtn_);
        // The drag goes off before something else opens, so that a finger moving there does not
        // move the map beneath. The report, rule and city taps do the same.
        onTap(shopBtn_, [this] {
            setDrag(false);
            LegionWarController::sendGetShopPost(0, false);
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(reportBtn_, [this] {
            setDrag(false);
            LegionWarController::sendGetReportPost();
        });
        onTap(ruleBtn_, [this] {
            setDrag(false);
            LegionWarController::showRulePanel();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The side changes at the tap, before the reply.
        onTap(leftArrow_, [this] {
            isMyCity_ = true;
            LegionWarController::sendGetMainPost(true, true);
        });
        onTap(rightArrow_, [this] {
            isMyCity_ = false;
            LegionWarController::sendGetEnemyMainPost(true);
        });
        // The city number is fixed in the handler, but the side is read at the tap, so the same
        // buttons serve both maps.
        for (int n = 1; n <= kCityCount; ++n)
            onTap(cities_[n - 1].button, [this, n] {
                setDrag(false);
                LegionWarController::sendGetCityInfoPost(sideId(), n);
            });
    }

    // The own guild by its id; the enemy by its report key as text (-1 when there is none).
    [[nodiscard]] WarGuildId sideId() const {
        if (isMyCity_) return LegionWarData::ownGuildId();
        if (const std::optional<std::string> key = LegionWarData::enemyGuildKey()) return *key;
        return std::int64_t{-1};
    }

    // ---- the drag ----
    void makeDragLayer() {
        // The layer is made in code and added to the root, not to the map, so it stays in place
        // while the map moves under it.
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::TouchLayer, "war_map_touch_layer");
        root().addChild(host::ui::Node(host::Widget(made)), kLayerOrder);
        touchLayer_ = host::ui::as<host::ui::TouchLayer>(host::Widget(made));
        touchLayer_.setPosition(0, 0);
        onLayerTouch(touchLayer_, [this](host::TouchEvent event, host::Point p) { return touch(event, p); }, kMenuPriority);
    }

    void setDrag(bool on) {
        // The handle is empty until makeDragLayer() has run.
        if (touchLayer_) touchLayer_.setLayerTouchEnabled(on);
    }

    // The start of a touch notes where the finger and the map are, and each later event is
    // measured from there and not from the last move, so a finger that goes past a limit and back
    // brings no drift. A cancelled touch leaves the map where it last was.
    bool touch(host::TouchEvent event, host::Point p) {
        switch (event) {
            case host::TouchEvent::Began:
                touchBeginPos_ = p;
                startPos_ = map_.getPosition();
                return true;
            case host::TouchEvent::Moved:
            case host::TouchEvent::Ended: dragTo(p); return true;
            case host::TouchEvent::Canceled: return true;
        }
        return false;
    }

    void dragTo(host::Point p) {
        // A finger that began at 300 and is now at 380, with the map at -200 when it began, gives
        // 380 - 300 - 200 = -120.
        double y = p.y - touchBeginPos_.y + startPos_.y;
        // The order of the two checks counts for a map lower than the window: at 600 in 900 the
        // top limit is 300, so the second check wins and the map stays fixed with its top edge at
        // the window's top.
        if (y > bottomLimitPosY_) y = bottomLimitPosY_;
        if (y < topLimitPosY_) y = topLimitPosY_;
        map_.setPosition(startPos_.x, y);
    }

    // ---- the fill ----
    void updateWarField(bool withAnimation) {
        // The countdown, the player's figures and the arrows change at once in both cases. With
        // animation, the title and the cities wait for their point in the slide.
        initWarSchedule();
        updateMyInfo();
        updateArrows();
        if (withAnimation) {
            updateTopTitleWithAni();
            updateCitysWithAni();
        } else {
            updateTopTitle();
            updateCitys();
        }
    }

    // The message's content is not used: the side now shown is asked for again.
    void msgCallback() {
        if (isMyCity_) LegionWarController::sendGetMainPost(true, false);
        else LegionWarController::sendGetEnemyMainPost(false);
    }

    // ---- the countdown ----
    void initWarSchedule() {
        // An update may come while a countdown runs; without this stop, each one would add another
        // timer.
        stopWarSchedule();
        // `leftTime` is compared with the server's clock, so it is the moment of the end and not a
        // duration.
        const std::int64_t end = LegionWarData::getWarData().leftTime;
        if (end <= UserData::getServerTime()) {
            timeTx_.setVisible(false);
            return;
        }
        scheduleId_ = every(1.0, [this, end](double) { tick(end); }, "legion war countdown");
        // Fills the text now and not a second later. The tick may find the end already passed and
        // stop the timer itself, so the label is shown just when a timer is still set.
        tick(end);
        if (scheduleId_) timeTx_.setVisible(true);
    }

    void tick(std::int64_t end) {
        const std::int64_t now = UserData::getServerTime();
        // The last second counts as running: with `end` equal to `now` the text reads 00:00:00,
        // and the next tick after that ends the countdown.
        if (end >= now) {
            timeTx_.setText(LegionWarBattleFieldPanel::countdownText(end - now));
            return;
        }
        // Stopped before the request, which would otherwise go out again each second until an
        // update came.
        stopWarSchedule();
        timeTx_.setVisible(false);
        // The own guild's data is asked for whichever side is shown; the side flag stays as it is.
        LegionWarController::sendGetMainPost(true, false);
    }

    // ---- the player's figures and the arrows ----
    void updateMyInfo() {
        const WarRecord& r = LegionWarData::getWarData();
        // The record counts the attempts made, while the labels show those left.
        const std::int64_t attacksLeft = LegionWarData::INIT_ATTACK_COUNT - r.myInfo.fightCount;
        const std::int64_t strikesLeft = LegionWarData::INIT_STRIKE_COUNT - r.myInfo.spyCount;
        // Made once for both stages: PREPARE shows it alone in the first panel, FIRE shows it in
        // the second beside the gains and the attacks left.
        const std::string strikes = formatText(getLocalString("E_STR_LEFT_STRIKE_TIMES_DESC"), {strikesLeft});
        if (r.progress == WarStage::PREPARE) {
            infoPl_.setVisible(true);
            reportBtn_.setVisible(true);
            type1_.setVisible(true);
            type2_.setVisible(false);
            strikes1_.setText(strikes);
        } else if (r.progress == WarStage::FIRE) {
            infoPl_.setVisible(true);
            reportBtn_.setVisible(true);
            type1_.setVisible(false);
            type2_.setVisible(true);
            gold_.setText(getLocalString("E_STR_GOLD") + " * " + std::to_string(r.myInfo.gold));
            honor_.setText(getLocalString("E_STR_LEGION_HONOR") + " * " + std::to_string(r.myInfo.legionHonor));
            attacks_.setText(formatText(getLocalString("E_STR_LEFT_ATTACK_TIMES_DESC"), {attacksLeft}));
            strikes2_.setText(strikes);
        } else {
            infoPl_.setVisible(false);
            reportBtn_.setVisible(false);
        }
    }

    void updateArrows() {
        // In the guard stage neither arrow shows, so the player cannot switch sides.
        if (LegionWarData::getWarData().progress == WarStage::GUARD) {
            leftArrow_.setVisible(false);
            rightArrow_.setVisible(false);
            return;
        }
        // Both arrows stand at the same place, so one at most may be visible: the one that leads
        // to the other side.
        leftArrow_.setVisible(!isMyCity_);
        rightArrow_.setVisible(isMyCity_);
    }

    // ---- the title ----
    static void fillItem(GuildItem& item, const WarGuildReport& line, bool battle) {
        item.name.setText(line.name);
        item.health.setText(std::to_string(line.guarder));
        item.bar.setPercent(LegionWarBattleFieldPanel::guardPercent(line.guarder));
        item.weapon.setVisible(battle);
        item.attacks.setVisible(battle);
        // Outside the battle stage the label is hidden, so its old text may stay.
        if (battle) item.attacks.setText(std::to_string(line.fightTimes));
    }

    void updateTopTitle() {
        const std::string& progress = LegionWarData::getWarData().progress;
        // Null when the record has no report for the own guild; each stage below checks it before
        // use.
        const WarGuildReport* mine = LegionWarData::ownReport();
        if (progress == WarStage::GUARD) {
            items_[0].panel.setVisible(false);
            items_[1].panel.setVisible(false);
            garrison_.panel.setVisible(true);
            stageIco_.loadTexture(kStageGuard);
            // The panels and the stage picture are set before this check, so without a report the
            // right panel still shows, with the texts it had.
            if (!mine) return cclog("myData must be here !");
            garrison_.name.setText(mine->name);
            garrison_.health.setText(std::to_string(mine->guarder));
            garrison_.bar.setPercent(LegionWarBattleFieldPanel::guardPercent(mine->guarder));
            return;
        }
        if (progress == WarStage::PREPARE || progress == WarStage::FIRE) {
            const bool battle = progress == WarStage::FIRE;
            items_[0].panel.setVisible(true);
            items_[1].panel.setVisible(true);
            garrison_.panel.setVisible(false);
            stageIco_.loadTexture(battle ? kStageFire : kStagePrepare);
            if (!mine) return cclog("myData must be here !");
            fillItem(items_[0], *mine, battle);
            const WarGuildReport* enemy = LegionWarData::enemyReport();
            // The own guild's line is filled by now, so a missing enemy report costs just the
            // second line.
            if (!enemy) return cclog("enemyData must be here !");
            fillItem(items_[1], *enemy, battle);
            return;
        }
        // Any other stage shows no guild line, and the stage picture is left as it was.
        items_[0].panel.setVisible(false);
        items_[1].panel.setVisible(false);
        garrison_.panel.setVisible(false);
    }

    void updateTopTitleWithAni() {
        titlePl_.stopAllActions();
        // From its resting place at the window's top, a title 100 high is lifted by 115 and is
        // then out of view. The texts change at that point, and the same distance brings it back.
        const double lift = titlePl_.getSize().height + kTitleSlideGap;
        titlePl_.runAction(host::actions::Sequence({host::actions::MoveBy(kTitleSlideSeconds, {0, lift}),
                                                    host::actions::CallFunc(guard<>([this] { updateTopTitle(); })),
                                                    host::actions::MoveBy(kTitleSlideSeconds, {0, -lift})}));
    }

    // ---- the cities ----
    void updateCitys() {
        const WarRecord& r = LegionWarData::getWarData();
        // No enemy map yet (its request failed or has not come back): every city keeps its content.
        static const CityMap kNoCities;
        // Each branch names an existing const map, so the reference binds to it without a copy;
        // kNoCities is a static object for that reason.
        const CityMap& cities = isMyCity_ ? r.myCity : (r.enemyCity ? *r.enemyCity : kNoCities);
        // Chosen by the side flag alone, so the picture changes even when the side's cities are
        // not there yet.
        map_.loadTexture(isMyCity_ ? kMapOwn : kMapEnemy);
        map_.setAnchorPoint({0, 0});
        const std::int64_t me = PlayerCoreData::getUID();
        for (int n = 1; n <= kCityCount; ++n) {
            CityWidgets& c = cities_[n - 1];
            const auto it = cities.find(n);
            if (it == cities.end()) {
                cclog("failed to get cityInfo ... " + std::to_string(n));
                c.panel.setVisible(true);
                continue;
            }
            for (int j = 0; j < kGuardSlots; ++j) {
                const std::optional<WarGuard>& g = it->second[j];
                if (g) {
                    c.plates[j].setVisible(true);
                    // The player's own name is told apart by its colour. Other names are escaped
                    // because they stand inside a font tag, where a "<" would be read as the start
                    // of markup.
                    c.names[j].setText(g->uid == me ? GameController::formatString(Json(g->name), Json("green"))
                                                    : "<font color=" + kGuardColour + ">" + escapeRichText(g->name) + "</font>");
                    c.fallen[j].setVisible(g->fallen);
                    // A fallen guard has the same shield as an empty slot, but keeps the plate
                    // with the name and gets the fallen mark.
                    c.shields[j].loadTexture(g->fallen ? kShieldEmpty : kShieldStanding);
                } else {
                    // Emptied outright, since the same widgets may still show a guard of the other
                    // side or of an earlier update.
                    c.shields[j].loadTexture(kShieldEmpty);
                    c.plates[j].setVisible(false);
                    c.fallen[j].setVisible(false);
                    c.names[j].setText("");
                }
            }
            c.panel.setVisible(true);
        }
    }

    // Holds for the length of a slide, so that no arrow or city tap comes in while the maps move.
    // Unlocking also turns the drag on.
    void lockTouches(bool locked) {
        for (CityWidgets& c : cities_) c.button.setTouchEnabled(!locked);
        for (host::ui::Button* b : {&closeBtn_, &shopBtn_, &ruleBtn_, &leftArrow_, &rightArrow_}) b->setTouchEnabled(!locked);
        setDrag(!locked);
    }

    // The real map slides out with its old cities while a bare copy of the new side's picture
    // slides in beside it. At the end the real map jumps back to its place, gets the new side's
    // picture and cities, and takes over from the copy.
    void updateCitysWithAni() {
        map_.stopAllActions();
        // Left over when an earlier slide was stopped before its last step.
        if (slideCopy_) slideCopy_.removeFromParent();
        const bool toOwn = isMyCity_;
        const host::Point at = map_.getPosition();
        const double width = mapSize_.width;
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "map_slide_img");
        slideCopy_ = host::ui::as<host::ui::ImageView>(host::Widget(made));
        slideCopy_.loadTexture(toOwn ? kMapOwn : kMapEnemy);
        // The copy takes the unscaled size and the scale separately, so it covers the same area as
        // the map.
        slideCopy_.setSize(map_.getSize());
        slideCopy_.setScale(map_.getScaleX());
        slideCopy_.setAnchorPoint({0, 0});
        // The own map comes in from the left and the enemy's from the right. With a map 1500 wide
        // at x 0, the own copy starts at -1500 and moves by 1500, which ends at 0.
        slideCopy_.setPosition(toOwn ? at.x - width : at.x + width, at.y);
        root().addChild(slideCopy_);
        lockTouches(true);
        const host::Point by{toOwn ? width : -width, 0};
        slideCopy_.runAction(host::actions::MoveBy(kSlideSeconds, by));
        // The touches are unlocked in the last step alone, so whoever stops this action must start
        // another slide or unlock them.
        map_.runAction(host::actions::Sequence({host::actions::MoveBy(kSlideSeconds, by), host::actions::CallFunc(guard<>([this, at] {
                                                    map_.setPosition(at.x, at.y);
                                                    if (slideCopy_) slideCopy_.removeFromParent();
                                                    // The handle is emptied so that the next slide does
                                                    // not remove the same copy again.
                                                    slideCopy_ = {};
                                                    updateCitys();
                                                    lockTouches(false);
                                                }))}));
    }

    // The side shown and asked for: true for the own guild, false for the enemy.
    bool isMyCity_ = true;
    // `slideCopy_` holds a widget from the start of a slide until its last step.
    host::ui::ImageView map_, slideCopy_;
    host::ui::Button closeBtn_, shopBtn_, reportBtn_, ruleBtn_, leftArrow_, rightArrow_, swallow_;
    host::ui::Node titlePl_, infoPl_, type1_, type2_;
    host::ui::Label timeTx_, strikes1_, gold_, honor_, attacks_, strikes2_;
    host::ui::ImageView stageIco_;
    std::array<GuildItem, 2> items_;
    GuildItem garrison_;
    std::array<CityWidgets, kCityCount> cities_;
    host::ui::TouchLayer touchLayer_;
    // Where the finger and the map were when the current touch began.
    host::Point touchBeginPos_{}, startPos_{};
    // The size after scaling, rounded down; the map widget itself reports the unscaled size.
    host::Size mapSize_{};
    // The range of the map's y. The top limit is the smaller number when the map is higher than
    // the window.
    double topLimitPosY_ = 0, bottomLimitPosY_ = 0;
    // Holds an id while a countdown runs and is empty otherwise.
    std::optional<host::TimerId> scheduleId_;
};

}  // namespace

void LegionWarBattleFieldPanel::load() { ModuleState<LegionWarBattleFieldPanel>::create(); }

void LegionWarBattleFieldPanel::show() {
    ModuleState<LegionWarBattleFieldPanel>::instance();  // raises when the module is not loaded
    BattleFieldScreen::show();
}

void LegionWarBattleFieldPanel::update(bool withAnimation) {
    // With no screen open the update is dropped; a screen built later draws from the record by
    // itself.
    if (const auto screen = BattleFieldScreen::current()) screen->update(withAnimation);
}

void LegionWarBattleFieldPanel::stopWarSchedule() {
    if (const auto screen = BattleFieldScreen::current()) screen->stopWarSchedule();
}

bool LegionWarBattleFieldPanel::isPanelOpening() { return BattleFieldScreen::isPanelOpening(); }

void LegionWarBattleFieldPanel::close(ZUQ_HIDE mode) { BattleFieldScreen::closePanel(mode); }

// 3725 seconds give 01:02:05. From 24 hours on the seconds are left out: 90061 seconds are 25
// hours and 1 minute. `left` is expected to be 0 or more, which tick() sees to.
std::string LegionWarBattleFieldPanel::countdownText(std::int64_t left) {
    const std::int64_t hours = left / 3600;
    const std::int64_t minutes = (left - hours * 3600) / 60;
    const std::int64_t seconds = left - hours * 3600 - minutes * 60;
    if (hours >= 24) return formatText(getLocalString("E_STR_EMPLOY_TIME"), {hours, minutes});
    return formatText("%02d:%02d:%02d", {hours, minutes, seconds});
}

// The count is made a double before the division, which would otherwise drop the fraction. Half of
// MAX_GUARD gives 50, and a count above it stays at 100.
double LegionWarBattleFieldPanel::guardPercent(std::int64_t guarder) {
    return std::clamp(static_cast<double>(guarder) / LegionWarData::MAX_GUARD * 100, 0.0, 100.0);
}

}  // namespace vestrano
