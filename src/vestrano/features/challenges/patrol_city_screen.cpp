// The city screen of the own area: an idle city's productions (mode 1), the hero chosen with
// its three durations (mode 2), and the patrol itself (mode 3), running or waiting to be
// collected, with its log and its award sum.
#include <array>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/effects.h"
#include "host/ui_services.h"
#include "vestrano/features/challenges/patrol_award_popup.h"
#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_screens.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_city {

// The widgets are bound by number from 1 up to these counts, so the layout must hold that many of
// each. kDurations also sizes times_ and checks_.
constexpr int kSlots = 8;
constexpr int kFragmentSlots = 2;
constexpr int kAwardSlots = 3;
constexpr int kDurations = 3;
constexpr const char* kIconDir = "uires/ui_3rd/icon/";

// What the screen shows of the hero chosen for the city.
struct Hero {
    std::int64_t id = 0;
    std::string name;
    std::string quality;
    std::string colour;  // its name's colour code
    std::string image;
    bool flipX = false;
    // Id of the material that is the hero's fragment; 0 means there is none, and drawSlots then
    // leaves its slot out.
    std::int64_t debris = 0;
};

// Without a role row the quality stays empty, the image unflipped and the fragment id 0; name,
// colour and image are still asked for by id. The colour depends on the quality, so the row has to
// be read first.
Hero heroOf(std::int64_t rid) {
    Hero h;
    h.id = rid;
    const RowPtr row = Role::getDataById(static_cast<double>(rid));
    if (row) {
        h.quality = row->get("Quantity");
        h.flipX = wholeNumberOfText(row->get("IsFlipX")).value_or(0) == 1;
        h.debris = wholeNumberOfText(row->get("RoleDebris")).value_or(0);
    }
    h.name = patrol::heroName(rid);
    h.colour = patrol::roleNameColor(h.quality);
    h.image = Role::getResourceByIdAndResType(rid, RESOURCE_TYPE::BIG);
    return h;
}

// Serves three sets of widgets that don't all have each part: the fragment previews bind neither
// mark nor count, the award previews no mark. An unbound part is an empty handle and must be
// tested before use, as fillSlot does for count.
struct Slot {
    host::ui::ImageView frame, icon, mark;
    host::ui::Label name, count;
};

// The line is a child of the bubble in the layout, so fading the bubble can fade its text too.
struct Bystander {
    host::ui::ImageView viewer, bubble;
    host::ui::Label line;
};

class CityScreen : public Screen<CityScreen, PatrolMainPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolMainPanel::kCityScreenName, "panel/patrol_city_panel.json", "grey_bg_img",
                                      "frame_bg_img"};

    explicit CityScreen(int mode) : mode_(mode) {}

    // Switches the open screen to another mode without building it again; onInit, the reply to
    // starting a patrol and redrawCity all come through here. A value other than 1, 2 or 3 is
    // stored but draws nothing.
    void draw(int mode) {
        mode_ = mode;
        if (mode == 1) drawIdle();
        else if (mode == 2) drawChosen();
        else if (mode == 3) drawPatrol();
    }

private:
    void onInit() override {
        const std::string f = "frame_bg_img/";
        const int city = PatrolMainPanel::instance().selectCityId;
        bind<host::ui::ImageView>(f + "city_name_bg_img/city_name_img").loadTexture(patrol::cityTitleImage(city));
        onTap(bind<host::ui::Button>(f + "close_btn"), [this] {
            UpdatePatrolMain();
            close();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // The order here gives the indexes that show() is called with: 0 and 1 for the idle pair,
        // 2 and 3 for the chosen hero, 4 and 5 for the patrol. Moving a name means changing those
        // calls.
        for (const char* name : {"add_left_pl", "add_right_pl", "role_left_pl", "role_right_pl", "patrol_left_pl", "patrol_right_pl"})
            panels_.push_back(bind<host::ui::Node>(f + name));
        // Widgets of all three modes are bound before the first draw, since a later draw may
        // switch to any mode and binds nothing itself.
        bindIdle(f);
        bindChosen(f);
        bindPatrol(f);
        draw(mode_);
    }

    // Hides each panel that isn't listed, so a mode names only what it wants to see. show({5, 2})
    // leaves the patrol's right side and the hero's left side.
    void show(std::initializer_list<std::size_t> shown) {
        for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i].setVisible(std::find(shown.begin(), shown.end(), i) != shown.end());
    }

    // ---- mode 1 ----
    void bindIdle(const std::string& f) {
        add_ = bind<host::ui::Button>(f + "add_left_pl/add_btn");
        onTap(add_, [] { patrol::openPickerScreen(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        const std::string r = f + "add_right_pl/";
        for (int i = 0; i < 3; ++i) titles_[static_cast<std::size_t>(i)] = bind<host::ui::Label>(r + "title_" + std::to_string(i + 1) + "_tx");
        cityDesc_ = bind<host::ui::Label>(r + "title_info_3_tx");
        for (int k = 1; k <= kFragmentSlots; ++k) {
            const std::string at = r + "role_photo_" + std::to_string(k) + "_ico";
            fragments_.push_back({bind<host::ui::ImageView>(at), bind<host::ui::ImageView>(at + "/role_ico"), {},
                                  bind<host::ui::Label>(at + "/role_name_tx"), {}});
        }
        for (int k = 1; k <= kAwardSlots; ++k) {
            const std::string at = r + "award_photo_" + std::to_string(k) + "_ico";
            previews_.push_back({bind<host::ui::ImageView>(at), bind<host::ui::ImageView>(at + "/award_ico"), {},
                                 bind<host::ui::Label>(at + "/award_name_tx"), bind<host::ui::Label>(at + "/award_num_tx")});
        }
    }

    // Hides the count where there is one and doesn't touch the mark; a caller whose slots have a
    // mark sets it afterwards.
    static void fillSlot(Slot& slot, const Award& award) {
        slot.frame.loadTexture(award.frameUrl);
        slot.icon.loadTexture(award.icon);
        slot.name.setText(award.name);
        if (slot.count) slot.count.setVisible(false);
        slot.frame.setVisible(true);
    }

    void drawIdle() {
        using namespace host::actions;
        show({0, 1});
        patrol::Store& s = PatrolMainPanel::instance();
        // Without the stop, drawing mode 1 again would set a second endless fade on the same
        // button.
        add_.stopAllActions();
        add_.runAction(RepeatForever(Sequence({FadeIn(1), FadeOut(1)})));
        // Kept in the store because drawSlots reads it again in mode 2 without working it out
        // anew; it must belong to the selected city by then.
        s.preview = patrol::previewOf(s.selectCityId, s.tables());
        const patrol::City& city = s.tables().city(s.selectCityId);
        for (std::size_t i = 0; i < titles_.size(); ++i)
            titles_[i].setText(formatText(getLocalString("E_STR_CITY_TITLE_" + std::to_string(i + 1)), {FormatArg(city.name)}));
        cityDesc_.setText(city.desc);
        cityDesc_.setTextAreaSize({400, 0});
        fillPreview(fragments_, s.preview.fragments);
        fillPreview(previews_, s.preview.awards);
    }

    // Hiding the frame hides the whole slot, as the other parts are its children. With 3 awards
    // and 2 slots the third isn't drawn, only logged.
    static void fillPreview(std::vector<Slot>& slots, const std::vector<std::string>& awards) {
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (k < awards.size()) fillSlot(slots[k], patrol::displayOf(awards[k]));
            else slots[k].frame.setVisible(false);
        }
        if (awards.size() > slots.size()) cclog("patrol: %d shown productions, %d slots", awards.size(), slots.size());
    }

    // ---- mode 2 ----
    void bindChosen(const std::string& f) {
        const std::string l = f + "role_left_pl/";
        roleImage_ = bind<host::ui::ImageView>(l + "role_img");
        roleName_ = bind<host::ui::RichText>(l + "role_name_tx");
        talk_ = bind<host::ui::Label>(l + "talk_tx");
        info_ = bind<host::ui::RichText>(l + "info_tx");
        const std::string r = f + "role_right_pl/";
        const std::string t = r + "select_time_bg_img/";
        start_ = bind<host::ui::Button>(t + "start_btn");
        onTap(start_, [this] { startPatrol(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (int i = 1; i <= kDurations; ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            times_[at] = bind<host::ui::Label>(t + "time_" + std::to_string(i) + "_tx");
            checks_[at] = bind<host::ui::ImageView>(t + "chaeck_" + std::to_string(i) + "_ico");
            auto box = bind<host::ui::ImageView>(t + "kuang_" + std::to_string(i) + "_ico");
            // i is captured by value, so each box keeps its own duration, 1 to 3, after the loop
            // has ended.
            onTap(box, [this, i] { chooseDuration(i); });
        }
        for (int k = 1; k <= kSlots; ++k) {
            const std::string at = r + "photo_" + std::to_string(k) + "_ico";
            slots_.push_back({bind<host::ui::ImageView>(at), bind<host::ui::ImageView>(at + "/award_ico"),
                              bind<host::ui::ImageView>(at + "/bidiao_ico"), bind<host::ui::Label>(at + "/name_tx"),
                              bind<host::ui::Label>(at + "/num_tx")});
        }
    }

    // Used for the chosen hero and for the finished patrol. The info text goes into a rich text as
    // it is, so callers escape the hero's name before formatting it in.
    void drawHero(const Hero& hero, const std::string& talkKey, const std::string& info) {
        roleImage_.loadTexture(hero.image);
        // A negative horizontal scale mirrors the image; the height keeps its sign.
        roleImage_.setScale(hero.flipX ? -1 : 1, 1);
        roleName_.setText(GameController::formatString(hero.name, hero.quality));
        talk_.setText(getLocalString(talkKey));
        talk_.setTextAreaSize({140, 0});
        info_.setText(info);
    }

    void drawChosen() {
        show({2, 3});
        patrol::Store& s = PatrolMainPanel::instance();
        // Each drawing goes back to the first duration, in step with the mark set below, so
        // startPatrol sends 1 unless another box is tapped.
        s.selectType = 1;
        const Hero hero = heroOf(s.selectedHero());
        const std::string name = escapeRichText(hero.name);
        drawHero(hero, "E_STR_SELECT_ROLE_TALK",
                 formatText(getLocalString("E_STR_SELECT_ROLE_INFO"),
                            {FormatArg(hero.colour), FormatArg(name), FormatArg(hero.colour), FormatArg(name)}));
        for (int i = 1; i <= kDurations; ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            times_[at].setText(formatText(getLocalString("E_STR_PATROL_TIME"), {FormatArg(patrol::durationHours(i))}));
            checks_[at].setVisible(i == 1);
        }
        // The fragment slot waits for a duration's tap, though the first duration is marked.
        drawSlots(hero, false);
    }

    // Records the duration that startPatrol will send, then moves the mark and redraws the slots,
    // since the duration decides whether the hero's fragment is shown.
    void chooseDuration(int type) {
        patrol::Store& s = PatrolMainPanel::instance();
        s.selectType = type;
        for (int i = 1; i <= kDurations; ++i) checks_[static_cast<std::size_t>(i - 1)].setVisible(i == type);
        drawSlots(heroOf(s.selectedHero()), patrol::showsFragment(type));
    }

    // Starts by hiding all slots, because a shorter list must not leave old entries behind. The
    // order is the hero's marked fragment, then the city's fragments, then its awards.
    void drawSlots(const Hero& hero, bool withFragment) {
        for (Slot& slot : slots_) {
            slot.frame.setVisible(false);
            slot.mark.setVisible(false);
        }
        const patrol::Store& s = PatrolMainPanel::instance();
        std::size_t next = 0;
        auto put = [&](const Award& award, bool fragmentMark) {
            if (next >= slots_.size()) {
                cclog("patrol: more productions than the %d award slots", slots_.size());
                return;
            }
            // next moves only when something is placed, so the slots fill without gaps. One hero
            // fragment, 2 city fragments and 3 awards take the first 6 of the 8.
            Slot& slot = slots_[next++];
            fillSlot(slot, award);
            slot.mark.setVisible(fragmentMark);
        };
        // A fragment id of 12 gives "material.12:0"; the count of 0 is never seen, as fillSlot
        // hides the count label.
        if (withFragment && hero.debris > 0) put(patrol::displayOf("material." + std::to_string(hero.debris) + ":0"), true);
        for (const std::string& a : s.preview.fragments) put(patrol::displayOf(a), false);
        for (const std::string& a : s.preview.awards) put(patrol::displayOf(a), false);
    }

    void startPatrol() {
        const patrol::Store& s = PatrolMainPanel::instance();
        // The reply's entry isn't used here: drawPatrol reads start and duration from the store,
        // which must hold the new entry by then. On failure the screen stays in mode 2, with the
        // choice intact.
        request(patrol::OccupyCity(s.selectCityId, s.selectedHero(), s.selectType),
                {.redraw = [this](const patrol::CityEntry&) { draw(3); }, .failed = patrol::showFailure});
    }

    // ---- mode 3 ----
    void bindPatrol(const std::string& f) {
        const std::string l = f + "patrol_left_pl/";
        walker_ = bind<host::ui::ImageView>(l + "move_role_img");
        // Taken from the layout before the first walk moves the image; walk() returns to this
        // point on each start.
        walkerBase_ = walker_.getPosition();
        for (int p = 1; p <= 3; ++p) {
            const std::string n = std::to_string(p);
            bystanders_[static_cast<std::size_t>(p - 1)] = {bind<host::ui::ImageView>(l + "viewer_" + n + "_ico"),
                                                          bind<host::ui::ImageView>(l + "talk_bg_" + n + "_ico"),
                                                          bind<host::ui::Label>(l + "talk_bg_" + n + "_ico/talk_" + n + "_tx")};
        }
        const std::string r = f + "patrol_right_pl/";
        log_ = CellList<patrol::LogLine>(*this, bind<host::ui::ListView>(r + "info_sv"),
                                         {CellSource::layout("panel/patrol_message_cell.json")},
                                         [](Cell& cell, const patrol::LogLine& line, std::size_t) {
                                             cell.bind<host::ui::Label>("time_tx").setText(Time::clockText(line.time));
                                             cell.bind<host::ui::RichText>("info_tx").setText(line.text);
                                         });
        interval_ = bind<host::ui::Label>(r + "last_time_tx");
        const std::string a = r + "award_bg_img/";
        sums_ = CellList<patrol::AwardSum>(*this, bind<host::ui::ListView>(a + "award_sv"),
                                           {CellSource::layout("panel/patrol_award_cell.json")},
                                           [](Cell& cell, const patrol::AwardSum& sum, std::size_t) {
                                               const Award award = patrol::displayOf(sum.awardString());
                                               cell.bind<host::ui::ImageView>("photo_ico").loadTexture(award.frameUrl);
                                               cell.bind<host::ui::ImageView>("photo_ico/award_ico").loadTexture(award.icon);
                                               cell.bind<host::ui::Label>("name_tx").setText(award.name);
                                               cell.bind<host::ui::Label>("num_tx").setText(std::to_string(sum.count));
                                           });
        timeText_ = bind<host::ui::Label>(a + "patrol_time_tx");
        overtime_ = bind<host::ui::Label>(a + "overtime_tx");
        collect_ = bind<host::ui::Button>(a + "get_award_btn");
        onTap(collect_, [this] { collect(); });
        // The one countdown of the screen, set anew at every drawing of the patrol.
        const host::WidgetPtr node = host::UICDLabel::create();
        host::Widget holder = timeText_.widget();
        holder.addChild(node, 1);
        countdown_ = host::UICDLabel(node);
        // Centred on the time label's place, inside the award frame.
        host::Widget counter(node);
        counter.setAnchorPoint({0.5, 0.5});
        counter.setSize({180, 34});
        counter.setTextHorizontalAlignment(host::HAlign::Center);
        counter.setTextVerticalAlignment(host::VAlign::Center);
        countdown_.setFontSize(26);
        // The timeout switches the open screen to the finished state by itself, without asking the
        // server.
        countdown_.registerTimeoutHandler(guard([this] { drawFinished(); }));
    }

    // Start and duration come from the own area's entry, the log and the sums from the city reply,
    // so both have to be in the store before mode 3 is drawn. Without an entry, start and duration
    // count as 0.
    void drawPatrol() {
        patrol::Store& s = PatrolMainPanel::instance();
        const patrol::CityEntry* entry = s.own.entry(s.selectCityId);
        const std::int64_t start = entry ? entry->time : 0;
        const std::int64_t type = entry ? entry->type : 0;
        hero_ = heroOf(s.selectedHero());
        const std::int64_t interval = clampedAmount(getGlobalIntegerValue("PatrolProduceIntervalTime"));
        log_.setRows(patrol::buildLog(s.cityReply, start, interval, hero_.name, hero_.colour, s.tables()));
        // Divided as a double so a fraction survives: an interval of 90 passes 1.5, not 1.
        interval_.setText(formatText(getLocalString("E_STR_PATROL_AWARD_TIIME"), {FormatArg(static_cast<double>(interval) / 60)}));
        sums_.setRows(patrol::sumAwards(s.cityReply, s.tables()));
        const std::int64_t finish = patrol::finishTime(start, type);
        const std::int64_t now = UserData::getServerTime();
        // Reaching the finish exactly counts as finished, so the countdown is set only to values
        // above 0. With a finish of 1000, a time of 940 sets 60 and a time of 1000 goes to
        // drawFinished.
        if (now >= finish) {
            drawFinished();
            return;
        }
        show({5, 4});
        // Visibility and button state are set in full here and in drawFinished, because the same
        // widgets serve both and may still carry the other state.
        countdown_.setVisible(true);
        timeText_.setVisible(true);
        countdown_.setTime(static_cast<double>(finish - now));
        overtime_.setVisible(false);
        collect_.setEnabled(false);
        collect_.setBright(false);
        walk();
        talkAll(s.tables().city(s.selectCityId));
    }

    // Reached from drawPatrol or from the countdown's timeout. It relies on hero_, which
    // drawPatrol sets, and leaves the log and the sums with the rows they were given there.
    void drawFinished() {
        show({5, 2});
        const std::string name = escapeRichText(hero_.name);
        drawHero(hero_, "E_STR_PATROL_FINISH_TALK",
                 formatText(getLocalString("E_STR_PATROL_FINISH"), {FormatArg(hero_.colour), FormatArg(name)}));
        collect_.setEnabled(true);
        collect_.setBright(true);
        countdown_.setVisible(false);
        countdown_.setTime(0);
        timeText_.setVisible(false);
        overtime_.setVisible(true);
        walker_.stopAllActions();
    }

    // The hero walks right and back for as long as the patrol runs, two effects riding on it.
    void walk() {
        using namespace host::actions;
        walker_.loadTexture(hero_.image);
        // The moves are relative, so a walk broken off halfway would shift the next one. Stopping
        // first and returning to the base point keeps the path the same: 300 to the right, then
        // 300 back.
        walker_.stopAllActions();
        walker_.setPosition(walkerBase_.x, walkerBase_.y);
        // A flipped hero needs -1 to face right, so the turn at the far end gives it 1; for other
        // heroes the signs are swapped.
        const double right = hero_.flipX ? -1 : 1;
        walker_.setScale(right, 1);
        walker_.runAction(RepeatForever(Sequence({
            BezierBy(5, {100, 100}, {200, -100}, {300, 0}),
            CallFunc(guard([this, right] { walker_.setScale(-right, 1); })),
            BezierBy(5, {-100, -100}, {-200, 100}, {-300, 0}),
            CallFunc(guard([this, right] { walker_.setScale(right, 1); })),
        })));
        // Stopping the actions doesn't remove the effects, which are children of the walker;
        // adding them at each walk would pile them up.
        if (effects_) return;
        effects_ = true;
        const host::Size size = walker_.getSize();
        for (const auto& [name, lift, scale] : {std::tuple{"running", 160.0, 1.0}, std::tuple{"run", -110.0, 1.2}}) {
            const host::WidgetPtr made = host::effects().createUIEffect();
            host::Widget effect(made);
            host::EffectNode(effect).Show(name, 0);
            // Offsets count from the image's centre. For a size of 200 by 300 the first effect
            // sits at (100, 310) and the second at (100, 40).
            effect.setPosition(size.width / 2, size.height / 2 + lift);
            effect.setScale(scale);
            host::Widget holder = walker_.widget();
            holder.addChild(made, 1);
        }
    }

    // Needs an image for each of the three bystanders and nine lines, three in a row per
    // bystander: the last line of the second one is 1 * 3 + 2, index 5.
    void talkAll(const patrol::City& city) {
        using namespace host::actions;
        for (std::size_t i = 0; i < bystanders_.size(); ++i) {
            Bystander& b = bystanders_[i];
            const double p = static_cast<double>(i + 1);
            b.viewer.loadTexture(kIconDir + city.npc[i]);
            b.bubble.stopAllActions();
            // Lets the bubble's opacity reach the text inside it, so both fade together.
            b.bubble.setCascadeOpacityEnabled(true);
            b.bubble.setOpacity(0);
            b.line.setTextAreaSize({120, 0});
            auto say = [this, i, &city](std::size_t n) {
                // The line is copied into the callback, which runs long after this call; only the
                // building of the sequence uses the city reference.
                return CallFunc(guard([this, i, line = city.lines[i * 3 + n]] { bystanders_[i].line.setText(line); }));
            };
            // The first delays are 1.5, 2 and 2.5, and the later pauses differ as well, so the
            // three don't speak in step. Each text changes while its bubble is faded out, so the
            // swap isn't seen.
            b.bubble.runAction(RepeatForever(Sequence({
                DelayTime(1 + 0.5 * p), say(0), FadeIn(1), DelayTime(4), FadeOut(1), DelayTime(2),
                say(1), FadeIn(1), DelayTime(4 + 0.3 * p), FadeOut(1), DelayTime(2),
                say(2), FadeIn(1), DelayTime(4 + 0.3 * p), FadeOut(1),
            })));
        }
    }

    // On success the award popup opens first, then this screen closes, and only then is the area
    // fetched again. That last callback captures nothing, as this screen may be gone when it runs.
    // On failure the screen stays open.
    void collect() {
        const int city = PatrolMainPanel::instance().selectCityId;
        request(patrol::CollectPatrol(city), {.redraw = [this](const AwardList& awards) {
                                                  requireModule(PatrolGetAwardPanel::kModulePath);
                                                  PatrolGetAwardPanel::show(awards);
                                                  close();
                                                  patrol::post(patrol::GetPatrol(), [](const patrol::Area&) { UpdatePatrolMain(); });
                                              },
                                              .failed = patrol::showFailure});
    }

    // Carries the constructor's mode to onInit, where the widgets exist and the first draw can
    // run.
    int mode_;
    std::vector<host::ui::Node> panels_;
    host::ui::Button add_, start_, collect_;
    std::array<host::ui::Label, 3> titles_;
    host::ui::Label cityDesc_, talk_, interval_, timeText_, overtime_;
    std::vector<Slot> fragments_, previews_, slots_;
    host::ui::ImageView roleImage_, walker_;
    host::Point walkerBase_;
    host::ui::RichText roleName_, info_;
    std::array<host::ui::Label, kDurations> times_;
    std::array<host::ui::ImageView, kDurations> checks_;
    std::array<Bystander, 3> bystanders_;
    CellList<patrol::LogLine> log_;
    CellList<patrol::AwardSum> sums_;
    host::UICDLabel countdown_;
    // The hero of the patrol being drawn, kept because drawFinished and walk() run without a hero
    // passed to them.
    Hero hero_;
    bool effects_ = false;
};

}  // namespace patrol_city

namespace patrol {

void openCityScreen(int mode) { patrol_city::CityScreen::open(mode); }

// Mode 1 needs nothing from the server and opens at once. Mode 3 waits for the city reply, which
// its log and sums are built from. Other values, 2 among them, do nothing.
void showCityScreen(int mode) {
    if (mode == 1) {
        openCityScreen(1);
        return;
    }
    if (mode != 3) return;
    post(GetPatrolCity(PatrolMainPanel::instance().selectCityId), [](const CityReply&) {
        // The player may have left the map while the request was under way; the city screen then
        // stays closed.
        if (mapOpen()) openCityScreen(3);
    });
}

// Acts only on a screen that is open now and opens none itself.
void redrawCity(int mode) {
    if (auto s = patrol_city::CityScreen::current()) s->draw(mode);
}

}  // namespace patrol

}  // namespace vestrano
