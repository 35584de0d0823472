/*
 * Runs a decorative fight inside a clipped container, driven by timers and finished by actions.
 * The constructor sizes the container, lays the ground and places two heroes, then leaves the work
 * to two timers: one shifts the tiles, the other sends in an enemy. An enemy's walk ends in a
 * callback that plays the hit, fades the figure out and starts the flight of the two icons. Sprite
 * sheets share one frame cache and reuse frame names, so a sheet is loaded and its frames are
 * taken out again before the next one is loaded.
 */
#include "vestrano/features/campaign/idle_scene.h"

#include <array>
#include <vector>

#include "host/actions.h"
#include "host/device.h"
#include "host/effects.h"
#include "host/files.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace idle_scene {

// With a width of 520, a first tile at -519 goes to -520; on the next tick it counts as gone, so
// the second tile's x, 0, is taken instead and the result is -1.
double nextStripX(double firstX, double secondX, double tileWidth) {
    return (firstX <= -tileWidth ? secondX : firstX) - 1;
}

std::string idleText(const std::string& stage, int dots) {
    // `dots` must not be negative: the cast to an unsigned size would turn it into a huge length.
    return "<" + stage + ">" + getLocalString("E_STR_DUPLICATE_HOOKING") + std::string(static_cast<std::size_t>(dots), '.');
}

std::optional<int> walkFrameCount(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::string trimmed = *text;
    // Blanks and line ends are cut from the end only, so a file holding "8" and a line break gives
    // 8.
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r' || trimmed.back() == ' '))
        trimmed.pop_back();
    const std::optional<std::int64_t> n = wholeNumberOfText(trimmed);
    // The range is checked before the narrowing to int; 0, a negative number and anything above
    // 10000 count as no answer.
    if (!n || *n < 1 || *n > 10000) return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace idle_scene

namespace {

namespace act = host::actions;

constexpr const char* kFigures = "animation/npc/";
constexpr const char* kHitPlist = "animation/effect/skills/1_0_self.plist";
constexpr const char* kHitPng = "animation/effect/skills/1_0_self.png";
constexpr const char* kDustPlist = "animation/effect/ui/dust.plist";
constexpr const char* kDustPng = "animation/effect/ui/dust.png";

// Where a figure's sprite stands on its shadow.
host::Point figureOffset(const std::string& name) {
    if (name == "3") return {30, 50};
    if (name == "4") return {24, 46};
    if (name == "1") return {30, 54};
    if (name == "5") return {36, 50};
    return {30, 50};  // "2"
}

// What a figure covers before its pictures are loaded.
constexpr host::Size kShadowSize{60, 20};
constexpr host::Size kFigureSize{56, 80};

constexpr std::array<const char*, 3> kEnemies = {"1", "2", "5"};
constexpr host::Point kEnemyStart{620, 18};
// An enemy covers this distance in one enemy interval: from x 620 to 370, short of the nearer hero
// at 240.
constexpr double kEnemyWalk = 250;

// A new sprite anchored at its centre, added to `parent` (which keeps it).
host::ui::Sprite addSprite(const host::ui::Node& parent, const std::string& name, const std::string& texture) {
    host::WidgetPtr made = host::Widget::create(host::WidgetKind::Sprite, name);
    host::Widget w(made);
    if (!texture.empty()) w.loadTexture(texture);
    w.setAnchorPoint({0.5, 0.5});
    host::Widget(parent.widget()).addChild(w);
    return host::ui::as<host::ui::Sprite>(w);
}

// The frames `prefix`first..last".png" of the sheet last loaded, each taken out of the shared
// cache as soon as it is held: every sheet uses the same frame names.
std::vector<std::string> takeFrames(const std::string& prefix, int first, int last) {
    // Must run straight after the sheet is loaded: a name such as "@_0.png" is looked up in the
    // shared cache, whichever sheet put it there. A `last` below `first` gives no frames.
    std::vector<std::string> frames;
    for (int i = first; i <= last; ++i) {
        const std::string name = prefix + std::to_string(i) + ".png";
        frames.push_back(host::effects().getSpriteFrameByName(name));
        host::effects().removeSpriteFrameByName(name);
    }
    return frames;
}

}  // namespace

IdleScene::IdleScene(ScreenBase& owner, const IdleSceneVariant& variant, const host::ui::Node& parent,
                     host::ui::Node goldIco, host::ui::Node expIco)
    : EmbeddedPanel(owner, kLayout, "failed to create the idle scene"),
      variant_(variant),
      goldIco_(std::move(goldIco)),
      expIco_(std::move(expIco)) {
    // A scroll view that does not scroll: the host's clipping container.
    host::Widget box = panel().widget();
    box.setSize(variant_.size);
    box.setInnerContainerSize(variant_.size);
    box.setClippingEnabled(true);
    box.setTouchEnabled(false);
    const host::Size around = parent.getSize();
    placeIn(parent, {around.width / 2 + variant_.position.x, around.height / 2 + variant_.position.y}, 0);
    // The members are used here because the parameters have already been moved from.
    for (host::ui::Node* icon : {&goldIco_, &expIco_}) icon->setOpacity(0);
    // The tiles must exist before the strip timer is set, as its tick reads their size and
    // positions.
    layGround();
    every(idle_scene::kStripInterval, [this](double) { moveStrip(); }, "strip");
    createObj("3", {240, 18});
    createObj("4", {160, 18});
    every(idle_scene::kEnemyInterval, [this](double) { enemyMgr(); }, "enemy");
}

host::ui::Node IdleScene::stage() const { return host::ui::Node(panel().widget().getInnerContainer()); }

void IdleScene::layGround() {
    const host::ui::Node box = stage();
    // Three tiles span 1560. With the first at its furthest left, -520, they still reach x 1040,
    // past the widest variant's 790; two would end at 520 and leave a gap.
    for (std::size_t i = 0; i < 3; ++i) {
        tiles_[i] = addSprite(box, "ground_" + std::to_string(i), kGround);
        tiles_[i].setAnchorPoint({0, 0});
        tiles_[i].setSize({idle_scene::kTileWidth, variant_.size.height});
        tiles_[i].setPosition(idle_scene::kTileWidth * static_cast<double>(i), 0);
    }
}

void IdleScene::moveStrip() {
    const double width = tiles_[0].getSize().width > 0 ? tiles_[0].getSize().width : idle_scene::kTileWidth;
    const double x = idle_scene::nextStripX(tiles_[0].getPosition().x, tiles_[1].getPosition().x, width);
    // The tiles are all placed from the first one's new x, so the gaps between them cannot drift.
    for (std::size_t i = 0; i < 3; ++i) tiles_[i].setPosition(x + idle_scene::kTileWidth * static_cast<double>(i), 0);
}

IdleScene::Figure IdleScene::createObj(const std::string& name, host::Point at) {
    Figure f;
    f.shadow = addSprite(stage(), "figure_" + name, kShadow);
    f.shadow.setPosition(at.x, at.y);
    f.shadow.setSize(kShadowSize);
    // The body is a child of the shadow, so moving or removing the shadow takes the body along. It
    // starts without a texture; the walk animation supplies its pictures.
    f.body = addSprite(f.shadow, "body", "");
    f.body.setSize(kFigureSize);
    const host::Point offset = figureOffset(name);
    f.body.setPosition(offset.x, offset.y);
    const std::string folder = std::string(kFigures) + name;
    const std::optional<int> count = idle_scene::walkFrameCount(host::files().getFileByName(folder + "/walk.txt"));
    if (!count) {
        cclog("idle scene: " + folder + "/walk.txt holds no frame count; the figure stands still");
        return f;
    }
    host::effects().addSpriteFramesWithFile(folder + "/walk.plist", folder + "/walk.png");
    f.body.runAction(act::RepeatForever(act::Animate(takeFrames("@_", 0, *count - 1), 0.1)));
    return f;
}

void IdleScene::createAttackEffect(host::Point at) {
    host::ui::Sprite hit = addSprite(stage(), "hit", "");
    hit.setPosition(at.x, at.y);
    hit.setScale(0.6);
    host::effects().addSpriteFramesWithFile(kHitPlist, kHitPng);
    // Four frames of 0.05 s play once, then the sprite removes itself after 0.2 s, so hits do not
    // pile up on the stage.
    hit.runAction(act::Sequence({act::Animate(takeFrames("", 2, 5), 0.05), act::RemoveSelf()}));
}

void IdleScene::enemyMgr() {
    // The permission is asked on every tick, so enemies can start or stop coming while the strip
    // and the heroes carry on.
    if (!alive() || !PlayerGuideData::isHookAnmationShow()) return;
    const auto pick = static_cast<std::size_t>(host::device().randomInt(0, static_cast<std::int64_t>(kEnemies.size()) - 1));
    Figure enemy = createObj(kEnemies[pick], kEnemyStart);
    host::Widget(enemy.shadow.widget()).setFlipX(true);
    // The figure's handles are captured by value, since the local `enemy` is gone by the time the
    // walk ends.
    enemy.shadow.runAction(act::Sequence({act::MoveBy(idle_scene::kEnemyInterval, {-kEnemyWalk, 0}),
                                          act::CallFunc(guard([this, enemy] { enemyEnds(enemy); }))}));
}

void IdleScene::enemyEnds(Figure enemy) {
    const host::Point at = enemy.shadow.getPosition();
    // The walk leaves the shadow at {370, 18}, so the hit appears at {360, 38}, on the side facing
    // the heroes.
    createAttackEffect({at.x - 10, at.y + 20});
    enemy.body.stopAllActions();
    host::ui::Sprite dust = addSprite(enemy.shadow, "dust", "");
    dust.setAnchorPoint({0, 0});
    host::Widget(dust.widget()).setFlipX(true);
    dust.setPosition(100, 0);
    host::effects().addSpriteFramesWithFile(kDustPlist, kDustPng);
    dust.runAction(act::RepeatForever(act::Animate(takeFrames("", 0, 9), 0.1)));
    // Without the cascade the fade would act on the shadow's own picture and leave its children,
    // the body and the dust, fully visible until they are removed.
    enemy.shadow.setCascadeOpacityEnabled(true);
    enemy.shadow.runAction(act::Sequence({act::Spawn({act::FadeOut(0.3), act::MoveBy(0.3, {20, 0})}), act::RemoveSelf()}));
    flyIcon(goldIco_, variant_.goldStart, variant_.goldEnd);
    flyIcon(expIco_, variant_.expStart, variant_.expEnd);
}

void IdleScene::flyIcon(host::ui::Node& icon, host::Point start, host::Point end) {
    // The icons are reused for every enemy, and a flight leaves them small, transparent and at
    // `end`, so all of that is undone first.
    icon.stopAllActions();
    icon.setScale(1);
    icon.setPosition(start.x, start.y);
    icon.setOpacity(0);
    // The first delay matches the enemy's 0.3 s fade; the icon then appears at once, rests for 1 s
    // and flies for 0.4 s. The 1.7 s in total fit within the 4 s between enemies.
    icon.runAction(act::Sequence({act::DelayTime(0.3), act::FadeIn(0), act::DelayTime(1),
                                  act::Spawn({act::MoveTo(0.4, end), act::ScaleTo(0.4, 0.2), act::FadeOut(0.4)})}));
}

}  // namespace vestrano
