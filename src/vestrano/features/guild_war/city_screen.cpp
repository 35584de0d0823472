/*
 * Shows one city of the guild war with its guard slots and lets the player join, strike, attack,
 * reinforce or break it. A reply is read into a CityInfo, cityView turns that and the war record
 * into a view of what is visible, and drawView puts the view on the widgets. Replies that change
 * the city update the held CityInfo and then redraw through updateCity, so the rules for what is
 * shown stay in cityView. Strikes and attacks are not sent from here: they ask for the guard's
 * heroes first, with the arguments the challenge needs.
 */
#include "vestrano/features/guild_war/city_screen.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "vestrano/features/guild_war/war_city.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using namespace guild_war;

constexpr const char* kFallenMark = "uires/ui_3rd/common/bg/alpha.png";
constexpr host::Size kFallenSize{196, 245};
// Where the attack button goes when the view asks for it centred; otherwise it takes its place
// from the layout.
constexpr host::Point kAttackCentre{93, 27};

// One guard's card. On the plain card `attack` stays unbound, so it may be touched only for the
// battle card.
struct GuardCardWidgets {
    ui::Node panel;
    ui::Button strike, attack;  // no attack on the plain card
    ui::Label force, name;
    ui::ImageView photo;
};
// One guard slot with both kinds of card, of which at most one is visible. `attackAt` keeps the
// attack button's place from the layout, since drawing moves the button.
struct SlotWidgets {
    ui::ImageView item, shield, fallen;
    ui::Button join;
    GuardCardWidgets plain, battle;
    host::Point attackAt{};
};

// The city's guild as the server is sent it: a number for the own guild, the enemy's text key.
WarGuildId guildIdOf(const Json& lid) {
    // Text is kept as it is; a value that is neither text nor a whole number becomes -1.
    if (lid.is_string()) return lid.get<std::string>();
    return wholeNumber(lid).value_or(-1);
}

class CityScreen : public WarScreen<CityScreen, LegionWarLookCityPanel> {
public:
    static constexpr ScreenDecl kScreen = warScreenDecl(LegionWarLookCityPanel::kScreenName, LegionWarLookCityPanel::kLayout, "city_bg_img");

    // `args_` is set here and never replaced: update() changes only `city_`, so the city id and
    // the guild stay those the screen was opened with.
    CityScreen(const Json& data, CityInfo city) : args_(field(data, "args")), city_(std::move(city)) {}

    void update(const Json& data) {
        std::optional<CityInfo> city = readCityInfo(data);
        if (!city) return;  // the reply's city is not readable: keep what is shown
        city_ = std::move(*city);
        updateCity();
    }

    void updateCity() {
        const WarRecord& war = LegionWarData::getWarData();
        // The war record is read anew at each redraw, so a changed phase takes effect without a
        // new city reply. The player's own city counts only as yes or no: an id of 0 or below
        // means none.
        const CityView view = cityView(war.progress, ownCity(), war.myCityId > 0, city_);
        // When the view is not to be drawn, the widgets keep their last look and only the supply
        // count is refreshed.
        if (view.drawn) drawView(view);
        updateLegionGoods();
    }

private:
    void onInit() override {
        closeButton(bind<ui::Button>("close_btn"));
        title_ = bind<ui::ImageView>("title_font_img");
        desc_ = bind<ui::RichText>("title_desc_tx");
        notice_ = bind<ui::Label>("notice_tx");
        strength_ = bind<ui::Button>("strength_btn");
        broken_ = bind<ui::Button>("broken_btn");
        goods_ = bind<ui::Label>("legion_goods_tx");
        onTap(strength_, [this] { doStrengthCity(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(broken_, [this] { doBreakCity(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (int n = 1; n <= kGuardSlots; ++n) {
            // The layout counts slots from 1 and the array from 0: "item_bg/item_1" belongs to
            // slots_[0].
            SlotWidgets& s = slots_[static_cast<std::size_t>(n - 1)];
            const std::string item = "item_bg/item_" + std::to_string(n) + "/";
            s.item = bind<ui::ImageView>("item_bg/item_" + std::to_string(n));
            s.shield = bind<ui::ImageView>("item_bg/shield_" + std::to_string(n) + "_ico");
            s.fallen = bind<ui::ImageView>(item + "beat_ico");
            s.join = bind<ui::Button>(item + "join_btn");
            bindCard(s.plain, item + "pl_2/", false);
            bindCard(s.battle, item + "pl_1/", true);
            // Must be read before the first updateCity() below, which may already move the button
            // to the centre.
            s.attackAt = s.battle.attack.getPosition();
            // The request carries the city but no slot number, so the join buttons of all slots
            // ask for the same thing.
            onTap(s.join, [this] { LegionWarController::sendJoinCityPost(cityId()); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        updateCity();
    }

    void onDestroy() override { cclog("LegionWarLookCityPanel release"); }

    void bindCard(GuardCardWidgets& c, const std::string& at, bool battle) {
        // The prefix ends in a slash for the children; the panel's own path is the same without
        // it: "item_bg/item_1/pl_2/" gives "item_bg/item_1/pl_2".
        c.panel = bind<ui::Node>(at.substr(0, at.size() - 1));
        c.strike = bind<ui::Button>(at + "strike_btn");
        if (battle) c.attack = bind<ui::Button>(at + "attack_btn");
        c.force = bind<ui::Label>(at + "fight_force_tx");
        c.name = bind<ui::Label>(at + "name_tx");
        c.photo = bind<ui::ImageView>(at + "photo_img");
    }

    [[nodiscard]] bool ownCity() const {
        const Json& lid = field(args_, "lid");
        // An enemy guild comes as a text key, so a text id is never the own guild, even if it
        // consists of digits.
        return lid.is_number() && wholeNumber(lid) == LegionWarData::ownGuildId();
    }
    [[nodiscard]] std::int64_t cityId() const { return intField(args_, "city"); }

    void drawView(const CityView& view) {
        title_.loadTexture(view.title);
        // The line shows either the shield text or the defence bonus, never both; a bonus of 15
        // appears as a green "15%".
        if (view.shieldLine) desc_.setText(escapeRichText(getLocalString("E_STR_CITY_SHIELD")));
        else
            desc_.setText(escapeRichText(getLocalString("E_STR_LEGION_WAR_DEFENCE_BUFF")) +
                          GameController::formatString(Json(numberText(city_.defendBuf) + "%"), Json("green")));
        notice_.setVisible(view.notice);
        if (view.notice) notice_.setText(getLocalString("E_STR_CITY_NOTICE_1"));
        strength_.setVisible(view.reinforce);
        broken_.setVisible(view.breakCity);
        const std::int64_t me = PlayerCoreData::getUID();
        for (std::size_t i = 0; i < kGuardSlots; ++i) {
            const SlotView& v = view.slots[i];
            SlotWidgets& s = slots_[i];
            // An empty texture name means the slot has no shield, and it must not reach
            // loadTexture.
            s.shield.setVisible(!v.shield.empty());
            if (!v.shield.empty()) s.shield.loadTexture(v.shield);
            s.join.setVisible(v.join);
            s.plain.panel.setVisible(v.card == GuardCard::Plain);
            s.battle.panel.setVisible(v.card == GuardCard::Battle);
            s.fallen.setVisible(v.fallenMark);
            if (v.fallenMark) {
                s.fallen.loadTexture(kFallenMark);
                // Nine-slice scaling lets the mark be stretched to the fixed size, whatever the
                // size of its picture.
                s.fallen.setScale9Enabled(true);
                s.fallen.setSize(kFallenSize);
            }
            // This has to come before the guard is dereferenced, as an empty slot has none. In
            // turn, cityView must give a card only to a slot that holds a guard.
            if (v.card == GuardCard::None) continue;
            const CityGuard& g = *city_.guards[i];
            GuardCardWidgets& c = v.card == GuardCard::Plain ? s.plain : s.battle;
            c.force.setText(textOf(g.fightForce));
            c.name.setText(g.name);
            // The player's own guard stands out in green. The colour is set both ways because the
            // same label may have shown another guard before.
            c.name.setColor(g.uid == me ? COLOR_TYPE::GREEN : COLOR_TYPE::WHITE);
            const std::string head = Role::getResourceByIdAndResType(g.headpic, RESOURCE_TYPE::ICON);
            if (head.empty()) cclog("legion war city: hero " + std::to_string(g.headpic) + " has no picture; the default head shows");
            c.photo.loadTexture(head.empty() ? defaultHead_ : head);
            c.strike.setVisible(v.strike);
            // Each drawing binds the taps anew: a tap acts on the guard drawn last.
            if (v.strike) onTap(c.strike, [this, entry = g.entry] { doStrike(entry); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            if (v.card == GuardCard::Battle) {
                c.attack.setVisible(v.attack);
                // The position is set at every drawing, so a button centred earlier returns to its
                // layout place once the view no longer centres it.
                c.attack.setPosition(v.attackCentred ? kAttackCentre.x : s.attackAt.x, v.attackCentred ? kAttackCentre.y : s.attackAt.y);
                // The tap holds its own copy of the entry, because update() replaces `city_` and a
                // reference into it would dangle.
                if (v.attack) onTap(c.attack, [this, entry = g.entry] { doAttack(entry); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            }
        }
    }

    void updateLegionGoods() {
        // A supply that cannot be found is shown as 0.
        const std::optional<Material> supply = Material::findById(LegionWarData::MILITARY_MATRIAL_ID);
        goods_.setText(numberText(static_cast<double>(supply ? supply->getCount() : 0)));
    }

    void doStrengthCity() {
        // The reply brings the new bonus, which is stored and drawn before the success prompt
        // appears.
        LegionWarController::sendReinForceCityPost(cityId(), guard<const Json&>([this](const Json& buf) {
            setDefendBuf(buf);
            GameController::showPrompts(getLocalString("E_STR_REINFORCE_CITY_SUCC"), COLOR_TYPE::GREEN);
        }));
    }

    void doBreakCity() {
        // Unlike reinforcing, breaking also sends the guild's id and the bonus as currently held,
        // so `city_.defendBuf` has to be up to date when the button is tapped.
        LegionWarController::sendBreakCityPost(guildIdOf(field(args_, "lid")), cityId(), guard<const Json&>([this](const Json& buf) {
            setDefendBuf(buf);
            GameController::showPrompts(getLocalString("E_STR_BREAK_CITY_SUCC"), COLOR_TYPE::GREEN);
        }), city_.defendBuf);
    }

    // Takes over the bonus from a reinforce or break reply. The city is redrawn in either case,
    // with the old bonus if the reply holds no number.
    void setDefendBuf(const Json& buf) {
        if (const std::optional<double> b = jsonNumber(buf)) city_.defendBuf = *b;
        else cclog("legion war city: a reply without defend_buf; the bonus stays as shown");
        updateCity();
    }

    // Builds the `args` that the challenge screen reads back. The guard's details come from its
    // entry, the city and guild from the opening arguments, and `type` decides there which request
    // is sent. The guild id keeps its form, text or number, as the challenge tells the two apart.
    [[nodiscard]] Json challengeArgs(const Json& entry, const char* type) const {
        return Json{{"uid", field(entry, "uid")},         {"name", field(entry, "name")}, {"fight_force", field(entry, "fight_force")},
                    {"city_id", field(args_, "city")}, {"legion_id", field(args_, "lid")}, {"type", type}};
    }
    void doStrike(const Json& entry) { LegionWarController::sendLookRolesPost(challengeArgs(entry, "strike")); }
    void doAttack(const Json& entry) { LegionWarController::sendLookRolesPost(challengeArgs(entry, "attack")); }

    Json args_;
    CityInfo city_;
    std::string defaultHead_ = "uires/ui_3rd/common/bg/head_default.png";
    ui::ImageView title_;
    ui::RichText desc_;
    ui::Label notice_, goods_;
    ui::Button strength_, broken_;
    std::array<SlotWidgets, kGuardSlots> slots_;
};

}  // namespace

void LegionWarLookCityPanel::load() { ModuleState<LegionWarLookCityPanel>::create(); }

void LegionWarLookCityPanel::show(const Json& data) {
    ModuleState<LegionWarLookCityPanel>::instance();  // raises when the module is not loaded
    std::optional<CityInfo> city = readCityInfo(data);
    if (!city) return;  // logged: a city that cannot be read does not open
    CityScreen::show(data, std::move(*city));
}

// Does nothing when the screen is not open, so a late reply cannot open it.
void LegionWarLookCityPanel::update(const Json& data) {
    if (const auto screen = CityScreen::current()) screen->update(data);
}

// Redraws from the city already held, for when only the war record or the supply count has
// changed.
void LegionWarLookCityPanel::updateCity() {
    if (const auto screen = CityScreen::current()) screen->updateCity();
}

bool LegionWarLookCityPanel::isPanelOpening() { return CityScreen::isPanelOpening(); }

void LegionWarLookCityPanel::close(ZUQ_HIDE mode) { CityScreen::closePanel(mode); }

}  // namespace vestrano
