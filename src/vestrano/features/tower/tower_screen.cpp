/*
 * Shows the state of a tower run and starts everything the player can do in it. show() checks the
 * level and fetches the record, and the screen then draws all its parts from record_. Fight and
 * reset replies replace that record through takeRecord, and changes made by other screens arrive
 * on the bus in msgCallback; each path ends in updateEverything. Two flags steer what onShow opens
 * by itself, the buff choice or the shop, and a third picks what the current floor's figure says.
 */
#include "vestrano/features/tower/tower_screen.h"

#include <array>
#include <string>
#include <utility>

#include "host/actions.h"
#include "host/director.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/tower/treasure_shop_screen.h"
#include "vestrano/features/tower/tower_buff_screen.h"
#include "vestrano/features/tower/tower_reward_screen.h"
#include "vestrano/features/tower/tower_ranking_screen.h"
#include "vestrano/features/tower/tower_sweep_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

using tower::TowerRecord;

constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr const char* kStarImage = "<img src=\"uires/ui_3rd/common/image/star_1.png\"/>";
constexpr int kNoSkip = 1;       // the jump type under which the battle cannot be skipped

// One of the three floors on show: its picture with the two crossed marks of the floor to fight,
// the speech bubble, the pass mark and the earned stars.
struct Figure {
    host::ui::Node root;
    host::ui::ImageView image, bubble, pass, mark1, mark2;
    host::ui::Label floor, talk;
    std::array<host::ui::ImageView, 3> stars;
};

// The rule line of a floor's StarCondition; none leaves the label as it is.
std::optional<std::string> ruleText(const RowPtr& row, const char* column) {
    // StarCondition picks the sentence and `column` the number in it: condition 1 with a 5 in
    // Star3 puts 5 into the turn limit text.
    const auto n = row->number(column).value_or(0);
    const auto condition = row->whole("StarCondition").value_or(0);
    if (condition == 1) return formatText(getLocalString("E_STR_INSIDE_TURN_BEAT_ENEMY"), {FormatArg(n)});
    if (condition == 2) return formatText(getLocalString("E_STR_DEAD_LEGION_NUM"), {FormatArg(n)});
    return std::nullopt;
}

class TowerScreen : public Screen<TowerScreen, TowerBuildingMainPanel> {
public:
    static constexpr ScreenDecl kScreen{TowerBuildingMainPanel::kScreenName, "panel/tower_main_panel.json",
                                      "tower_bg_img", "tower_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::HIDE_NORMAL};

    explicit TowerScreen(TowerRecord record) : record_(std::move(record)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        reset_ = bind<host::ui::Button>("reset_btn");
        freeFace_ = bind<host::ui::ImageView>("reset_btn/btn_font_1_ico");
        cashFace_ = bind<host::ui::ImageView>("reset_btn/btn_font_2_ico");
        cost_ = bind<host::ui::Label>("reset_btn/btn_font_2_ico/cost_num_tx");
        reward_ = bind<host::ui::Button>("reward_btn");
        light_ = bind<host::ui::ImageView>("reward_btn/light_ico");
        point_ = bind<host::ui::ImageView>("reward_btn/point_ico");
        mopup_ = bind<host::ui::Button>("mopup_btn");
        shop_ = bind<host::ui::Button>("shop_btn");
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(reset_, [this] { doReset(); }, click);
        onTap(reward_, [this] { doGetReward(); }, click);
        onTap(bind<host::ui::Button>("rank_btn"), [this] { doLookRank(); }, click);
        onTap(shop_, [this] { openShop(); }, click);
        onTap(mopup_, [this] { doMopup(); }, click);
        // Hidden until the run is over; showClosing brings it up and leaveClosing takes it away
        // again.
        shop_.setVisible(false);
        for (int k = 1; k <= 3; ++k) rules_[k - 1] = bind<host::ui::Label>("panel_1/text_" + std::to_string(k));
        addAttr_ = bind<host::ui::RichText>("panel_2/cur_add_attr_tx");
        for (int k = 1; k <= 6; ++k) buffLines_[k - 1] = bind<host::ui::RichText>("panel_2/cur_attr_" + std::to_string(k) + "_tx");
        // Must come before layOut, which places the roots of these figures.
        for (int i = 0; i < 3; ++i) figures_[i] = bindFigure(i + 1);
        closingFigure_ = bind<host::ui::Node>("role_4_img");
        closingTalk_ = bind<host::ui::Label>("role_4_img/talk_tx");
        layOut();
        subscribe(UiMan::MSG::TOWER_UPDATE_ALL, [this](const Json& param) { msgCallback(param); });
        // Last, since drawing touches nearly every widget bound above.
        updateEverything();
    }

    Figure bindFigure(int i) {
        const std::string p = "role_" + std::to_string(i) + "_img";
        Figure f{bind<host::ui::Node>(p),
                 bind<host::ui::ImageView>(p + "/role_img"),
                 bind<host::ui::ImageView>(p + "/dialog_img"),
                 bind<host::ui::ImageView>(p + "/pass_img"),
                 bind<host::ui::ImageView>(p + "/fight_ico_1"),
                 bind<host::ui::ImageView>(p + "/fight_ico_2"),
                 bind<host::ui::Label>(p + "/cur_bid_tx"),
                 bind<host::ui::Label>(p + "/dialog_img/talk_tx"),
                 {}};
        // The braces above leave the stars empty; they are filled here, from star_1 to star_3.
        for (int k = 1; k <= 3; ++k) f.stars[k - 1] = bind<host::ui::ImageView>(p + "/star_" + std::to_string(k) + "_img");
        // The tap keeps the figure's number, not `f`, which is a local that is about to be
        // returned.
        onTap(f.image, [this, i] { onSelectChallenge(i); });
        return f;
    }

    // Corners, the bottom edge and the rising line of figures, against the window.
    void layOut() {
        const host::Size win = host::director().getWinSize();
        const auto place = [](host::ui::Node node, host::Point anchor, double x, double y) {
            node.setAnchorPoint(anchor);
            node.setPosition(x, y);
        };
        // The panels are anchored at the corner they go to, so they sit flush with the window's
        // edge at any window size.
        place(bind<host::ui::Node>("panel_1"), {0, 1}, 0, win.height);
        place(bind<host::ui::Node>("panel_2"), {0, 0}, 0, 0);
        place(bind<host::ui::Node>("panel_3"), {1, 1}, win.width, win.height);
        place(bind<host::ui::Node>("panel_4"), {1, 0}, win.width, 0);
        place(bind<host::ui::Node>("bottom_bg_img"), {0.5, 0}, win.width / 2, 0);
        const double xs[] = {3.0 / 16, 8.0 / 16, 13.0 / 16};
        const double ys[] = {4.0 / 16, 5.5 / 16, 7.0 / 16};
        // In a window 960 by 640 the first figure stands at 960 * 3/16 + 30 = 210 and 640 * 4/16 =
        // 160, the second at 510 and 220.
        for (int i = 0; i < 3; ++i) place(figures_[i].root, {0.5, 0}, win.width * xs[i] + 30, win.height * ys[i]);
        // The closing figure takes the middle figure's place, which is free because showClosing
        // hides the other three.
        place(closingFigure_, {0.5, 0}, win.width * xs[1] + 30, win.height * ys[1]);
        closingFigure_.setVisible(false);
    }

    // The show step: a waiting buff offer first; else the shop once after a lost fight.
    void onShow() override {
        if (record_.offer && !offerDeclined_) {
            requireModule(TowerBuildingBuffPanel::kModulePath);
            // The callback records that the player left without buying; otherwise the choice would
            // open again at every show.
            TowerBuildingBuffPanel::show(record_, guard([this] { offerDeclined_ = true; }));
            // Returns with challengeFlag_ still set, so after a lost fight the shop waits for a
            // later show.
            return;
        }
        if (challengeFlag_ && record_.failed) {
            // Cleared first, so that coming back from the shop does not open it again.
            challengeFlag_ = false;
            openShop();
        }
    }

    // A new shop each time, showing the run's stars.
    void openShop() const {
        requireModule(TreasureShop::kModulePath);
        TreasureShop::open(record_.total);
    }

    // The two buttons depend on the record alone, so they are refreshed even when updateAll stops
    // early on a missing table row.
    void updateEverything() {
        updateAll();
        updateResetBtn();
        updateMopupBtn();
    }

    // A record the server sent: the declined offer may be offered again.
    void takeRecord(TowerRecord record) {
        record_ = std::move(record);
        offerDeclined_ = false;
    }

    void updateAll() {
        const std::int64_t floors = tower::floorCount();
        // Held at the top floor, so a finished run still finds a row and shows that floor's rules.
        const std::int64_t next = tower::nextFloor(record_.process, floors);
        RowPtr row = GameData::instance().findRow("tower.dat", std::to_string(next));
        if (!row) {
            cclog("bidData must be here ! (tower.dat has no floor " + std::to_string(next) + ")");
            return;
        }
        // Just the second and third rule follow the table; the first label is never set here and
        // keeps its layout text.
        if (auto two = ruleText(row, "Star2")) rules_[1].setText(*two);
        if (auto three = ruleText(row, "Star3")) rules_[2].setText(*three);
        const std::array<std::int64_t, 3> group = tower::floorGroup(record_.process);
        for (int i = 0; i < 3; ++i)
            if (!updateFigure(figures_[i], group[i])) return;
        updateBuffs();
        updateLight();
        // Must come last: updateFigure makes the figures visible again, and showClosing hides
        // them.
        if (tower::closing(record_, floors)) showClosing();
    }

    // False when the floor's monster is missing: the update stops there.
    bool updateFigure(Figure& f, std::int64_t floor) {
        RowPtr row = GameData::instance().findRow("tower.dat", std::to_string(floor));
        if (!row) {
            // The last group can reach past the table. With 10 floors and 9 passed the group is
            // 10, 11, 12, and the last two are hidden. That is normal, so the update goes on.
            f.root.setVisible(false);
            return true;
        }
        f.root.setVisible(true);
        RowPtr monster = GameData::instance().findRow("monsters.dat", row->get("Boss"));
        if (!monster) {
            cclog("monData must be here ! (monsters.dat has no " + row->get("Boss") + " for floor " + std::to_string(floor) + ")");
            return false;
        }
        f.image.loadTexture(kIconDir + monster->get("URL"));
        f.floor.setText(formatText(getLocalString("E_STR_BATTLE_NUM_DESC"), {FormatArg(floor)}));
        // With 4 passed, floor 4 is grey and marked as passed, floor 5 is the current one, and
        // floor 6 is neither and takes no taps.
        const bool passed = floor <= record_.process;
        const bool current = floor == record_.process + 1;
        f.bubble.setVisible(current);
        f.pass.setVisible(passed);
        f.image.setGrey(passed);
        f.image.setTouchEnabled(current);
        if (current)
            f.talk.setText(lastBattleFailed_ ? getLocalString("E_STR_TOWER_RESET_TALK_DESC") : row->get("Words"));
        markFight(f, current);
        const auto found = record_.stars.find(floor);
        // A floor without an entry has no stars; an entry of 2 shows the first two.
        const std::int64_t stars = found == record_.stars.end() ? 0 : found->second;
        for (int k = 1; k <= 3; ++k) f.stars[k - 1].setVisible(k <= stars);
        return true;
    }

    static void markFight(Figure& f, bool current) {
        int sign = 1;
        for (host::ui::ImageView* mark : {&f.mark1, &f.mark2}) {
            // Every redraw comes through here, so the old swing is stopped first; otherwise the
            // actions would pile up on the mark.
            mark->stopAllActions();
            mark->setVisible(current);
            if (current) {
                // Starts where the loop ends, so it repeats without a jump: from 60 degrees to 0
                // and back, 0.3 seconds each way. The second mark does the same from -60, mirrored
                // by `sign`.
                mark->setRotation(60 * sign);
                mark->runAction(host::actions::RepeatForever(host::actions::Sequence(
                    {host::actions::RotateTo(0.3, 0), host::actions::RotateTo(0.3, 60 * sign)})));
            }
            sign = -sign;
        }
    }

    void updateBuffs() {
        // The sentence is escaped as plain text, but the star image must stay raw or its tag would
        // be shown as letters.
        addAttr_.setText(escapeRichText(getLocalString("E_STR_CUR_ATTR_ADD_DESC")) + std::to_string(record_.remain) +
                         kStarImage + ")");
        // The number of labels is the limit, so at most six buffs are shown, the largest ones.
        const auto lines = tower::buffLines(record_.buff, buffLines_.size());
        for (std::size_t k = 0; k < buffLines_.size(); ++k) {
            buffLines_[k].setVisible(k < lines.size());
            if (k < lines.size())
                buffLines_[k].setText(tower::buffLineText(lines[k]));
        }
        if (lines.empty()) {
            // The loop has just hidden all the lines; the first is brought back to say that there
            // is no buff.
            buffLines_[0].setVisible(true);
            buffLines_[0].setText(GameController::formatString(getLocalString("E_STR_NO_ANY_BUFF"), "orange"));
        }
    }

    // The milestone light turns while a milestone waits to be claimed.
    void updateLight() {
        bool ready = false;
        // An entry is an unclaimed milestone, but just flag 1 means that its stars are reached.
        for (const auto& entry : record_.award) ready = ready || entry.second == 1;
        if (!ready) {
            light_.stopAllActions();
            light_.setVisible(false);
            point_.setVisible(false);
            return;
        }
        // Already turning: another endless action on top would make the light spin faster with
        // each update.
        if (light_.isVisible() && point_.isVisible()) return;
        light_.setVisible(true);
        point_.setVisible(true);
        // 90 degrees in half a second, so a full turn takes two seconds.
        light_.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
    }

    void showClosing() {
        for (Figure& f : figures_) f.root.setVisible(false);
        closingFigure_.setVisible(true);
        // The text tells how many floors were passed, for a lost run and a completed one alike.
        closingTalk_.setText(formatText(getLocalString("E_STR_TOWER_FAILED_TALK_DESC"), {FormatArg(record_.process)}));
        shop_.setVisible(true);
    }

    // Undoes showClosing. updateAll has no step that hides the closing figure or the shop button,
    // so a new run needs this call.
    void leaveClosing() {
        for (Figure& f : figures_) f.root.setVisible(true);
        closingFigure_.setVisible(false);
        shop_.setVisible(false);
    }

    void updateResetBtn() {
        const std::int64_t cost = tower::resetCost(record_.resets);
        // Exactly one face shows. The price label is part of the cash face, so it can keep its old
        // text while the reset is free.
        freeFace_.setVisible(cost == 0);
        cashFace_.setVisible(cost != 0);
        if (cost != 0) cost_.setText(std::to_string(cost));
    }

    void updateMopupBtn() { mopup_.setVisible(tower::sweepOffered(record_.history, record_.process)); }

    // Only the current floor takes taps; the formation screen then runs the fight.
    void onSelectChallenge(int figure) {
        // `figure` counts from 1: with 4 passed, the second figure is entry 1 of 4, 5, 6, floor 5.
        // The group is worked out at the tap, from the record as it is then.
        const std::int64_t floor = tower::floorGroup(record_.process)[figure - 1];
        requireModule(EmBattlePanel::kModulePath);
        // The floor goes to the formation screen alone; the fight request carries none, as it is
        // about the run's next floor.
        EmBattlePanel::show(floor, "tower", guard([this] { doFight(); }));
    }

    void doFight() {
        request(tower::TowerFight(), {.redraw = [this](const tower::FightOutcome& out) { afterFight(out); }});
    }

    void afterFight(const tower::FightOutcome& out) {
        // Set after won fights too; onShow also asks for a failed record before it opens the shop.
        challengeFlag_ = true;
        if (out.record) takeRecord(*out.record);
        if (!out.battle.is_null()) {
            GameController::playBattle(json::encode(out.battle), kNoSkip, BATTLE_TYPE::TOWER);
            // A report without `success` counts as lost. This has to be set before the redraw
            // below, which chooses the figure's words by it.
            lastBattleFailed_ = intField(out.battle, "success", 0) != 1;
        }
        updateEverything();
    }

    // The reset's own refusals come before its price is asked; a purse short of the price is
    // told after the player agreed to pay it.
    void doReset() {
        // Serves for the question and its price. sendReset builds another from the record at the
        // moment the player agrees, and that one is checked again.
        const tower::TowerReset reset(record_);
        if (std::optional<Refusal> no = reset.check(); no && no->textKey != tower::TowerReset::kShortOfCash)
            return tellResetRefusal(*no);
        GameController::showMessageBox(formatText(getLocalString("E_STR_RESET_TOWER_NOTICE_TWO_DESC"), {FormatArg(reset.cost())}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { sendReset(); }));
    }

    static void tellResetRefusal(const Refusal& no) {
        // Reached through sendReset, since doReset lets this refusal pass and asks for the price.
        if (no.textKey == tower::TowerReset::kShortOfCash)
            return RechargePanel::offer();
        if (no.textKey == tower::TowerReset::kNoResetsLeft) return GameController::showMessageBox(no.text);
        // A refusal without a text of its own says nothing.
        if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
    }

    void sendReset() {
        request(tower::TowerReset(record_),
                {.redraw = [this](const tower::ResetOutcome& out) {
                     if (out.record) takeRecord(*out.record);
                     GameController::showPrompts(getLocalString("E_STR_RESET_SUCCEESS"), COLOR_TYPE::GREEN);
                     // Has to come before the redraw: it shows all three figures, and
                     // updateEverything then hides those without a floor. The other way round,
                     // empty figures would stay on screen.
                     leaveClosing();
                     updateEverything();
                 },
                 .refused = tellResetRefusal});
    }

    // The sweep's awards count as soon as its reply comes; its screen lists them.
    void doMopup() {
        // Copied before the request, so the sweep's screen gets the values from before the sweep,
        // and the callback needs nothing from this screen.
        const std::int64_t history = record_.history, limit = tower::sweepLimit(record_.history);
        const std::int64_t process = record_.process;
        request(tower::TowerSweep(), {.redraw = [history, limit, process](const tower::SweepOutcome& out) {
                    requireModule(TowerMopupPanel::kModulePath);
                    TowerMopupPanel::open(history, limit, process, out);
                }});
    }

    void doGetReward() {
        requireModule(TowerBuildingRewardPanel::kModulePath);
        TowerBuildingRewardPanel::show(record_);
    }

    void doLookRank() {
        // The best total is copied too; the ranking opens with the value from the moment of the
        // tap.
        const std::int64_t history = record_.history;
        request(tower::TowerTop(), {.redraw = [history](const tower::TopList& top) {
                    requireModule(TowerBuildingTopListPanel::kModulePath);
                    TowerBuildingTopListPanel::open(history, top);
                }});
    }

    void msgCallback(const Json& param) {
        if (field(param, "tower").is_null()) return;
        std::optional<TowerRecord> record = tower::readTowerRecord(field(param, "tower"));
        // An unreadable record is dropped and the screen keeps the one it has.
        if (!record) return;
        // Not through takeRecord: this change was made on the client, so an offer the player
        // declined stays declined.
        record_ = std::move(*record);
        updateEverything();
    }

    // What the screen draws from, and what its requests and the screens it opens are given.
    // Replace it whole and redraw afterwards.
    TowerRecord record_;
    // The last reported battle was lost; it affects nothing but the current figure's words.
    bool lastBattleFailed_ = false;
    // A fight has been answered since the shop last opened by itself.
    bool challengeFlag_ = false;
    // The player left this offer without buying: not offered again until the server sends a
    // new record.
    bool offerDeclined_ = false;
    host::ui::Button reset_, reward_, mopup_, shop_;
    host::ui::ImageView freeFace_, cashFace_, light_, point_;
    host::ui::Label cost_, closingTalk_;
    std::array<host::ui::Label, 3> rules_;
    host::ui::RichText addAttr_;
    std::array<host::ui::RichText, 6> buffLines_;
    std::array<Figure, 3> figures_;
    host::ui::Node closingFigure_;
};

}  // namespace

void TowerBuildingMainPanel::load() { ModuleState<TowerBuildingMainPanel>::create(); }

TowerBuildingMainPanel& TowerBuildingMainPanel::instance() { return ModuleState<TowerBuildingMainPanel>::instance(); }

void TowerBuildingMainPanel::show() {
    instance();  // raises when the module is not loaded, before anything is sent
    // The default of 0 leaves the tower open to everyone when no level is configured.
    const auto level = clampedAmount(getGlobalIntegerValue("TowerOpenLevel", 0));
    // A player exactly at the level gets in; below it, no request is sent.
    if (PlayerCoreData::getPlayerLevel() < level) {
        GameController::showPrompts(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {FormatArg(level)}), COLOR_TYPE::RED);
        return;
    }
    sendCommand(tower::TowerGet(), ModuleState<TowerBuildingMainPanel>::loadRef(),
                [](const SettledOf<tower::TowerGet>& settled) {
                    // A fetch that fails or brings an unreadable record opens no screen here.
                    if (settled.applied()) open(*settled.result);
                });
}

void TowerBuildingMainPanel::open(const tower::TowerRecord& record) { TowerScreen::open(record); }

}  // namespace vestrano
