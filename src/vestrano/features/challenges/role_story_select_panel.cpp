/*
 * Builds one page per chapter reached when the screen opens, and turns them with two arrows. The
 * page view's current index decides which chapter is in view, and the title, the arrows and the
 * chest are drawn from it together by redrawPage. Each page holds a cell list whose rows are the
 * chapter's stages; fillStage draws a row from its table data and its standing. After a first
 * clear only the beaten stage and the one after it change, or a new page is added. Tapping a stage
 * or the chest hands its numbers to another panel.
 */
#include "vestrano/features/challenges/role_story_select_panel.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "vestrano/features/challenges/role_story_box_panel.h"
#include "vestrano/features/challenges/role_story_challenge_panel.h"
#include "vestrano/features/challenges/role_story_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
namespace actions = host::actions;
using role_story::Standing;

constexpr const char* kStartImage = "uires/ui_3rd/common/function/duplicate/left_img.png";
constexpr const char* kHandImage = "uires/ui_3rd/common/image/hand.png";
constexpr double kStartWidth = 40;
// The heights between which the frame of the current stage bobs; the other frames rest at the low
// one.
constexpr double kFrameLow = 84, kFrameHigh = 99;

// What one stage cell is drawn from and what a tap passes on. `pos` counts from 1 within the
// chapter. `row` may be null, and `bid` is then 0.
struct StageButton {
    std::int64_t cid = 0, pos = 0, bid = 0;
    RowPtr row;
};

// The widgets of one chapter and the cells over its list. It sits behind a unique_ptr in pages_,
// so its address stays the same for as long as the screen keeps it.
struct Page {
    ui::Node page;
    ui::ListView list;
    CellList<StageButton> cells;
    std::unordered_map<std::int64_t, std::size_t> rowOf;  // stage id to its row
};

// A widget made in code: the pointer owns it until a parent takes it.
host::WidgetPtr made(host::WidgetKind kind, const char* name) { return host::Widget::create(kind, name); }

class StagePickerScreen : public Screen<StagePickerScreen, RoleStorySelectPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStorySelectPanel::kScreenName, "panel/role_story_select_panel.json", "grey_bg_img",
                                      "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

    StagePickerScreen(std::int64_t cid, std::optional<std::int64_t> bid) : openAt_(cid), defaultBid_(bid) {}

private:
    void onInit() override {
        closeButton(bind<ui::Button>("close_btn"));
        left_ = bind<ui::Button>("paper_img/left_arrow_btn");
        right_ = bind<ui::Button>("paper_img/right_arrow_btn");
        onTap(left_, [this] { turn(-1); });
        onTap(right_, [this] { turn(1); });
        title_ = bind<ui::Label>("paper_img/title_label");
        paper_ = bind<ui::ImageView>("paper_img");
        template_ = bind<ui::Button>("paper_img/point_btn");
        box_ = bind<ui::Button>("paper_img/get_reward_btn");
        light_ = bind<ui::ImageView>("paper_img/get_reward_btn/light_img");
        boxImg_ = bind<ui::ImageView>("paper_img/get_reward_btn/box_img");
        onTap(box_, [this] { openBox(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);

        // This named pointer has to last until addChild below, since nothing else owns the page
        // view before it has a parent.
        const host::WidgetPtr owned = made(host::WidgetKind::PageView, "page_view");
        host::Widget view(owned);
        pageView_ = ui::as<ui::PageView>(view);
        pageView_.setSize({RoleStorySelectPanel::kPageWidth, RoleStorySelectPanel::kPageHeight});
        // Centred across the paper: a paper 850 wide would put the page view at x = 50.
        pageView_.setPosition((paper_.getSize().width - RoleStorySelectPanel::kPageWidth) / 2, 90);
        // With touch off, page changes go through turn, which checks both ends.
        pageView_.setTouchEnabled(false);
        paper_.addChild(pageView_, 10);
        view.addEventListener(guard<host::Widget, host::WidgetEvent>([this](host::Widget, host::WidgetEvent e) {
            if (e == host::WidgetEvent::PageTurning) redrawPage();
        }));

        const std::int64_t reached = role_story::reachedChapters();
        // Chapters go in from 1 upward because inView reads the page index plus 1 as the chapter
        // number.
        for (std::int64_t cid = 1; cid <= reached; ++cid) createOnePage(cid);
        // Chapter 3 opens page index 2; a chapter of 0 or less falls back to the first page.
        pageView_.scrollToPage(int(std::max<std::int64_t>(openAt_ - 1, 0)));
        redrawPage();
        subscribe(UiMan::MSG::ROLE_STORY_UPDATE, [this](const Json& param) { firstClear(param); });
        subscribe(UiMan::MSG::ROLE_STORY_BOX, [this](const Json&) { updateBox(); });
    }

    [[nodiscard]] std::int64_t inView() const { return std::int64_t(pageView_.getCurPageIndex()) + 1; }

    // A step past either end is dropped: from index 0 with -1 the target is -1, and nothing moves
    // or is redrawn.
    void turn(int by) {
        const int to = pageView_.getCurPageIndex() + by;
        if (to < 0 || to >= int(pageView_.getPages().size())) return;
        pageView_.scrollToPage(to);
        redrawPage();
    }

    void redrawPage() {
        updatePageTitle();
        updateArrows();
        updateBox();
    }

    // Chapter numbers start at 1 and the list at 0, so chapter 1 is element 0. Any number outside
    // the list gives null, which callers must test. The pointer leads into the shared story data,
    // so use it at once and do not store it.
    static const StoryChapter* chapterOf(std::int64_t cid) {
        const auto& chapters = RoleStoryData::getData();
        if (cid < 1 || cid > std::int64_t(chapters.size())) return nullptr;
        return &chapters[std::size_t(cid - 1)];
    }

    // Adds a chapter's page at the end of the page view. A chapter that already has a page, is
    // unknown or has no stages is left alone, so a repeated call is harmless to the existing page.
    void createOnePage(std::int64_t cid) {
        const StoryChapter* chapter = chapterOf(cid);
        if (pages_.count(cid) || !chapter || chapter->battles.empty()) return;
        Page& p = *pages_.emplace(cid, std::make_unique<Page>()).first->second;
        // The three pointers keep their widgets alive until a parent takes them: the start image
        // and the list go to the page, and the page goes to the page view further down.
        const host::WidgetPtr page = made(host::WidgetKind::Layout, "stage_page");
        const host::WidgetPtr startImg = made(host::WidgetKind::ImageView, "start_img");
        const host::WidgetPtr list = made(host::WidgetKind::ListView, "stages_sv");
        p.page = ui::Node(host::Widget(page));
        p.page.setSize({RoleStorySelectPanel::kPageWidth, RoleStorySelectPanel::kPageHeight});
        auto start = ui::as<ui::ImageView>(host::Widget(startImg));
        start.loadTexture(kStartImage);
        start.setSize({kStartWidth, 20});
        start.setPosition(kStartWidth / 2, RoleStorySelectPanel::kPageHeight / 2);
        p.page.addChild(start);
        p.list = ui::as<ui::ListView>(host::Widget(list));
        // The list fills what the start image leaves: 750 - 40 = 710 wide, beginning at x = 40.
        p.list.setSize({RoleStorySelectPanel::kPageWidth - kStartWidth, RoleStorySelectPanel::kPageHeight});
        p.list.setPosition(kStartWidth, 0);
        p.list.setDirection(host::ScrollDirection::Horizontal);
        p.list.setClippingEnabled(true);
        p.list.setTouchEnabled(true);
        // The margin is the gap between two buttons, so the template's width is taken off the
        // step: a button 70 wide would get a gap of 20 and still stand 90 from the next.
        p.list.setItemsMargin(RoleStorySelectPanel::kStageStep - template_.getSize().width);
        p.page.addChild(p.list);
        p.cells = CellList<StageButton>(*this, p.list, {CellSource::clone(template_)},
                                        [this](Cell& cell, const StageButton& stage, std::size_t) { fillStage(cell, stage); });
        std::vector<StageButton> rows;
        rows.reserve(chapter->battles.size());
        for (const StoryBattle& b : chapter->battles) {
            const std::int64_t bid = b.dat ? wholeNumberOfText(b.dat->get("Id")).value_or(0) : 0;
            // The index is taken before the row is pushed, so it matches the row's place in the
            // list. For a repeated id, emplace keeps the first place.
            p.rowOf.emplace(bid, rows.size());
            rows.push_back({cid, std::int64_t(rows.size()) + 1, bid, b.dat});
        }
        p.cells.setRows(rows);
        pageView_.addPage(p.page);
        p.cells.jumpToStart();
    }

    // Runs for a first drawing and again for a refresh of the same cell, so it has to set every
    // property that depends on the standing, not just the ones that differ from the layout.
    void fillStage(Cell& cell, const StageButton& stage) {
        auto button = ui::as<ui::Button>(cell.node().widget());
        auto frame = cell.bind<ui::ImageView>("grid_img");
        auto icon = cell.bind<ui::ImageView>("grid_img/icon_img");
        const Row* row = stage.row.get();
        const std::string type = row ? row->get("Type") : std::string();
        cell.bind<ui::Label>("name_label").setText(row ? row->get("Name") : std::string());
        frame.loadTexture("uires/ui_3rd/common/bg/" + type + "_grid.png");
        const std::string portrait = row ? role_story::stageIcon(wholeNumberOfText(row->get("Boss")).value_or(0)) : std::string();
        icon.loadTexture(portrait);
        button.loadTextureNormal(type == "boss" ? "uires/ui_3rd/common/button/orange_16_normal.png"
                                                : "uires/ui_3rd/common/button/green_16_normal.png");
        const Standing standing = role_story::stageStanding(stage.bid);
        // A bob from an earlier fill may still be running. It is stopped and the frame put back at
        // the low mark, otherwise a stage just passed would go on moving or rest partway up.
        frame.stopAllActions();
        frame.setPosition(frame.getPosition().x, kFrameLow);
        button.setEnabled(standing != Standing::Locked);
        button.setTouchEnabled(standing != Standing::Locked);
        frame.setGrey(standing == Standing::Locked);
        icon.setGrey(standing == Standing::Locked);
        if (standing == Standing::Current) {
            const double x = frame.getPosition().x;
            // One second up and one down, without end. MoveTo uses fixed targets, so the frame
            // cannot drift however long it runs.
            frame.runAction(actions::RepeatForever(
                actions::Sequence({actions::MoveTo(1, {x, kFrameHigh}), actions::MoveTo(1, {x, kFrameLow})})));
        }
        // An empty defaultBid_ equals no id, so no hand is drawn then. A button that carries the
        // hand but is not the stage asked for loses it here.
        if (defaultBid_ == stage.bid) pointHand(button);
        else if (hand_.alive() && hand_.getParent() == button) hand_.removeFromParent();
        // The tap captures its own copy of the stage and does not depend on how long the reference
        // lives.
        cell.onTap(button, [this, stage] { chooseStage(stage); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // The one hand, on `button`, restarted. A hand on another button goes first (a parent owns
    // its children, so the hand is made anew where it moves).
    void pointHand(ui::Button button) {
        // Holds a new hand until the button takes it, and stays null when the hand is already on
        // this button.
        host::WidgetPtr owned;
        if (!hand_.alive() || hand_.getParent() != button) {
            if (hand_.alive()) hand_.removeFromParent();
            owned = made(host::WidgetKind::ImageView, "hand_img");
            hand_ = ui::as<ui::ImageView>(host::Widget(owned));
            hand_.loadTexture(kHandImage);
            hand_.setSize({60, 60});
            hand_.setAnchorPoint({0, 1});
            button.addChild(hand_, 20);
        }
        // MoveBy is relative, so the hand must go back to its starting corner first; restarted
        // halfway through a swing, at (20, -20), it would keep that offset from then on.
        hand_.stopAllActions();
        hand_.setPosition(0, button.getSize().height);
        hand_.runAction(actions::RepeatForever(actions::Sequence({actions::MoveBy(0.2, {40, -40}), actions::MoveBy(0.2, {-40, 40})})));
    }

    // Forgetting defaultBid_ matters as much as removing the widget: a later refresh of that stage
    // would otherwise bring the hand back.
    void removeHand() {
        if (hand_.alive()) {
            hand_.stopAllActions();
            hand_.removeFromParent();
        }
        hand_ = {};
        defaultBid_.reset();
    }

    void chooseStage(const StageButton& stage) {
        removeHand();
        requireModule(RoleStoryChallengePanel::kModulePath);
        RoleStoryChallengePanel::show(stage.cid, stage.pos, stage.bid);
    }

    void updatePageTitle() {
        const StoryChapter* chapter = chapterOf(inView());
        title_.setText(chapter && chapter->dat ? chapter->dat->get("Name") : std::string());
        title_.setAnchorPoint({0, 0.5});
    }

    // With three chapters reached, chapter 1 has only the right arrow live, chapter 2 both and
    // chapter 3 only the left. It must run again whenever a chapter is added.
    void updateArrows() {
        const std::int64_t cid = inView();
        left_.setEnabled(cid > 1);
        left_.setBright(cid > 1);
        const bool more = cid < role_story::reachedChapters();
        right_.setEnabled(more);
        right_.setBright(more);
    }

    // State 2 shows the open box, state 1 the closed box with a turning light behind it, and
    // anything else, or no chapter, the closed box alone. The light is stopped first so that
    // repeated calls do not pile up rotations.
    void updateBox() {
        const StoryChapter* chapter = chapterOf(inView());
        const std::int64_t state = chapter ? chapter->openBox : 0;
        boxImg_.loadTexture(state == 2 ? "uires/ui_3rd/common/image/box_open_2.png" : "uires/ui_3rd/common/image/box_close_2.png");
        light_.stopAllActions();
        light_.setVisible(state == 1);
        if (state == 1) light_.runAction(actions::RepeatForever(actions::RotateBy(1, 360)));
    }

    // Redraws a single stage in place. A chapter without a page or a stage without a row is passed
    // over silently.
    void updateBtn(std::int64_t cid, std::int64_t bid) {
        const auto page = pages_.find(cid);
        if (page == pages_.end()) return;
        const auto row = page->second->rowOf.find(bid);
        if (row != page->second->rowOf.end()) page->second->cells.refresh(row->second);
    }

    void openBox() {
        requireModule(RoleStoryBoxPanel::kModulePath);
        RoleStoryBoxPanel::show(inView());
    }

    // Messages without a first kill change nothing. The buttons take their look from the stored
    // progress and not from `param`, so that progress must already count the win when the message
    // arrives.
    void firstClear(const Json& param) {
        if (!role_story::isTrue(field(param, "first_kill"))) return;
        const std::int64_t bid = wholeNumber(field(param, "first_kill_bid")).value_or(0);
        const std::int64_t chapter = role_story::chapterOfStage(bid);
        updateBtn(chapter, bid);
        // The following stage is the next id up. If it belongs to a later chapter, that chapter
        // gets its page; otherwise its button changes from locked to current. Should stage 10 end
        // chapter 1, stage 11 brings in the page of chapter 2.
        if (!role_story::stageExists(bid + 1)) return;
        const std::int64_t next = role_story::chapterOfStage(bid + 1);
        if (next > chapter) {
            createOnePage(next);
            // The view stays on the beaten chapter; only the right arrow comes alive.
            updateArrows();
        } else {
            updateBtn(next, bid + 1);
        }
        updateBox();
    }

    std::int64_t openAt_;
    // The stage the hand points at; emptied as soon as any stage is chosen.
    std::optional<std::int64_t> defaultBid_;
    ui::Button left_, right_, template_, box_;
    ui::Label title_;
    // hand_ is a child of a stage button and can go away with it, hence the alive() tests before
    // each use.
    ui::ImageView paper_, light_, boxImg_, hand_;
    ui::PageView pageView_;
    std::map<std::int64_t, std::unique_ptr<Page>> pages_;
};

}  // namespace

void RoleStorySelectPanel::load() { ModuleState<RoleStorySelectPanel>::create(); }

void RoleStorySelectPanel::show(std::int64_t cid, std::optional<std::int64_t> bid) {
    ModuleState<RoleStorySelectPanel>::instance();
    StagePickerScreen::open(cid, bid);
}

void RoleStorySelectPanel::close() { StagePickerScreen::closeAll(); }

}  // namespace vestrano
