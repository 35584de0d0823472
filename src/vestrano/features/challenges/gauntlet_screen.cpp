/*
 * Shows the solo gauntlet and drives its fights and resets. OneRide::enter asks the server for the
 * run and opens the screen with it; redraw() then derives every changing widget from that run, the
 * game tables and the player's food. A fight or a reset never edits the screen's run: it sets
 * needUpdate_, and refreshOnShow() fetches a new run and draws again. Fights and the first fetch
 * are sent outside the screen's life, so their replies are handled even when no gauntlet is open.
 */
#include "vestrano/features/challenges/gauntlet_screen.h"

#include <array>
#include <string>
#include <utility>

#include "host/actions.h"
#include "vestrano/features/challenges/gauntlet_commands.h"
#include "vestrano/features/challenges/stage_marker.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/award_popup.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using gauntlet::FightOneRide;
using gauntlet::FightOutcome;
using gauntlet::GetOneRide;
using gauntlet::ResetOneRide;
using gauntlet::Run;

constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr int kJumpType = 5;  // the battle may be skipped at the VIP levels that allow it
// The bar's full length is fixed at seven stages, while the end of the run is judged by the number
// of rows in oneride.dat; a table of another length needs this changed too.
constexpr double kBarStages = 7;
constexpr double kStripWidth = 735;
constexpr GuideWidget kTargets[] = {GuideWidget::ONERIDE_DOBATTLE};

// Sends a command of the gauntlet outside a screen's life: one of its in-flight key at a time,
// kept for the gauntlet's module (the screen's own requests share it), and freed when the reply
// comes. `done` runs with the outcome while the system is up.
template <class Cmd>
bool postOnce(Cmd cmd, std::function<void(const SettledOf<Cmd>&)> done) {
    const char* key = Cmd::kInfo.inFlightKey;
    // The key is claimed before sending, so a second tap returns false here and sends nothing.
    if (!UiMan::markInFlight(OneRide::kModulePath, key)) return false;
    sendCommand(std::move(cmd), UiMan::systemRef(), [key, done = std::move(done)](const SettledOf<Cmd>& settled) {
        // Freed before `done` runs, so `done` may itself send the same command again.
        UiMan::clearInFlight(OneRide::kModulePath, key);
        done(settled);
    });
    return true;
}

struct ChestFrame {
    AwardCellWidgets cell;
    host::ui::ImageView check;
};

// One chest is drawn twice, small on the progress bar and large in the boss panel, where the three
// frames show the items it can give.
struct Chest {
    host::ui::ImageView small, large;
    std::array<ChestFrame, 3> frames;
};

class GauntletScreen : public Screen<GauntletScreen, OneRide> {
public:
    static constexpr ScreenDecl kScreen{OneRide::kScreenName, "panel/one_ride_panel.json", "oneride_bg_img",
                                      "oneride_bg_img"};

    explicit GauntletScreen(Run run) : run_(std::move(run)) {}

    [[nodiscard]] host::Widget challengeButton() const { return challenge_.widget(); }

private:
    // Binds every widget first and draws last, because startMarker() and redraw() use the members
    // filled here.
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        food_ = bind<host::ui::Label>("title_food_tx");
        bar_ = bind<host::ui::LoadingBar>("exp_bg_img/exp_bar");
        marker_ = bind<host::ui::ImageView>("exp_bg_img/dao_ico");
        echo_ = bind<host::ui::ImageView>("exp_bg_img/clone_ico");
        const std::string hero = "hero_pl/";
        boss_ = bind<host::ui::ImageView>(hero + "role_ico");
        bossType_ = bind<host::ui::ImageView>(hero + "soldier_type_ico");
        bossName_ = bind<host::ui::Label>(hero + "name_tx");
        fightForce_ = bind<host::ui::Label>(hero + "fight_force_tx");
        stageFood_ = bind<host::ui::Label>(hero + "gold_num_tx");
        resetPrice_ = bind<host::ui::Label>(hero + "cash_num_tx");
        for (std::size_t c = 0; c < chests_.size(); ++c) {
            // Widget names count from 1 and the arrays from 0: c = 1 and k = 2 lead to box_2_ico
            // and its frame_3_img.
            const std::string box = "box_" + std::to_string(c + 1) + "_ico";
            chests_[c].small = bind<host::ui::ImageView>("exp_bg_img/" + box);
            chests_[c].large = bind<host::ui::ImageView>(hero + "box_panel/" + box);
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string frame = hero + "box_panel/" + box + "/frame_" + std::to_string(k + 1) + "_img";
                ChestFrame& f = chests_[c].frames[k];
                f.cell = {bind<host::ui::ImageView>(frame), bind<host::ui::ImageView>(frame + "/photo_img"),
                          bind<host::ui::Label>(frame + "/num_tx")};
                f.check = bind<host::ui::ImageView>(frame + "/check_ico");
                // The stage and the item index are captured by value and the item is looked up at
                // the tap, so the handler needs nothing from the screen.
                onTap(f.cell.frame, [stage = gauntlet::kChestStages[c], k] { awardTipAction(gauntlet::chestItems(stage)[k])(); });
            }
        }
        for (int slot = 0; slot < gauntlet::kSlots; ++slot)
            slots_[static_cast<std::size_t>(slot)] = bind<host::ui::ImageView>(hero + "buzheng_img/dao_" + std::to_string(slot + 1) + "_ico");

        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        challenge_ = bind<host::ui::Button>(hero + "challenge_btn");
        onTap(challenge_, [this] { challenge(); }, click);
        onTap(bind<host::ui::Button>(hero + "look_btn"), [this] { openFormation(); }, click);
        auto embattle = bind<host::ui::Button>(hero + "embattle_btn");
        onTap(embattle, [this] { openFormation(); }, click);
        auto reset = bind<host::ui::Button>(hero + "reset_btn");
        onTap(reset, [this] { askReset(); }, click);

        // The opening views; nothing changes them after.
        bind<host::ui::Node>(hero + "box_panel").setVisible(true);
        reset.setVisible(true);
        for (const char* shown : {"gold_num_tx", "gold_ico", "cash_num_tx", "cash_ico"}) bind<host::ui::Node>(hero + shown).setVisible(true);
        bind<host::ui::Node>(hero + "buzheng_img").setVisible(false);
        embattle.setVisible(false);

        startMarker();
        redraw();
    }

    void onShow() override { refreshOnShow(); }
    void onHide() override { PlayerGuideData::closePanel(); }

    // The stage marker bobs and sends out an echo, for as long as the screen lives.
    void startMarker() {
        challenges::bobMarker(marker_, guard([this] { challenges::restartEcho(echo_); }));
    }

    // Safe to repeat at any time after onInit(), since it sends nothing and reads only the present
    // state. It also refreshes needFood_, which challenge() relies on for its food check.
    void redraw() {
        fightForce_.setText(std::to_string(run_.fightForce));
        food_.setText(std::to_string(PlayerCoreData::getFoodValue()));
        const std::int64_t stage = gauntlet::nextStage(run_.progress);
        needFood_ = gauntlet::foodCost(stage);
        stageFood_.setText(std::to_string(needFood_));
        resetPrice_.setText(priceLabel());
        // Has to come before drawEnemy(), which draws the enemy_ that is loaded here.
        drawBoss(stage);
        // With seven rows, progress 6 still allows a fight; progress 7 disables the button and
        // hides the marker.
        const bool underWay = run_.progress < gauntlet::stageCount();
        challenge_.setEnabled(underWay);
        challenge_.setBright(underWay);
        marker_.setVisible(underWay);
        // Progress 3 fills 300 / 7, about 42.9 percent.
        bar_.setPercent(static_cast<double>(run_.progress) * 100 / kBarStages);
        // Each cleared stage moves the marker 100 to the right, from 20 past the strip's left end,
        // measured from its middle: progress 0 gives -347.5 and progress 3 gives -47.5. The height
        // is read back and kept.
        marker_.setPosition(20 + 100 * static_cast<double>(run_.progress) - kStripWidth / 2, marker_.getPosition().y);
        drawChests();
        drawEnemy();
    }

    // Follows the same order as ResetOneRide: free resets first, then the paid price. A price of 0
    // reads as free, and a missing price leaves the label empty.
    std::string priceLabel() const {
        if (gauntlet::freeResetsLeft(run_.freeTimes) > 0) return getLocalString("E_STR_CUR_ROUND_FREE");
        const std::optional<std::int64_t> price = gauntlet::resetPrice(run_.foodTimes);
        if (!price) return "";
        return *price == 0 ? getLocalString("E_STR_CUR_ROUND_FREE") : std::to_string(*price);
    }

    void drawBoss(std::int64_t stage) {
        const RowPtr row = gauntlet::stageRow(stage);
        boss_.loadTexture(row ? kIconDir + row->get("URL") : std::string());
        // enemyOf_ starts empty and an empty optional differs from every id, so the first draw
        // always reads the formation, even for id 0.
        if (enemyOf_ != run_.teamId) {  // read once a formation, so a missing one is logged once
            enemy_ = gauntlet::enemyOf(run_.teamId);
            enemyOf_ = run_.teamId;
        }
        const std::string type = enemy_.bossType ? gauntlet::soldierImage(*enemy_.bossType) : std::string();
        bossType_.loadTexture(type);
        bossType_.setVisible(!type.empty());
        // The name comes from role.dat and the colour from the role card. Either can be missing
        // without the other: no row leaves the name empty, no card leaves it white.
        const Row* hero = row ? GameData::instance().rowOf("role.dat", row->get("BossId")) : nullptr;
        bossName_.setText(hero ? GameData::instance().GetTextForCfg(hero->get("Name")) : std::string());
        const std::optional<std::int64_t> heroId = row ? wholeNumberOfText(row->get("BossId")) : std::nullopt;
        const std::optional<RoleCard> card = heroId ? RoleCard::findById(*heroId) : std::nullopt;
        bossName_.setColor(card ? card->getNameColor() : COLOR_TYPE::WHITE);
    }

    void drawChests() {
        for (std::size_t c = 0; c < chests_.size(); ++c) {
            const std::int64_t stage = gauntlet::kChestStages[c];
            // A chest opens once its own stage is cleared: the one of stage 5 is closed at
            // progress 4 and open at 5.
            const std::string image = gauntlet::chestImage(stage, run_.progress >= stage);
            chests_[c].small.loadTexture(image);
            chests_[c].large.loadTexture(image);
            const std::array<std::string, 3> items = gauntlet::chestItems(stage);
            const auto got = run_.lastReward.find(std::to_string(stage));
            for (std::size_t k = 0; k < 3; ++k) {
                ChestFrame& f = chests_[c].frames[k];
                fillAwardCell(f.cell, UserData::getAward(items[k]));
                // Items are stored from 1, so a stored 2 marks the frame with k = 1 and greys the
                // other two. A chest without an entry has neither a check nor grey frames.
                const bool marked = got != run_.lastReward.end() && got->second == static_cast<std::int64_t>(k + 1);
                const bool greyed = got != run_.lastReward.end() && !marked;
                f.check.setVisible(marked);
                f.cell.frame.setGrey(greyed);
                f.cell.icon.setGrey(greyed);
            }
        }
    }

    // Occupied slots in slot order: the first `num` show their soldier type, the rest none.
    void drawEnemy() {
        std::int64_t occupied = 0;
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            const int type = enemy_.team[slot];
            host::ui::ImageView& icon = slots_[slot];
            if (type == 0) {
                icon.setVisible(false);
                continue;
            }
            ++occupied;
            // With `num` 2 and soldiers in slots 0, 3 and 5, slots 0 and 3 are shown and slot 5 is
            // hidden.
            icon.setVisible(occupied <= run_.num);
            icon.loadTexture(gauntlet::soldierIcon(type));
        }
    }

    // A fight at once, or the formation screen's fight.
    void challenge() {
        FightOneRide fight(run_.progress, needFood_);
        if (const std::optional<Refusal> no = fight.check()) {
            // check() has just two refusals, so whatever is not the cleared run is a lack of food.
            if (no->textKey == "E_ONERIDE_FINISH_NOTICE_DESC") GameController::showPrompts(no->text, COLOR_TYPE::WHITE);
            else offerFood();
            return;
        }
        // The stage being fought is fixed before sending, because run_ may be replaced by the time
        // the reply comes. Progress 4 means stage 5, whose awards are kept for the chest pop-up.
        const std::int64_t stage = addSaturated(run_.progress, 1);
        auto onScreen = guard<const FightOutcome&>([this, stage](const FightOutcome& out) {
            if (out.awards && gauntlet::isChestStage(stage)) rewardData_ = *out.awards;
            if (!out.battle.is_null()) needUpdate_ = out.won();
        });
        // Sent through postOnce and not as the screen's own request, so the battle still plays
        // when the gauntlet has closed in the meantime. Only the guarded part touches the screen's
        // members.
        postOnce<FightOneRide>(std::move(fight), [onScreen](const SettledOf<FightOneRide>& settled) {
            if (!settled.applied()) return;
            const FightOutcome& out = *settled.result;
            // Runs before the battle starts, so the awards and the update flag are in place when
            // the gauntlet is next shown.
            onScreen(out);  // nothing on a gauntlet that is gone
            if (!out.battle.is_null())
                GameController::playBattle(json::encode(out.battle), kJumpType, BATTLE_TYPE::ONERIDE);
            GameController::saveLastBeStrongData(out.beStrong);
        });
    }

    void offerFood() {
        GameController::VipPromptTips(VIP_PROMPT_TYPE::FOOD, guard([this] {
            requireModule(BuyFoodPanel::kModulePath);
            BuyFoodPanel::show(guard([this] { redraw(); }));
        }));
    }

    void openFormation() {
        requireModule(EmBattlePanel::kModulePath);
        // The formation screen gets challenge() as its fight action, so a fight started there
        // passes the same checks and shares the same in-flight key.
        EmBattlePanel::show(run_.teamId, "one_ride", guard([this] { challenge(); }), Json{{"num", run_.num}});
        // Has the run asked for again at the next show, whether or not a fight took place.
        needUpdate_ = true;
    }

    // The reset's own refusals come before its price is asked; food short of the price is told
    // after the player agreed to pay it.
    void askReset() {
        const ResetOneRide reset(run_);
        if (std::optional<Refusal> no = reset.check(); no && no->textKey != ResetOneRide::kShortOfFood)
            return tellResetRefusal(*no);
        // The price is certain to exist here: check() refuses a missing one before it looks at the
        // food, so only a passed check or a lack of food gets this far.
        const std::int64_t price = *reset.price();
        // Three cases: a free reset names the free ones left, a paid reset priced at 0 uses the
        // same text with the paid ones left, and any other names its price and the paid ones left.
        const std::string text =
            reset.freeLeft() > 0 ? formatText(getLocalString("E_STR_RESET_ONERIDE_FREE_DESC"), {FormatArg(reset.freeLeft())})
            : price == 0         ? formatText(getLocalString("E_STR_RESET_ONERIDE_FREE_DESC"), {FormatArg(reset.paidLeft())})
                                 : formatText(getLocalString("E_STR_ONERIDE_RESET_DESC"), {FormatArg(price), FormatArg(reset.paidLeft())});
        // The command is copied into the handler, so the reset sent is the one whose price the
        // player agreed to, even if run_ changes while the box is open.
        GameController::showMessageBox(text, MESSAGE_BOX_TYPE::OK_CANCEL, guard([this, reset] { sendReset(reset); }));
    }

    void tellResetRefusal(const Refusal& no) {
        // Reached only from sendReset(), since askReset() lets a lack of food through to the price
        // question.
        if (no.textKey == ResetOneRide::kShortOfFood) return offerFood();
        if (no.textKey == ResetOneRide::kNoResetsLeft)
            return GameController::VipPromptTips(VIP_PROMPT_TYPE::ONE_RIDE, [] {
                requireModule(RechargePanel::kModulePath);
                RechargePanel::show();
            });
        if (no.textKey == ResetOneRide::kNoPrice) return cclog("one ride: buy.dat has no CashOneRide price: no paid reset");
        if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
    }

    void sendReset(const ResetOneRide& reset) {
        request(reset, {.redraw =
                            [this](const gauntlet::ResetOutcome&) {
                                // The flag has to be set before the call below, which would
                                // otherwise not ask for the new run. The screen is already
                                // showing, so no onShow() can be counted on to do it.
                                needUpdate_ = true;
                                refreshOnShow();
                            },
                        .refused = [this](const Refusal& no) { tellResetRefusal(no); }});
    }

    // Every show: the run again after a fight or a reset, then the tutorial's pointer.
    void refreshOnShow() {
        if (needUpdate_) {
            request(GetOneRide(), {.redraw = [this](const gauntlet::RunReply& reply) {
                        run_ = reply.run;
                        if (!rewardData_.empty()) showChestItem();
                        // Cleared only when the run has arrived, so after a failed request the
                        // next show asks again.
                        needUpdate_ = false;
                        redraw();
                    }});
        }
        PlayerGuideData::runCheckSequence(kTargets);
    }

    void showChestItem() {
        const std::optional<std::string> award = gauntlet::chestAward(rewardData_);
        // Emptied before the test below, so awards without a material or gem are dropped too and
        // do not come back at every later refresh.
        rewardData_.clear();
        if (!award) {
            cclog("one ride: the chest's awards hold no material or gem: nothing to show");
            return;
        }
        genOneAwardPanel(UserData::getAward(*award));
    }

    // Replaced as a whole by each get_one_ride reply; nothing in the screen changes single fields
    // of it.
    Run run_;
    gauntlet::Enemy enemy_;
    std::optional<std::int64_t> enemyOf_;  // the formation enemy_ was read for
    // The food cost of the next stage as of the last redraw(), handed to the fight's check.
    std::int64_t needFood_ = 0;
    AwardList rewardData_;    // a chest stage's awards, until the next refresh shows them
    bool needUpdate_ = false;  // the run is to be asked for again at the next show
    host::ui::Label food_, bossName_, fightForce_, stageFood_, resetPrice_;
    host::ui::LoadingBar bar_;
    host::ui::ImageView marker_, echo_, boss_, bossType_;
    host::ui::Button challenge_;
    std::array<Chest, 3> chests_;
    std::array<host::ui::ImageView, gauntlet::kSlots> slots_;
};

}  // namespace

void OneRide::load() { ModuleState<OneRide>::create(); }
OneRide& OneRide::instance() { return ModuleState<OneRide>::instance(); }

void OneRide::enter() {
    instance();  // raises when the module is not loaded, before anything is sent
    // Taken before sending, so a reply that comes after this load of the module has ended opens no
    // screen.
    const LifeRef load = ModuleState<OneRide>::loadRef();
    postOnce<GetOneRide>(GetOneRide(), [load](const SettledOf<GetOneRide>& settled) {
        if (settled.applied() && load.alive()) open(settled.result->run);
    });
}

void OneRide::open(const Run& run) { GauntletScreen::open(run); }

// Gives an empty widget while no gauntlet is open, so callers must be ready for one.
host::Widget OneRide::challengeBtn() {
    if (const auto screen = GauntletScreen::current()) return screen->challengeButton();
    return {};
}

}  // namespace vestrano
