/*
 * Shows one mine district as a picture with its pits and an info bar for the selected one, and
 * sends the player's captures, plunders and retreats. The screen owns the pit panels and the bar,
 * which keep no pit data and are redrawn from MineData. A tap selects a pit and fills the bar; the
 * bar's button starts a request, whose callback redraws the pits and refills the bar. The
 * selection and the bar's visibility change together, and the district changes only when a
 * requested page arrives.
 */
#include "vestrano/features/mines/mine_list_screen.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "host/actions.h"
#include "host/audio.h"
#include "host/city.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/mines/mine_rules.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_embedded.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

using mine::gradeOf;

constexpr double kSlideSeconds = 0.2;
constexpr double kLit = 0.15;
// The pit info bar stands on one fixed hero head, whoever holds the pit.
constexpr const char* kHolderHead = "uires/ui_3rd/icon/hero/1_icon.png";
constexpr const char* kNobodyHead = "uires/ui_3rd/common/function/goldmine/wuren.png";
constexpr const char* kOrangeButton = "uires/ui_3rd/common/button/orange_13_normal.png";
constexpr const char* kGreenButton = "uires/ui_3rd/common/button/green_13_normal.png";
constexpr const char* kPlunderLabel = "uires/ui_3rd/common/function/goldmine/plunder.png";
constexpr const char* kRetreatLabel = "uires/ui_3rd/common/function/goldmine/retreat.png";
constexpr const char* kOccupyLabel = "uires/ui_3rd/common/function/goldmine/occupy.png";

host::Point pitPlace(std::int64_t pit) {
    // Rows are found by key, the pit number as text. A pit without a row is logged and put at the
    // origin, so the rest of the screen still gets built.
    const Row* row = GameData::instance().rowOf("goldminePos.dat", std::to_string(pit));
    if (!row) {
        cclog("goldminePos.dat has no row " + std::to_string(pit));
        return {0, 0};
    }
    return {row->number("PosX").value_or(0), row->number("PosY").value_or(0)};
}

// One pit of the district picture, from its own layout.
class PitPanel final : public EmbeddedPanel {
public:
    PitPanel(ScreenBase& owner, std::function<void()> onSelect)
        : EmbeddedPanel(owner, MineSelectPanel::kPitLayout, "failed to create a mine pit") {
        picture_ = bind<host::ui::ImageView>("mine_ico");
        held_ = bind<host::ui::ImageView>("zhan_ico");
        protected_ = bind<host::ui::ImageView>("mianzhan_ico");
        timeBg_ = bind<host::ui::ImageView>("time_bg_ico");
        // These two marks are hidden once here, as draw never shows them again.
        bind<host::ui::ImageView>("quan_ico").setVisible(false);
        bind<host::ui::ImageView>("full_ico").setVisible(false);
        onTap(picture_, std::move(onSelect));
    }

    // Draws the pit's holding as the store has it for the district.
    void draw(std::int64_t district, const MinePit* pit) {
        // The grade chooses the picture and the protection time, while the pit passed in was
        // already looked up by district.
        const std::int64_t grade = gradeOf(district);
        picture_.loadTexture(mine::mineImage(grade));
        // A holder has a positive id, so a null pit and the default owner -1 are both drawn as
        // free.
        const bool held = pit && pit->ownerId > 0;
        held_.setVisible(held);
        if (!held) {
            // The same panel serves each district in turn, so a free pit has to clear the shield
            // and countdown that an earlier holding may have left.
            protected_.setVisible(false);
            showTime(0);
            return;
        }
        const std::int64_t left = mine::timeLeftOf(*pit);
        // Time held is the full occupation less what remains. With 1000 seconds in full and 900
        // left, 100 have passed, and the shield shows while the protection time is above 100.
        const std::int64_t passed = subSaturated(mine::occupySeconds(), left);
        protected_.setVisible(static_cast<double>(passed) < MineData::getProtectTime(static_cast<double>(grade)));
        showTime(left);
    }

    // Marks the selected pit by raising the ambient light of its picture; the default Ambient
    // takes the mark off again.
    void light(bool on) {
        host::Widget picture = picture_.widget();
        picture.setAmbient(on ? host::Ambient{kLit, kLit, kLit} : host::Ambient{});
    }

private:
    void showTime(std::int64_t left) {
        timeBg_.setVisible(left > 0);
        // The countdown is removed as well as its background hidden, so that nothing of an earlier
        // holding keeps running on a free or expired pit.
        if (left <= 0) {
            mine::removeCountdown(timeBg_);
            return;
        }
        const host::Size size = timeBg_.getSize();
        // Half the size together with the anchor {0.5, 0.5} centres the text on its background.
        mine::addCountdown(timeBg_, 23, {size.width / 2, size.height / 2}, {0.5, 0.5}, left);
    }

    host::ui::ImageView picture_, held_, protected_, timeBg_;
};

// The info bar of the selected pit, from its own layout, slid in from below the screen.
class PitBar final : public EmbeddedPanel {
public:
    PitBar(ScreenBase& owner, std::function<void()> onAction, std::function<void()> onBack)
        : EmbeddedPanel(owner, MineSelectPanel::kBarLayout, "failed to create the mine pit bar") {
        // The parts are children of the bar's image, so their names are paths below it.
        const std::string di = "goldmine_di_img/";
        bar_ = bind<host::ui::ImageView>("goldmine_di_img");
        name_ = bind<host::ui::ImageView>(di + "goldmine_name_ico");
        yield_ = bind<host::ui::Label>(di + "times_gold_tx");
        head_ = bind<host::ui::ImageView>(di + "role_ico");
        holder_ = bind<host::ui::Label>(di + "role_name_tx");
        addupCaption_ = bind<host::ui::Label>(di + "addup_label");
        timeCaption_ = bind<host::ui::Label>(di + "time_label");
        gold_ = bind<host::ui::Label>(di + "addup_gold_tx");
        action_ = bind<host::ui::Button>(di + "rob_btn");
        actionLabel_ = bind<host::ui::ImageView>(di + "rob_btn/rob_ico");
        onTap(action_, std::move(onAction), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        const auto back = bind<host::ui::Button>(di + "go_back_btn");
        GameController::addButtonSound(back.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(back, std::move(onBack));
        // The layout's own position is the shown place and must be read before the bar is moved
        // away. A bar 200 high is hidden at y = -200, with x unchanged.
        shown_ = bar_.getPosition();
        hidden_ = {shown_.x, -bar_.getSize().height};
        bar_.setPosition(hidden_.x, hidden_.y);
    }

    // One bar serves all the pits, so each call has to set or hide everything the previous pit may
    // have left on it.
    void fill(std::int64_t district, const MinePit* pit) {
        const std::int64_t grade = gradeOf(district);
        name_.loadTexture(mine::titleImage(grade));
        // Reckoned with the viewing player's level, not the holder's, so the bar tells what the
        // pit would yield to the player.
        const double fullYield = MineData::getMaxIncome(static_cast<double>(PlayerCoreData::getPlayerLevel()), static_cast<double>(district));
        yield_.setText(numberText(fullYield));
        const bool held = pit && pit->ownerId > 0;
        holder_.setVisible(held);
        addupCaption_.setVisible(held);
        timeCaption_.setVisible(held);
        gold_.setVisible(held);
        action_.setSize({140, 71});
        if (!held) {
            head_.loadTexture(kNobodyHead);
            gold_.setText("");
            // The countdown hangs on the bar itself and would go on running for the previously
            // selected holding if it were not removed here.
            mine::removeCountdown(bar_);
            action_.loadTextureNormal(kGreenButton);
            actionLabel_.loadTexture(kOccupyLabel);
            return;
        }
        head_.loadTexture(kHolderHead);
        holder_.setText(pit->name);
        mine::Holding holding = mine::holdingOf(*pit, fullYield);
        const bool own = pit->ownerId == PlayerCoreData::getUID();
        if (!own) {  // what a plunder would take
            // At a cost of 30, a holding of 1000 gold now and 4000 at the end shows as 300 and
            // 1200. The player's own pit skips this and shows the full amounts.
            const double share = MineData::getCost(static_cast<double>(grade));
            holding.soFar = clampedShare(holding.soFar, share);
            holding.atEnd = clampedShare(holding.atEnd, share);
        }
        gold_.setText(std::to_string(holding.soFar));
        // The figure runs from the present gold to the final gold over the time left, so it
        // reaches its end together with the countdown below.
        gold_.runNumber(holding.soFar, holding.atEnd, static_cast<double>(holding.timeLeft));
        mine::addCountdown(bar_, 18, mine::beside(timeCaption_), {0, 0.5}, holding.timeLeft);
        action_.loadTextureNormal(kOrangeButton);
        actionLabel_.loadTexture(own ? kRetreatLabel : kPlunderLabel);
    }

    void slide(bool in) {
        // A slide still under way is stopped first; otherwise closing the bar while it opens would
        // leave two moves pulling at its position.
        bar_.stopAllActions();
        bar_.runAction(host::actions::MoveTo(kSlideSeconds, in ? shown_ : hidden_));
    }

private:
    static std::int64_t clampedShare(std::int64_t gold, double percent) {
        // Fractions are cut off towards zero: 55 gold at 30 percent is 16.5 and becomes 16.
        return clampedAmount(std::trunc(static_cast<double>(gold) * percent / 100));
    }

    host::ui::ImageView bar_, name_, head_, actionLabel_;
    host::ui::Label yield_, holder_, addupCaption_, timeCaption_, gold_;
    host::ui::Button action_;
    host::Point shown_, hidden_;
};

// While state_ is 1, selectPos_ names a valid pit; while it is 0, selectPos_ is -1. Captures and
// plunders copy the district and pit when they start, so what the player selects meanwhile does
// not redirect them.
class MineSelectScreen : public Screen<MineSelectScreen, MineSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{MineSelectPanel::kScreenName, "panel/goldmine_inside_bg_panel.json", "goldmine_bg_img",
                                        "goldmine_bg_img"};
    explicit MineSelectScreen(std::int64_t district) : district_(district) {}

private:
    // The order matters: placeCorners needs the background and binds the arrows used further down,
    // and updateCurMine dereferences every pit panel, so it must come last.
    void onInit() override {
        background_ = bind<host::ui::ImageView>("goldmine_bg_img");
        onTap(background_, [this] { hideInsideBtnPl(); });
        placeCorners();
        title_ = bind<host::ui::Label>("goldmine_bg_img/left_bg_img/district_label");
        bind<host::ui::Label>("goldmine_bg_img/left_bg_img/lv_tx").setText(mine::levelBand(PlayerCoreData::getPlayerLevel()));
        times_ = bind<host::ui::Label>("goldmine_bg_img/right_bg_img/number_tx");
        showTimes();
        bar_ = std::make_unique<PitBar>(*this, [this] { doRob(); }, [this] { close(); });
        // Centres the bar: a background 1000 wide and a panel 600 wide give x = 500 - 300 = 200.
        bar_->placeIn(background_, {background_.getSize().width / 2 - bar_->panel().getSize().width / 2, 0}, 100);
        onTap(left_, [this] { turnPage(-1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(right_, [this] { turnPage(1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (std::int64_t n = 1; n <= mine::kPits; ++n) {
            auto& pit = pits_[static_cast<std::size_t>(n - 1)];
            // The pit number is captured by value; a reference to the loop variable would be
            // dangling by the time of a tap.
            pit = std::make_unique<PitPanel>(*this, [this, n] {
                host::sound().PlayGameSound(host::GameSound::E_OPENFUN_EFFECT);
                showInsideBtnPl(n, false);
            });
            pit->placeIn(background_, pitPlace(n), 1);
        }
        updateCurMine();
    }

    // The title and the count in the top corners, the arrows at the side edges of the picture,
    // whatever the window's width.
    void placeCorners() {
        const host::Size size = background_.getSize();
        auto left = bind<host::ui::ImageView>("goldmine_bg_img/left_bg_img");
        auto right = bind<host::ui::ImageView>("goldmine_bg_img/right_bg_img");
        // The anchor is the panel's upper left corner, so placing it at the full height puts it
        // flush with the top edge. The right panel does the same with its upper right corner.
        left.setAnchorPoint({0, 1});
        left.setPosition(0, size.height);
        right.setAnchorPoint({1, 1});
        right.setPosition(size.width, size.height);
        left_ = bind<host::ui::Button>("goldmine_bg_img/left_btn");
        right_ = bind<host::ui::Button>("goldmine_bg_img/right_btn");
        // Half the width plus 10 leaves a gap of 10 at the edge for an arrow anchored at its
        // middle: one 60 wide stands at x = 40.
        left_.setPosition(left_.getSize().width / 2 + 10, size.height / 2);
        right_.setPosition(size.width - right_.getSize().width / 2 - 10, size.height / 2);
    }

    // A plunder's result is told once the screen shows again after its fight.
    void onShow() override {
        if (!despoilIncome_) return;
        const std::int64_t gold = *despoilIncome_;
        // Cleared before anything is shown, so a later onShow does not tell the same result again.
        despoilIncome_.reset();
        // A plunder that moved no gold gets no message and no city update.
        if (gold == 0) return;
        if (gold > 0) GameController::showMessageBox(formatText(getLocalString("E_STR_DESPOIL_SUCCESS"), {gold}));
        else GameController::showMessageBox(formatText(getLocalString("E_STR_GOLDMINE_FAIL"), {negSaturated(gold)}));
        host::city().UpdateMainCity();
    }

    void showTimes() { times_.setText(std::to_string(MineData::getLeftTimes())); }

    // Looked up anew on each call, because a reply may have changed the pit. Without a selection
    // the position is -1 and the result nullptr.
    [[nodiscard]] const MinePit* selected() const { return MineData::getMineInfo(district_, selectPos_); }

    // Reads the store without asking the server, so it has to run after a reply has been taken in.
    void updateCurMine() {
        title_.setText(getLocalString("E_STR_GOLDMINE_DISTRICT_" + std::to_string(district_)));
        for (std::int64_t n = 1; n <= mine::kPits; ++n)
            pits_[static_cast<std::size_t>(n - 1)]->draw(district_, MineData::getMineInfo(district_, n));
    }

    PitPanel& pit(std::int64_t n) { return *pits_[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] static bool validPit(std::int64_t n) { return n >= 1 && n <= mine::kPits; }

    void showInsideBtnPl(std::int64_t n, bool force) {
        // Tapping the pit already shown changes nothing, which spares its countdown and running
        // gold a restart. `force` lifts this for refillBar, where the pit is the same but its data
        // may be new.
        if (!validPit(n) || (state_ == 1 && selectPos_ == n && !force)) return;
        bar_->fill(district_, MineData::getMineInfo(district_, n));
        // Only a hidden bar slides in; going from pit 3 to pit 7 just changes its contents.
        if (state_ == 0) bar_->slide(true);
        state_ = 1;
        // The old light goes off before the new one comes on. In a forced refill both are the same
        // pit, and the other order would leave it dark.
        if (validPit(selectPos_)) pit(selectPos_).light(false);
        pit(n).light(true);
        selectPos_ = n;
    }

    void hideInsideBtnPl() {
        if (validPit(selectPos_)) pit(selectPos_).light(false);
        if (state_ == 0) return;
        state_ = 0;
        // With no selection left, refillBar does nothing, so a reply that comes after the player
        // closed the bar does not bring it back.
        selectPos_ = -1;
        bar_->slide(false);
    }

    // The district on screen moves only once its page has come, so every request names the
    // district the player sees.
    void turnPage(int step) {
        // The selection belongs to the old district, so it is dropped before the page is asked
        // for.
        hideInsideBtnPl();
        // Counts from 0, steps and wraps. With 10 districts, 1 back is (0 - 1 + 10) % 10 + 1 = 10,
        // and 10 forward is 20 % 10 + 1 = 1. The added count keeps the remainder from going
        // negative.
        const std::int64_t next = (district_ - 1 + step + mine::kDistricts) % mine::kDistricts + 1;
        // Two taps before the first reply ask for the same page, since both reckon from the
        // unchanged district_.
        request(MineGet(next), {.redraw = [this, next](const MinePage&) {
                    district_ = next;
                    updateCurMine();
                }});
    }

    void refillBar() {
        if (validPit(selectPos_)) showInsideBtnPl(selectPos_, true);
    }

    // Tells a lost race for the pit; true when there was one.
    static bool toldRace(const PitOccupation& result) {
        // If both flags are set, only the message for alreadyGo appears.
        if (result.alreadyGo) GameController::showMessageBox(getLocalString("E_STR_GOLDMINE_HAVE_BEEN_LEFT_AHEAD"));
        else if (result.already) GameController::showMessageBox(getLocalString("E_STR_GOLDMINE_HAVE_BEEN_CAPTURED_AHEAD"));
        return result.alreadyGo || result.already;
    }

    static void tellDistrict(UiMan::Msg msg, std::int64_t district) { UiMan::sendMessage(msg, Json{{"quality", district}}); }

    void doRob() {
        if (district_ < 1 || district_ > mine::kDistricts || !validPit(selectPos_)) return;
        const MinePit* pit = selected();
        // The own pit must be tested first: its owner id is positive too, so the next test would
        // take it for a plunder.
        if (pit && pit->ownerId == PlayerCoreData::getUID()) return doRetreat();
        if (pit && pit->ownerId > 0) return doDespoil();
        doCapture();
    }

    // The occupation's own refusal comes before the paid-occupation offer.
    void doCapture() {
        // Tried without cash and with the last argument true, which marks a capture; doDespoil
        // passes false there.
        if (refuses(MineOccupy(district_, selectPos_, false, true), mine::tellRefusal)) return;
        // The answer may come after the player has selected another pit, so the district and the
        // pit are copied here and not read from the screen later.
        mine::checkOccupation(guard<bool>([this, district = district_, n = selectPos_](bool cash) {
            request(MineOccupy(district, n, cash, true), {.redraw = [this, district](const PitOccupation& result) {
                        // The pits and the bar are redrawn even after a lost race, as the pit may
                        // now look different. The count and the capture message follow only when
                        // there was no race.
                        updateCurMine();
                        refillBar();
                        if (toldRace(result)) return;
                        showTimes();
                        tellDistrict(UiMan::MSG::MINE_CAPTURE, district);
                    },
                    .refused = mine::tellRefusal,
                    .applied = [](const PitOccupation& result) {
                        // Works from the result alone and touches no screen member. A missing
                        // plunderGold counts as 0 and needs no city update.
                        if (result.plunderGold.value_or(0) != 0) host::city().UpdateMainCity();
                    }});
        }));
    }

    void doDespoil() {
        if (refuses(MineOccupy(district_, selectPos_, false, false), mine::tellRefusal)) return;
        mine::checkOccupation(guard<bool>([this, district = district_, n = selectPos_](bool cash) {
            request(MineOccupy(district, n, cash, false),
                    {.redraw = [this, district](const PitOccupation& result) { plundered(district, result); },
                     .refused = mine::tellRefusal,
                     .applied = [](const PitOccupation& result) {
                         if (result.plunderGold.value_or(0) != 0) host::city().UpdateMainCity();
                     }});
        }));
    }

    void plundered(std::int64_t district, const PitOccupation& result) {
        // Kept for onShow, which tells it after the fight, so it must be set before playBattle.
        // Without a plunderGold it is empty and onShow stays silent.
        despoilIncome_ = result.plunderGold;
        updateCurMine();
        refillBar();
        // Without a fight to play there is nothing more to do; the pits and the bar already show
        // the new state.
        if (toldRace(result) || !result.battle) return;
        // The count of free occupations is redrawn only after a won fight.
        if (intField(*result.battle, "success", 0) == 1) showTimes();
        // The award is stored before the battle starts. A plunder of 300 is saved as {"awards":
        // [["user", "gold", 300]]}.
        BattleData::saveBattleData(Json{{"awards", Json::array({Json::array({"user", "gold", result.plunderGold.value_or(0)})})}});
        GameController::playBattle(json::encode(*result.battle), 4, BATTLE_TYPE::MINE);
        tellDistrict(UiMan::MSG::MINE_CAPTURE, district);
    }

    void doRetreat() {
        // Not null here: doRob, the only caller, has just found the player's own pit at this
        // position. Another caller would have to check this first.
        const MinePit* pit = selected();
        // One action for both ways out: run at once when the time is up, or handed to the message
        // box and run on its confirmation.
        auto leave = [this, district = district_] {
            request(MineLeave(), {.redraw = [this, district](const Retreat& retreat) {
                        mine::tellRetreat(retreat);
                        updateCurMine();
                        refillBar();
                        tellDistrict(UiMan::MSG::MINE_RETREAT, district);
                    },
                    .applied = [](const Retreat& retreat) {
                        if (retreat.gold > 0) host::city().UpdateMainCity();
                    }});
        };
        // Only leaving early asks for confirmation; a finished occupation is ended directly.
        if (mine::timeLeftOf(*pit) <= 0) return leave();
        GameController::showMessageBox(getLocalString("E_STR_CHE_JUN"), MESSAGE_BOX_TYPE::OK_CANCEL, guard(leave));
    }

    // Counted from 1. Changed only in turnPage's redraw, so after a page request that brings no
    // page it still names the district on screen.
    std::int64_t district_;
    int state_ = 0;             // 1 while the info bar is shown
    // Counted from 1, so pit n is pits_[n - 1]; -1 when no pit is selected.
    std::int64_t selectPos_ = -1;
    std::optional<std::int64_t> despoilIncome_;  // the last plunder's gold, told at the next show
    host::ui::ImageView background_;
    host::ui::Label title_, times_;
    host::ui::Button left_, right_;
    std::unique_ptr<PitBar> bar_;
    // Empty until onInit has created the panels; pit() and updateCurMine dereference them without
    // a check.
    std::array<std::unique_ptr<PitPanel>, mine::kPits> pits_;
};

}  // namespace

void MineSelectPanel::load() { ModuleState<MineSelectPanel>::create(); }

// The district is not checked here. For one outside the store's range getMineInfo returns nullptr,
// so the pits are drawn as free, and doRob ignores the button when the district is outside
// 1..kDistricts.
void MineSelectPanel::show(std::int64_t district) { MineSelectScreen::open(district); }

}  // namespace vestrano
