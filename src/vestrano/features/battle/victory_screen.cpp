/*
 * Shows the result of a won battle and holds the helpers that read its awards, place the award
 * slots and animate the title. The stored battle record feeds the screen: onInit turns it into
 * award entries, and playEffect takes the star count from it and starts a ticker that drives both
 * title and stars. Leaving goes one of two ways. doReturn closes the field, tells the screen the
 * fight began on and clears the record; playBack restarts the battle and keeps the record. The
 * kind of the last battle decides title, stars, guide goal and refresh message.
 */
#include "vestrano/features/battle/victory_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/actions.h"
#include "host/audio.h"
#include "host/battle.h"
#include "host/city.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace battle_result {

namespace {

// One tick in seconds. Action times are given in ticks so that they line up with the tick numbers
// in step: 20 * kTick is a third of a second.
constexpr double kTick = 1.0 / 60;
constexpr double kSlotWidth = 105;
constexpr double kSlotDrop = 110;
// The title image's box, for a host that cannot read it from the image.
constexpr host::Size kTitleSize{260, 110};

// The n-th entry (from 1) of a list given as an array or as a record keyed "1".."n".
const Json& entryOf(const Json& list, std::size_t n) {
    // Static because the function returns a reference, which must outlive the call.
    static const Json none;
    if (list.is_array()) return n >= 1 && n <= list.size() ? list[n - 1] : none;
    return field(list, std::to_string(n));
}

struct Triple {
    std::string kind;
    std::string id;
    std::int64_t count = 0;
};

// A triple with a text kind, an id (text or number) and a whole-number count; none otherwise.
std::optional<Triple> tripleOf(const Json& t) {
    // The parts are read by position, kind, id and count, so a triple may itself be an array or a
    // record keyed "1".."3".
    const Json& kind = entryOf(t, 1);
    const Json& id = entryOf(t, 2);
    const std::optional<std::int64_t> count = wholeNumber(entryOf(t, 3));
    if (!kind.is_string() || !(id.is_string() || id.is_number()) || !count) return std::nullopt;
    return Triple{kind.get<std::string>(), textOf(id), *count};
}

// For example, kind equip, id 12 and count 1 give equip.12:1, the form that UserData::getAward
// takes below.
std::string awardString(const std::string& kind, const std::string& id, std::int64_t count) {
    return kind + "." + id + ":" + std::to_string(count);
}

// The choice goes by the id alone, whatever the kind. The sums saturate, so a huge count cannot
// wrap them round.
void addTriple(ResultAwards& out, const Triple& t) {
    if (t.id == "gold") out.gold = addSaturated(out.gold, t.count);
    else if (t.id == "xp") out.xp = addSaturated(out.xp, t.count);
    else if (t.id != "star" && t.id != "food") {
        const std::string str = awardString(t.kind, t.id, t.count);
        out.entries.push_back({str, UserData::getAward(str)});
    }
}

// The triples of `list` in order; `filter`: gold and experience into the sums, star and food
// dropped. A list of the wrong form, or an entry that is no triple, is skipped and logged.
void readTriples(ResultAwards& out, const Json& record, const char* key, bool filter) {
    const Json& list = field(record, key);
    // A record without this list is normal and is passed over without a log line.
    if (list.is_null()) return;
    if (!list.is_array() && !list.is_object()) {
        cclog(std::string("battle result: '") + key + "' is not a list, skipped: " + textOf(list));
        return;
    }
    // For a record, its size stands for the highest key, so the keys must run from 1 without a
    // gap. With keys 1 and 3 the size is 2: entry 2 is logged as no triple and entry 3 is never
    // reached.
    for (std::size_t n = 1; n <= list.size(); ++n) {
        const std::optional<Triple> t = tripleOf(entryOf(list, n));
        if (!t) {
            cclog(std::string("battle result: ") + key + " entry " + std::to_string(n) +
                  " is not an award triple, skipped: " + textOf(entryOf(list, n)));
        } else if (filter) {
            addTriple(out, *t);
        } else {
            // Without the filter, gold or experience becomes an entry of its own and leaves the
            // sums alone.
            const std::string str = awardString(t->kind, t->id, t->count);
            out.entries.push_back({str, UserData::getAward(str)});
        }
    }
}

// Keys in ascending order, numeric keys by value and before the others.
std::vector<std::string> keysInOrder(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    // Sorted as plain text, "10" would come before "9"; by value it comes after. The order matters
    // because the equipment entries are shown in it. The sort is stable, so keys of equal value,
    // such as "1" and "01", keep their order.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        const std::optional<double> x = toNumber(a);
        const std::optional<double> y = toNumber(b);
        if (x && y) return *x < *y;
        if (x || y) return x.has_value();
        return a < b;
    });
    return keys;
}

// Each new piece shows as its configuration id and opens the tip of the piece itself.
void readEquips(ResultAwards& out, const Json& record) {
    const Json& equips = field(record, "equips");
    // An empty value of any form means no equipment and is not logged, unlike a filled value of
    // the wrong form.
    if (isEmptyValue(equips)) return;
    if (!equips.is_object()) {
        cclog("battle result: 'equips' is not a record, skipped: " + textOf(equips));
        return;
    }
    for (const std::string& piece : keysInOrder(equips)) {
        const Json& configId = field(equips[piece], "id");
        if (!configId.is_string() && !configId.is_number()) {
            cclog("battle result: equipment " + piece + " has no configuration id, skipped");
            continue;
        }
        // The two halves use different ids. The string carries the key of the piece, and the award
        // is looked up by the configuration id. For piece 501 with configuration id 12 they are
        // equip.501:1 and equip.12:1.
        out.entries.push_back({awardString("equip", piece, 1), UserData::getAward(awardString("equip", textOf(configId), 1))});
    }
}

std::int64_t sumStart(const Json& record, const char* key) {
    // A missing or unreadable sum starts at 0.
    return clampedAmount(jsonNumber(field(record, key)).value_or(0));
}

}  // namespace

// The sums must be set before the awards are read, because gold and experience found there are
// added to them. The entries come out in a fixed order: awards, then score if asked for, then
// equipment.
ResultAwards readResultAwards(const Json& record, bool withScore) {
    ResultAwards out;
    out.gold = sumStart(record, "gold");
    out.xp = sumStart(record, "xp");
    readTriples(out, record, "awards", true);
    if (withScore) readTriples(out, record, "score", false);
    readEquips(out, record);
    return out;
}

// Centres a row of n slots about x = 0, with i counted from 1. For n = 3 the offsets are -105, 0
// and 105; for n = 1 it is 0. An i of 0 would wrap round, since the type is unsigned.
host::Point awardSlotOffset(std::size_t i, std::size_t n) {
    const double half = kSlotWidth / 2;
    return {kSlotWidth * static_cast<double>(i - 1) + half - half * static_cast<double>(n), -kSlotDrop};
}

void placeAwardSlot(host::ui::Node slot, std::size_t i, std::size_t n) {
    using namespace host::actions;
    // The slot must already have a parent, as its place is taken from the middle of the parent's
    // box.
    const host::Size box = slot.getParent().getSize();
    const host::Point offset = awardSlotOffset(i, n);
    slot.setPosition(box.width / 2 + offset.x, box.height / 2 + offset.y);
    slot.setVisible(true);
    // Set to 0 before the delay, or the slot would be seen in full until its fade begins. Slot 1
    // starts to fade in after 0.4 s and slot 3 after 0.8 s, so the awards appear one by one.
    slot.setOpacity(0);
    slot.runAction(Sequence({DelayTime(0.2 + 0.2 * static_cast<double>(i)), FadeIn(0.2)}));
}

void openResultAwardTip(const std::string& awardStr) {
    // The tip module has to be loaded before the tip is opened.
    requireModule(ItemTips::kModulePath);
    showTipsForAward(awardStr);
}

// ---- the title effect ----

TitleEffect::TitleEffect(host::ui::Node background, std::string title)
    : background_(std::move(background)), title_(std::move(title)) {}

// The point is computed from the window's size but used as a position inside the background.
host::Point TitleEffect::centreAbove() const {
    const host::Size win = host::director().getWinSize();
    return {win.width / 2, win.height / 2 + 140};
}

namespace {
constexpr host::BlendFunc kAdditive{host::BlendFactor::SrcAlpha, host::BlendFactor::One};

// A centred sprite added to `parent`.
host::Widget addSprite(host::Widget parent, const std::string& texture, host::Point at, int z) {
    const host::WidgetPtr made = host::Widget::create(host::WidgetKind::Sprite);
    host::Widget s(made);
    s.loadTexture(texture);
    s.setAnchorPoint({0.5, 0.5});
    s.setPosition(at);
    parent.addChild(s, z);
    return s;
}
}  // namespace

void TitleEffect::setUp() {
    host::Widget halo =
        addSprite(background_.widget(), "uires/ui_3rd/common/function/battle_result/victory_bg.png", centreAbove(), 0);
    halo.setScale(2);
}

// The title's timeline. Steps are matched by exact tick, so the ticks must come one by one: a
// skipped number would skip its step. The title itself is made at tick 0, and later steps that use
// it first check that it is still alive.
void TitleEffect::step(int tick) {
    using namespace host::actions;
    switch (tick) {
        case 0: {
            // Starts below the lower edge and rises while it grows; both actions last 20 ticks and
            // end together.
            sprite_ = addSprite(background_.widget(), title_, {host::director().getWinSize().width / 2, -100}, 100);
            sprite_.setSize(kTitleSize);
            sprite_.setScale(0.5);
            sprite_.runAction(Spawn({MoveTo(20 * kTick, centreAbove()), ScaleTo(20 * kTick, 1.2)}));
            break;
        }
        case 18: {
            if (!sprite_.alive()) break;
            // A child of the title, so it moves and scales with it and disappears with it.
            flash_ = addSprite(sprite_, "particles/ronglian/core.png", {115, 67}, 9);
            flash_.setScale(0.1);
            flash_.setBlendFunc(kAdditive);
            flash_.runAction(Sequence({ScaleTo(10 * kTick, 1.8), ScaleTo(10 * kTick, 0.01)}));
            break;
        }
        case 20:
            // Tick 20 is when the rise and its scaling end, so this scaling does not compete with
            // the first one.
            if (sprite_.alive()) sprite_.runAction(Sequence({ScaleTo(10 * kTick, 1.6), ScaleTo(10 * kTick, 1)}));
            break;
        case 30: {
            glow_ = addSprite(background_.widget(), "uires/ui_3rd/common/function/battle_result/light_add.png",
                              centreAbove(), 0);
            glow_.setBlendFunc(kAdditive);
            // A full turn takes 360 ticks, which is 6 seconds, and repeats for as long as the node
            // lives.
            glow_.runAction(RepeatForever(RotateBy(360 * kTick, 360)));
            break;
        }
        case 38:
            // The flash began at tick 18 and its two scalings take 20 ticks, so it has shrunk to
            // almost nothing when it is removed here.
            if (!flash_.alive()) break;
            flash_.stopAllActions();
            flash_.removeFromParent();
            break;
        default:
            break;
    }
}

// ---- the battle player in use ----

bool ownBattlePlayer() { return BATTLE_MODE::instance().FROM_VST.has_value(); }

void closeBattleField() {
    if (ownBattlePlayer()) BattleManager::hideSlayField();
    else host::battle().HideBattleFieldPanel();
}

void replayBattle() {
    if (ownBattlePlayer()) BattleManager::replayBattle();
    else host::battle().PlayBack();
}

}  // namespace battle_result

namespace {

using battle_result::ResultScreen;

// False for any kind when no last battle is recorded.
bool lastWas(BATTLE_TYPE kind) { return GameController::lastBattleType() == static_cast<int>(kind); }

// Stars show for campaign and trial battles.
bool showsStars() { return lastWas(BATTLE_TYPE::DUPLICATE) || lastWas(BATTLE_TYPE::SHILIAN); }

// The star's tick of appearance, its two scales, and the tick of its particles.
struct StarStep {
    int appear;
    double grow;
    double settle;
};
// The stars come 20 ticks apart, the first one a tick after the title's flash is removed. The
// middle one grows and settles larger than its neighbours.
constexpr StarStep kStars[] = {{39, 1.2, 0.8}, {59, 1.5, 1}, {79, 1.2, 0.8}};
// Equals the 7 ticks of growth in showStar, so the particles burst when the star is largest: at
// ticks 46, 66 and 86.
constexpr int kParticlesAfter = 7;

class VictoryScreen : public ResultScreen<VictoryScreen, BattleVictoryPanel> {
public:
    static constexpr ScreenDecl kScreen{BattleVictoryPanel::kScreenName, "panel/battle_victory_panel.json",
                                      "victory_bg_img", "victory_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    void onInit() override {
        background_ = bind<host::ui::ImageView>("victory_bg_img");
        returnBtn_ = bind<host::ui::Button>("victory_bg_img/return_btn");
        onTap(returnBtn_, [this] { doReturn(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(bind<host::ui::Button>("victory_bg_img/playback_btn"), [this] { playBack(); },
              BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        for (int i = 0; i < 3; ++i) {
            stars_[i] = bind<host::ui::ImageView>("star_" + std::to_string(i + 1) + "_ico");
            starLights_[i] = bind<host::ui::ImageView>(stars_[i], "light_star_img");
        }
        // The record must still be stored at this point; doReturn clears it when the screen is
        // left.
        fillAwards(background_, battle_result::readResultAwards(BattleData::getBattleData(), true));
        pointer(UiMan::MSG::PLAYERGUIDE_WIN_OKBTN, returnBtn_);
        playEffect();
    }

    void onShow() override {
        // The victory sound belongs to the first showing. When the screen shows again, for example
        // after an award tip, the sound is not repeated.
        if (isInit_) {
            host::sound().StopGameBGM();
            host::sound().PlayGameSound(host::GameSound::E_BATTLE_VICTORY_EFFECT);
            isInit_ = false;
        }
        onShowForPlayerGuide();
    }

    void onHide() override {
        // Covered by a screen of its own (an award tip) it keeps the victory's silence.
        if (!sceneObject().isShown())
            host::sound().PlayGameBGM(isPlayBack_ ? host::Bgm::E_BATTLE_BGM : host::Bgm::E_CITY_BGM);
        PlayerGuideData::reportHide(GuideUI::BATTLEWIN);
    }

    void onDestroy() override { cclog("[ BattleVictoryPanel release ]"); }

    void playEffect() {
        const bool overTitle = lastWas(BATTLE_TYPE::LEGIONDUPLICATE);
        // The title must exist before the ticker starts, since the callback uses it without a
        // check.
        title_.emplace(background_, overTitle ? battle_result::TitleEffect::kBattleOverTitle
                                              : battle_result::TitleEffect::kVictoryTitle);
        title_->setUp();
        // Battles that show no stars count as 0, even if the record has a star value; a missing
        // value is 0 too.
        starCount_ = showsStars() ? clampedInt(jsonNumber(field(BattleData::getBattleData(), "star")).value_or(0)) : 0;
        startTicker([this](int tick) {
            title_->step(tick);
            stepStars(tick);
        });
    }

    void stepStars(int tick) {
        // Both bounds are needed: the count comes from the record and may exceed the three star
        // widgets.
        for (int i = 0; i < 3 && i < starCount_; ++i) {
            if (tick == kStars[i].appear) showStar(i);
            if (tick == kStars[i].appear + kParticlesAfter) starParticles(i);
        }
    }

    void showStar(int i) {
        using namespace host::actions;
        constexpr double kTick = 1.0 / 60;
        stars_[i].setVisible(true);
        stars_[i].runAction(Sequence({ScaleTo(7 * kTick, kStars[i].grow), ScaleTo(3 * kTick, kStars[i].settle)}));
        // The sound follows the light's fades, 10 ticks after the star appears, just as the star
        // settles.
        starLights_[i].runAction(Sequence({FadeIn(7 * kTick), FadeOut(3 * kTick), CallFunc(guard([] {
                                               host::sound().PlayGameSound(host::GameSound::E_STAT_EFFECT);
                                           }))}));
    }

    void starParticles(int i) {
        host::WidgetPtr made = host::effects().createParticle("particles/victory/star_lizi.plist");
        // Without particles the star still shows; they are decoration.
        if (!made) return;
        host::EffectNode particles{host::Widget(made)};
        // Nothing here keeps the node, so it has to remove itself when the particles end.
        particles.setAutoRemoveOnFinish(true);
        host::Widget node = particles.widget();
        const host::Size box = stars_[i].getSize();
        node.setPosition({box.width / 2, box.height / 2});  // the star's own origin is its centre
        node.setScale(1, 1);
        stars_[i].addChild(host::ui::Node(node), 0);
    }

    // Reports progress for three kinds of battle; after any other kind the goals stay untouched,
    // but the check sequence still runs.
    void onShowForPlayerGuide() {
        if (lastWas(BATTLE_TYPE::DUPLICATE)) {
            PlayerGuideData::updateGoal(GuideGoal::BattleEnd, Json(DuplicateData::getProgress()));
        } else if (lastWas(BATTLE_TYPE::ONERIDE)) {
            PlayerGuideData::updateGoal(GuideGoal::OneRideBattleEnd, Json(OneRideData::getData().progress));
        } else if (lastWas(BATTLE_TYPE::PROTECT)) {
            PlayerGuideData::updateGoal(GuideGoal::ProtectBattleEnd, Json(1));
        }
        static constexpr GuideWidget kTargets[] = {GuideWidget::WIN_OK};
        PlayerGuideData::runCheckSequence(kTargets);
    }

    // The order matters at the end: tellWhereItBegan reads the battle record, so the record may be
    // cleared only after it.
    void doReturn() {
        host::city().UpdateMainCity();
        battle_result::closeBattleField();
        UiMan::hide(sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
        const std::optional<int> kind = GameController::lastBattleType();
        cclog("BattleVictoryPanel:doReturn = " + (kind ? std::to_string(*kind) : std::string("nil")));
        tellWhereItBegan();
        if (PlayerCoreData::getShowLvUp()) {
            // The flag is reset before the update, so one level-up opens new city functions once.
            PlayerCoreData::setShowLvUp(false);
            host::city().UpdateMainCityFunctionOpened();
        }
        BattleData::clearBattleData();
    }

    // The screen the fight began on refreshes; `from_` is not consulted (lastBattleType is).
    static void tellWhereItBegan() {
        const Json& record = BattleData::getBattleData();
        // A missing first_kill becomes false and a missing first_kill_bid becomes 0, so receivers
        // find both keys with a value.
        const Json stage{{"first_kill", field(record, "first_kill").is_null() ? Json(false) : field(record, "first_kill")},
                         {"first_kill_bid", wholeNumber(field(record, "first_kill_bid")).value_or(0)}};
        // At most one message goes out, and kinds not listed here send none. Campaign and role
        // story fights pass on the stage data.
        if (lastWas(BATTLE_TYPE::DUPLICATE)) UiMan::sendMessage(UiMan::MSG::UPDATE_DUPLICATESCENE, stage);
        else if (lastWas(BATTLE_TYPE::SECRETROOM)) UiMan::sendMessage(UiMan::MSG::SECRET_ROOM_UPDATE, Json::object());
        else if (lastWas(BATTLE_TYPE::PROTECT)) UiMan::sendMessage(UiMan::MSG::PROTECT_MAIN_UPDATE_ALL);
        else if (lastWas(BATTLE_TYPE::ROLESTORY)) UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, stage);
        else if (lastWas(BATTLE_TYPE::LEGIONWAR)) UiMan::sendMessage(UiMan::MSG::LEGION_WAR_UPDATE_FIELD, Json::object());
    }

    // The record stays: the victory screen after the replay shows the same awards and stars.
    void playBack() {
        // Set before the hide, because onHide reads it to choose the battle music over the city
        // music.
        isPlayBack_ = true;
        battle_result::replayBattle();
        UiMan::hide(sceneObject(), ZUQ_HIDE::SMART_HIDE);
    }

    // True until the first onShow has played the victory sound.
    bool isInit_ = true;
    bool isPlayBack_ = false;
    int starCount_ = 0;
    host::ui::ImageView background_;
    host::ui::Button returnBtn_;
    host::ui::ImageView stars_[3], starLights_[3];
    // Empty until playEffect, since the title needs the background that onInit binds.
    std::optional<battle_result::TitleEffect> title_;
};

}  // namespace

void BattleVictoryPanel::load() { ModuleState<BattleVictoryPanel>::create(); }
void BattleVictoryPanel::destroy() { ModuleState<BattleVictoryPanel>::destroy(); }

// `from` would go to the return, which takes every choice from lastBattleType instead.
void BattleVictoryPanel::show(int /*from*/) {
    ModuleState<BattleVictoryPanel>::instance();  // raises when the module is not loaded
    VictoryScreen::open();
}

}  // namespace vestrano
