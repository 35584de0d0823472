/*
 * Plays the results of a sweep as a timed chain. `show` turns the outcome into one award list per
 * round, and the first `onShow` starts `showOneAward`, which appends a row, adds its fragments to
 * the counter and schedules itself for the next round. The buttons and the list are locked in
 * `onInit` and released only when the chain runs past the last round.
 */
#include "vestrano/features/challenges/role_story_result_panel.h"

#include <array>
#include <string>
#include <utility>

#include "host/actions.h"
#include "vestrano/features/challenges/role_story_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
namespace actions = host::actions;

struct ResultRow {
    std::size_t round = 0;  // from 1
    AwardList awards;
};

class SweepResultScreen : public Screen<SweepResultScreen, RoleStoryResultPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStoryResultPanel::kScreenName, "panel/role_story_result_panel.json", "grey_bg_img",
                                      "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

    // `oriCount` must be the number held before the sweep, because each row adds its own
    // fragments; starting from the number held afterwards would count them twice.
    SweepResultScreen(std::vector<AwardList> rounds, std::int64_t pieceId, std::int64_t oriCount)
        : rounds_(std::move(rounds)), pieceId_(pieceId), count_(oriCount) {}

private:
    void onInit() override {
        close_ = bind<ui::Button>("close_btn");
        confirm_ = bind<ui::Button>("paper_img/confirm_btn");
        closeButton(close_);
        closeButton(confirm_);
        close_.setTouchEnabled(false);
        confirm_.setTouchEnabled(false);
        list_ = bind<ui::ListView>("paper_img/awards_sv");
        list_.setClippingEnabled(true);
        list_.setDirection(host::ScrollDirection::Vertical);
        // Locked while rows arrive, so a drag cannot work against the slide to the bottom.
        list_.setTouchEnabled(false);
        auto templ = bind<ui::ImageView>("paper_img/clone_bg_img");
        rows_ = CellList<ResultRow>(*this, list_, {CellSource::clone(templ)},
                                    [this](Cell& cell, const ResultRow& row, std::size_t) { fillRow(cell, row); });
        counter_ = bind<ui::Label>("paper_img/sui_num_tx");
        // An id of -1, or one without a material, leaves the counter hidden, and `countPieces`
        // then does nothing.
        const std::optional<Material> piece = pieceId_ > 0 ? Material::findById(pieceId_) : std::nullopt;
        counter_.setVisible(piece.has_value());
        if (piece) {
            const RowPtr row = piece->getData();
            mergeCount_ = row ? wholeNumberOfText(row->get("MergeNum")).value_or(0) : 0;
            pieceName_ = piece->getName();
            counter_.setColor(piece->getNameColor());
            drawCounter();
        }
    }

    void onShow() override {
        // `shown_` leaves 0 with the first row, so showing the screen again does not start a
        // second chain beside the running one.
        if (shown_ == 0) showOneAward(1);
    }

    void drawCounter() { counter_.setText(pieceName_ + std::to_string(count_) + "/" + std::to_string(mergeCount_)); }

    void fillRow(Cell& cell, const ResultRow& row) {
        ui::Node node = cell.node();
        node.setAnchorPoint({0, 1});
        cell.bind<ui::Label>("times_bg_img/times_tx")
            .setText(formatText(getLocalString("E_STR_ROLE_STORY_MOPUP_TIMES"), {FormatArg(std::int64_t(row.round))}));
        // A row has four frames. Three entries hide the last frame, and a fifth entry would not be
        // drawn. Since the experience comes first, it takes one of the four.
        for (int i = 0; i < RoleStoryResultPanel::kCells; ++i) {
            const std::string name = "award_" + std::to_string(i + 1) + "_img";
            auto frame = cell.bind<ui::ImageView>(name);
            const bool shown = std::size_t(i) < row.awards.size();
            frame.setVisible(shown);
            if (!shown) continue;
            const AwardRecord& entry = row.awards[std::size_t(i)];
            const Award award = UserData::getAward(entry);
            frame.loadTexture(award.frameUrl);
            auto label = cell.bind<ui::Label>(name + "/name_tx");
            label.setText(award.name);
            label.setColor(award.color);
            cell.bind<ui::Label>(name + "/num_tx").setText(std::to_string(entry.count));
            cell.bind<ui::ImageView>(name + "/photo_ico").loadTexture(award.icon);
            cell.bind<ui::ImageView>(name + "/sui_ico").setVisible(isPiece(entry));
        }
    }

    // The entry's id is text: one that is not a whole number parses to nothing and so never equals
    // the fragment's id.
    [[nodiscard]] bool isPiece(const AwardRecord& entry) const {
        return pieceId_ > 0 && entry.kind == "material" && wholeNumberOfText(entry.id) == std::optional<std::int64_t>(pieceId_);
    }

    // Round `n` (from 1), then the next after its pause; the buttons once none is left.
    void showOneAward(std::size_t n) {
        // With no rounds at all this is reached on the first call, so an empty result can be
        // closed at once.
        if (n > rounds_.size()) {
            close_.setTouchEnabled(true);
            confirm_.setTouchEnabled(true);
            list_.setTouchEnabled(true);
            return;
        }
        shown_ = n;
        const AwardList& awards = rounds_[n - 1];
        rows_.appendRows(std::array<ResultRow, 1>{ResultRow{n, awards}});
        countPieces(awards, n);
        // Rows 1 and 2 are each followed by 1 second, later ones by 0.3 + 0.5 = 0.8. Five sweeps
        // show their rows at 0, 1, 2, 2.8 and 3.6 seconds, and the buttons work from 4.4.
        double wait = RoleStoryResultPanel::kFirstWait;
        if (n >= 3) {
            // Every row slides up together until the new one's bottom is the list's.
            list_.scrollToBottom(RoleStoryResultPanel::kSlide);
            wait = RoleStoryResultPanel::kSlide + RoleStoryResultPanel::kLaterWait;
        }
        after(wait, [this, n] { showOneAward(n + 1); }, "role story result round");
    }

    // Looks only at the entries the row has frames for, so the counter rises by what the player
    // sees in the row. A round without fragments leaves it still.
    void countPieces(const AwardList& awards, std::size_t n) {
        if (!counter_.isVisible()) return;
        std::int64_t got = 0;
        for (std::size_t i = 0; i < awards.size() && i < std::size_t(RoleStoryResultPanel::kCells); ++i)
            if (isPiece(awards[i])) got = addSaturated(got, awards[i].count);
        if (got == 0) return;
        count_ = addSaturated(count_, got);
        drawCounter();
        const double peak = n <= 2 ? 1.5 : 1.3;
        // A pulse still running is stopped and the scale put back to 1, so the new one starts from
        // the normal size instead of wherever the last was cut off.
        counter_.stopAllActions();
        counter_.setScale(1);
        counter_.runAction(actions::Sequence({actions::ScaleTo(0.2, peak), actions::ScaleTo(0.2, 1)}));
    }

    std::vector<AwardList> rounds_;
    std::int64_t pieceId_;
    std::int64_t count_;
    std::int64_t mergeCount_ = 0;
    std::string pieceName_;
    std::size_t shown_ = 0;
    ui::Button close_, confirm_;
    ui::ListView list_;
    ui::Label counter_;
    CellList<ResultRow> rows_;
};

}  // namespace

void RoleStoryResultPanel::load() { ModuleState<RoleStoryResultPanel>::create(); }

void RoleStoryResultPanel::show(std::vector<AwardList> rounds, std::int64_t pieceId, std::int64_t oriCount) {
    ModuleState<RoleStoryResultPanel>::instance();
    SweepResultScreen::open(std::move(rounds), pieceId, oriCount);
}

void RoleStoryResultPanel::show(const role_story::SweepOutcome& sweep) {
    std::vector<AwardList> rounds;
    rounds.reserve(sweep.rounds.size());
    // `shown` puts the round's experience in front of its awards, which the raw `awards` list
    // lacks.
    for (const role_story::SweepRound& r : sweep.rounds) rounds.push_back(r.shown());
    show(std::move(rounds), sweep.fragment, sweep.fragmentBefore);
}

void RoleStoryResultPanel::close() { SweepResultScreen::closeAll(); }

}  // namespace vestrano
