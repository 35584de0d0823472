#pragma once
// The chapter stage row inside the campaign map: the stages of one chapter in a row, each
// passed, current or locked, with the boss stars and the dragon-ball marks; arrows page
// through the open chapters; an idle banner names the stage idled on above the idle scene.
// A stage tap opens the stage challenge for that stage.
//
// An embedded panel of the map: its taps, subscriptions, timers and its idle scene end with
// its release (the map's destroy) or with the map, whichever comes first.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/campaign/idle_scene.h"
#include "vestrano/ui/screen_embedded.h"

namespace vestrano {

namespace duplicate {

enum class StageState { Passed, Current, Locked };
// With `progress` the last stage passed: below progress + 1 passed, at it current, beyond locked.
StageState stageState(std::int64_t bid, std::int64_t progress);
// Where the k-th stage (k from 1) of a row stands, and the path piece before it.
double stageX(std::size_t k);
double pathX(std::size_t k);
// The stage icon of a monster picture URL: every "hero/" and a trailing "_big.png" removed.
std::string stageIcon(const std::string& monsterUrl);
// The pointer shows on a stage button only while it lies inside the row's 0..750 band.
bool insideGuideBand(double x, double width);

}  // namespace duplicate

class ChapterSelectPanel final : public EmbeddedPanel {
public:
    static constexpr const char* kLayout = "panel/chapter_select_panel.json";

    // Builds the row on the current chapter and subscribes to the tutorial's stage messages.
    explicit ChapterSelectPanel(ScreenBase& map);

    // Shows chapter `chapterId` (the caller knows it is open), or the current chapter.
    void show(std::optional<std::int64_t> chapterId = std::nullopt);
    // Hides the row and stops its banner and idle scene.
    void hide();
    // After a campaign battle: the stage buttons take the new progress.
    void update(bool isFirstKill);
    // Places the tutorial pointer on the first stage anchor the current step names.
    void updateGuidePos();
    void clearGuideSuppression() { suppressGuide_ = false; }
    // Stretches the dimming backdrop over the window.
    void coverWindow(host::Size window);

    [[nodiscard]] bool isVisible() const;
    [[nodiscard]] std::int64_t curCid() const { return curCid_; }
    [[nodiscard]] bool sceneRunning() const { return scene_ && scene_->alive(); }

private:
    // One stage's button and the parts of it that change, bound once when it is made.
    struct Point {
        host::ui::Button btn;
        std::int64_t bid = 0;
        host::ui::ImageView frame, icon, ball;
        host::ui::Label name;
        std::array<host::ui::ImageView, 3> stars;
    };
    void createOnePage(std::int64_t cid);
    Point makeStage(const host::ui::Node& inner, const RowPtr& row, std::size_t k, std::int64_t progress,
                    std::size_t& lastPassed);
    void lookPassed(Point& p, bool boss);
    void lookCurrent(Point& p, bool boss);
    static void showStars(Point& p);
    void openChallengePanel(std::int64_t bid);
    void updatePageTitle();
    void updateArrows();
    void page(int step);
    void updateNameAnimation();
    void updateSceneAnimation();
    void closeAllAnimations();
    void closeGuidePanel();
    [[nodiscard]] Point* pointOf(std::int64_t bid);
    [[nodiscard]] host::ui::Button anchor(GuideWidget id) const;

    host::ui::ScrollView sv_;
    host::ui::ImageView chapterImg_;
    host::ui::ImageView titleImg_;
    host::ui::Button left_;
    host::ui::Button right_;
    host::ui::Button close_;
    host::ui::Button claim_;
    host::ui::ImageView banner_;
    host::ui::Label bannerText_;
    host::ui::Label goldNum_;
    host::ui::Label expNum_;
    host::ui::ImageView paper_;
    host::ui::ImageView goldIco_;
    host::ui::ImageView expIco_;
    host::WidgetPtr btnModel_;
    std::vector<Point> points_;
    std::unique_ptr<IdleScene> scene_;
    std::int64_t curCid_ = 1;
    std::int64_t curBid_ = 1;
    bool suppressGuide_ = false;
};

}  // namespace vestrano
