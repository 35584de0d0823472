/*
 * Shows awards already won in one of two pop-ups, one for a single award string and one for a
 * list. The free functions at the end are the way in: each asks for its module, then opens a
 * screen that keeps its own copy of what it shows. Both screens fill their cells the same way,
 * from an award's text, which also serves the tip opened by a tap.
 */
#include "vestrano/features/guild/red_envelope_awards.h"

#include <utility>
#include <vector>

#include "vestrano/features/guild/red_envelope_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Both layouts use this same path to their cells; the trailing slash lets widget names be appended
// directly.
const std::string kAwards = "red_bag_award_img/main_bg_img/award_bg_img/";

class SingleAwardScreen : public Screen<SingleAwardScreen, RedBagAwardPanel> {
public:
    static constexpr ScreenDecl kScreen{RedBagAwardPanel::kScreenName, RedBagAwardPanel::kLayout, "red_bag_award_bg_img",
                                      "red_bag_award_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::SMART_HIDE, false};
    SingleAwardScreen(std::string awardStr, RED_AWARD_OPEN_TYPE where) : award_(std::move(awardStr)), where_(where) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("red_bag_award_img/main_bg_img/ok_btn"));
        auto caption = bind<host::ui::Label>(kAwards + "name_tx");
        // Another value of `where_` leaves the caption that came with the layout.
        if (where_ == RED_AWARD_OPEN_TYPE::REDBAG) caption.setText(getLocalString("E_STR_RED_AWARD_INFO_1"));
        else if (where_ == RED_AWARD_OPEN_TYPE::SHILIAN) caption.setText(getLocalString("E_STR_RED_AWARD_INFO_2"));
        showAward(bind<host::ui::ImageView>(kAwards + "photo_ico"), award_);
    }

    // The cell's frame, icon and count; a tap opens the award's tip (none for the empty award).
    void showAward(const host::ui::ImageView& frame, const std::string& awardStr) {
        // The icon and the count are looked up beneath the given frame, so the same child names
        // work for any cell.
        AwardCellWidgets cell{frame, bind<host::ui::ImageView>(frame, "award_ico"), bind<host::ui::Label>(frame, "number_tx")};
        fillAwardCell(cell, UserData::getAward(awardStr));
        if (!awardStr.empty()) onTap(frame, awardTipAction(awardStr));
    }


    std::string award_;
    RED_AWARD_OPEN_TYPE where_;
};

class SeveralAwardsScreen : public Screen<SeveralAwardsScreen, RedBagMoreAwardPanel> {
public:
    static constexpr ScreenDecl kScreen{RedBagMoreAwardPanel::kScreenName, RedBagMoreAwardPanel::kLayout,
                                      "red_bag_award_bg_img", "red_bag_award_img", ZUQ_SHOW::ZOOM_IN, 0,
                                      ZUQ_HIDE::SMART_HIDE, false};
    explicit SeveralAwardsScreen(AwardList awards) : awards_(std::move(awards)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("red_bag_award_img/main_bg_img/ok_btn"));
        std::vector<std::string> kept;
        for (const AwardRecord& award : awards_) {
            // Each award is turned into text because the cell and its tip both work from the text.
            // A missing count is taken as 0 and drops the award: counts of 5, none and 2 leave two
            // awards, which take cells 1 and 2 without a gap.
            std::string text = awardText(award);
            if (UserData::getAward(text).count.value_or(0) > 0) kept.push_back(std::move(text));
        }
        std::size_t n = 0;
        for (; n < kept.size(); ++n) {
            // Cells are numbered from 1 and `n` from 0. The binding is optional because the list
            // may be longer than the layout, and the first missing number ends the filling.
            auto cell = bindOptional<host::ui::ImageView>(kAwards + "photo_" + std::to_string(n + 1) + "_ico");
            if (!cell) break;
            cell.setVisible(true);
            showAward(cell, kept[n]);
        }
        // Here `n` is the number of awards shown. With 7 kept and no sixth cell it stops at 5, and
        // the log says 2 of 7.
        if (n < kept.size())
            cclog("red envelope awards: " + std::to_string(kept.size() - n) + " of " + std::to_string(kept.size()) +
                  " awards have no cell in " + RedBagMoreAwardPanel::kLayout + "; not shown");
    }

    // The cell's frame, icon and count; a tap opens the award's tip (none for the empty award).
    void showAward(const host::ui::ImageView& frame, const std::string& awardStr) {
        AwardCellWidgets cell{frame, bind<host::ui::ImageView>(frame, "award_ico"), bind<host::ui::Label>(frame, "number_tx")};
        fillAwardCell(cell, UserData::getAward(awardStr));
        if (!awardStr.empty()) onTap(frame, awardTipAction(awardStr));
    }


    AwardList awards_;
};

}  // namespace

void RedBagAwardPanel::load() { ModuleState<RedBagAwardPanel>::create(); }
RedBagAwardPanel& RedBagAwardPanel::instance() { return ModuleState<RedBagAwardPanel>::instance(); }
void RedBagAwardPanel::close() { SingleAwardScreen::closeAll(); }

void RedBagMoreAwardPanel::load() { ModuleState<RedBagMoreAwardPanel>::create(); }
RedBagMoreAwardPanel& RedBagMoreAwardPanel::instance() { return ModuleState<RedBagMoreAwardPanel>::instance(); }
void RedBagMoreAwardPanel::close() { SeveralAwardsScreen::closeAll(); }

void redbagAwardPanel(const std::string& awardStr, RED_AWARD_OPEN_TYPE where) {
    // Called for its check alone: it raises when the module is not loaded, before a pop-up is
    // built.
    RedBagAwardPanel::instance();
    SingleAwardScreen::open(awardStr, where);
}

void redbagMoreAwardPanel(const AwardList& awards) {
    RedBagMoreAwardPanel::instance();
    SeveralAwardsScreen::open(awards);
}

}  // namespace vestrano
