/*
 * Shows one hero's experience bar, adds experience to it from three item slots and settles with
 * the opener on closing. A tap, a tick of a hold and the gain given at opening take the same path:
 * runningExp_ grows, levelOfExp turns it into targetLevel_, and moveBar either runs the bar inside
 * the shown level or starts the timer whose levelStep climbs to the target. Slot touch and
 * feedLock_ hold back further feeds until the last bar run starts. Replies only set the marks that
 * finish reads.
 */
#include "vestrano/features/heroes/level_up_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "host/actions.h"
#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_commands.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr double kFlyFade = 0.01, kFlyMove = 0.3, kLabelRise = 0.3, kLabelFade = 0.1;
constexpr double kPulse = 0.6;
constexpr double kFastFill = 0.1, kFastCount = 0.05;

// One experience item as the popup shows it: held count, experience per item and its looks.
// Without a material record (none held) the count is 0 and the looks come from its row.
struct ExpItem {
    std::int64_t held = 0;
    std::int64_t effect = 0;
    std::string name, colour, icon;
    host::Color nameColour = COLOR_TYPE::WHITE;
};

// The table row is read first and the held record then overrides name and colour, so an item the
// player has none of still has something to show. `effect`, and the `colour` word that picks the
// frame, come from the row alone: without a row the effect stays 0.
ExpItem expItem(int slot) {
    const std::int64_t id = RoleUpdatePanel::kItemBeforeFirst + slot;
    ExpItem item;
    const RowPtr row = Material::getDataById(id);
    if (row) {
        item.effect = row->whole("UseEffect").value_or(0);
        item.colour = row->get("Color");
        item.name = row->get("Name");
        item.nameColour = GameController::getCCColor(item.colour);
        item.icon = "uires/ui_3rd/icon/" + row->get("Url");
    } else {
        cclog("role update: no material row for experience item " + std::to_string(id));
    }
    if (const std::optional<Material> held = Material::findById(id)) {
        item.held = held->getCount();
        item.name = held->getName();
        item.nameColour = held->getNameColor();
        if (row) item.icon = held->getResource();
    }
    return item;
}

std::string percentText(double fraction) { return formatText("%.1f%%", {expBarPercent(fraction)}); }
std::int64_t wholePercent(double fraction) { return clampedAmount(expBarPercent(fraction)); }

struct SlotWidgets {
    host::ui::Button button;
    host::ui::ImageView light, frame, icon, fly;
    host::ui::Label count, exp, name;
};

class RoleUpdateScreen : public Screen<RoleUpdateScreen, RoleUpdatePanel> {
public:
    static constexpr ScreenDecl kScreen{RoleUpdatePanel::kScreenName, RoleUpdatePanel::kLayout, "role_update_bg_img",
                                      "role_update_img"};

    RoleUpdateScreen(std::int64_t rid, std::int64_t gain, std::function<void()> callback, std::optional<HeroProgress> from)
        : rid_(rid), gain_(gain), callback_(std::move(callback)), from_(from) {}

private:
    // ---- the opening ----
    void onInit() override {
        // Widgets are bound before the hero is looked up, so the close button works even when the
        // hero is not owned; the slots are then disabled and nothing is filled.
        bindWidgets();
        const std::optional<Role> hero = Role::findById(rid_);
        if (!hero) {
            cclog("role update: hero " + std::to_string(rid_) + " is not owned");
            setSlotsTouch(false);
            return;
        }
        fill(*hero);
        if (gain_ > 0) animateGain();
    }
    void onDestroy() override { finish(); }

    void bindWidgets() {
        const std::string frame = "role_update_img/";
        portrait_ = bind<host::ui::ImageView>(frame + "role_img");
        level_ = bind<host::ui::Label>(frame + "lv_num_bg_ico/lv_tx");
        expBg_ = bind<host::ui::ImageView>(frame + "exp_bg_ico");
        bar_ = bind<host::ui::LoadingBar>(frame + "exp_bg_ico/exp_bar");
        percent_ = bind<host::ui::Label>(frame + "exp_bg_ico/percent_tx");
        for (int s = 1; s <= RoleUpdatePanel::kSlots; ++s) bindSlot(s);
        gainLabel_ = makeGainLabel();
        onTap(bind<host::ui::Button>(frame + "close_btn"), [this] {
            // close() comes first, so the opener's callback runs after the popup was told to
            // close. onDestroy calls finish() too, and finished_ lets just one of the two calls do
            // the work.
            close();
            finish();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    }

    void bindSlot(int s) {
        const std::string card = "role_update_img/exp_bg_img/card_" + std::to_string(s) + "_btn";
        SlotWidgets& w = slots_[static_cast<std::size_t>(s - 1)];
        w.button = bind<host::ui::Button>(card);
        w.light = bind<host::ui::ImageView>("role_update_img/exp_bg_img/card_light_" + std::to_string(s) + "_img");
        w.frame = bind<host::ui::ImageView>(card + "/photo_ico");
        w.icon = bind<host::ui::ImageView>(card + "/photo_ico/exp_ico");
        w.count = bind<host::ui::Label>(card + "/photo_ico/exp_use_num_tx");
        w.exp = bind<host::ui::Label>(card + "/exp_num_tx");
        w.name = bind<host::ui::Label>(card + "/name_tx");
        w.fly = makeFlyImage(w.frame, s);
        onTap(w.button, [this, s] { feed(s, 1, true); });
        host::Widget button = w.button.widget();
        button.addLongPressListener(guard<host::Widget, host::LongPressEvent>([this, s](host::Widget, host::LongPressEvent e) {
            if (e == host::LongPressEvent::Pressed) startHold(s);
            else endHold(s);
        }));
    }

    // The image that flies from a slot to the bar when one of its items is fed.
    static host::ui::ImageView makeFlyImage(const host::ui::ImageView& frame, int s) {
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "fly_img");
        host::Widget fly(made);
        fly.loadTexture("uires/ui_3rd/icon/item/xp" + std::to_string(s - 1) + ".png");
        const host::Size size = frame.getSize();
        fly.setSize({size.width, size.height});
        fly.setAnchorPoint({0.5, 0.5});
        fly.setPosition(size.width / 2, size.height / 2);
        fly.setOpacity(0);
        host::Widget parent = frame.widget();
        parent.addChild(fly, 10);
        return host::ui::as<host::ui::ImageView>(fly);
    }

    host::ui::Label makeGainLabel() const {
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::Label, "exp_add_tx");
        host::Widget label(made);
        label.setFontSize(20);
        label.setColor(COLOR_TYPE::GREEN);
        label.setAnchorPoint({0.5, 0.5});
        const host::Size size = expBg_.getSize();
        label.setPosition(size.width / 2, size.height);
        label.setVisible(false);
        host::Widget parent = expBg_.widget();
        parent.addChild(label, 10);
        return host::ui::as<host::ui::Label>(label);
    }

    void fill(const Role& hero) {
        portrait_.loadTexture(hero.getResource(RESOURCE_TYPE::BIG));
        // Level, experience and fraction must come from the same source. With `from_` the hero
        // already holds the gain: if it had 1000 and 500 was added, the count starts at 1000 and
        // animateGain brings it to 1500, while starting at the hero's own 1500 would show 2000.
        shownLevel_ = from_ ? from_->level : hero.getLevel();
        runningExp_ = from_ ? from_->exp : hero.getExp();
        shownFraction_ = from_ ? fractionInLevel(table(), shownLevel_, double(runningExp_)) : hero.getExpPercent();
        level_.setText(numberText(double(shownLevel_)));
        bar_.setPercent(expBarPercent(shownFraction_));
        percent_.setText(percentText(shownFraction_));
        for (int s = 1; s <= RoleUpdatePanel::kSlots; ++s) fillSlot(s);
    }

    void fillSlot(int s) {
        SlotWidgets& w = slot(s);
        const ExpItem item = expItem(s);
        w.frame.loadTexture(Material::getFrameUrlByColor(item.colour));
        w.icon.loadTexture(item.icon);
        w.count.setText(std::string("X").append(std::to_string(item.held)));
        w.exp.setText(std::to_string(item.effect));
        w.name.setText(item.name);
        w.name.setColor(item.nameColour);
        showLight(s, item.held > 0);
    }

    // A lit slot pulses while it has items left; one already pulsing keeps its cycle.
    void showLight(int s, bool lit) {
        host::ui::ImageView& light = slot(s).light;
        if (!lit) {
            light.stopAllActions();
            light.setVisible(false);
            return;
        }
        if (light.isVisible()) return;
        light.setVisible(true);
        light.setOpacity(0);
        using namespace host::actions;
        light.runAction(RepeatForever(Sequence({FadeIn(kPulse), FadeOut(kPulse)})));
    }

    // ---- feeding ----
    // Feeds the `n`-th item of a tap (n 1) or of a hold; a tap also sends it.
    void feed(int s, std::int64_t n, bool tap) {
        // Touch stays off until this feed has settled: refuse, moveBar or the last levelStep turns
        // it on again, so a new return path here must do so too.
        setSlotsTouch(false);
        const ExpItem item = expItem(s);
        // The items of a running hold are still in `held`, as their request goes out when it ends,
        // so `n` counts all of them so far. With 5 held, the third tick passes n 3 and the label
        // reads X2; a sixth has n 6 and is refused.
        if (n > item.held || item.held == 0) return refuse("E_STR_EXP_NOT_ENOUGH");
        if (shownLevel_ >= PlayerCoreData::getPlayerLevel()) return refuse("E_STR_ALL_ROLE_EXP_THAN_USER_EXP");
        const std::int64_t left = item.held - n;
        slot(s).count.setText("X" + std::to_string(left));
        showLight(s, left > 0);
        runningExp_ += item.effect;
        targetLevel_ = levelOfExp(table(), double(runningExp_));
        moveBar();
        // A hold stops here: holdTick has already flown the item, and endHold sends the whole
        // count.
        if (!tap) return;
        fly(s, item.effect);
        send(s, 1);
    }

    void refuse(const char* key) {
        setSlotsTouch(true);
        // holdTick takes the lock before it calls feed; without this release a refused tick would
        // block the later ticks of the same hold.
        feedLock_ = false;
        GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED);
    }

    // Within the shown level the bar runs to its new share; past it the level steps start.
    void moveBar() {
        if (shownLevel_ >= targetLevel_) {
            const double fraction = fractionInLevel(table(), shownLevel_, double(runningExp_));
            runBar(shownFraction_, fraction, RoleUpdatePanel::kLevelStep);
            shownFraction_ = fraction;
            setSlotsTouch(true);
            feedLock_ = false;
            return;
        }
        if (!stepTimer_) stepTimer_ = every(RoleUpdatePanel::kLevelStep, [this](double) { levelStep(); }, "level step");
    }

    // The old run is stopped first so that two runs do not drive the same widget. `from` sets only
    // where the number starts; the bar is given just its end.
    void runBar(double from, double to, double seconds) {
        bar_.stopAllActions();
        bar_.runAction(host::actions::ProgressTo(seconds, expBarPercent(to)));
        percent_.stopAllActions();
        percent_.runNumber(wholePercent(from), wholePercent(to), seconds, "%");
    }

    // Fills one level per call, then needs one more call for the rest. From level 3 at 40% to
    // target 5, the first call labels 3 and fills 40 to 100 in 0.1 s; the second labels 4 and, as
    // the last full level, fills 0 to 100 in 0.3 s; the third labels 5, runs the bar to its share
    // of level 5 and stops the timer.
    void levelStep() {
        if (shownLevel_ < targetLevel_) {
            const bool last = shownLevel_ == targetLevel_ - 1;
            level_.setText(numberText(double(shownLevel_)));
            bar_.stopAllActions();
            bar_.setPercent(expBarPercent(shownFraction_));
            bar_.runAction(host::actions::ProgressTo(last ? RoleUpdatePanel::kLevelStep : kFastFill, 100));
            percent_.stopAllActions();
            percent_.setText("0");
            percent_.runNumber(wholePercent(shownFraction_), 100, last ? RoleUpdatePanel::kLevelStep : kFastCount, "%");
            shownFraction_ = 0;
            // Raised after the label was set: until the next call the label shows the level being
            // filled and shownLevel_ is one ahead of it.
            ++shownLevel_;
            return;
        }
        level_.setText(numberText(double(shownLevel_)));
        bar_.stopAllActions();
        bar_.setPercent(0);
        const double fraction = fractionInLevel(table(), shownLevel_, double(runningExp_));
        runBar(0, fraction, RoleUpdatePanel::kLevelStep);
        shownFraction_ = fraction;
        feedLock_ = false;
        // Has to empty stepTimer_, since moveBar starts the next climb only when none is set.
        stopStepTimer();
        setSlotsTouch(true);
    }

    void animateGain() {
        setSlotsTouch(false);
        runningExp_ += gain_;
        targetLevel_ = levelOfExp(table(), double(runningExp_));
        moveBar();
    }

    // ---- holding ----
    void startHold(int s) {
        // A press while a timer is set would otherwise overwrite its id, and the old timer could
        // no longer be stopped.
        stopHoldTimer();
        holdTimer_ = every(RoleUpdatePanel::kHoldStep, [this, s](double) { holdTick(s); }, "hold");
    }

    // Counts one more item and shows it without sending. With 3 held, ticks 1 to 3 feed; tick 4
    // raises holdCounter_ to 4, pendingCount_ falls back to 3 and feed refuses, so the release
    // sends 3. With none held pendingCount_ ends at 0 and nothing is sent. At the player's level
    // the counter stands still and feed refuses, but what was counted before is still sent.
    void holdTick(int s) {
        if (feedLock_) return;  // the previous item's level steps are still running
        feedLock_ = true;
        const ExpItem item = expItem(s);
        if (shownLevel_ < PlayerCoreData::getPlayerLevel()) {
            pendingCount_ = ++holdCounter_;
            if (holdCounter_ <= item.held && item.held > 0) fly(s, item.effect);
        }
        if (holdCounter_ >= item.held) pendingCount_ = item.held;
        feed(s, holdCounter_, false);
    }

    void endHold(int s) {
        stopHoldTimer();
        if (pendingCount_ > 0) send(s, pendingCount_);
        holdCounter_ = pendingCount_ = 0;
        feedLock_ = false;
    }

    void send(int s, std::int64_t num) {
        request(UseExpItems(RoleUpdatePanel::kItemBeforeFirst + s, num, rid_, opening_.ref()),
                {.redraw = [this](const ExpItemsUsed& used) {
                    // The reply changes no widget, because the bar and the count moved when the
                    // item was fed. The mark is only ever raised here, so a later reply without a
                    // level-up does not erase an earlier one.
                    if (used.levelled()) levelled_ = true;
                    used_ = true;
                }});
    }

    void fly(int s, std::int64_t effect) {
        using namespace host::actions;
        host::ui::ImageView& image = slot(s).fly;
        const host::Point home = image.getPosition();
        image.stopAllActions();
        image.setPosition(home.x, home.y);
        image.setOpacity(0);
        // Place(home) undoes the rise of 150 before the gain label appears, so the next flight
        // starts from the slot again. The flight lasts 0.31 s, less than the 0.4 s between two
        // ticks of a hold, so one ends before the next begins.
        image.runAction(Sequence({FadeIn(kFlyFade), Spawn({MoveBy(kFlyMove, {0, 150}), FadeOut(kFlyMove)}), Place(home),
                                  CallFunc(guard([this, effect] { riseGainLabel(effect); }))}));
    }

    void riseGainLabel(std::int64_t effect) {
        using namespace host::actions;
        const host::Point home = gainLabel_.getPosition();
        gainLabel_.stopAllActions();
        gainLabel_.setText("EXP +" + std::to_string(effect));
        // The previous rise ended with FadeOut and Hide, so both opacity and visibility have to be
        // restored.
        gainLabel_.setOpacity(255);
        gainLabel_.setVisible(true);
        gainLabel_.runAction(Sequence({MoveBy(kLabelRise, {0, 20}), Spawn({MoveBy(kLabelFade, {0, 10}), FadeOut(kLabelFade)}),
                                       Hide(), Place(home)}));
    }

    // ---- closing ----
    // Stops the timers, then what the feeds of this opening call for: the hero's base
    // attributes once its level rose, and the opener's callback once a feed went through. Runs
    // once, at the close button or when the host destroys the popup otherwise; replies that
    // come later recompute their hero themselves.
    void finish() {
        if (finished_) return;
        finished_ = true;
        opening_.end();
        stopHoldTimer();
        stopStepTimer();
        // The attributes are recomputed before the callback, so an opener that redraws in it does
        // so after that step.
        if (levelled_) recomputeHeroBase(rid_);
        if (used_ && callback_) callback_();
        levelled_ = used_ = false;
    }

    void setSlotsTouch(bool on) {
        // Only the slots are switched; the close button stays usable while the bar moves.
        for (SlotWidgets& w : slots_) w.button.setTouchEnabled(on);
    }
    void stopHoldTimer() {
        if (holdTimer_) stopTimer(*std::exchange(holdTimer_, std::nullopt));
    }
    void stopStepTimer() {
        if (stepTimer_) stopTimer(*std::exchange(stepTimer_, std::nullopt));
    }
    SlotWidgets& slot(int s) { return slots_[static_cast<std::size_t>(s - 1)]; }
    static const std::vector<double>& table() { return RoleUpdatePanel::instance().levelXp; }

    std::int64_t rid_;
    std::int64_t gain_;
    std::function<void()> callback_;
    std::optional<HeroProgress> from_;

    host::ui::ImageView portrait_, expBg_;
    host::ui::Label level_, percent_, gainLabel_;
    host::ui::LoadingBar bar_;
    std::array<SlotWidgets, RoleUpdatePanel::kSlots> slots_;

    std::int64_t shownLevel_ = 0;
    std::int64_t runningExp_ = 0;
    std::int64_t targetLevel_ = 0;
    double shownFraction_ = 0;
    // holdCounter_ numbers the items of the current hold and may go past the stock; pendingCount_
    // is what the release sends.
    std::int64_t holdCounter_ = 0;
    std::int64_t pendingCount_ = 0;
    bool feedLock_ = false;
    bool levelled_ = false;
    bool used_ = false;
    bool finished_ = false;
    std::optional<host::TimerId> stepTimer_, holdTimer_;
    // Ends when this opening is over: the replies of its feeds then settle without it.
    Lifetime opening_;
};

}  // namespace

// The ends must rise from row to row, since the first end not below `exp` decides. With ends 100,
// 300 and 600, 50 gives level 1, 100 and 250 give 2, 300 gives 3, and 600 gives 3 because the step
// to the next level is capped at the last row. 700 leaves the loop and gives 3 too. An empty table
// gives 0.
std::int64_t levelOfExp(const std::vector<double>& levelXp, double exp) {
    const auto rows = static_cast<std::int64_t>(levelXp.size());
    for (std::int64_t level = 1; level <= rows; ++level) {
        const double end = levelXp[static_cast<std::size_t>(level - 1)];
        if (exp <= end) return exp == end ? std::min(level + 1, rows) : level;
    }
    return rows;
}

// A level runs from the end of the one before it to its own. With ends 100, 300 and 600, level 2
// at 200 gives (200 - 100) / (300 - 100) = 0.5, and at 400 it gives 1.5. Level 1 is taken as its
// own predecessor, which leaves no span. A level past the table reads an end of 0, so its span is
// not above 0 and the result is 0.
double fractionInLevel(const std::vector<double>& levelXp, std::int64_t level, double exp) {
    const auto xp = [&](std::int64_t n) {
        return n >= 1 && n <= static_cast<std::int64_t>(levelXp.size()) ? levelXp[static_cast<std::size_t>(n - 1)] : 0.0;
    };
    const std::int64_t previous = level - 1 <= 0 ? level : level - 1;
    const double lower = xp(previous), upper = xp(level);
    if (upper - lower <= 0) return 0;
    return (exp - lower) / (upper - lower);
}

void RoleUpdatePanel::load() {
    RoleUpdatePanel& self = ModuleState<RoleUpdatePanel>::create();
    // A missing row or `Xp` still adds a 0, because the index stands for the level; skipping it
    // would shift the later levels down by one.
    for (const RowPtr& row : GameData::instance().getArrayData("rolelevel.dat"))
        self.levelXp.push_back(row ? row->number("Xp").value_or(0) : 0);
}

RoleUpdatePanel& RoleUpdatePanel::instance() { return ModuleState<RoleUpdatePanel>::instance(); }

void ShowRoleUpdatePanel(std::int64_t rid, std::int64_t expnum, std::function<void()> callBack,
                         std::optional<HeroProgress> from) {
    RoleUpdatePanel::instance();  // raises when the module is not loaded, before anything is built
    RoleUpdateScreen::open(rid, expnum, std::move(callBack), from);
}

}  // namespace vestrano
