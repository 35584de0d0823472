/*
 * Draws the chest of one hero-story chapter and sends the claim for it. The chapter's stored box
 * state picks the text and the button, and its data row gives the rewards to lay out in the grids.
 * A claim goes out as a StoryOpenBox command; its reply redraws the open screen as claimed, and a
 * separate handler tells the rest of the game. The chapter id given to show is carried through the
 * screen to the command and the message.
 */
#include "vestrano/features/challenges/role_story_box_panel.h"

#include <array>
#include <string>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/challenges/role_story_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/display_entry.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/ui/claim_prompts.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

struct ChestGrid {
    ui::ImageView frame, icon;
    ui::Label corner, name;
};

class ChestScreen : public Screen<ChestScreen, RoleStoryBoxPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStoryBoxPanel::kScreenName, "panel/role_story_box_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

    explicit ChestScreen(std::int64_t cid) : cid_(cid) {}

private:
    void onInit() override {
        auto background = bind<ui::ImageView>("grey_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        claimed_ = bind<ui::ImageView>("paper_img/already_get_img");
        text_ = bind<ui::Label>("paper_img/txt_label");
        claim_ = bind<ui::Button>("paper_img/get_reward_btn");
        onTap(claim_, [this] { doOpenBox(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (int i = 0; i < RoleStoryBoxPanel::kGrids; ++i) {
            const std::string grid = "paper_img/bg_img/grid_" + std::to_string(i + 1) + "_img";
            grids_[std::size_t(i)] = {bind<ui::ImageView>(grid), bind<ui::ImageView>(grid + "/icon_img"),
                                      bind<ui::Label>(grid + "/corner_label"), bind<ui::Label>(grid + "/name_label")};
        }
        // A missing chapter, or one without its data row, does not stop the screen: the state
        // falls back to 0, so the claim button stays disabled, and the name and reward set are
        // passed on as empty text.
        const StoryChapter* chapter = chapterOf();
        if (!chapter) cclog("RoleStoryBoxPanel: no chapter " + std::to_string(cid_));
        const std::string name = chapter && chapter->dat ? chapter->dat->get("Name") : std::string();
        drawState(chapter ? chapter->openBox : 0, name);
        drawGrids(chapter && chapter->dat ? chapter->dat->get("ShowRewardSet") : std::string());
    }

    // Chapter ids count from 1 and the list from 0. With five chapters, id 1 gives chapters[0], id
    // 5 gives chapters[4], and ids 0 and 6 give null, which the caller has to test.
    [[nodiscard]] const StoryChapter* chapterOf() const {
        const auto& chapters = RoleStoryData::getData();
        if (cid_ < 1 || cid_ > std::int64_t(chapters.size())) return nullptr;
        return &chapters[std::size_t(cid_ - 1)];
    }

    // State 1 can be claimed, 2 has been claimed, and other values count as not yet earned. In
    // that last case the button stays visible but disabled and dimmed, and the text names the
    // chapter; `name` is used in no other state.
    void drawState(std::int64_t state, const std::string& name) {
        claim_.setVisible(state != 2);
        claim_.setEnabled(state == 1);
        claim_.setBright(state == 1);
        claimed_.setVisible(state == 2);
        if (state == 2) text_.setText(getLocalString("E_STR_ROLE_STORY_ALREADY_OPEN_BOX"));
        else if (state == 1) text_.setText(getLocalString("E_STR_ROLE_STORY_CAN_OPEN_BOX"));
        else text_.setText(formatText(getLocalString("E_STR_ROLE_STORY_CANNOT_OPEN_BOX"), {FormatArg(name)}));
    }

    // Entries beyond the last grid are not drawn. Grids beyond the last entry are hidden and
    // skipped, since entries[i] would be out of range there: two entries fill grids 1 and 2 and
    // hide 3 and 4.
    void drawGrids(const std::string& set) {
        const std::vector<DisplayEntry> entries = readDisplayEntries(set);
        for (std::size_t i = 0; i < grids_.size(); ++i) {
            ChestGrid& g = grids_[i];
            g.frame.setVisible(i < entries.size());
            if (i >= entries.size()) continue;
            g.frame.loadTexture(entries[i].framePath());
            g.icon.loadTexture(entries[i].iconPath());
            g.corner.setText(entries[i].count);
            g.name.setText(entries[i].name);
        }
    }

    void doOpenBox() {
        request(role_story::StoryOpenBox(cid_),
                {.redraw =
                     [this](const role_story::ChestOutcome& out) {
                         // State 2 is the value StoryOpenBox::apply stores, so the screen matches
                         // what a reopening would draw. It also hides the claim button, which ends
                         // further claims from here.
                         drawState(2, {});
                         showClaimPrompts(role_story::chestLines(out));
                     },
                 .applied =
                     [cid = cid_](const role_story::ChestOutcome&) {
                         // Uses a copy of the chapter id and nothing of the screen, so it does not
                         // depend on the screen's members.
                         UiMan::sendMessage(UiMan::MSG::ROLE_STORY_BOX, Json{{"cid", cid}});
                         host::city().UpdateMainCity();
                     }});
    }

    std::int64_t cid_;
    ui::ImageView claimed_;
    ui::Label text_;
    ui::Button claim_;
    std::array<ChestGrid, RoleStoryBoxPanel::kGrids> grids_;
};

}  // namespace

void RoleStoryBoxPanel::load() { ModuleState<RoleStoryBoxPanel>::create(); }

void RoleStoryBoxPanel::show(std::int64_t cid) {
    ModuleState<RoleStoryBoxPanel>::instance();
    ChestScreen::open(cid);
}

void RoleStoryBoxPanel::close() { ChestScreen::closeAll(); }

}  // namespace vestrano
