/*
 * Shows one chapter of the guild dungeon and lets the player page between chapters, open the
 * current stage and reach the chest, damage and shop screens. The chapter number held by the
 * screen drives everything: showChapter stores it, rebuilds the cards from the stage table and the
 * record's progress, and sets the arrows, while updateEffect relights the two buttons for it. The
 * two are separate steps, so whoever changes the chapter calls showChapter first and updateEffect
 * after it. Other screens reach the open one through the static functions at the end, which do
 * nothing when none is open.
 */
#include "vestrano/features/guild/dungeon_chapter_screen.h"

#include <string>
#include <vector>

#include "host/actions.h"
#include "vestrano/features/guild/dungeon_challenge_screen.h"
#include "vestrano/features/guild/dungeon_chest_screen.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"
#include "vestrano/features/guild/dungeon_map_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kDuplicateImages = "uires/ui_3rd/common/function/duplicate/";
// Where the photo stands on its card between bobs.
constexpr double kPhotoX = 40, kPhotoY = 160;

// What one card needs, worked out when the chapter is shown; it does not follow later progress
// until showChapter builds the cards anew.
struct StageCard {
    std::int64_t id = 0;  // 0: a row whose Id is no number
    RowPtr row;
    dungeon::StageState state = dungeon::StageState::Locked;
};

// Expects a light with no turn running: updateEffect stops the old action first, since a second
// endless rotation would add to the first.
void startLight(host::ui::ImageView& light, host::ui::ImageView& fresh) {
    light.setVisible(true);
    fresh.setVisible(true);
    light.runAction(host::actions::RepeatForever(
        host::actions::RotateBy(LegionDuplicateMainPanel::kLightSeconds, LegionDuplicateMainPanel::kLightTurn)));
}

// One instance serves all the chapters the player pages through; paging swaps its contents instead
// of opening another screen.
class ChapterScreen : public Screen<ChapterScreen, LegionDuplicateChapterPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionDuplicateChapterPanel::kScreenName, LegionDuplicateChapterPanel::kLayout,
                                      "grey_bg_img", "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    explicit ChapterScreen(std::int64_t chapter) : chapter_(chapter) {}

    // Chapter `chapter`: its title and cards, then the arrows.
    void showChapter(std::int64_t chapter) {
        // Stored before anything is drawn, because updateBtn below compares this member with the
        // current chapter.
        chapter_ = chapter;
        const std::string n = std::to_string(chapter);
        cityTitle_.loadTexture(std::string(kDuplicateImages) + "land_" + n + "_small.png");
        cityTitle_.setScale(0.8);
        title_.loadTexture("uires/ui_3rd/common/font/chapter_title_" + n + ".png");
        title_.setAnchorPoint({0, 0.5});
        const std::int64_t progress = LegionDuplicateData::getLegionDuplicateData().progress;
        std::vector<StageCard> cards;
        // Index of the card to bring into view. With rows cleared, current, locked it becomes 1;
        // in a chapter without a current stage it stays 0, the first card.
        std::size_t current = 0;
        for (const RowPtr& row : dungeon::StageIndex::current().stagesOf(chapter)) {
            StageCard card;
            card.row = row;
            const std::optional<std::int64_t> id = wholeNumberOfText(row->get("Id"));
            // A row with an unreadable Id keeps its place in the chapter, but as a locked card it
            // takes no tap, so the 0 stored as its id is never sent.
            if (!id) cclog("guild dungeon chapter " + n + ": a stage without an id ('" + row->get("Id") + "') is shown locked");
            card.id = id.value_or(0);
            card.state = id ? dungeon::stageState(*id, progress) : dungeon::StageState::Locked;
            if (card.state == dungeon::StageState::Current) current = cards.size();
            cards.push_back(card);
        }
        cards_.setRows(cards);
        // An empty chapter has no row to scroll to.
        if (!cards.empty()) cards_.showRow(current);
        updateBtn();
    }

    void updateEffect() {
        // Both lights are put out before either is judged, so a reward claimed since the last call
        // loses its light and a turning one is not started twice.
        for (host::ui::ImageView* light : {&boxLight_, &hurtLight_}) {
            light->stopAllActions();
            light->setVisible(false);
        }
        boxNew_.setVisible(false);
        hurtNew_.setVisible(false);
        const LegionDuplicateData& record = LegionDuplicateData::getLegionDuplicateData();
        // The chest light belongs to the chapter shown and can change with each page; the damage
        // light below depends on the record alone.
        if (dungeon::chestWaits(dungeon::StageIndex::current(), record, chapter_)) startLight(boxLight_, boxNew_);
        if (dungeon::milestoneWaits(record)) startLight(hurtLight_, hurtNew_);
    }

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        // The handlers read chapter_ through this when tapped, so after paging the same buttons
        // open the chest and damage screens of the new chapter.
        onTap(bind<host::ui::Button>("box_btn"), [this] {
            requireModule(LegionDuplicateBoxPanel::kModulePath);
            LegionDuplicateBoxPanel::open(chapter_, LegionDuplicateData::getLegionDuplicateData().progress);
        }, click);
        onTap(bind<host::ui::Button>("hurt_btn"), [this] {
            requireModule(LegionDuplicateHurtPanel::kModulePath);
            LegionDuplicateHurtPanel::open(chapter_);
        }, click);
        onTap(bind<host::ui::Button>("shop_btn"), [] {
            requireModule(LegionShopPanel::kModulePath);
            LegionShopPanel::open();
        }, click);
        left_ = bind<host::ui::Button>("left_arrow_btn");
        right_ = bind<host::ui::Button>("right_arrow_btn");
        onTap(left_, [this] { page(-1); }, click);
        onTap(right_, [this] { page(1); }, click);
        cityTitle_ = bind<host::ui::ImageView>("title_city_ico");
        title_ = bind<host::ui::ImageView>("title_ico");
        boxLight_ = bind<host::ui::ImageView>("box_light_ico");
        boxNew_ = bind<host::ui::ImageView>("box_new_ico");
        hurtLight_ = bind<host::ui::ImageView>("hurt_light_ico");
        hurtNew_ = bind<host::ui::ImageView>("hurt_new_ico");
        auto row = bind<host::ui::ScrollView>("card_sv");
        row.setClippingEnabled(true);
        row.setDirection(host::ScrollDirection::Horizontal);
        row.setTouchEnabled(true);
        // Built before showChapter, which hands it the rows; fillCard then draws each card.
        cards_ = CellList<StageCard>(*this, row, {CellSource::layout(LegionDuplicateChapterPanel::kCardLayout)},
                                     [this](Cell& cell, const StageCard& card, std::size_t) { fillCard(cell, card); });
        // Last, once the titles, arrows, lights and card list are bound, since these two calls
        // write to all of them.
        showChapter(chapter_);
        updateEffect();
    }

    // Closing redraws the map, however the screen closes.
    void onHide() override { LegionDuplicateMainPanel::update(); }

    // Cleared cards are bright but grey and take no touch, the current one is bright and tappable,
    // and locked ones are dark with photo and name hidden. Every property is set for every state,
    // so a cell filled before with another stage keeps nothing of its old look.
    void fillCard(Cell& cell, const StageCard& card) {
        auto button = cell.bind<host::ui::Button>("card_btn");
        auto photo = cell.bind<host::ui::ImageView>("card_btn/photo_ico");
        auto role = cell.bind<host::ui::ImageView>("card_btn/photo_ico/role_ico");
        auto name = cell.bind<host::ui::Label>("card_btn/name_tx");
        // A card that was bobbing may have stopped partway; ending the action and putting the
        // photo back gives the next bob its proper base.
        photo.stopAllActions();
        photo.setPosition(kPhotoX, kPhotoY);
        role.loadTexture(dungeon::bossIcon(dungeon::bossUrl(card.row)));
        name.setText(card.row ? card.row->get("BattleName") : "");
        const bool cleared = card.state == dungeon::StageState::Cleared;
        const bool current = card.state == dungeon::StageState::Current;
        button.setBright(card.state != dungeon::StageState::Locked);
        button.setGrey(cleared);
        button.setTouchEnabled(current);
        photo.setGrey(cleared);
        role.setGrey(cleared);
        photo.setVisible(card.state != dungeon::StageState::Locked);
        name.setVisible(card.state != dungeon::StageState::Locked);
        // Only the current stage gets a tap handler and the bob.
        if (!current) return;
        // The id is copied into the handler because card is a reference that need not outlive this
        // call.
        cell.onTap(button, [stage = card.id] {
            requireModule(LegionDuplicateChallengePanel::kModulePath);
            LegionDuplicateChallengePanel::open(stage);
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        using namespace host::actions;
        const double s = LegionDuplicateChapterPanel::kBobSeconds;
        // The targets are absolute: the photo goes from y 160 to 175 in one second and back in the
        // next, so repeats cannot drift.
        photo.runAction(RepeatForever(Sequence({MoveTo(s, {kPhotoX, kPhotoY + LegionDuplicateChapterPanel::kBobHeight}),
                                                 MoveTo(s, {kPhotoX, kPhotoY})})));
    }

    // The player pages from chapter 1 up to the current chapter.
    void updateBtn() {
        const std::int64_t current =
            dungeon::StageIndex::current().chapterOf(LegionDuplicateData::getLegionDuplicateData().progress);
        // With the current chapter at 3, chapter 1 offers only the right arrow, chapter 2 both,
        // chapter 3 only the left.
        const bool left = chapter_ > 1, right = chapter_ < current;
        left_.setEnabled(left);
        left_.setBright(left);
        right_.setEnabled(right);
        right_.setBright(right);
    }

    void page(int by) {
        const std::int64_t next = chapter_ + by;
        // Keeps the number within the table; keeping to chapters already reached is the work of
        // the arrows' enabled state in updateBtn.
        if (next < 1 || next > dungeon::StageIndex::current().chapterCount()) return;
        showChapter(next);
        // showChapter leaves the lights alone, so they would still speak for the chapter just
        // left.
        updateEffect();
    }

    // Changed only by showChapter once the screen is open; the arrows, the chest light and the
    // button handlers all read it.
    std::int64_t chapter_;
    host::ui::Button left_, right_;
    host::ui::ImageView cityTitle_, title_, boxLight_, boxNew_, hurtLight_, hurtNew_;
    CellList<StageCard> cards_;
};

}  // namespace

void LegionDuplicateChapterPanel::load() { ModuleState<LegionDuplicateChapterPanel>::create(); }

void LegionDuplicateChapterPanel::open(std::int64_t chapter) { ChapterScreen::open(chapter); }

// Moves the player to the given chapter whichever one was on view. The lights are not touched, so
// callers follow with updateEffect.
void LegionDuplicateChapterPanel::updateCardCell(std::int64_t chapter) {
    if (const auto screen = ChapterScreen::current()) screen->showChapter(chapter);
}

void LegionDuplicateChapterPanel::updateEffect() {
    if (const auto screen = ChapterScreen::current()) screen->updateEffect();
}

void LegionDuplicateChapterPanel::close() { ChapterScreen::closeAll(); }

}  // namespace vestrano
