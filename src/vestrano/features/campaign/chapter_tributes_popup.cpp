/*
 * Gathers the unlock rewards of one chapter's stages into a flat list and shows them in a fixed
 * set of grids. chapterTributes reads the chapter's rows through DuplicateData and expands each
 * row's UndoTribute; the screen calls it once while initialising and compares every shown entry's
 * stage id with the player's progress. The panel class only forwards to the screen, and its close
 * does nothing when no screen is current.
 */
#include "vestrano/features/campaign/chapter_tributes_popup.h"

#include "host/typed_widget.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace duplicate {

std::vector<ChapterTribute> chapterTributes(std::int64_t cid) {
    std::vector<ChapterTribute> out;
    const Rows rows = DuplicateData::getChapterDataByChapterID(cid);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row whose Id is no whole number gets stage id 0, which a progress of 0 or more counts
        // as passed.
        const std::int64_t bid = wholeNumberOfText(rows[i]->get("Id")).value_or(0);
        const std::string name = std::to_string(cid) + "-" + std::to_string(i + 1);
        // A stage may add several entries, all with the same id and name, or none. A stage without
        // entries still takes its number, so names can jump from 3-2 to 3-4.
        for (RewardSlot& reward : shownRewards(rows[i]->get("UndoTribute"))) out.push_back({bid, name, std::move(reward)});
    }
    return out;
}

}  // namespace duplicate

namespace {

class ChallengeBoxScreen : public Screen<ChallengeBoxScreen, ChallengeBoxPanel> {
public:
    static constexpr ScreenDecl kScreen{ChallengeBoxPanel::kScreenName, "panel/challenge_box_panel.json", "box_bg_img",
                                      "box_bg_img"};
    explicit ChallengeBoxScreen(std::int64_t cid) : cid_(cid) {}
    void closeBox() { close(); }

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        update();
    }

    void update() {
        const auto tributes = duplicate::chapterTributes(cid_);
        const std::int64_t progress = DuplicateData::getProgress();
        for (std::size_t n = 1; n <= ChallengeBoxPanel::kGrids; ++n) {
            const std::string grid = "grid_" + std::to_string(n) + "_bg_img";
            auto bg = bind<host::ui::ImageView>(grid);
            // With five tributes, grids 6 and 7 are hidden; an eighth tribute has no grid and is
            // not shown.
            if (n > tributes.size()) {
                bg.setVisible(false);
                continue;
            }
            const duplicate::ChapterTribute& t = tributes[n - 1];
            auto frame = bind<host::ui::ImageView>(grid + "/frame_img");
            auto icon = bind<host::ui::ImageView>(grid + "/icon_img");
            auto type = bind<host::ui::ImageView>(grid + "/type_img");
            frame.loadTexture(t.reward.frame);
            icon.loadTexture(t.reward.icon);
            type.loadTexture(t.reward.typeImage);
            bind<host::ui::Label>(grid + "/corner_label").setText(t.reward.corner);
            bind<host::ui::Label>(grid + "/name_label").setText(t.name);
            // Progress equal to the stage id already unlocks it: at progress 12, stage 12 is
            // coloured and stage 13 grey.
            const bool locked = progress < t.bid;
            for (host::ui::ImageView* part : {&bg, &frame, &icon, &type}) part->setGrey(locked);
        }
    }

    std::int64_t cid_;
};

}  // namespace

void ChallengeBoxPanel::load() { ModuleState<ChallengeBoxPanel>::create(); }

void ChallengeBoxPanel::open(std::int64_t cid) { ChallengeBoxScreen::open(cid); }

void ChallengeBoxPanel::close() {
    if (auto box = ChallengeBoxScreen::current()) box->closeBox();
}

}  // namespace vestrano
