/*
 * Shows a sweep's awards as rows that appear in turn, then reveals the ok button.
 * TowerMopupPanel::open passes its values to MopupScreen, whose onInit binds the nodes and the
 * cell list; onShow then builds the rows, and fillRow draws each one and starts its animation. The
 * order number given to a row in initSv sets its delay, and the count of such rows sets when the
 * button appears. Both ways of closing go through doClose, which sends on the sweep's record.
 */
#include "vestrano/features/tower/tower_sweep_screen.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kStarImage = "<img src=\"uires/ui_3rd/common/image/star_1.png\"/>";
// The fade and the growth run one after the other and together take 0.3, as long as the delay
// between rows, so a row is complete just as the next begins: row 1 runs from 0.3 to 0.6, row 2
// from 0.6 to 0.9.
constexpr double kRowDelay = 0.3, kFade = 0.1, kGrow = 0.2;

// One row a floor; a floor without awards keeps its place empty.
struct SweptFloor {
    std::int64_t floor = 0;
    AwardList awards;
    std::size_t shown = 0;  // the order among the rows that show, from 1; 0 for an empty place
};

// Holds its own copy of the outcome, because the rows are built in onShow and the record is needed
// again at closing, after the caller's reference may be gone.
class MopupScreen : public Screen<MopupScreen, TowerMopupPanel> {
public:
    static constexpr ScreenDecl kScreen{TowerMopupPanel::kScreenName, "panel/tower_mopup_panel.json", "mopup_bg_img",
                                      "mopup_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

    MopupScreen(std::int64_t history, std::int64_t limit, std::int64_t beginTurn, tower::SweepOutcome outcome)
        : history_(history), limit_(limit), beginTurn_(beginTurn), outcome_(std::move(outcome)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("close_btn"), [this] { doClose(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        ok_ = bind<host::ui::Button>("ok_btn");
        onTap(ok_, [this] { doClose(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The star is image markup put in front of the number, which is why this node is bound as
        // rich text and not as a label.
        bind<host::ui::RichText>("desc_tx").setText(
            formatText(getLocalString("E_STR_TOWER_MOPUP_DESC"),
                       {FormatArg(kStarImage + std::to_string(history_)), FormatArg(limit_)}));
        list_ = bind<host::ui::ListView>("awards_sv");
        list_.setDirection(host::ScrollDirection::Vertical);
        list_.setClippingEnabled(true);
        rows_ = CellList<SweptFloor>(*this, list_, {CellSource::clone(bind<host::ui::Node>("clone_item"))},
                                     [](Cell& cell, const SweptFloor& row, std::size_t) { fillRow(cell, row); });
    }

    void onShow() override { initSv(); }

    void initSv() {
        std::vector<SweptFloor> rows;
        std::size_t shown = 0;
        for (std::size_t i = 0; i < outcome_.floors.size(); ++i) {
            // The index counts from 0 and beginTurn_ is the last floor passed before: with
            // beginTurn_ 3, index 0 is floor 4 and index 2 is floor 6.
            SweptFloor row{beginTurn_ + static_cast<std::int64_t>(i) + 1, {}, 0};
            // A floor with no award list and one with an empty list are treated alike. If floors 4
            // and 6 have awards and floor 5 has none, `shown` is 1, 0 and 2, so the animation does
            // not pause for floor 5.
            if (outcome_.floors[i] && !outcome_.floors[i]->empty()) {
                row.awards = *outcome_.floors[i];
                row.shown = ++shown;
            }
            rows.push_back(std::move(row));
        }
        ok_.setVisible(false);
        rows_.setRows(rows);
        list_.jumpToTop();
        if (shown == 0) return;
        // The moment the last row finishes: with three rows showing, 0.9 + 0.1 + 0.2 = 1.2.
        after(kRowDelay * static_cast<double>(shown) + kFade + kGrow, [this] {
            list_.scrollToBottom(0.3);
            ok_.setVisible(true);
        }, "tower mopup: the last row has grown");
    }

    static void fillRow(Cell& cell, const SweptFloor& row) {
        host::ui::Node node = cell.node();
        // Ends any animation left from an earlier fill of this cell, which would otherwise go on
        // changing the opacity and scale set below.
        node.stopAllActions();
        node.setVisible(row.shown != 0);
        if (row.shown == 0) return;
        cell.bind<host::ui::Label>("turn_tx").setText(formatText(getLocalString("E_STR_BATTLE_NUM_DESC"), {FormatArg(row.floor)}));
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string slot = "item_" + std::to_string(k + 1) + "_img";
            auto frame = cell.bind<host::ui::ImageView>(slot);
            // Set both ways, so that a slot hidden by an earlier fill comes back. Two awards show
            // slots 1 and 2 and hide slot 3; awards after the third are not drawn.
            frame.setVisible(k < row.awards.size());
            if (k >= row.awards.size()) continue;
            const Award award = UserData::getAward(row.awards[k]);
            cell.bind<host::ui::ImageView>(slot + "/photo").loadTexture(award.icon);
            cell.bind<host::ui::Label>(slot + "/num_tx").setText(std::to_string(award.count.value_or(0)));
            cell.bind<host::ui::Label>(slot + "/name_tx").setText(award.name);
        }
        // Invisible at half size, then in turn: wait, fade in, grow.
        node.setOpacity(0);
        node.setScale(0.5);
        node.runAction(host::actions::Sequence({host::actions::DelayTime(kRowDelay * static_cast<double>(row.shown)),
                                                host::actions::FadeIn(kFade), host::actions::ScaleTo(kGrow, 1)}));
    }

    void doClose() {
        // Sent before close(), since the record belongs to this screen. An outcome without a
        // record sends nothing.
        if (outcome_.record) tower::sendRecord(*outcome_.record);
        close();
    }

    std::int64_t history_, limit_, beginTurn_;
    tower::SweepOutcome outcome_;
    host::ui::Button ok_;
    host::ui::ListView list_;
    CellList<SweptFloor> rows_;
};

}  // namespace

void TowerMopupPanel::load() { ModuleState<TowerMopupPanel>::create(); }

TowerMopupPanel& TowerMopupPanel::instance() { return ModuleState<TowerMopupPanel>::instance(); }

// MopupScreen is local to this file, so callers elsewhere reach it through here.
void TowerMopupPanel::open(std::int64_t history, std::int64_t limit, std::int64_t beginTurn,
                           const tower::SweepOutcome& outcome) {
    instance();
    MopupScreen::open(history, limit, beginTurn, outcome);
}

}  // namespace vestrano
