/*
 * Draws the five grade cards from the mine store and turns taps on them into server requests.
 * Control runs in a circle: a tap passes local checks, a request goes out, and its reply leads to
 * a redraw of the cards concerned, which read the store again instead of keeping figures of their
 * own. News from the district screen ends in the same redraw. On opening, an ended occupation is
 * settled before the first cards are drawn, so that they do not show it as held.
 */
#include "vestrano/features/mines/mine_screen.h"

#include <array>
#include <cstdint>
#include <string>

#include "host/city.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/mines/mine_rules.h"
#include "vestrano/features/mines/mine_list_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using mine::gradeOf;

constexpr double kCountdownFontSize = 19;

// The card's occupied state: the player's own pit is of this grade and its holding still runs.
const MinePit* heldPitOf(std::int64_t grade) {
    const std::int64_t own = MineData::getQuality();
    // Districts 5 to 10 share grade 5, so a pit in district 8 shows on the fifth card.
    if (own <= 0 || gradeOf(own) != grade) return nullptr;
    const MinePit* pit = MineData::getMyMineInfo(PlayerCoreData::getUID(), own, MineData::getPos());
    // The occupation time is tested on its own because a start ahead of the server's clock leaves
    // time over even when the setting is 0.
    if (!pit || mine::timeLeftOf(*pit) <= 0 || mine::occupySeconds() <= 0) return nullptr;
    return pit;
}

// Message boxes can be confirmed after the screen is gone, so their callbacks pass through guard
// before they touch the screen.
class MineMainScreen : public Screen<MineMainScreen, MineMainPanel> {
public:
    static constexpr ScreenDecl kScreen{MineMainPanel::kScreenName, "panel/goldmine_bg_panel.json", "goldmine_bg_img",
                                        "goldmine_img"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("goldmine_img/close_btn"));
        auto view = bind<host::ui::ScrollView>("goldmine_img/goldmine_sv");
        view.setDirection(host::ScrollDirection::Horizontal);
        view.setClippingEnabled(true);
        cards_ = CellList<std::int64_t>(*this, view, {CellSource::layout(MineMainPanel::kCardLayout)},
                                        [this](Cell& card, const std::int64_t& grade, std::size_t) { fillCard(card, grade); });
        bind<host::ui::Label>("goldmine_img/lv_tx").setText(mine::levelBand(MineData::getOccupyPlayerLv()));
        times_ = bind<host::ui::Label>("goldmine_img/goldmine_time_num_tx");
        showTimes();
        settleEndedOccupation();
        // The order is a rule: redrawCard expects the card of a grade at index grade - 1.
        cards_.setRows(std::array<std::int64_t, mine::kGrades>{1, 2, 3, 4, 5});
        subscribe(UiMan::MSG::MINE_CAPTURE, [this](const Json& param) { onDistrictNews(param); });
        subscribe(UiMan::MSG::MINE_RETREAT, [this](const Json& param) { onDistrictNews(param); });
    }

    void showTimes() { times_.setText(std::to_string(MineData::getLeftTimes())); }

    // The `get` that opened the screen reports an occupation that ended since: its gold is told
    // and paid once, and the store forgets it. One that ended with nothing is forgotten too, so
    // it does not block every new occupation.
    static void settleEndedOccupation() {
        const MineIncome income = MineData::getIncome();
        // Without the flag nothing is cleared, so a holding that still runs stays in the store.
        if (!mineFlag(income.lost)) return;
        if (income.income > 0) {
            if (!income.despoilName.empty()) {
                GameController::showMessageBox(
                    formatText(getLocalString("E_STR_GOLDMINE_FAILED"), {income.despoilName, income.income}));
            } else {
                GameController::showMessageBox(formatText(getLocalString("E_STR_GOLDMINE_GET_GOLD_BACK"), {income.income}));
            }
            // Both boxes lead here. The gold joins the local balance before the city is updated,
            // so the city can show the new sum.
            PlayerCoreData::addGoldDelta(income.income);
            host::city().UpdateMainCity();
        }
        MineData::clearMyData();
    }

    void fillCard(Cell& card, std::int64_t grade) {
        // A tap on the card does what the despoil button does, also while that button is hidden on
        // a held card; doDespoil then answers that a pit is already held.
        card.onTap(card.node(), [this, grade] { doDespoil(grade); });
        card.bind<host::ui::ImageView>("goldmine_title").loadTexture(mine::titleImage(grade));
        auto picture = card.bind<host::ui::ImageView>("goldmine_ico");
        picture.loadTexture(mine::mineImage(grade));
        picture.setAnchorPoint({0.70, 0.10});
        picture.setScale(0.9);
        picture.setTouchEnabled(false);
        const std::string bg = "goldmain_bg_img/";
        auto retreat = card.bind<host::ui::Button>(bg + "retreat_btn");
        auto capture = card.bind<host::ui::Button>(bg + "capture_btn");
        auto despoil = card.bind<host::ui::Button>(bg + "despoil_btn");
        card.onTap(retreat, [this, grade] { doRetreat(grade); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        card.onTap(capture, [this, grade] { doCapture(grade); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        card.onTap(despoil, [this, grade] { doDespoil(grade); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);

        // Taken at the level the mine store gives, which can differ from the player's present
        // level; retreated deals with that difference.
        const double fullYield = MineData::getMaxIncome(static_cast<double>(MineData::getOccupyPlayerLv()), static_cast<double>(grade));
        card.bind<host::ui::Label>(bg + "goldmine_num_1_tx").setText(numberText(fullYield));
        const MinePit* held = heldPitOf(grade);
        card.bind<host::ui::ImageView>(bg + "zhan_ico").setVisible(held != nullptr);
        retreat.setVisible(held != nullptr);
        capture.setVisible(held == nullptr);
        despoil.setVisible(held == nullptr);
        card.bind<host::ui::Label>(bg + "goldmine_info_2_tx")
            .setText(getLocalString(held ? "E_STR_GOLDMINE_LEIJI_GOLD_NAME" : "E_STR_GOLDMINE_LEFT_MINE_NAME"));
        auto gold = card.bind<host::ui::Label>(bg + "goldmine_num_2_tx");
        auto timeCaption = card.bind<host::ui::Label>(bg + "goldmine_info_3_tx");
        timeCaption.setVisible(held != nullptr);
        auto holder = card.bind<host::ui::Node>("goldmain_bg_img");
        // Stands before the early return, so a card that turned from held to free loses its old
        // clock. addCountdown clears one too, but a free card does not get that far.
        mine::removeCountdown(holder);
        if (!held) {
            gold.setText(std::to_string(MineData::getLeftPlaceNum(grade)));
            return;
        }
        const mine::Holding holding = mine::holdingOf(*held, fullYield);
        gold.setText(std::to_string(holding.soFar));
        // With 800 gathered, 1050 due and 7200 seconds left, the number climbs from 800 to 1050
        // over those two hours.
        gold.runNumber(holding.soFar, holding.atEnd, static_cast<double>(holding.timeLeft));
        // The host's countdown counts by itself; at zero the card keeps its state until it is
        // next drawn.
        mine::addCountdown(holder, kCountdownFontSize, mine::beside(timeCaption), {0, 0.5}, holding.timeLeft);
    }

    // Takes grades 1 to 5; a 0 would wrap to a huge index in the unsigned conversion.
    void redrawCard(std::int64_t grade) { cards_.refresh(static_cast<std::size_t>(grade - 1)); }

    void onDistrictNews(const Json& param) {
        // A message without a district reads as 0 and renews just the count of occupations left.
        // District 7 redraws card 5.
        const std::int64_t district = intField(param, "quality", 0);
        showTimes();
        if (district >= 1 && district <= mine::kDistricts) redrawCard(gradeOf(district));
    }

    void doCapture(std::int64_t grade) {
        // Tested before checkOccupation, so a player who may not occupy hears it before a box asks
        // for payment.
        if (refuses(MineOccupyRand(grade, false), mine::tellRefusal)) return;
        mine::checkOccupation(guard<bool>([this, grade](bool cash) {
            request(MineOccupyRand(grade, cash), {.redraw = [this, grade](const RandomOccupation& result) {
                        if (result.full) return mine::refuse("E_STR_ZHANLING_GOLD_TIP");
                        redrawCard(grade);
                        showTimes();
                    },
                    .refused = mine::tellRefusal});
        }));
    }

    void doRetreat(std::int64_t grade) {
        GameController::showMessageBox(getLocalString("E_STR_CHE_JUN"), MESSAGE_BOX_TYPE::OK_CANCEL, guard([this, grade] {
            request(MineLeave(), {.redraw = [this, grade](const Retreat& retreat) { retreated(grade, retreat); },
                                  .applied = [](const Retreat& retreat) {
                                      // Uses nothing of the screen, unlike the redraw step; a
                                      // retreat that paid 0 leaves the city alone.
                                      if (retreat.gold > 0) host::city().UpdateMainCity();
                                  }});
        }));
    }

    void retreated(std::int64_t grade, const Retreat& retreat) {
        mine::tellRetreat(retreat);
        const auto g = static_cast<double>(grade);
        const double before = MineData::getMaxIncome(static_cast<double>(retreat.occupyLevel), g);
        const double now = MineData::getMaxIncome(static_cast<double>(PlayerCoreData::getPlayerLevel()), g);
        // The yield on every card depends on the level, not just on this grade. If the level of
        // the ended occupation and the player's present level give different yields, all five
        // cards are out of date; otherwise only the card of the pit that was left has changed.
        if (before != now) {
            for (std::int64_t n = 1; n <= mine::kGrades; ++n) redrawCard(n);
        } else {
            redrawCard(grade);
        }
    }

    void doDespoil(std::int64_t grade) {
        if (mine::holdsPit()) return mine::refuse("E_STR_HAS_OCCUPIED_GOLDMINE");
        if (MineData::getLeftTimes() <= 0) return mine::refuse("E_STR_OCCUPATION_TIMES_RUN_OUT");
        // The grade serves as the district number: cards 1 to 5 open districts 1 to 5, and 6 to 10
        // are reached from there by paging. The page is fetched first because the district screen
        // draws from the store.
        request(MineGet(grade), {.redraw = [grade](const MinePage&) {
                    requireModule(MineSelectPanel::kModulePath);
                    MineSelectPanel::show(grade);
                }});
    }

    host::ui::Label times_;
    CellList<std::int64_t> cards_;
};

}  // namespace

void MineMainPanel::load() { ModuleState<MineMainPanel>::create(); }

void MineMainPanel::show() { MineMainScreen::open(); }

}  // namespace vestrano
