/*
 * Draws the guild trial screen and its mercenary picker, and carries the picks to the server. The
 * fight button fetches the mercenary list, opens the formation for the next battle and lays the
 * picker over it; confirming sends the picks and then saves the trial team, and the formation
 * calls back later to start the fight. Both screens work on the one store behind ShiLianPanel, so
 * the picks outlive the picker and are cleared when the trial screen is built or left by its close
 * button. The free functions at the end load the module and wait for a reply before they open a
 * screen.
 */
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/guild/trial_screen.h"

#include "vestrano/features/guild/trial_store.h"

#include <array>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/host.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/guild/red_envelope_awards.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kBattleTable = "activitybattle.dat";
// hireLook() completes this path with the hero's "Quantity" text and ".png"; the text "orange"
// would give the same picture as kHeadFrame.
constexpr const char* kHireFramePrefix = "uires/ui_3rd/common/bg/frame_";

// The formation's requests and the trial's share their in-flight keys: one save_team at a time.
constexpr const char* kKeysOf = EmBattlePanel::kModulePath;

// Sends `cmd` outside any screen with its in-flight key kept among the formation's: the
// picker's follow-up save, sent after the picker has closed.
template <class Cmd>
void sendKeyed(Cmd cmd, std::function<void(const SettledOf<Cmd>&)> done) {
    // The key is marked before the command goes out. If it is marked already, the command is
    // dropped with a log line and `done` is not called, so a caller must not count on an answer.
    const std::string key = Cmd::info().inFlightKey;
    if (!UiMan::markInFlight(kKeysOf, key)) return cclog(std::string("trial: ") + Cmd::info().act + " is in flight already; not sent");
    sendCommand(std::move(cmd), UiMan::systemRef(), [key, done = std::move(done)](const SettledOf<Cmd>& settled) {
        // Cleared whether or not the command was applied, and ahead of `done`, so that `done` may
        // send a command with the same key.
        UiMan::clearInFlight(kKeysOf, key);
        // An empty std::function throws when called, so a caller may pass none.
        if (done) done(settled);
    });
}

// What a mercenary's hero shows; none when the player's cards give no object for it.
struct HireLook {
    // `icon`, `frame` and `typeIcon` are picture paths; `name` is already formatted with the
    // hero's quality, for a rich text widget.
    std::string icon, frame, name, typeIcon;
};
// The look depends on the hero's part of the yid alone, so mercenaries of two owners with the same
// hero look alike; the owner and the level come from the mercenary table.
std::optional<HireLook> hireLook(std::int64_t yid) {
    const std::optional<RoleCard> card = RoleCard::findById(embattle::heroKeyOf(yid));
    if (!card) return std::nullopt;
    const RowPtr row = card->getData();
    // A card without a table row still gives a look, with an empty quality and soldier type 0.
    const std::string quality = row ? row->get("Quantity") : "";
    return HireLook{card->getResource(RESOURCE_TYPE::ICON), kHireFramePrefix + quality + ".png",
                    GameController::formatString(card->getName(), quality),
                    Role::getSoldierTypeIcoUrl(row ? row->whole("Soldier").value_or(0) : 0)};
}

// ---- the trial screen ----

struct DropCell {
    // The frame and the icon lie beneath `cell` in the layout, so hiding `cell` hides the whole
    // drop.
    host::ui::ImageView cell, frame, icon;
    std::string award;  // the award string its tap shows the tip of
};

// Nothing of the next fight is kept here but the award texts of the drops: the battle and the
// fights left are worked out from the store's record at each redraw.
class TrialScreen : public Screen<TrialScreen, ShiLianPanel> {
public:
    static constexpr ScreenDecl kScreen{ShiLianPanel::kScreenName, ShiLianPanel::kLayout, "", "", ZUQ_SHOW::ZOOM_IN, 0,
                                      ZUQ_HIDE::SMART_HIDE, true, false, kKeysOf};

private:
    void onInit() override {
        // Picks and an award left from an earlier visit are dropped before the first onShow(),
        // which would otherwise announce the old award.
        ShiLianPanel::picks().clear();
        TrialStore::pendingStarAward().reset();
        auto background = bind<host::ui::ImageView>("shilian_bg_img");
        const host::Size win = host::director().getWinSize();
        const host::Size own = background.getSize();
        // With the anchor in the lower left corner, half the spare room centres the picture: one
        // 960 wide in a window 1136 wide starts at x 88.
        background.setAnchorPoint({0, 0});
        background.setPosition((win.width - own.width) / 2, (win.height - own.height) / 2);
        onTap(bind<host::ui::Button>("shilian_bg_img/close_btn"), [this] { closeTrial(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(bind<host::ui::Button>("shilian_bg_img/open_btn"), [this] { fightRoad(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        times_ = bind<host::ui::Label>("shilian_bg_img/open_btn/times_tx");
        for (int n = 1; n <= 2; ++n) {
            // The layout counts from 1 and the array from 0: award_bg_1_ico goes to drops_[0].
            const std::string cell = "shilian_bg_img/award_bg_" + std::to_string(n) + "_ico";
            drops_[n - 1] = {bind<host::ui::ImageView>(cell), bind<host::ui::ImageView>(cell + "/photo_ico"),
                             bind<host::ui::ImageView>(cell + "/photo_ico/award_ico"), ""};
            DropCell& drop = drops_[n - 1];
            drop.frame.setTouchEnabled(true);
            // The handler keeps a reference into drops_ and reads the award at the tap, so the tip
            // is that of the latest redraw.
            onTap(drop.frame, [&drop] { showTipsForAward(drop.award); });
        }
        redraw();
    }

    // Every show, the first and the return from a battle: drawn anew, and a star award told.
    void onShow() override {
        redraw();
        std::optional<AwardList>& pending = TrialStore::pendingStarAward();
        if (!pending) return;
        // The text is made before reset(), which destroys the list `pending` refers to. The reset
        // in turn comes before the award panel opens, so a later show does not announce the same
        // award again.
        const std::string award = trial::starAwardText(*pending);
        pending.reset();
        requireModule(RedBagAwardPanel::kModulePath);
        redbagAwardPanel(award, RED_AWARD_OPEN_TYPE::SHILIAN);
    }

    // With 2 fights made, the record is asked for the battle of fight 3 and the label gets 3 left.
    // When the record names no next battle, the row stays null and both drops are hidden, but the
    // fights left are still written.
    void redraw() {
        const trial::TrialRecord& record = ShiLianPanel::record();
        const std::optional<std::int64_t> next = record.nextBattle();
        const RowPtr row = next ? GameData::instance().findRow(kBattleTable, std::to_string(*next)) : nullptr;
        drawDrop(drops_[0], row, "ItemDropShow");
        drawDrop(drops_[1], row, "ExtraItemDropShow");
        times_.setText(formatText(getLocalString("E_STR_SHILIAN_TIMES_INFO"), {FormatArg(record.fightsLeft())}));
    }

    // A null row hides the cell and leaves its old pictures and award text in place, out of sight.
    // The raw award text is kept beside the pictures because the tip is opened from it.
    void drawDrop(DropCell& drop, const RowPtr& row, const char* column) {
        drop.cell.setVisible(row != nullptr);
        if (!row) return;
        drop.award = row->get(column);
        const Award award = UserData::getAward(drop.award);
        drop.frame.loadTexture(award.frameUrl);
        drop.icon.loadTexture(award.icon);
    }

    // The fight command is sent much later, from fight(), but is put to refuses() here, so a
    // refusal stops the player before the list is fetched and a line-up is made.
    void fightRoad() {
        if (refuses(TrialFightCommand())) return;
        request(MercenaryListGet(), {.redraw = [this](const trial::MercenaryList&) {
                    // Read when the reply arrives, not at the tap; 0 stands for no battle named.
                    const std::int64_t battle = ShiLianPanel::record().nextBattle().value_or(0);
                    requireModule(EmBattlePanel::kModulePath);
                    // The formation opens first and the picker second, so that the picker lies on
                    // top and its onShow() finds the formation's layer to turn off.
                    EmBattlePanel::show(battle, ShiLianPanel::kFormationKind, guard([this] { fight(); }),
                                        ShiLianPanel::mercenaries().record());
                    ShiLianPanel::showPicker();
                }});
    }

    // Run by the formation once it saved the line-up; a reply that comes after this screen
    // closed still counts and is played.
    void fight() {
        // The lambda captures nothing of the screen, which may be gone when the reply comes. A
        // reply whose battle is not an object counts as applied but plays nothing.
        request(TrialFightCommand(), {.applied = [](const TrialFight& fight) {
                                          if (!fight.battle.is_object()) return;
                                          GameController::playBattle(json::encode(fight.battle), TrialFightCommand::kJumpType,
                                                                     BATTLE_TYPE::SHILIAN);
                                      }});
    }

    // The picks are dropped at once, while the screen closes from the reply to the save. What is
    // saved is the main team's line-up, not the trial's.
    void closeTrial() {
        ShiLianPanel::picks().clear();
        const embattle::Slots main = PlayerCoreData::getTeamData().heroes;
        request(embattle::SaveTeam(main, main, false), {.redraw = [this](const NoResult&) { close(); }});
    }

    host::ui::Label times_;
    // The tap handlers refer to these elements, so they must keep their place in memory while the
    // screen lives.
    std::array<DropCell, 2> drops_;
};

// ---- the picker ----

struct PickRow {
    // fill() looks the mercenary up by this yid each time, so a row holds no pointer into the
    // table.
    std::int64_t yid = 0;
    // Fixed when the list is built, whereas fill() reads from the picks whether a card is picked.
    bool used = false;
};

// The first four widgets come from the layout. `head` and `headIcon` are made by makeHead() and
// are seen just while a pick flies in or out.
struct Site {
    host::ui::ImageView frame, photo, icon;
    host::ui::Label level;
    host::ui::ImageView head, headIcon;
};

// A pick enters the store at the tap, and the flight is for show: the card greys and the site
// fills once the head lands. A cancel empties the site and frees the card first, and then the head
// flies off.
class PickerScreen : public Screen<PickerScreen, ShiLianPanel> {
public:
    static constexpr ScreenDecl kScreen{ShiLianPanel::kPickerScreenName, ShiLianPanel::kPickerLayout, "shilian_list_bg_img",
                                      "shilian_list_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::SMART_HIDE, true, false, kKeysOf};

private:
    void onInit() override {
        const std::string main = "shilian_list_img/";
        closeButton(bind<host::ui::Button>(main + "close_btn"));
        for (int n = 0; n < 2; ++n) {
            const std::string site = main + "site_" + std::to_string(n + 1) + "_ico";
            sites_[n].frame = bind<host::ui::ImageView>(site);
            sites_[n].photo = bind<host::ui::ImageView>(site + "/photo_ico");
            sites_[n].icon = bind<host::ui::ImageView>(site + "/photo_ico/role_ico");
            sites_[n].level = bind<host::ui::Label>(site + "/photo_ico/role_ico/lv_tx");
            onTap(sites_[n].frame, [this, n] { cancel(n); });
        }
        onTap(bind<host::ui::Button>(main + "ok_btn"), [this] { confirm(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        cardBg_ = bind<host::ui::ImageView>(main + "card_bg_img");
        auto list = bind<host::ui::ScrollView>(main + "card_bg_img/card_sv");
        list.setDirection(host::ScrollDirection::Vertical);
        list.setClippingEnabled(true);
        list.setTouchEnabled(true);
        const host::Size size = list.getSize();
        CellList<PickRow>::Options placed;
        // Two columns, with the first row one row's height below the list's top edge. The last
        // figure is one more than the rows that fit: a list 516 high holds 516 / 172 = 3, which
        // makes 4.
        placed.grid = CellGrid{2, ShiLianPanel::kCardWidth, ShiLianPanel::kRowHeight, 0, size.height - ShiLianPanel::kRowHeight,
                               clampedInt(size.height / ShiLianPanel::kRowHeight) + 1};
        // The list hands out indexes from 0 and fill() gets positions from 1, as Picks keeps them;
        // cancel() tells the columns apart by them.
        cards_ = CellList<PickRow>(*this, list, {CellSource::layout(ShiLianPanel::kCardLayout)},
                                   [this](Cell& cell, const PickRow& row, std::size_t index) { fill(cell, row, index + 1); },
                                   placed);
        buildList();
        for (Site& site : sites_) makeHead(site);
        // Picks made earlier in the same trial are still in the store, so a picker opened again
        // shows them from the start.
        drawSites();
    }

    void onShow() override { EmBattlePanel::setLayerStatus(false); }

    // Mercenaries still free come first, strongest first, and the used ones follow: with 3 free
    // and 2 used, the used cards take positions 4 and 5.
    void buildList() {
        std::vector<PickRow> rows;
        const trial::MercenaryTable& table = ShiLianPanel::mercenaries();
        for (const trial::Mercenary* m : table.available()) rows.push_back({m->yid, false});
        for (const trial::Mercenary* m : table.usedOnes()) rows.push_back({m->yid, true});
        cards_.setRows(rows);
        cards_.jumpToStart();
    }

    // Runs again for the same row whenever refreshCard() asks, so the marks and the touch are set
    // for both outcomes and not just switched on.
    void fill(Cell& cell, const PickRow& row, std::size_t position) {
        const trial::Mercenary* m = ShiLianPanel::mercenaries().find(row.yid);
        const std::optional<HireLook> look = hireLook(row.yid);
        if (!look) cclog("trial: mercenary " + std::to_string(row.yid) + " has no hero card; shown without a hero");
        cell.bind<host::ui::Label>("card_img/player_name_tx").setText(m ? m->owner : std::string());
        auto photo = cell.bind<host::ui::ImageView>("card_img/photo_ico");
        auto icon = cell.bind<host::ui::ImageView>("card_img/photo_ico/role_ico");
        photo.loadTexture(look ? look->frame : ShiLianPanel::kHeadFrame);
        // The level label lies beneath the icon in the layout, so a card without a hero shows no
        // level either.
        icon.setVisible(look.has_value());
        if (look) icon.loadTexture(look->icon);
        cell.bind<host::ui::Label>("card_img/photo_ico/role_ico/lv_tx").setText(std::to_string(m ? m->level : 0));
        cell.bind<host::ui::RichText>("card_img/role_name_bg_ico/role_name_tx").setText(look ? look->name : std::string());
        auto kind = cell.bind<host::ui::ImageView>("card_img/type_bg_ico/type_ico");
        if (look) kind.loadTexture(look->typeIcon);
        auto force = cell.bind<host::ui::ImageView>("card_img/fighting_bg_ico");
        force.setVisible(!row.used);
        cell.bind<host::ui::Label>("card_img/fighting_bg_ico/fighting_tx").setText(m ? numberText(m->fightForce) : "0");
        // A used mercenary does not count as picked here, so the grey cover carries either the
        // employed mark or the check mark, not both.
        const bool picked = !row.used && ShiLianPanel::picks().holds(row.yid);
        cell.bind<host::ui::ImageView>("card_img/grey_img").setVisible(row.used || picked);
        cell.bind<host::ui::ImageView>("card_img/grey_img/employed_ico").setVisible(row.used);
        cell.bind<host::ui::ImageView>("card_img/grey_img/checkmark_ico").setVisible(picked);
        // pick() does not check whether the yid already sits in a site; it relies on a picked card
        // taking no touches.
        photo.setTouchEnabled(!row.used && !picked);
        // The yid and the position are copied, since `row` is a reference passed for this call.
        if (!row.used) cell.onTap(photo, [this, yid = row.yid, position, photo]() mutable { pick(yid, position, photo); });
    }

    // The head hangs under the card background, not under the clipping list, so it can leave the
    // list's area, and inCardBg() gives points in the space it moves in.
    void makeHead(Site& site) {
        host::WidgetPtr frame = host::Widget::create(host::WidgetKind::ImageView, "fly_head");
        host::WidgetPtr inner = host::Widget::create(host::WidgetKind::ImageView, "fly_head_icon");
        site.head = host::ui::as<host::ui::ImageView>(host::Widget(frame));
        site.headIcon = host::ui::as<host::ui::ImageView>(host::Widget(inner));
        host::Widget(frame).setSize({100, 100});
        host::Widget(inner).setSize({88, 88});
        site.head.loadTexture(ShiLianPanel::kHeadFrame);
        site.headIcon.loadTexture(ShiLianPanel::kHeadIcon);
        site.head.setAnchorPoint({0.5, 0.5});
        site.headIcon.setAnchorPoint({0.5, 0.5});
        site.head.addChild(site.headIcon, 1);
        // A child is placed from its parent's lower left corner: in a head 100 by 100 the icon's
        // centre goes to (50, 50).
        const host::Size size = site.head.getSize();
        site.headIcon.setPosition(size.width / 2, size.height / 2);
        site.head.setVisible(false);
        cardBg_.addChild(site.head, 50);
    }

    // A point of `node` (its centre) in the card background's space.
    host::Point inCardBg(const host::ui::Node& node) const {
        // Cards and sites hang under different parents, so the way goes through world space. Half
        // the size is the centre in the node's own space, whatever its anchor.
        const host::Size size = node.getSize();
        const host::Point world = node.widget().convertToWorldSpace({size.width / 2, size.height / 2});
        return cardBg_.widget().convertToNodeSpace(world);
    }

    // Draws from the picks alone. An empty site hides its photo and takes no touches; a filled one
    // gets its touches back here after cancel() turned them off.
    void drawSites() {
        const trial::Picks& picks = ShiLianPanel::picks();
        for (int n = 0; n < 2; ++n) {
            Site& site = sites_[n];
            const std::int64_t yid = picks.yid[n];
            site.photo.setVisible(yid != 0);
            site.frame.setTouchEnabled(yid != 0);
            if (yid == 0) continue;
            const std::optional<HireLook> look = hireLook(yid);
            site.photo.loadTexture(look ? look->frame : ShiLianPanel::kHeadFrame);
            site.icon.setVisible(look.has_value());
            if (look) site.icon.loadTexture(look->icon);
            const trial::Mercenary* m = ShiLianPanel::mercenaries().find(yid);
            // A pick that a newer list names as used, or that the table does not hold, shows level
            // 0.
            const bool available = m && !ShiLianPanel::mercenaries().isUsed(yid);
            site.level.setText(std::to_string(available ? m->level : 0));
        }
    }

    // A site's one head serves its picks and its cancels, so it is given the look of the yid
    // before each flight.
    void dress(Site& site, std::int64_t yid) {
        const std::optional<HireLook> look = hireLook(yid);
        site.head.loadTexture(look ? look->frame : ShiLianPanel::kHeadFrame);
        site.headIcon.loadTexture(look ? look->icon : ShiLianPanel::kHeadIcon);
    }

    void pick(std::int64_t yid, std::size_t position, host::ui::ImageView photo) {
        // Turned off before anything else, so a second tap during the flight cannot put the same
        // yid into both sites. It comes back on when no site is free; otherwise the refresh at the
        // landing keeps it off.
        photo.setTouchEnabled(false);
        trial::Picks& picks = ShiLianPanel::picks();
        const std::optional<int> free = picks.freeSite();
        if (!free) {
            photo.setTouchEnabled(true);
            return GameController::showPrompts(getLocalString("E_STR_SHILIAN_FULL"), COLOR_TYPE::RED);
        }
        const int n = *free;
        // Written before the flight, so a second pick finds this site taken and a confirm during
        // the flight sends this pick too.
        picks.yid[n] = yid;
        picks.position[n] = position;
        Site& site = sites_[n];
        using namespace host::actions;
        // Ends a cancel's flight that still uses this head; its last step would hide the head in
        // the middle of the new one.
        site.head.stopAllActions();
        const host::Point from = inCardBg(photo);
        site.head.setPosition(from.x, from.y);
        site.head.setOpacity(0);
        site.head.setVisible(true);
        dress(site, yid);
        // The steps run one after the other, so landed() comes about 0.21 seconds after the tap
        // (0.01 + 0.2).
        site.head.runAction(Sequence({FadeIn(ShiLianPanel::kFadeIn), MoveTo(ShiLianPanel::kFlight, inCardBg(site.frame)),
                                      CallFunc(guard([this, n, yid] { landed(n, yid); }))}));
    }

    // The card, the site's own photo and the head change in one call, so the photo takes over from
    // the head without a gap.
    void landed(int n, std::int64_t yid) {
        Site& site = sites_[n];
        refreshCard(yid);
        drawSites();
        site.head.setVisible(false);
    }

    void cancel(int n) {
        Site& site = sites_[n];
        trial::Picks& picks = ShiLianPanel::picks();
        const std::int64_t yid = picks.yid[n];
        // Yid 0 marks an empty site; there is no card to free and no head to dress.
        if (yid == 0) return;
        site.frame.setTouchEnabled(false);
        // Read before the picks are cleared, as the flight back still needs it.
        const std::size_t position = picks.position[n];
        using namespace host::actions;
        // Stops a pick still in flight, so its landed() does not run; the refresh of the card and
        // the hiding of the head are done here instead.
        site.head.stopAllActions();
        dress(site, yid);
        const host::Point at = inCardBg(site.frame);
        site.head.setPosition(at.x, at.y);
        // An earlier fade may have left the head partly or wholly transparent.
        site.head.setOpacity(255);
        site.head.setVisible(true);
        site.photo.setVisible(false);
        // The picks must be cleared before refreshCard(): fill() asks them whether the card is
        // picked and would leave it grey and without touches.
        picks.yid[n] = 0;
        picks.position[n] = 0;
        refreshCard(yid);
        // Back towards the card's column, above the list.
        const host::Size bg = cardBg_.getSize();
        // Positions count from 1, two a row, so odd ones are in the left column, centred at 330 /
        // 2 = 165, and even ones in the right, at 330 * 1.5 = 495.
        const double x = position % 2 == 1 ? ShiLianPanel::kCardWidth / 2 : ShiLianPanel::kCardWidth * 1.5;
        site.head.runAction(Sequence({Spawn({MoveTo(ShiLianPanel::kFlight, {x, bg.height}), FadeOut(ShiLianPanel::kFlight)}),
                                      CallFunc(guard([head = site.head]() mutable { head.setVisible(false); }))}));
    }

    // Found by yid, not by the stored position; a yid without a row refreshes nothing.
    void refreshCard(std::int64_t yid) {
        for (std::size_t i = 0; i < cards_.size(); ++i)
            if (cards_.row(i).yid == yid) cards_.refresh(i);
    }

    // The picks go to the server and the picker closes at once; the trial team follows the
    // server's answer, whether or not a screen is still open.
    void confirm() {
        // A copy, which the reply's handler copies again: by then the store's picks may have
        // changed or been cleared.
        const trial::Picks picks = ShiLianPanel::picks();
        request(UseMercenary(picks.picked()), {.applied = [picks](const NoResult&) {
                                                   // The line-up is read when the reply arrives. If its
                                                   // slots read 12, 2015, 0, 7 and 3021 is the one
                                                   // pick, 2015 is taken out, 3021 takes its slot and
                                                   // the next empty slot stays 0: 12, 3021, 0, 7.
                                                   const embattle::Slots team =
                                                       trial::teamWithPicks(PlayerCoreData::getShiLianTeamData().heroes, picks);
                                                   sendKeyed(embattle::SaveTeam::trialTeam(team), [](const SettledOf<embattle::SaveTeam>& saved) {
                                                       if (!saved.applied()) return;  // the reply reader logged it
                                                       // Sent after the save was applied and not before, so
                                                       // listeners are not told of a team the server did
                                                       // not take.
                                                       UiMan::sendMessage(UiMan::MSG::EMBATTLE_ADD_ROLE, Json::object());
                                                   });
                                               }});
        // Does not wait for the reply, which is why the handlers above capture the picks and not
        // `this`.
        close();
    }

    std::array<Site, 2> sites_;
    // Parent of the flying heads; inCardBg() answers in its space.
    host::ui::ImageView cardBg_;
    CellList<PickRow> cards_;
};

}  // namespace

// The store is made along with the panel, as the accessors below reach into it.
void ShiLianPanel::load() {
    ModuleState<ShiLianPanel>::create();
    TrialStore::load();
}
void ShiLianPanel::destroy() {
    ModuleState<ShiLianPanel>::destroy();
    TrialStore::destroy();
}
ShiLianPanel& ShiLianPanel::instance() { return ModuleState<ShiLianPanel>::instance(); }
// This and the next two hand out references into the store, so a change made through them is seen
// by both screens. They must not be kept past destroy().
trial::TrialRecord& ShiLianPanel::record() { return TrialStore::record(); }
trial::MercenaryTable& ShiLianPanel::mercenaries() { return TrialStore::mercenaries(); }
trial::Picks& ShiLianPanel::picks() { return TrialStore::picks(); }

void ShiLianPanel::show() { TrialScreen::open(); }
void ShiLianPanel::showPicker() { PickerScreen::open(); }

// Closes both screens without the team save and the clearing of picks that closeTrial() does; the
// picks then stay until a trial screen is built again.
void ShiLianPanel::close() {
    PickerScreen::closeAll();
    TrialScreen::closeAll();
}

// The module is loaded first: the request is tied to that load, and the reply needs the store to
// write the record into. A request that was not applied opens nothing.
void openShiLianPanel() {
    requireModule(ShiLianPanel::kModulePath);
    sendCommand(TrialGet(), ModuleState<ShiLianPanel>::loadRef(), [](const SettledOf<TrialGet>& settled) {
        if (settled.applied()) ShiLianPanel::show();
    });
}

// Needs no trial screen: the request hangs on the module's load, and the picker opens from the
// store the reply filled.
void EmOpenShiLianPanel() {
    requireModule(ShiLianPanel::kModulePath);
    sendCommand(MercenaryListGet(), ModuleState<ShiLianPanel>::loadRef(), [](const SettledOf<MercenaryListGet>& settled) {
        if (settled.applied()) ShiLianPanel::showPicker();
    });
}

}  // namespace vestrano
