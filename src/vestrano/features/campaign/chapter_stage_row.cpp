/*
 * Shows one chapter as a sliding row of stage buttons, with an idle banner and scene beside it and
 * a tutorial pointer that follows the row. Stored progress decides whether a stage looks passed,
 * current or locked. Showing or paging rebuilds the whole row, while a finished battle changes
 * single buttons unless the newest stage lies in another chapter. Opening a stage records it in
 * curBid_, which update() later uses to find the button to change, so the row must be built and a
 * stage opened before that lookup can match.
 */
#include "vestrano/features/campaign/chapter_stage_row.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/actions.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/monster.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace duplicate {

// The current stage is the one right after the stored progress. With progress 12, stage 12 is
// passed, 13 is current and 14 is locked.
StageState stageState(std::int64_t bid, std::int64_t progress) {
    const std::int64_t m = progress + 1;
    if (bid < m) return StageState::Passed;
    return bid == m ? StageState::Current : StageState::Locked;
}

// Positions count from 1; passing 0 would wrap the unsigned subtraction. Stage 1 stands at 135 and
// stage 2 at 225, each 45 to the right of its path picture at 90 and 180.
double stageX(std::size_t k) { return 135 + 90 * static_cast<double>(k - 1); }
double pathX(std::size_t k) { return 90 + 90 * static_cast<double>(k - 1); }

// Turns a monster picture path into its icon path: "hero/ab_big.png" loses the folder and the
// ending, leaving "ab", and becomes "uires/ui_3rd/icon/hero/ab_icon.png".
std::string stageIcon(const std::string& monsterUrl) {
    std::string url = monsterUrl;
    for (std::size_t at = url.find("hero/"); at != std::string::npos; at = url.find("hero/", at)) url.erase(at, 5);
    constexpr std::string_view kBig = "_big.png";
    // The length test comes first so that the subtraction cannot wrap on a short name.
    if (url.size() >= kBig.size() && url.compare(url.size() - kBig.size(), kBig.size(), kBig) == 0)
        url.erase(url.size() - kBig.size());
    return "uires/ui_3rd/icon/hero/" + url + "_icon.png";
}

// The button must lie wholly inside the band, edges excluded: at width 80, a centre of 40 fails
// because its left edge is exactly 0, while 41 passes.
bool insideGuideBand(double x, double width) { return x - width / 2 > 0 && x + width / 2 < 750; }

}  // namespace duplicate

namespace {

namespace act = host::actions;
using duplicate::StageState;

constexpr const char* kPictures = "uires/ui_3rd/common/";
constexpr double kRowY = 128;
constexpr double kFrameLow = 84;
constexpr double kFrameHigh = 99;
// A stage's name runs across its button, on up to two lines.
constexpr host::Size kNameArea{80, 40};

// The stage anchors the tutorial names, with the stage each one is and its pointer message.
struct Anchor {
    GuideWidget id;
    std::int64_t bid;
    UiMan::Msg msg;
};
// Built once on the first call and shared afterwards. Lookups compare the bid column with the
// stages on the page, so the last entry stands for stage 18.
const std::array<Anchor, 6>& anchors() {
    static const std::array<Anchor, 6> kAnchors = {{
        {GuideWidget::DUPLICATE_FIRSTPOS, 1, UiMan::MSG::PLAYERGUIDE_DUPLICATE_FIRSTPOSBTN},
        {GuideWidget::DUPLICATE_SECPOS, 2, UiMan::MSG::PLAYERGUIDE_DUPLICATE_SECPOSBTN},
        {GuideWidget::DUPLICATE_THIRDPOS, 3, UiMan::MSG::PLAYERGUIDE_DUPLICATE_THIRDPOSBTN},
        {GuideWidget::DUPLICATE_FOURTHPOS, 4, UiMan::MSG::PLAYERGUIDE_DUPLICATE_FOURTHPOSBTN},
        {GuideWidget::DUPLICATE_FIFTHPOS, 5, UiMan::MSG::PLAYERGUIDE_DUPLICATE_FIFTHPOSBTN},
        {GuideWidget::DUPLICATE_NINETEENPOS, 18, UiMan::MSG::PLAYERGUIDE_DUPLICATE_NINETEENPOSBTN},
    }};
    return kAnchors;
}

// A picture added to `parent` (which keeps it) at (x, y).
void addImage(const host::ui::Node& parent, const std::string& name, const std::string& texture, double x, double y,
              int z) {
    host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, name);
    host::Widget w(made);
    w.loadTexture(texture);
    w.setPosition(x, y);
    host::Widget(parent.widget()).addChild(w, z);
}

// The current stage's frame bobs up and back without end.
void bob(host::ui::ImageView& frame) {
    // Both targets are absolute and reuse the x read here, so only the height changes, between 84
    // and 99.
    const double x = frame.getPosition().x;
    frame.runAction(act::RepeatForever(act::Sequence({act::MoveTo(1, host::Point{x, kFrameHigh}),
                                                      act::MoveTo(1, host::Point{x, kFrameLow})})));
}

std::string stageButtonPicture(const char* kind) { return std::string(kPictures) + "button/" + kind + "_16_normal.png"; }

}  // namespace

ChapterSelectPanel::ChapterSelectPanel(ScreenBase& map)
    : EmbeddedPanel(map, kLayout, "failed to create ChapterSelectPanel") {
    sv_ = bind<host::ui::ScrollView>("frame_bg_img/bottom_bg_img/point_sv");
    sv_.setDirection(host::ScrollDirection::Horizontal);
    sv_.setClippingEnabled(true);
    // Sliding stays off until createOnePage() has filled the row.
    sv_.setTouchEnabled(false);
    chapterImg_ = bind<host::ui::ImageView>("frame_bg_img/chapter_img");
    titleImg_ = bind<host::ui::ImageView>("frame_bg_img/title_img");
    left_ = bind<host::ui::Button>("left_arrow_btn");
    right_ = bind<host::ui::Button>("right_arrow_btn");
    onTap(left_, [this] { page(-1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    onTap(right_, [this] { page(1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    const auto model = bind<host::ui::Button>("frame_bg_img/bottom_bg_img/point_btn");
    // The layout's button serves as the pattern for the stages. It is cloned before the original
    // is taken off the panel, so the pattern survives and no stray button is left in the row.
    btnModel_ = model.widget().clone();
    host::Widget(model.widget()).removeFromParent();
    goldNum_ = bind<host::ui::Label>("frame_bg_img/gold_info_img/num_label");
    expNum_ = bind<host::ui::Label>("frame_bg_img/exp_info_img/num_label");
    goldIco_ = bind<host::ui::ImageView>("frame_bg_img/gold_ico");
    expIco_ = bind<host::ui::ImageView>("frame_bg_img/exp_ico");
    goldIco_.setOpacity(0);
    expIco_.setOpacity(0);
    close_ = bind<host::ui::Button>("close_btn");
    onTap(close_, [this] {
        // Hiding comes before the message, so whoever receives it finds the panel already hidden.
        hide();
        UiMan::sendMessage(UiMan::MSG::CHAPTERSELECT_CLOSE);
    }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    claim_ = bind<host::ui::Button>("get_reward_btn");
    onTap(claim_, [] { duplicate::askIdleRewards(true); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    banner_ = bind<host::ui::ImageView>("hook_name_bg_img");
    bannerText_ = bind<host::ui::Label>("hook_name_bg_img/hook_name_label");
    paper_ = bind<host::ui::ImageView>("paper_img");
    onViewEvent(sv_, host::WidgetEvent::ScrollStopped, [this] { updateGuidePos(); });
    // Must follow the bindings and the cloned button, since showing builds the first page out of
    // them.
    show();
    // The stage buttons are replaced with each new page, so the pointer gets a lookup to run when
    // needed instead of a fixed widget. The close button stays, so it is passed directly.
    for (const Anchor& a : anchors()) pointer(a.msg, [this, id = a.id] { return anchor(id).widget(); });
    pointer(UiMan::MSG::PLAYERGUIDE_CHAPTERSELECT_CLOSEBTN, close_);
}

void ChapterSelectPanel::coverWindow(host::Size window) {
    auto backdrop = bind<host::ui::ImageView>("chapter_bg_img");
    backdrop.setScale9Enabled(true);
    backdrop.setSize(window);
}

// The alive test runs first, so a dead panel answers false without its widget being touched.
bool ChapterSelectPanel::isVisible() const { return alive() && panel().isVisible(); }

// ---- showing and hiding ----

void ChapterSelectPanel::show(std::optional<std::int64_t> chapterId) {
    // Without a chapter given, the newest open one is shown. This call sets curCid_, which the
    // title and arrows read next.
    createOnePage(chapterId.value_or(DuplicateData::getCurMaxChapterId()));
    updatePageTitle();
    updateArrows();
    panel().setVisible(true);
    updateNameAnimation();
    if (!sceneRunning()) updateSceneAnimation();
    // Cleared before the pointer is placed; a flag left from an earlier tap would make
    // updateGuidePos() return without doing anything.
    suppressGuide_ = false;
    updateGuidePos();
}

// The panel is only made invisible, so its widgets and current row stay in place, but the banner
// loop and idle scene are stopped.
void ChapterSelectPanel::hide() {
    panel().setVisible(false);
    closeAllAnimations();
    closeGuidePanel();
    suppressGuide_ = false;
}

// ---- the page of a chapter ----

void ChapterSelectPanel::createOnePage(std::int64_t cid) {
    const std::int64_t progress = DuplicateData::getProgress();
    curCid_ = cid;
    // The stored points refer to buttons of the old row, so they are dropped together with it.
    points_.clear();
    host::ui::Node inner = sv_.getInnerContainer();
    inner.removeAllChildren();
    sv_.setTouchEnabled(false);
    addImage(inner, "left_img", std::string(kPictures) + "function/duplicate/left_img.png", 60, kRowY, 0);
    std::size_t lastPassed = 0;
    const Rows rows = DuplicateData::getChapterDataByChapterID(cid);
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        addImage(inner, "path_img", std::string(kPictures) + "function/duplicate/img_1.png", duplicate::pathX(k), kRowY, 1);
        points_.push_back(makeStage(inner, rows[k - 1], k, progress, lastPassed));
    }
    // Leaves 90 beyond the last stage's centre: ten stages give 135 + 810 + 90 = 1035. The inner
    // area is never made narrower than the view.
    const double width = rows.empty() ? 0 : duplicate::stageX(rows.size()) + 90;
    sv_.setInnerContainerSize({std::max(width, sv_.getSize().width), sv_.getSize().height});
    host::Widget(sv_.widget()).jumpToLeft();
    // lastPassed is a position in the row, not a stage number. It stays 0 when nothing here is
    // passed, and then position 1 is used.
    sv_.scrollSomeItem(static_cast<int>(std::max<std::size_t>(lastPassed, 1)));
    sv_.setTouchEnabled(!rows.empty());
}

ChapterSelectPanel::Point ChapterSelectPanel::makeStage(const host::ui::Node& inner, const RowPtr& row, std::size_t k,
                                                        std::int64_t progress, std::size_t& lastPassed) {
    const std::int64_t bid = wholeNumberOfText(row->get("Id")).value_or(0);
    const std::string type(row->get("Type"));
    const bool boss = type == "boss";
    // Each stage gets its own copy of the pattern, added to the inner container, so emptying that
    // container clears the row.
    host::WidgetPtr copy = host::Widget(btnModel_).clone();
    host::Widget(inner.widget()).addChild(host::Widget(copy));
    auto btn = host::ui::as<host::ui::Button>(host::Widget(copy));
    btn.setPosition(duplicate::stageX(k), kRowY);
    GameController::addButtonSound(btn.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
    Point p{btn, bid, bind<host::ui::ImageView>(btn, "grid_img"), bind<host::ui::ImageView>(btn, "icon_img"),
            bind<host::ui::ImageView>(btn, "ball_img"), bind<host::ui::Label>(btn, "name_label"), {}};
    for (std::size_t j = 0; j < p.stars.size(); ++j) p.stars[j] = bind<host::ui::ImageView>(btn, "star_" + std::to_string(j + 1) + "_img");
    auto& frame = p.frame;
    auto& name = p.name;
    auto& ball = p.ball;
    frame.loadTexture(std::string(kPictures) + "bg/" + type + "_grid.png");
    name.setTextAreaSize(kNameArea);
    name.setText(std::string(row->get("BattleName")));
    p.icon.loadTexture(duplicate::stageIcon(loadMonsterProfileString(row->number("Boss").value_or(0), "URL")));
    btn.loadTextureNormal(stageButtonPicture(boss ? "orange" : "green"));
    for (auto& star : p.stars) star.setVisible(boss);
    // The look set above suits an open stage; the cases change only what differs. A passed boss
    // gets its stars, and a current stage gets the bobbing frame.
    switch (duplicate::stageState(bid, progress)) {
    case StageState::Passed:
        lookPassed(p, boss);
        ball.setVisible(false);
        lastPassed = k;
        break;
    case StageState::Current:
        bob(frame);
        ball.setVisible(false);
        break;
    case StageState::Locked:
        btn.loadTextureNormal(stageButtonPicture("grey"));
        btn.setTouchEnabled(false);
        frame.setVisible(false);
        name.setVisible(false);
        for (auto& star : p.stars) star.setVisible(false);
        // The ball is shown only on a locked stage whose row has a positive DropDragonBall; a
        // missing value counts as 0.
        ball.setVisible(row->number("DropDragonBall").value_or(0) > 0);
        break;
    }
    onTap(btn, [this, bid] {
        // Makes the next updateGuidePos() call skip its work once, so a scroll stopping after this
        // tap does not move the pointer.
        suppressGuide_ = true;
        openChallengePanel(bid);
    });
    return p;
}

// Serves both a fresh button and one that was current until now, so any bobbing is stopped and the
// frame is put back at its low height.
void ChapterSelectPanel::lookPassed(Point& p, bool boss) {
    auto& frame = p.frame;
    frame.stopAllActions();
    frame.setPosition(frame.getPosition().x, kFrameLow);
    // A boss leaves here still enabled and can be fought again for stars; other stages are
    // disabled and greyed below.
    if (boss) return showStars(p);
    p.btn.setEnabled(false);
    p.btn.setTouchEnabled(false);
    frame.setGrey(true);
    p.icon.setGrey(true);
}

// Undoes the locked look on an existing button: touch, frame, name and coloured picture come back
// and the ball goes. A boss starts with three star_2 pictures.
void ChapterSelectPanel::lookCurrent(Point& p, bool boss) {
    auto& frame = p.frame;
    p.ball.setVisible(false);
    p.btn.setTouchEnabled(true);
    frame.setVisible(true);
    p.name.setVisible(true);
    frame.stopAllActions();
    frame.setPosition(frame.getPosition().x, kFrameLow);
    bob(frame);
    p.btn.loadTextureNormal(stageButtonPicture(boss ? "orange" : "green"));
    if (!boss) return;
    for (auto& star : p.stars) {
        star.setVisible(true);
        star.loadTexture(std::string(kPictures) + "image/star_2.png");
    }
}

void ChapterSelectPanel::showStars(Point& p) {
    // With 2 stars earned, the first two places get star_1.png and the third gets star_2.png.
    const double stars = DuplicateData::getBossStar(p.bid);
    for (int j = 1; j <= 3; ++j) {
        auto& star = p.stars[static_cast<std::size_t>(j - 1)];
        star.setVisible(true);
        star.loadTexture(std::string(kPictures) + (j <= stars ? "image/star_1.png" : "image/star_2.png"));
    }
}

void ChapterSelectPanel::openChallengePanel(std::int64_t bid) {
    if (bid > DuplicateData::getCurMaxBid()) {
        GameController::showPrompts(getLocalString("E_STR_NEED_PASS_PREVPOINT"));
        return;
    }
    // Remembered for update(), which needs to know which stage was fought once the battle is over.
    curBid_ = bid;
    requireModule(ChallengePanel::kModulePath);
    ChallengePanel::open(bid);
}

// ---- title and paging ----

void ChapterSelectPanel::updatePageTitle() {
    const std::string n = std::to_string(curCid_);
    chapterImg_.loadTexture(std::string(kPictures) + "function/duplicate/land_" + n + "_small.png");
    titleImg_.loadTexture(std::string(kPictures) + "font/chapter_title_" + n + ".png");
    // Anchored at the middle of its left edge, so titles of different widths start at the same x.
    titleImg_.setAnchorPoint({0, 0.5});
}

void ChapterSelectPanel::updateArrows() {
    left_.setEnabled(curCid_ > 1);
    right_.setEnabled(curCid_ < DuplicateData::getCurMaxChapterId());
}

void ChapterSelectPanel::page(int step) {
    const std::int64_t to = curCid_ + step;
    // Checks the same limits as the arrows, so a step outside the open chapters changes nothing.
    // The banner and idle scene are left alone because they do not depend on the page shown.
    if (to < 1 || to > DuplicateData::getCurMaxChapterId()) return;
    createOnePage(to);
    updateArrows();
    updatePageTitle();
}

// ---- after a campaign battle ----

ChapterSelectPanel::Point* ChapterSelectPanel::pointOf(std::int64_t bid) {
    for (Point& p : points_)
        if (p.bid == bid) return &p;
    return nullptr;
}

void ChapterSelectPanel::update(bool isFirstKill) {
    const std::int64_t n = DuplicateData::getCurMaxBid();
    const auto isBoss = [](std::int64_t bid) { return DuplicateData::getBattleDataById(bid, "Type") == "boss"; };
    // A repeated win opens nothing new, so only a boss's stars can need redrawing.
    if (!isFirstKill) {
        if (Point* p = pointOf(curBid_); p && isBoss(curBid_)) showStars(*p);
        return;
    }
    // The chapter of the newest open stage; a missing or unreadable value counts as chapter 1.
    const std::int64_t chapter = wholeNumberOfText(DuplicateData::getBattleDataById(n, "Battle").value_or("1")).value_or(1);
    if (chapter != curCid_) {
        createOnePage(chapter);
        updatePageTitle();
        updateArrows();
        updateNameAnimation();
        return;
    }
    // Within the same chapter two buttons change: after winning stage 12 with 13 now open, 12
    // takes the passed look and 13 the current one.
    if (Point* p = pointOf(curBid_)) lookPassed(*p, isBoss(curBid_));
    // When no further stage has opened, the fought one is still the newest and must keep the
    // passed look it just got.
    if (n == curBid_) return;
    if (Point* p = pointOf(n)) lookCurrent(*p, isBoss(n));
}

// ---- the idle banner and scene ----

void ChapterSelectPanel::updateNameAnimation() {
    // The old loop is stopped first, or it would go on writing to the label alongside the new one.
    bannerText_.stopAllActions();
    bannerText_.setText("");
    const bool shown = PlayerGuideData::isHookAnmationShow();
    banner_.setVisible(shown);
    claim_.setVisible(shown);
    if (!shown) return;
    const std::int64_t s = DuplicateData::getCurMaxBid();
    const std::string lead = "<" + DuplicateData::getBattleDataById(s, "BattleName").value_or("") + ">" +
                             getLocalString("E_STR_DUPLICATE_HOOKING");
    std::vector<host::ActionPtr> cycle;
    for (const char* dots : {".", "..", "..."}) {
        cycle.push_back(act::DelayTime(1));
        // The text is captured by value because the loop runs on after this method returns. Each
        // delay precedes its text, so the label stays blank until the first one ends.
        cycle.push_back(act::CallFunc(guard([this, text = lead + dots] { bannerText_.setText(text); })));
    }
    bannerText_.runAction(act::RepeatForever(act::Sequence(cycle)));
    goldNum_.setText(DuplicateData::getBattleDataById(s, "UnRealMoney").value_or(""));
    expNum_.setText(DuplicateData::getBattleDataById(s, "UnRealExp").value_or(""));
}

void ChapterSelectPanel::updateSceneAnimation() {
    scene_ = std::make_unique<IdleScene>(owner(), idle_scene::kStageRow, paper_, goldIco_, expIco_);
}

void ChapterSelectPanel::closeAllAnimations() {
    bannerText_.stopAllActions();
    bannerText_.setText("");
    // There may be no scene; if there is, it is released before the pointer is cleared.
    if (scene_) scene_->release();
    scene_.reset();
}

// ---- the tutorial pointer ----

host::ui::Button ChapterSelectPanel::anchor(GuideWidget id) const {
    for (const Anchor& a : anchors()) {
        if (a.id != id) continue;
        for (const Point& p : points_)
            if (p.bid == a.bid) return p.btn;
    }
    return {};
}

void ChapterSelectPanel::updateGuidePos() {
    // The flag works once: this call uses it up and the next one places the pointer again.
    if (suppressGuide_) {
        suppressGuide_ = false;
        return;
    }
    for (const Anchor& a : anchors()) {
        if (!PlayerGuideData::stepPointsAt(a.id)) continue;
        const host::ui::Button btn = anchor(a.id);
        if (!PlayerGuideData::checkActions() || !btn.alive()) return;
        // Adds the container's scroll offset to the button's place in the row. The fifth stage
        // stands at 495; with an offset of -300 it appears at 195, inside the band.
        const double x = btn.getPosition().x + sv_.getInnerContainerPosition().x;
        if (duplicate::insideGuideBand(x, btn.getSize().width)) PlayerGuideData::showPanel(Json(static_cast<int>(a.id)));
        else PlayerGuideData::closePanel();
        // Only the first anchor the tutorial step points at is handled.
        return;
    }
}

void ChapterSelectPanel::closeGuidePanel() {
    for (const Anchor& a : anchors()) {
        if (!PlayerGuideData::stepPointsAt(a.id)) continue;
        // The pointer is closed only if its stage button is on the current page; otherwise it is
        // left as it is.
        if (PlayerGuideData::checkActions() && anchor(a.id).alive()) PlayerGuideData::closePanel();
        return;
    }
}

}  // namespace vestrano
