/*
 * Reveals a gained hero with a short animation and, for heroes from a draw, offers to draw again.
 * show checks its arguments and opens the screen; update then fills in the hero's data, locks the
 * buttons and starts a chain in which doAnimation leads to lightsAndShake and that to shakyEnd,
 * which unlocks them. A new draw goes out through sendRecruit, and its reply stores the new hero
 * in rid_ and runs update again on the same screen. Each stage therefore has to clear what the
 * previous reveal left behind.
 */
#include "vestrano/features/tavern/hero_gain_screen.h"

#include <string>
#include <utility>

#include "host/actions.h"
#include "host/audio.h"
#include "host/effects.h"
#include "host/host.h"
#include "host/player.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/guide_reports.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/tavern/tavern_commands.h"
#include "vestrano/features/tavern/tavern_screen.h"

namespace vestrano {

namespace {

using FROM_TYPE = PublicGainRolePanel::FROM_TYPE;

constexpr double kGrow = 0.2;        // the pictures' growth, seconds
constexpr double kShakeStep = 0.015;  // one of the eight shake moves, seconds
// About 11.67 seconds.
constexpr double kTurnSeconds = 700.0 / 60.0;  // one full turn of a light

// The hero's role.dat row. A card's data is that same row, so the hero is read straight from the
// table: the reveal must not depend on the card having arrived first.
RowPtr heroRow(std::int64_t rid) { return Role::getDataById(static_cast<double>(rid)); }

// Limits the table's word to five known ones, since the result becomes part of texture and
// particle file names and picks the name's colour. The match is exact: "purple" stays "purple",
// while "Purple" or an empty word gives "green".
const char* qualityWord(const std::string& word) {
    for (const char* w : {"green", "blue", "purple", "orange", "red"})
        if (word == w) return w;
    return "green";
}

class GainRoleScreen : public Screen<GainRoleScreen, PublicGainRolePanel> {
public:
    // Its recruit again is the tavern's draw: one `temple` at a time across the tavern and its
    // result screens.
    static constexpr ScreenDecl kScreen{PublicGainRolePanel::kScreenName, "panel/get_role_paenl.json", "get_role_bg_img",
                                      "get_role_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE, true, false,
                                      TavernMainPanel::kModulePath};

    // What this opening shows: the hero, where it came from, and what the opener handed over.
    GainRoleScreen(std::int64_t rid, FROM_TYPE from, std::function<void()> callback1, std::function<void()> callback2,
                   Json paramTab)
        : rid_(rid), from_(from), callback1_(std::move(callback1)), callback2_(std::move(callback2)),
          paramTab_(std::move(paramTab)) {}

private:
    void onInit() override {
        light1_ = bind<host::ui::ImageView>("get_role_bg_img/get_role_bg");
        light2_ = bind<host::ui::ImageView>("get_role_bg_img/get_role_bg2");
        card_ = bind<host::ui::ImageView>("get_role_img");
        back_ = bind<host::ui::Button>("get_role_img/go_back_btn");
        recruit_ = bind<host::ui::Button>("get_role_img/recruit_btn");
        typeIco_ = bind<host::ui::ImageView>("get_role_img/soldier_type_ico");
        name_ = bind<host::ui::Label>("get_role_img/role_name_tx");
        picture_ = bind<host::ui::ImageView>("get_role_img/role_img");
        cashIco_ = bind<host::ui::ImageView>("get_role_img/cash_ico");
        price_ = bind<host::ui::Label>("get_role_img/cash_num_tx");
        particles_ = bind<host::ui::ImageView>("get_role_img/particle_bg_img");
        attackIco_ = bind<host::ui::ImageView>("get_role_img/attr_bg_img/attack_ico");
        attackName_ = bind<host::ui::Label>("get_role_img/attr_bg_img/attack_name");
        attack_ = bind<host::ui::Label>("get_role_img/attr_bg_img/attack_num_tx");
        defence_ = bind<host::ui::Label>("get_role_img/attr_bg_img/defense_num_tx");
        mdefence_ = bind<host::ui::Label>("get_role_img/attr_bg_img/magic_defense_num_tx");
        soldiers_ = bind<host::ui::Label>("get_role_img/attr_bg_img/soldier_num_tx");
        onTap(back_, [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(recruit_, [this] { onClickYellowBtn(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        pointer(UiMan::MSG::PLAYERGUIDE_GAINROLE_CLOSEBTN, back_);
        subscribe(UiMan::MSG::PLAYERGUIDE_GAINROLE_CLOSE, [](const Json&) {});
        guided(GuideUI::GETROLE, {GuideWidget::GAIN_ROLE_CLOSE});
        // Comes last because it writes to the widgets bound above.
        update();
    }

    void update() {
        // Runs at opening and again after each draw, reading whatever hero rid_ holds at that
        // moment.
        const RowPtr row = heroRow(rid_);
        if (!row) {
            cclog("gain role panel: no hero row for " + std::to_string(rid_));
            return;
        }
        updateRoleInfo(*row);
        // Locked before the animation starts; shakyEnd unlocks at its end, so a tap cannot start
        // another draw in the middle of a reveal.
        lockPanel(true);
        doAnimation(qualityWord(row->get("Quantity")));
    }

    void updateRoleInfo(const Row& row) {
        // A row without a whole number in Soldier counts as 0 and so gets the attack icon and
        // name.
        const auto soldier = row.whole("Soldier").value_or(0);
        const std::string quality = qualityWord(row.get("Quantity"));
        typeIco_.loadTexture(Role::getSoldierTypeIcoUrl(soldier));
        name_.setText(row.get("Name"));
        name_.setColor(GameController::getCCColor(quality));
        picture_.loadTexture(Role::getResourceByIdAndResType(rid_, RESOURCE_TYPE::BIG));
        // For whole numbers "> 3" here and ">= 4" for the name below split at the same place: 3
        // shows attack, 4 shows magic. The two must change together.
        attackIco_.loadTexture(Role::getRoleBaseAttrIcon(soldier > 3 ? "magic" : "attack"));
        attackIco_.setAnchorPoint({0, 0});
        attackName_.setText(getLocalString(soldier >= 4 ? "E_STR_ATTR_MAGIC_NAME" : "E_STR_ATTR_ATTACK_NAME"));
        attack_.setText(row.get("Attack"));
        defence_.setText(row.get("Defence"));
        mdefence_.setText(row.get("MagicDefence"));
        soldiers_.setText(row.get("Health"));

        const double width = card_.getSize().width;
        // The recruit button is the fixed point of the layout: the back button's place is worked
        // out from it and not from its own last place, so repeated updates give the same result.
        const host::Point recruitAt = recruit_.getPosition();
        const FROM_TYPE from = from_;
        // A hero combined from pieces has no draw to repeat, so recruit button and price go away
        // and the back button moves to the middle, x = 300 on a card 600 wide.
        if (from == FROM_TYPE::PIECE_COMBINE) {
            recruit_.setVisible(false);
            back_.setPosition(width / 2, recruitAt.y);
            cashIco_.setVisible(false);
            price_.setText("");
            return;
        }
        recruit_.setVisible(true);
        // Mirrors the recruit button across the card: with a width of 600 and the recruit button
        // at 420, the back button stands at 180, at the same height.
        back_.setPosition(width - recruitAt.x, recruitAt.y);
        cashIco_.setVisible(true);
        // A gold draw shows a fixed price of one item; the cash price is read from the game's
        // global values at each update.
        if (from == FROM_TYPE::GOLD_SOLICIT) {
            cashIco_.loadTexture("uires/ui_3rd/icon/item/item29.png");
            price_.setText("x 1");
        } else {
            cashIco_.loadTexture("uires/ui_3rd/icon/res/cash.png");
            price_.setText(numberText(getGlobalIntegerValue("TempleCashBuyRoleOnce")));
        }
    }

    void lockPanel(bool locked) {
        // Changes touch alone; the buttons stay visible while locked.
        back_.setTouchEnabled(!locked);
        recruit_.setTouchEnabled(!locked);
    }

    void doAnimation(const std::string& quality) {
        using namespace host::actions;
        using host::BlendFactor;
        using host::Point;
        using host::ActionPtr;
        for (auto* light : {&light1_, &light2_}) {
            // After a repeated draw the lights are still turning from the last reveal; without the
            // stop, a second endless rotation would be added to the first.
            light->stopAllActions();
            light->loadTexture("uires/ui_3rd/common/function/tavern/ui_light_" + quality + ".png");
            light->setScale(2.5);
            host::Widget w = light->widget();
            // Additive blending: the light's colour, weighted by its alpha, is added to what lies
            // behind it, so it brightens the background instead of covering it.
            w.setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::One});
            light->setVisible(false);
        }
        picture_.stopAllActions();
        // Starts 2.5 times as large and transparent, then shrinks to normal size while fading in.
        picture_.setScale(2.5);
        picture_.setOpacity(0);
        // The next stage hangs on the end of this sequence, 0.2 seconds after the start, so the
        // lights appear once the picture has settled.
        picture_.runAction(Sequence({Spawn({ScaleTo(kGrow, 1), FadeIn(kGrow)}), CallFunc(guard([this] { lightsAndShake(); }))}));
        // The icon and the label have different types; the casts to their common base let one loop
        // treat both.
        for (host::ui::Node* node : {static_cast<host::ui::Node*>(&typeIco_), static_cast<host::ui::Node*>(&name_)}) {
            node->stopAllActions();
            node->setVisible(true);
            node->setScale(2.5);
            node->setOpacity(0);
            node->runAction(Spawn({ScaleTo(kGrow, 1), FadeIn(kGrow)}));
        }
    }

    void lightsAndShake() {
        using namespace host::actions;
        using host::BlendFactor;
        using host::Point;
        using host::ActionPtr;
        light1_.setVisible(true);
        light1_.runAction(RepeatForever(RotateBy(kTurnSeconds, 360)));
        // Starts at another angle and turns the opposite way, so the two lights do not move as
        // one.
        light2_.setRotation(83);
        light2_.setVisible(true);
        light2_.runAction(RepeatForever(RotateBy(kTurnSeconds, -360)));
        std::vector<ActionPtr> moves;
        // The four moves of a round add up to zero, so the panel ends where it began. Two rounds
        // make eight moves of 0.015 seconds, 0.12 seconds in all.
        for (int round = 0; round < 2; ++round)
            for (const Point d : {Point{-15, 0}, Point{0, -15}, Point{15, 0}, Point{0, 15}}) moves.push_back(MoveBy(kShakeStep, d));
        moves.push_back(CallFunc(guard([this] { shakyEnd(); })));
        // Run on the root, so the whole panel shakes and not just the card.
        root().runAction(Sequence(std::move(moves)));
    }

    void shakyEnd() {
        const RowPtr row = heroRow(rid_);
        // A missing row gives an empty word and with it the green particles, so the method still
        // reaches the unlocking at its end.
        const std::string quality = qualityWord(row ? row->get("Quantity") : std::string());
        const std::string base = "particles/tavern/zhaomulizi_" + quality;
        // Removes the particles of the previous reveal, which would otherwise pile up with each
        // draw.
        particles_.removeAllChildren();
        // Two effects per quality: purple loads zhaomulizi_purple.plist and
        // zhaomulizi_purple2.plist.
        for (const std::string& plist : {base + ".plist", base + "2.plist"}) {
            host::WidgetPtr effect = host::effects().createParticle(plist);
            // An effect that could not be created is skipped; the reveal goes on without it.
            if (!effect) continue;
            host::ui::Node node{host::Widget(effect)};
            node.setPosition(0, 0);
            particles_.addChild(node, 0);
        }
        // Reached about 0.32 seconds after the reveal began: 0.2 for the growth and 0.12 for the
        // shake.
        lockPanel(false);
    }

    void onClickYellowBtn() {
        // The draw is repeated with the kind the hero came from; a source that is neither gold nor
        // cash sends nothing.
        const FROM_TYPE from = from_;
        if (from == FROM_TYPE::GOLD_SOLICIT) doGoldSolicit();
        else if (from == FROM_TYPE::CASH_SOLICIT) doCashSolicit();
    }

    void doGoldSolicit() { sendRecruit(RecruitKind::Common); }
    void doCashSolicit() { sendRecruit(RecruitKind::Cash); }

    // The draw is charged by the server: the command applies it (and the tavern redraws) even
    // when the panel has closed meanwhile; the buttons stay locked from the request until its reply.
    void sendRecruit(RecruitKind kind) {
        // The applied handler captures kind and not this, so it does not depend on the panel still
        // being there, while redraw and failed work on the panel's own members.
        const bool sent = request(TavernRecruit(kind), {.redraw =
                                                            [this](const Recruit& recruit) {
                                                                host::sound().PlayGameSound(
                                                                    host::GameSound::E_TAKE_ONE_CARD_EFFECT);
                                                                // A reply without a positive hero id keeps the
                                                                // current hero, and update reveals that one again.
                                                                if (recruit.rid > 0) rid_ = recruit.rid;
                                                                // Does not unlock by itself: update locks again and
                                                                // the end of the new animation unlocks. A failed
                                                                // request starts no animation, so its handler
                                                                // unlocks directly.
                                                                update();
                                                            },
                                                        .failed = [this](const Reply&) { lockPanel(false); },
                                                        .applied = [kind](const Recruit&) { TavernMainPanel::redrawAfterDraw(kind); }});
        // Locked only if the request went out; otherwise no reply would come to unlock the
        // buttons.
        if (sent) lockPanel(true);
    }

    // The hero on show; a successful draw replaces it, while from_ stays the same for the life of
    // the screen.
    std::int64_t rid_;
    FROM_TYPE from_;
    std::function<void()> callback1_, callback2_;
    Json paramTab_;
    host::ui::ImageView light1_, light2_, card_, typeIco_, picture_, cashIco_, particles_, attackIco_;
    host::ui::Button back_, recruit_;
    host::ui::Label price_, name_, attackName_, attack_, defence_, mdefence_, soldiers_;
};

}  // namespace

void PublicGainRolePanel::load() { ModuleState<PublicGainRolePanel>::create(); }
void PublicGainRolePanel::destroy() { ModuleState<PublicGainRolePanel>::destroy(); }
PublicGainRolePanel& PublicGainRolePanel::instance() { return ModuleState<PublicGainRolePanel>::instance(); }

void PublicGainRolePanel::show(std::int64_t rid, std::optional<FROM_TYPE> fromType, std::function<void()> callback1,
                               std::function<void()> callback2, Json paramTab) {
    instance();  // raises when the module is not loaded, before anything is built
    // A hero id of 0 or below, or a missing source, is logged and nothing opens.
    if (rid <= 0 || !fromType) {
        cclog("error parma");
        return;
    }
    // Checked before opening so that the first update finds its row and no empty panel appears.
    if (!heroRow(rid)) {
        cclog("error parma: no hero row for " + std::to_string(rid));
        return;
    }
    // A null paramTab is replaced by an empty object, so the screen receives a value that is not
    // null.
    GainRoleScreen::open(rid, *fromType, std::move(callback1), std::move(callback2),
                         paramTab.is_null() ? Json::object() : std::move(paramTab));
}

}  // namespace vestrano
