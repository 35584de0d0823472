/*
 * Plays a hero's growth result as a list of timed callbacks over widgets taken from the screen's
 * layout. build comes first: it binds the widgets and fills every text that is known at the start.
 * steps then adds the grid and the light and returns the callbacks, which work on those same
 * members. The callbacks hold a bare pointer to the show, so it has to outlive the timeline. The
 * kind decides which widgets are bound, which steps exist and when the table rows appear.
 */
#include "vestrano/features/heroes/growth_result_show.h"

#include <array>
#include <cmath>
#include <numbers>

#include "host/actions.h"
#include "host/audio.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/effect_sprite.h"

namespace vestrano {

namespace {

namespace act = host::actions;

// Additive blending: the sprite's colour, weighted by its alpha, is added to what lies behind it,
// so the burst can only brighten the picture.
constexpr host::BlendFunc kAdditive{host::BlendFactor::SrcAlpha, host::BlendFactor::One};
constexpr const char* kArrow = "uires/ui_3rd/common/image/arrow_up.png";
constexpr const char* kGrid = "uires/ui_3rd/common/function/rolebuilding/";
// These three arrays run in parallel: index i names one stat's value text, its row and its key in
// the record. The fourth stat is health, though its text widget is called soldier_tx. The index
// order is also the order in which the rows are swept and revealed, so a change to one array must
// be made in all three.
constexpr std::array<const char*, 4> kValues{"attack_tx", "defence_tx", "mdefence_tx", "soldier_tx"};
constexpr std::array<const char*, 4> kRows{"attack_bg", "defence_bg", "mdefence_bg", "health_bg"};
constexpr std::array<const char*, 4> kKeys{"attack", "defence", "mdefence", "health"};
constexpr int kTop = 1000;      // the burst and the light stand in front of everything
constexpr int kFloor = 1;       // the grid lies under the card and the stat panels
constexpr double kGridSide = 360;
constexpr double kSlide = 210;  // how far the card moves aside for the stat panels
constexpr double kTilt = -70;   // the floor grid is seen tilted by this many degrees

// Turns timeline steps into the seconds that actions take; at 1/60 s a step, u(30) is half a
// second.
double u(int steps) { return steps * ScreenBase::kFrameSeconds; }

std::string stageImage(const RowPtr& row) {
    return "uires/ui_3rd/common/bg/stage_" + (row ? row->get("SubStep") : std::string()) + ".png";
}
std::string soldierImage(const RowPtr& row) { return "uires/ui_3rd/icon/" + (row ? row->get("SoldierUrl") : std::string()); }

host::Point centreOf(const host::Widget& w) {
    const host::Size size = w.getSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

// The values stand in the order nameRows, godStars, firstSweep, firstReveal, closing. The closing
// step has to come after the fourth reveal, which is 30 steps after the first: for QUALITY that is
// 120 + 30 = 150, and the show closes at 155. The other two kinds keep the same gap of 5.
const ResultTimes& resultTimes(ResultShowKind kind) {
    static constexpr ResultTimes kQuality{110, -1, 114, 120, 155};
    static constexpr ResultTimes kStrength{110, 120, 124, 130, 165};
    static constexpr ResultTimes kAdvance{-1, -1, 104, 110, 145};
    switch (kind) {
        case ResultShowKind::QUALITY: return kQuality;
        case ResultShowKind::STRENGTH: return kStrength;
        case ResultShowKind::ADVANCE: break;
    }
    return kAdvance;
}

std::string oldHeroName(std::int64_t oldRoleId) {
    if (const std::optional<RoleCard> card = RoleCard::findById(oldRoleId)) return card->getName();
    // The card may be gone with the change; the table still names the hero.
    if (RowPtr row = Role::getDataById(double(oldRoleId))) {
        cclog("RoleQualityResultPanel: no card of hero " + std::to_string(oldRoleId) + "; its name comes from role.dat");
        return row->get("Name");
    }
    cclog("RoleQualityResultPanel: hero " + std::to_string(oldRoleId) + " has neither a card nor a role.dat row");
    return {};
}

// Only the widgets of the current kind are looked up, because a path that the layout lacks fails
// the opening. The handles of the other kinds stay empty, so later code must test the kind, or the
// handle, before it uses them.
void ResultShow::build(const Find& find) {
    background_ = find("backround_bg");
    card_ = find("card_bg_img");
    frame_ = find("card_bg_img/frame_img");
    succ_ = find("succ_img");
    notice_ = find("notice_tx");
    if (kind_ == ResultShowKind::ADVANCE) {
        soldierImg_ = find("card_bg_img/soldier_img");
    } else {
        roleImg_ = find("card_bg_img/role_img");
        stype_ = find("card_bg_img/stype_img");
        nameLabel_ = find("card_bg_img/name_label");
    }
    // Both panels have the same child names under different prefixes. The pairs hold pointers to
    // the members, so the handles land in cur_ and next_ themselves and not in copies.
    for (auto [panel, path] : {std::pair{&cur_, "cur_attr_pl/"}, std::pair{&next_, "next_attr_pl/"}}) {
        const std::string at = path;
        panel->attackIco = find(at + "attack_ico");
        panel->attackName = find(at + "attack_name_tx");
        for (std::size_t i = 0; i < kValues.size(); ++i) {
            panel->values[i] = find(at + kValues[i]);
            panel->rows[i] = find(at + kRows[i]);
        }
        if (kind_ == ResultShowKind::QUALITY) panel->role = find(at + "role_name_tx");
        if (kind_ == ResultShowKind::STRENGTH) {
            panel->role = find(at + "name_tx");
            panel->god = find(at + "god_attr_tx");
            panel->stars = find(at + "god_star_ico");
        }
    }

    const std::optional<Role> hero = Role::findById(args_.roleId);
    // Without the hero the show still plays its records, nameless and in the force colours.
    if (!hero) cclog("result show: the player has no hero " + std::to_string(args_.roleId));
    const RowPtr row = hero ? hero->getData() : nullptr;
    // A missing hero, a missing row or a Soldier field that is no whole number gives type 0. As
    // only types above 3 count as magic, such a show falls back to the plain attack icon and name.
    soldierType_ = row ? row->whole("Soldier").value_or(0) : 0;
    magic_ = soldierType_ > 3;
    name_ = hero ? hero->getName() : std::string();
    quantity_ = row ? row->get("Quantity") : std::string();
    if (kind_ == ResultShowKind::QUALITY) oldName_ = oldHeroName(args_.oldRoleId);

    fillPanel(cur_, args_.battr, false);
    fillPanel(next_, args_.aattr, true);
    if (kind_ == ResultShowKind::QUALITY) {
        // A quality-up can change the hero's name, so the left panel pairs the old name with the
        // old record. Strengthening keeps the name, and there both panels use name_.
        cur_.role.setText(nameRow(oldName_, args_.battr, true));
        next_.role.setText(nameRow(name_, args_.aattr, true));
    } else if (kind_ == ResultShowKind::STRENGTH) {
        for (auto [panel, attr] : {std::pair{&cur_, &args_.battr}, std::pair{&next_, &args_.aattr}}) {
            panel->role.setText(nameRow(name_, *attr, false));
            panel->god.setText(getLocalString("E_STR_ACTIVE_GOD_EQUIP_STAR_DESC") + textOf(field(*attr, "godLv")));
        }
    }
    if (hero) fillCard();
}

void ResultShow::fillPanel(Panel& p, const Json& attr, bool arrows) const {
    p.attackIco.loadTexture(magic_ ? "uires/ui_3rd/common/image/icon_mattack.png"
                                   : "uires/ui_3rd/common/image/icon_attack.png");
    // Only the magic flag matters here, so one type from each side of the limit at 3 stands for
    // its group: 5 for magic, 1 for the rest.
    p.attackName.setText(Role::getRoleAttackNameBySoldierType(Json(magic_ ? 5 : 1)));
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // The value is escaped before the arrow is added. Escaping the finished string would turn
        // the image tag into visible text.
        std::string value = escapeRichText(textOf(field(attr, kKeys[i])));
        if (arrows) value += std::string("<img src=\"") + kArrow + "\"/>";
        p.values[i].setText(value);
    }
}

// The quality-up rows colour the name by the record's quality, the strengthening rows by the
// hero's own; either adds a red "+level" while the record's godLv is above 0.
std::string ResultShow::nameRow(const std::string& name, const Json& attr, bool byRecord) const {
    std::string text = GameController::formatString(name, byRecord ? field(attr, "quality") : Json(quantity_));
    // A record without a whole godLv counts as 0 and gets no suffix; a godLv of 3 puts a red "+3"
    // after the name.
    const std::int64_t god = wholeNumber(field(attr, "godLv")).value_or(0);
    if (god > 0) text += GameController::formatString("+" + std::to_string(god), "red");
    return text;
}

void ResultShow::fillCard() {
    const std::optional<Role> hero = Role::findById(args_.roleId);
    // An advance has no portrait, type icon or name label bound, so nothing below may run for it.
    if (kind_ == ResultShowKind::ADVANCE || !hero) return;
    roleImg_.loadTexture(hero->getResource(RESOURCE_TYPE::BIG));
    stype_.loadTexture(hero->getSoldierTypeIco());
    nameLabel_.setTextAreaSize({20, 100});
    if (kind_ == ResultShowKind::QUALITY) {
        // The card opens under the old name and colour; step 54 puts in the new ones while the
        // card cannot be seen.
        nameLabel_.setText(oldName_);
        nameLabel_.setColor(GameController::getCCColor(strField(args_.battr, "quality")));
    } else {
        nameLabel_.setText(GameController::formatString(name_, quantity_));
    }
}

// The card's face for one record: the quality frame, or the advance's stage and class pictures.
void ResultShow::showCardFace(const Json& attr) {
    // Runs twice in a show: at step 0 with the record before the change and at step 54 with the
    // one after it. The quality and strengthening shows change only the frame here; the portrait
    // stays as fillCard set it.
    if (kind_ != ResultShowKind::ADVANCE) {
        frame_.loadTexture("uires/ui_3rd/common/bg/tavern_solicit_" + strField(attr, "quality") + ".png");
        return;
    }
    const RowPtr row = Role::getSoldierData(double(soldierType_), double(intField(attr, "soldierLv")));
    if (!row)
        cclog("RoleAdvanceResultPanel: soldier.dat has no row of type " + std::to_string(soldierType_) + " level " +
              std::to_string(intField(attr, "soldierLv")));
    frame_.loadTexture(stageImage(row));
    soldierImg_.loadTexture(soldierImage(row));
}

// The two grid pictures are children of grid_, so hiding, tilting or sliding grid_ carries both
// along. The grid stays hidden until step 60.
void ResultShow::buildGrid() {
    const host::Point at = card_.getPosition();
    grid_ = addEffectSprite(background_, "uires/ui_3rd/common/bg/alpha.png", at, kFloor, {kGridSide, kGridSide});
    grid1_ = addEffectSprite(grid_, std::string(kGrid) + "grid_1.png", centreOf(grid_), 0, {kGridSide, kGridSide});
    grid2_ = addEffectSprite(grid_, std::string(kGrid) + "grid_2.png", centreOf(grid_), 0, {kGridSide, kGridSide});
    grid_.setVisible(false);
    const double tilt = kTilt * std::numbers::pi / 180;
    // The eye is a unit vector turned about the x axis: for -70 degrees it is about (0, -0.94,
    // 0.34).
    host::director().setNodeCameraEye(grid_, {0, std::sin(tilt), std::cos(tilt)});
    host::director().setProjection(0);
}

void ResultShow::buildLight() {
    const host::WidgetPtr made = host::effects().createUIEffect();
    light_ = host::Widget(made);
    host::EffectNode(light_).Show("strength_light", 0);
    // Anchored at its bottom centre and placed on the card's lower edge, the light grows upwards
    // from there when scaled. The position is read while the card still stands at its starting
    // place; step 76 moves both by the same distance.
    light_.setAnchorPoint({0.5, 0});
    light_.setScale(1.7);
    light_.setPosition(card_.getPosition().x, card_.getPosition().y - card_.getSize().height / 2);
    light_.setVisible(false);
    background_.addChild(light_, kTop);
}

void ResultShow::burst() {
    host::Widget core = addEffectSprite(background_, "particles/ronglian/core.png", card_.getPosition(), kTop, {128, 128});
    core.setScale(1.5);
    core.setBlendFunc(kAdditive);
    // ScaleBy multiplies the present scale, so the core grows from 1.5 to 7.5 while it fades out
    // over 16 steps.
    core.runAction(act::Spawn({act::FadeOut(u(16)), act::ScaleBy(u(16), 5)}));
}

// The rows of the two panels have different parents, so their own positions cannot be compared.
// Each row's centre goes through world space into the background's space, where the effects are
// placed.
host::Point ResultShow::rowPoint(const Panel& p, std::size_t row) const {
    return background_.convertToNodeSpace(p.rows[row].convertToWorldSpace(centreOf(p.rows[row])));
}

void ResultShow::sweep(std::size_t row) {
    const host::Point a = rowPoint(cur_, row), b = rowPoint(next_, row);
    playHostEffect(background_, "move_light", {(a.x + b.x) / 2, a.y});
}

// The rows have to start hidden for this to show anything, and build does not hide them. The arrow
// effect plays midway between the two rows, at the height of the left one: centres at x 100 and
// 300 put it at 200.
void ResultShow::reveal(std::size_t row) {
    cur_.rows[row].setVisible(true);
    next_.rows[row].setVisible(true);
    const host::Point a = rowPoint(cur_, row), b = rowPoint(next_, row);
    playHostEffect(background_, "strength_arrow", {(a.x + b.x) / 2, a.y});
}

// Call it once per show, since each call adds another grid, and another light where the kind has
// one. The list is not sorted by step: the closing entry stands before the name rows and the table
// rows, which play earlier.
std::vector<FrameStep> ResultShow::steps() {
    buildGrid();
    if (kind_ != ResultShowKind::ADVANCE) buildLight();
    const ResultTimes& t = times();
    std::vector<FrameStep> out{
        {0, [this] {
             showCardFace(args_.battr);
             // The turns of each shake add up to zero (2 - 4 + 2), so the card ends upright. Two
             // shakes of 12 steps with a pause of 8 fill exactly the 32 steps before the next
             // entry.
             card_.runAction(act::Sequence({act::RotateBy(u(3), 2), act::RotateBy(u(6), -4), act::RotateBy(u(3), 2),
                                            act::DelayTime(u(8)), act::RotateBy(u(3), 2), act::RotateBy(u(6), -4),
                                            act::RotateBy(u(3), 2)}));
         }},
        {32, [this] {
             // Any rest of the shake is stopped first, as stopping later would also cancel the new
             // actions. The scaling and the fade are started separately and run side by side,
             // ending at steps 36 and 46, before the face changes at 54.
             card_.stopAllActions();
             card_.runAction(act::ScaleTo(u(4), 2));
             host::sound().PlayGameSound(host::GameSound::E_STRENGTHEN_EFFECT);
             card_.runAction(act::FadeOut(u(14)));
         }},
        {33, [this] { burst(); }},
        {54, [this] {
             // Opacity is forced to 0 so that the change of pictures and name is not seen, even if
             // the fade has not quite finished.
             card_.setOpacity(0);
             showCardFace(args_.aattr);
             if (kind_ == ResultShowKind::QUALITY) {
                 nameLabel_.setColor(GameController::getCCColor(strField(args_.aattr, "quality")));
                 nameLabel_.setText(name_);
             }
         }},
        {56, [this] { card_.runAction(act::Spawn({act::ScaleTo(u(10), 1), act::FadeIn(u(10))})); }},
        {60, [this] {
             // These durations are whole seconds, not steps, as they do not pass through u: one
             // turn takes 20 s, the other 24 s the opposite way.
             grid1_.runAction(act::RepeatForever(act::RotateBy(20, 360)));
             grid2_.runAction(act::RepeatForever(act::RotateBy(24, -360)));
             grid_.setVisible(true);
             if (light_) light_.setVisible(true);
         }},
        {66, [this] {
             const host::WidgetPtr made = host::effects().createParticle("particles/strength/ui_qianghua_particle.plist");
             host::EffectNode particle{host::Widget(made)};
             particle.setPositionType(host::ParticlePositionType::Relative);
             host::Widget p = particle.widget();
             p.setPosition(centreOf(card_));
             // As a child of the card, the particle effect moves with it in the slide at step 76.
             card_.addChild(p, kTop);
         }},
        {76, [this] {
             // Grid and light are not children of the card, so each needs the same move to stay
             // with it. An advance has no light, and its empty handle is skipped. The slide ends
             // at step 106.
             for (host::Widget w : {card_, grid_, light_})
                 if (w) w.runAction(act::MoveBy(u(30), {-kSlide, 0}));
         }},
        {100, [this] { succ_.setVisible(true); }},
        {t.closing, [this] {
             notice_.setVisible(true);
             notice_.runAction(act::RepeatForever(act::Sequence({act::FadeOut(1), act::FadeIn(1)})));
         }},
    };
    // The -1 does more than save a step: the role texts are not bound for an advance, nor the star
    // widgets for a quality-up, so these callbacks must not run there.
    if (t.nameRows >= 0)
        out.push_back({t.nameRows, [this] {
                           cur_.role.setVisible(true);
                           next_.role.setVisible(true);
                       }});
    if (t.godStars >= 0)
        out.push_back({t.godStars, [this] {
                           for (Panel* p : {&cur_, &next_}) {
                               p->stars.setVisible(true);
                               p->god.setVisible(true);
                           }
                       }});
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int k = static_cast<int>(i) * 10;
        // Each sweep comes 6 steps before the reveal of its row: for QUALITY the third row (i = 2)
        // is swept at 134 and revealed at 140. The index is captured by value because the
        // callbacks run long after the loop has ended.
        out.push_back({t.firstSweep + k, [this, i] { sweep(i); }});
        out.push_back({t.firstReveal + k, [this, i] { reveal(i); }});
    }
    return out;
}

}  // namespace vestrano
