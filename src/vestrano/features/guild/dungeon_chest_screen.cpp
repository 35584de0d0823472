/*
 * Shows what a chapter's chest holds and claims it. Opening first collects the award cells the
 * layout really has, then fills as many as the chest needs and sets the claim button from the
 * record. A successful claim flows the awards past the player, refreshes the chapter screen's
 * lights and closes the pop-up. Progress is the value given at opening, while the claimed marks
 * are read from the shared record at each update.
 */
#include "vestrano/features/guild/dungeon_chest_screen.h"

#include <vector>
#include <string>

#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kAttemptsIcon = "uires/ui_3rd/icon/item/tiaozhancishu.png";
constexpr const char* kAttemptsFrame = "uires/ui_3rd/common/bg/frame_orange.png";

// Handles to one award cell; a cell is kept in the screen's list only when all four were found.
struct CellWidgets {
    host::ui::ImageView frame, icon;
    host::ui::Label count, name;
};

class ChestScreen : public Screen<ChestScreen, LegionDuplicateBoxPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionDuplicateBoxPanel::kScreenName, LegionDuplicateBoxPanel::kLayout, "grey_bg_img",
                                      "frame_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    ChestScreen(std::int64_t chapter, std::int64_t progress) : chapter_(chapter), progress_(progress) {}

private:
    void onInit() override {
        auto dim = bind<host::ui::ImageView>("grey_bg_img");
        dim.setTouchEnabled(true);
        // A tap on the dimmed background closes the pop-up.
        onTap(dim, [this] { close(); });
        const std::string awards = "paper_img/award_bg_img/";
        for (int k = 1; k <= dungeon::kChestCells; ++k) {
            const std::string cell = awards + "photo_" + std::to_string(k) + "_ico";
            CellWidgets w{bindOptional<host::ui::ImageView>(cell), bindOptional<host::ui::ImageView>(cell + "/award_ico"),
                          bindOptional<host::ui::Label>(cell + "/num_tx"), bindOptional<host::ui::Label>(cell + "/name_tx")};
            // Stops at the first incomplete cell, so cells_ stays an unbroken run from photo_1: if
            // photo_3 lacks its name label, two cells are kept even if photo_4 is whole.
            if (!w.frame || !w.icon || !w.count || !w.name) break;
            // Hidden until fillCell shows it, so cells beyond the chest's contents stay out of
            // sight.
            w.frame.setVisible(false);
            cells_.push_back(w);
        }
        const host::Size band = bind<host::ui::Node>("paper_img/award_bg_img").getSize();
        const std::vector<dungeon::ChestCell> contents = dungeon::chestCells(chapter_);
        // Bounded by both lists; contents without a cell are left out and logged below.
        for (std::size_t i = 0; i < contents.size() && i < cells_.size(); ++i) fillCell(cells_[i], contents[i], band);
        if (contents.size() > cells_.size())
            cclog("guild dungeon: the chest of chapter " + std::to_string(chapter_) + " holds " + std::to_string(contents.size()) +
                  " cells, the layout " + std::to_string(cells_.size()) + "; the rest is not shown");
        auto text = bind<host::ui::Label>("txt_bg_img/txt_tx");
        text.setTextAreaSize({LegionDuplicateBoxPanel::kTextWidth, 0});
        text.setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_BOX_INFO"), {FormatArg(chapter_)}));
        claim_ = bind<host::ui::Button>("get_reward_btn");
        claimed_ = bind<host::ui::ImageView>("already_get_ico");
        onTap(claim_, [this] { onClickGetAward(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        update();
    }

    void fillCell(CellWidgets& cell, const dungeon::ChestCell& content, const host::Size& band) {
        cell.frame.setVisible(true);
        // content.x is an offset from the middle of the band: with a band 400 wide, -60 puts the
        // frame at 140. The height from the layout is kept.
        cell.frame.setPosition(band.width / 2 + content.x, cell.frame.getPosition().y);
        // Extra attempts are no item: they use a fixed icon and frame and get no tip on tap.
        if (content.attempts) {
            cell.icon.loadTexture(kAttemptsIcon);
            cell.count.setText(std::to_string(content.count));
            cell.name.setText(getLocalString("E_STR_LEGION_DUPLICATE_STEPS"));
            cell.frame.loadTexture(kAttemptsFrame);
            return;
        }
        const Award award = dungeon::goodLook(content.award);
        cell.icon.loadTexture(award.icon);
        cell.count.setText(std::to_string(award.count.value_or(0)));
        cell.name.setText(award.name);
        cell.frame.loadTexture(award.frameUrl);
        cell.frame.setTouchEnabled(true);
        // The award is copied into the handler, since contents is gone once onInit returns.
        onTap(cell.frame, [text = content.award] { showTipsForAward(text); });
    }

    // Three cases: not cleared shows the claim button dark, cleared and unclaimed shows it
    // enabled, cleared and claimed swaps it for the claimed mark.
    void update() {
        const dungeon::StageIndex& index = dungeon::StageIndex::current();
        const bool cleared = dungeon::chapterCleared(index, chapter_, progress_);
        const bool claimed = dungeon::chestClaimed(LegionDuplicateData::getLegionDuplicateData().pass_got, chapter_);
        claim_.setVisible(!(cleared && claimed));
        claimed_.setVisible(cleared && claimed);
        claim_.setEnabled(cleared && !claimed);
        claim_.setBright(cleared && !claimed);
    }

    void onClickGetAward() {
        // Copied so that the failure handler can name the chapter without holding the screen.
        const std::int64_t chapter = chapter_;
        request(DungeonPassReward(chapter),
                {.redraw = [this](const ChestClaim& claim) {
                     // A copy, as the claim is const and the gained attempts are added as one more
                     // entry for the flow text only; the record's count was set by the command.
                     AwardList shown = claim.awards;
                     shown.push_back({"user", "legion_duplicate_steps", claim.gained});
                     GameController::showAwardsFlowText(shown, COLOR_TYPE::GREEN);
                     // The claim has marked this chapter in pass_got, so the chest light can go
                     // out now.
                     LegionDuplicateChapterPanel::updateEffect();
                     close();
                 },
                 .failed = [chapter](const Reply& reply) {
                     cclog("guild dungeon: the chest of chapter " + std::to_string(chapter) + " was not claimed: " + reply.desc);
                 }});
    }

    std::int64_t chapter_, progress_;
    std::vector<CellWidgets> cells_;
    host::ui::Button claim_;
    host::ui::ImageView claimed_;
};

}  // namespace

void LegionDuplicateBoxPanel::load() { ModuleState<LegionDuplicateBoxPanel>::create(); }
void LegionDuplicateBoxPanel::open(std::int64_t chapter, std::int64_t progress) { ChestScreen::open(chapter, progress); }
void LegionDuplicateBoxPanel::close() { ChestScreen::closeAll(); }

}  // namespace vestrano
