// The patrol map: the seven cities of the own area or of a guild mate's, placed on the window
// by the screen itself.
#include <array>
#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/ui_services.h"
#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_screens.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_map {

using patrol::Mark;

constexpr int kJumpType = 5;
constexpr double kBobHeight = 15;
constexpr double kMarkLift = 50;

// The name of a hero in its quality's colour: the card object's name, else the table's.
std::string bubbleName(std::int64_t rid) {
    // Without a table row the quality is passed as null, since there is no row to read it from.
    const RowPtr row = Role::getDataById(static_cast<double>(rid));
    return GameController::formatString(patrol::heroName(rid), row ? Json(row->get("Quantity")) : Json());
}

// The widgets of one city, kept at index city - 1. The two base points are where the war and award
// icons rest, and where bob() puts them back before it starts.
struct CityWidgets {
    host::ui::ImageView image, add, war, warIcon, award, awardIcon, bubble;
    host::ui::Label name, limit;
    host::ui::RichText bubbleText;
    host::UICDLabel countdown;
    host::Point warBase, awardBase;
};

// One set of city widgets serves the own area and a mate's. Drawing turns the store's records into
// views_ or mates_ and then into widget states; taps are judged by those kept views, and replies
// come back through the store and a redraw.
class MapScreen : public Screen<MapScreen, PatrolMainPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolMainPanel::kScreenName, "panel/patrol_main_panel.json", "", ""};

    void redraw() {
        // VisitMate::apply sets friendUid together with the mate's area, so the map doesn't turn
        // to a mate before there is something to draw. The back and close buttons set it to 0
        // again.
        if (PatrolMainPanel::instance().friendUid == 0) drawOwn();
        else drawMate();
    }

    // Shows the bubble in full for 2 seconds, then fades it out over 1. The earlier run is stopped
    // first, so a second tap gets the full 3 seconds instead of being cut short by the old fade.
    void flash(int city) {
        using namespace host::actions;
        host::ui::ImageView& bubble = cities_[static_cast<std::size_t>(city - 1)].bubble;
        bubble.stopAllActions();
        bubble.setVisible(true);
        bubble.setOpacity(255);
        bubble.runAction(Sequence({DelayTime(2), FadeOut(1)}));
    }

private:
    void onInit() override {
        // Each part's anchor matches the place it is pinned to, so its own size doesn't shift it.
        // In a window of 1000 by 600 the name panel's top left corner lies at (30, 570) and the
        // close button's top right corner at (1000, 600).
        const host::Size win = host::director().getWinSize();
        auto bg = bind<host::ui::ImageView>("patrol_bg_img");
        bg.setAnchorPoint({0.5, 0.5});
        bg.setPosition(win.width / 2, win.height / 2);
        namePanel_ = bind<host::ui::Node>("friend_name_pl");
        namePanel_.setAnchorPoint({0, 1});
        namePanel_.setPosition(30, win.height - 30);
        mateName_ = bind<host::ui::Label>("friend_name_pl/friend_name_bg_ico/friend_name_tx");
        auto closeBtn = bind<host::ui::Button>("close_btn");
        closeBtn.setAnchorPoint({1, 1});
        closeBtn.setPosition(win.width, win.height);
        onTap(closeBtn, [this] {
            // The store outlives this screen, so a uid left in it would make the next opening draw
            // the mate's area.
            PatrolMainPanel::instance().friendUid = 0;
            close();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        auto buttons = bind<host::ui::Node>("btn_pl");
        buttons.setAnchorPoint({1, 0});
        buttons.setPosition(win.width, 0);
        auto cityPanel = bind<host::ui::Node>("city_pl");
        cityPanel.setAnchorPoint({0.5, 0.5});
        cityPanel.setPosition(win.width / 2, win.height / 2);
        back_ = bind<host::ui::Button>("btn_pl/back_btn");
        onTap(back_, [] { goHome(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("btn_pl/friend_btn"), [] {
            if (!LegionData::inGuild()) {
                GameController::showPrompts(getLocalString("E_STR_PATROL_NO_LEGION"), COLOR_TYPE::RED);
                return;
            }
            patrol::showMates();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The widgets must be bound, and the countdowns and base points made, before redraw()
        // writes to them.
        initCities();
        redraw();
    }

    // The city widgets, found and filled once an opening.
    void initCities() {
        const patrol::Tables& tables = PatrolMainPanel::instance().tables();
        // Cities count from 1 and the arrays from 0: city 3 is bound from city_3_ico and kept at
        // index 2.
        for (int i = 1; i <= patrol::kCities; ++i) {
            CityWidgets& c = cities_[static_cast<std::size_t>(i - 1)];
            const std::string at = "city_pl/city_" + std::to_string(i) + "_ico";
            c.image = bind<host::ui::ImageView>(at);
            c.name = bind<host::ui::Label>(at + "/name_tx");
            c.limit = bind<host::ui::Label>(at + "/limit_tx");
            c.add = bind<host::ui::ImageView>(at + "/add_ico");
            c.war = bind<host::ui::ImageView>(at + "/war_tips_txt_ico");
            c.warIcon = bind<host::ui::ImageView>(at + "/war_tips_txt_ico/war_tips_ico");
            c.award = bind<host::ui::ImageView>(at + "/award_tips_txt_ico");
            c.awardIcon = bind<host::ui::ImageView>(at + "/award_tips_txt_ico/award_tips_ico");
            c.bubble = bind<host::ui::ImageView>(at + "/open_tips_bg_ico");
            c.bubbleText = bind<host::ui::RichText>(at + "/open_tips_bg_ico/open_tx");
            const patrol::City& city = tables.city(i);
            c.name.setText(city.name);
            // The text depends on the city's table entry alone, so it is set once here; the
            // drawing methods change just the bubble's visibility and opacity.
            c.bubbleText.setText(formatText(getLocalString("E_STR_PATROL_TIPS"),
                                            {FormatArg(bubbleName(city.id1)), FormatArg(bubbleName(city.id2))}));
            c.warBase = markBase(c.war, c.warIcon);
            c.awardBase = markBase(c.award, c.awardIcon);
            const host::WidgetPtr node = host::UICDLabel::create();
            host::Widget holder = c.limit.widget();
            // As a child of the limit label, the countdown shows only while that label is visible.
            holder.addChild(node, 1);
            c.countdown = host::UICDLabel(node);
            // Centred on the city's picture: the countdown's box spans the picture's width.
            host::Widget counter(node);
            counter.setAnchorPoint({0.5, 0.5});
            counter.setSize({c.image.getSize().width, 34});
            counter.setTextHorizontalAlignment(host::HAlign::Center);
            counter.setTextVerticalAlignment(host::VAlign::Center);
            c.countdown.setFontSize(26);
            // The city number is captured by value, because the handlers run after the loop
            // variable is gone.
            c.countdown.registerTimeoutHandler(guard([this, i] { countdownEnded(i); }));
            onTap(c.image, [this, i] { tapCity(i); });
        }
    }

    // Centres the icon's anchor and gives its resting point within the frame, above the middle. A
    // frame of 60 by 80 gives (30, 90), and bob() then moves the icon between heights 90 and 105.
    static host::Point markBase(const host::ui::ImageView& frame, host::ui::ImageView& icon) {
        const host::Size size = frame.getSize();
        icon.setAnchorPoint({0.5, 0.5});
        return {size.width / 2, size.height / 2 + kMarkLift};
    }

    static void bob(host::ui::ImageView& icon, host::Point base) {
        using namespace host::actions;
        icon.stopAllActions();
        // MoveBy is relative, so the icon goes back to its base first. If a redraw stopped it 8
        // above the base and the moves began from there, it would swing 8 too high from then on.
        icon.setPosition(base.x, base.y);
        icon.runAction(RepeatForever(Sequence({MoveBy(0.5, {0, kBobHeight}), MoveBy(0.5, {0, -kBobHeight})})));
    }

    // Fades the sign in over 1 second and out over 1, without end. It starts from opacity 0, so a
    // restart in the middle of a fade begins the cycle anew.
    static void pulse(host::ui::ImageView& add) {
        using namespace host::actions;
        add.stopAllActions();
        add.setOpacity(0);
        add.runAction(RepeatForever(Sequence({FadeIn(1), FadeOut(1)})));
    }

    // Sets the time to 0 besides hiding the label, so the time of a patrol drawn earlier doesn't
    // stay in it.
    static void stopCountdown(CityWidgets& c) {
        c.countdown.setVisible(false);
        c.countdown.setTime(0);
    }

    // Works out the views afresh from the store, the player's level and the server time, then sets
    // the marks both ways, on or off, because the same widgets may last have shown a mate's area
    // or another status.
    void drawOwn() {
        patrol::Store& s = PatrolMainPanel::instance();
        views_ = patrol::ownArea(s.own, s.ownRiots, PlayerCoreData::getPlayerLevel(), UserData::getServerTime(), s.tables());
        for (const patrol::CityView& v : views_) {
            CityWidgets& c = cities_[static_cast<std::size_t>(v.city - 1)];
            c.image.loadTexture(patrol::cityImage(v.city, v.open));
            c.limit.setText(v.open ? std::string()
                                   : formatText(getLocalString("E_STR_PATROL_OPEN_LEVEL"), {FormatArg(s.tables().city(v.city).level)}));
            // Stays visible even with an empty text: hiding the label, as drawMate() does, would
            // hide the countdown inside it.
            c.limit.setVisible(true);
            c.add.setVisible(false);
            c.add.stopAllActions();
            c.bubble.stopAllActions();
            // flash() may have left the bubble faded to nothing, and making it visible would not
            // bring its opacity back.
            c.bubble.setOpacity(255);
            c.bubble.setVisible(v.next);
            // The next city shows its bubble steadily and takes no taps. The others have touch
            // switched on again here, since drawMate() may have switched it off.
            c.image.setTouchEnabled(!v.next);
            c.war.setVisible(v.war);
            if (v.war) bob(c.warIcon, c.warBase);
            c.award.setVisible(false);
            // The add sign, the award and the countdown exclude each other, so each case clears or
            // replaces the countdown; the war mark is set above, independently of them.
            switch (v.mark) {
                case Mark::None:
                case Mark::Add:
                    stopCountdown(c);
                    if (v.mark == Mark::Add) {
                        c.add.setVisible(true);
                        pulse(c.add);
                    }
                    break;
                case Mark::Award:
                    stopCountdown(c);
                    c.award.setVisible(true);
                    bob(c.awardIcon, c.awardBase);
                    break;
                case Mark::Countdown:
                    c.countdown.setVisible(true);
                    c.countdown.setTime(static_cast<double>(v.left));
                    break;
            }
        }
        namePanel_.setVisible(false);
        back_.setVisible(false);
    }

    void drawMate() {
        patrol::Store& s = PatrolMainPanel::instance();
        std::string name;
        // The name comes from the list of guild mates, not from the mate's area; it stays empty
        // when the uid is not in that list.
        for (const patrol::Mate& m : s.members)
            if (m.uid == s.friendUid) name = m.name;
        mateName_.setText(name);
        namePanel_.setVisible(true);
        back_.setVisible(true);
        // Kept because tapCity() later takes a city's riot flag from here.
        mates_ = patrol::mateArea(s.mate, s.mateRiots);
        for (const patrol::MateCityView& v : mates_) {
            CityWidgets& c = cities_[static_cast<std::size_t>(v.city - 1)];
            c.add.stopAllActions();
            c.add.setVisible(false);
            stopCountdown(c);
            c.award.setVisible(false);
            c.bubble.stopAllActions();
            c.bubble.setVisible(false);
            c.limit.setVisible(false);
            // An entry in the mate's record decides the picture here, as the open flag does in the
            // own area.
            c.image.loadTexture(patrol::cityImage(v.city, v.hasEntry));
            c.war.setVisible(v.riot);
            if (v.riot) bob(c.warIcon, c.warBase);
            c.image.setTouchEnabled(v.takesTaps());
        }
    }

    // A running patrol came to its end: its awards wait, without asking the server.
    void countdownEnded(int city) {
        // Both areas share the widgets, so a countdown that ends while a mate is shown must not
        // put an own award mark on the mate's city.
        if (PatrolMainPanel::instance().friendUid != 0) return;
        CityWidgets& c = cities_[static_cast<std::size_t>(city - 1)];
        // Only widgets change here: views_ keeps the status of the last drawing, and taps go by it
        // until the next redraw.
        c.countdown.setVisible(false);
        c.award.setVisible(true);
        bob(c.awardIcon, c.awardBase);
        c.war.setVisible(false);
        c.add.stopAllActions();
        c.add.setVisible(false);
    }

    // In a mate's area a tap asks for a suppression. In the own area it first records the
    // selection in the store and then acts on the city's status: mode 1 for an idle city, mode 3
    // for one on patrol.
    void tapCity(int city) {
        patrol::Store& s = PatrolMainPanel::instance();
        if (s.friendUid != 0) {
            challenge(city, mates_[static_cast<std::size_t>(city - 1)].riot);
            return;
        }
        const patrol::CityView& v = views_[static_cast<std::size_t>(city - 1)];
        // The selection is written before a screen opens, as the picker files its choice under
        // selectCityId. The hero from the view also replaces one picked earlier for this city.
        s.preview = {};
        s.selectCityId = city;
        s.selectRoleId[city] = v.rid;
        switch (patrol::tapOf(v.status)) {
            case patrol::CityTap::FlashBubble: flash(city); break;
            case patrol::CityTap::Idle: patrol::showCityScreen(1); break;
            case patrol::CityTap::Patrol: patrol::showCityScreen(3); break;
            case patrol::CityTap::Nothing: break;
        }
    }

    // A suppression of a riot of the mate's city.
    void challenge(int city, bool riot) {
        // The uid is copied now and goes along with the request, so the reply leads back to the
        // mate who was fought, whatever friendUid holds by then.
        const std::int64_t uid = PatrolMainPanel::instance().friendUid;
        request(patrol::Suppress(city, uid, riot),
                {.redraw = [uid](const patrol::FightReply& out) { fought(out, uid); }, .failed = patrol::showFailure});
    }

    // Plays the battle if the reply has one, saves the awards as the battle's record, and ends by
    // asking for the mate's area again.
    static void fought(const patrol::FightReply& out, std::int64_t uid) {
        if (!out.battle.is_null()) {
            GameController::playBattle(json::encode(out.battle), kJumpType, BATTLE_TYPE::PATROL);
            GameController::saveLastBeStrongData(Json());
        }
        // Awards are written as triples, so two of them give an awards list of two [kind, id,
        // count] entries; without awards the record is saved as an empty object with no such key.
        Json record = Json::object();
        if (out.awards) {
            Json awards = Json::array();
            for (const AwardRecord& a : *out.awards) awards.push_back(Json::array({a.kind, a.id, a.count}));
            record["awards"] = awards;
        }
        BattleData::saveBattleData(record);
        if (out.already) GameController::showPrompts(getLocalString("E_STR_PATROL_MESSED"), COLOR_TYPE::RED);
        // The fight's reply carries no riot list, so the war marks change only once the area has
        // been fetched anew.
        patrol::visitMate(uid);
    }

    static void goHome() {
        // Cleared before the request, because the redraw that follows the reply chooses the area
        // by it; until then the mate's cities stay drawn.
        PatrolMainPanel::instance().friendUid = 0;
        patrol::post(patrol::GetPatrol(), [](const patrol::Area&) { UpdatePatrolMain(); });
    }

    host::ui::Node namePanel_;
    host::ui::Label mateName_;
    host::ui::Button back_;
    std::array<CityWidgets, patrol::kCities> cities_;
    // tapCity() looks these up at city - 1, so both must be in city order, with city 1 first.
    std::array<patrol::CityView, patrol::kCities> views_{};
    std::array<patrol::MateCityView, patrol::kCities> mates_{};
};

}  // namespace patrol_map

namespace patrol {

void openMapScreen() { patrol_map::MapScreen::open(); }

void redrawMap() {
    // There is no current screen once the map is closed, so a reply that arrives late redraws
    // nothing.
    if (auto s = patrol_map::MapScreen::current()) s->redraw();
}

bool mapOpen() { return patrol_map::MapScreen::current() != nullptr; }

// The redraw relies on VisitMate::apply having stored the area and friendUid; a map that shows the
// own area turns to the mate's through it.
void visitMate(std::int64_t uid) {
    post(VisitMate(uid), [](const Area&) { UpdatePatrolMain(); });
}

}  // namespace patrol

void PatrolMainPanel::openMap() { patrol::openMapScreen(); }

void ShowPatrolMainPanel() {
    PatrolMainPanel::instance();  // raises when the module is not loaded, before anything is sent
    patrol::post(patrol::GetPatrol(), [](const patrol::Area&) {
        // The module may be unloaded while the request is on its way; drawing or opening the map
        // needs the store, so such a reply ends here.
        if (!patrol::Store::exists()) return;
        // A map that is already open is redrawn, not opened a second time.
        if (patrol_map::MapScreen::current()) UpdatePatrolMain();
        else patrol::openMapScreen();
    });
}

void UpdatePatrolMain() { patrol::redrawMap(); }

}  // namespace vestrano
