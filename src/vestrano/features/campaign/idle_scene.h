#pragma once
// The idle scene: a small looping fight that tells the player the heroes keep fighting while
// they are away. Two heroes walk in place on a ground strip that scrolls without end; every
// 4 s an enemy walks in from the right, is struck and vanishes in dust, and the host screen's
// gold and experience icons fly to its idle counters. Pure display: it reads only the
// tutorial's permission and sends nothing.
//
// Each host screen (the chapter stage row, the stage challenge screen, the idle screen) owns
// one copy as an embedded panel: its container, timers and action ends go with the panel's
// release or with the owning screen, whichever comes first.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/ui/screen_embedded.h"

namespace vestrano {

// Where one host screen puts its scene and flies its icons, in the host parent's coordinates
// measured from its centre (the container) and in the icons' parent's coordinates (the icons).
struct IdleSceneVariant {
    host::Size size;
    host::Point position;  // the container's lower-left corner, from the parent's centre
    host::Point goldStart, goldEnd;
    host::Point expStart, expEnd;
};

namespace idle_scene {
inline constexpr IdleSceneVariant kStageRow{{786, 130}, {-393, 67}, {-32, 53}, {326, 26}, {-32, 23}, {326, -4}};
inline constexpr IdleSceneVariant kChallenge{{790, 136}, {-2, 0}, {358, 120}, {716, 83}, {358, 90}, {716, 63}};
inline constexpr IdleSceneVariant kIdleScreen{{780, 136}, {-2, 0}, {358, 120}, {716, 83}, {358, 90}, {716, 63}};

inline constexpr double kTileWidth = 520;  // the ground picture's width: the strip's period
inline constexpr double kStripInterval = 0.01;
inline constexpr double kEnemyInterval = 4;

// The first tile's next x: one px to the left, or one tile back once the first tile has gone
// its whole width off the left edge (the copies being identical, the loop shows no seam).
double nextStripX(double firstX, double secondX, double tileWidth);
// The idle text of a screen that names the stage idled on, `dots` seconds into its cycle of
// three: "<stage>Idling." and so on.
std::string idleText(const std::string& stage, int dots);
// The frame count a figure's walk.txt holds; none when the text is no whole number above 0.
std::optional<int> walkFrameCount(const std::optional<std::string>& text);
}  // namespace idle_scene

class IdleScene final : public EmbeddedPanel {
public:
    static constexpr const char* kLayout = "panel/idle_scene_panel.json";
    static constexpr const char* kGround = "uires/ui_3rd/common/function/duplicate/bg_image.jpg";
    static constexpr const char* kShadow = "animation/ours/shadow.png";

    // Builds the container on `parent` of the owner and starts the strip, the heroes and the
    // enemy timer. `goldIco` and `expIco` are the host screen's own icons (made transparent
    // here); the scene only moves and fades them.
    IdleScene(ScreenBase& owner, const IdleSceneVariant& variant, const host::ui::Node& parent,
              host::ui::Node goldIco, host::ui::Node expIco);

    // One tick of the enemy timer (also what the timer runs).
    void enemyMgr();
    // The container (a dead handle once released).
    [[nodiscard]] host::ui::Node container() const { return panel(); }

private:
    struct Figure {
        host::ui::Sprite shadow;
        host::ui::Sprite body;
    };
    // What the scene draws into: the container's inner box.
    [[nodiscard]] host::ui::Node stage() const;
    void layGround();
    void moveStrip();
    Figure createObj(const std::string& name, host::Point at);
    void createAttackEffect(host::Point at);
    void enemyEnds(Figure enemy);
    void flyIcon(host::ui::Node& icon, host::Point start, host::Point end);

    IdleSceneVariant variant_;
    host::ui::Node goldIco_;
    host::ui::Node expIco_;
    host::ui::Sprite tiles_[3];
};

}  // namespace vestrano
