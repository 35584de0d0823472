/*
 * Builds a two-page screen: the player's heroes as tappable rows, and hero fragments with their
 * progress towards a full set. A build of the heroes page reads the roster once into sort keys and
 * the weakest-wearer table, orders the keys and hands ids to a cell list, whose fill callback
 * reads each hero again and consults that table for red points. The hero rows belong to
 * RoleListItemPool and are only hung into the cells, so they are detached before a rebuild and
 * when the screen is destroyed. Bus messages rebuild one page or the other, while switching pages
 * only changes visibility. The free functions near the end work out fragment order and the
 * add-hero cell from game data, without touching a widget.
 */
#include "vestrano/features/heroes/hero_list_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "host/audio.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/where_to_get_screen.h"
#include "vestrano/features/heroes/hero_hub_rules.h"
#include "vestrano/features/heroes/hero_row_pool.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/where_to_get_tip.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// Two cells to a line, the first line at the top of the page.
constexpr CellGrid kHeroGrid{2, 305, 120, 0, 240, 3};
constexpr CellGrid kPieceGrid{2, 305, 120, 0, 240, 3};
// Used twice: on the add-hero cell when a place is free, and on an empty equipment slot for which
// the bag has a candidate.
constexpr const char* kAddOpen = "uires/ui_3rd/common/image/add_ico_2.png";
constexpr const char* kAddLocked = "uires/ui_3rd/common/image/add_ico_1.png";
// The sequence checked while the heroes page is in front. The close button stands in both
// sequences because both pages share it.
constexpr std::array<GuideWidget, 5> kHeroTargets{GuideWidget::ROLELIST_PIECE, GuideWidget::ROLELIST_FIRSTROLE,
                                                  GuideWidget::ROLELIST_SECROLE, GuideWidget::ROLELIST_THIRDROLE,
                                                  GuideWidget::ROLELIST_CLOSE};
constexpr std::array<GuideWidget, 2> kPieceTargets{GuideWidget::ROLEPIECE_FIRSTPOS, GuideWidget::ROLELIST_CLOSE};

// A colour outside the table weighs 0 and so sorts behind green. The largest weight, 500, stays
// far below the 10000 that fragmentWeight gives a full set, so colour can't outrank completeness.
int colourWeight(const std::string& colour) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kWeights{
        {{"red", 500}, {"orange", 400}, {"purple", 300}, {"blue", 200}, {"green", 100}}};
    for (const auto& [name, weight] : kWeights)
        if (name == colour) return weight;
    return 0;
}

Json guideUi(GuideUI ui) { return Json(static_cast<int>(ui)); }

// A cell of the heroes page: one hero's pooled row (by the hero's id, the hero read when the
// cell is filled), or the add-hero cell after the last.
struct HeroCell {
    // Empty means the add-hero cell. The chooser in bindWidgets turns this into a template index.
    std::optional<std::int64_t> hero;
};

// One owned hero as an opening orders it, read in one pass over the roster (the weakest-wearer
// table filled on the way): the heroes page is sorted from these alone, so no hero is read twice.
struct HeroKey {
    std::int64_t force = 0;
    std::int64_t id = 0;
    // Differs for every key, so forceBefore never finds two keys equal and std::sort, which is not
    // stable, still gives one fixed order. Forces 900, 1200, 900 at places 0, 1, 2 come out as
    // places 1, 0, 2.
    std::uint32_t at = 0;   // its place in the roster's id list
    bool entered = false;   // the pool holds a row for it
};

// By fight force, highest first, ties in the roster's order.
bool forceBefore(const HeroKey& a, const HeroKey& b) { return a.force != b.force ? a.force > b.force : a.at < b.at; }

class RoleListScreen : public Screen<RoleListScreen, RoleListPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleListPanel::kScreenName, RoleListPanel::kLayout, "list_bg_img", "list_bg_img"};

private:
    // bindWidgets has to come first: the builds at the end fill cell lists that it creates, and
    // two of the pointers take widgets that it binds.
    void onInit() override {
        bindWidgets();
        subscribe(UiMan::MSG::FORCE_OPEN_DUPLICATE, [this](const Json&) { close(); });
        // The message's content is ignored. One changed hero can alter the order, the red points
        // of other heroes and the add-hero cell, so the whole page is built again.
        subscribe(UiMan::MSG::UPDTAE_ROLELISTITEM, [this](const Json&) { initSv(); });
        subscribe(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, [this](const Json&) { initSv(); });
        subscribe(UiMan::MSG::ROLEPIECE_UPDATEALL, [this](const Json&) { initPieceSv(); });
        // The row targets are given as functions because every rebuild replaces them; the page and
        // close buttons stay the same for the whole opening and are passed directly. With fewer
        // than two or three heroes the later anchors are empty widgets.
        pointer(UiMan::MSG::PLAYERGUIDE_ROLELIST_FIRSTROLEBTN, [this] { return firstRoleTarget(); });
        pointer(UiMan::MSG::PLAYERGUIDE_ROLELIST_SECROLEBTN, [this] { return anchors_[1]; });
        pointer(UiMan::MSG::PLAYERGUIDE_ROLELIST_THIRDROLEBTN, [this] { return anchors_[2]; });
        pointer(UiMan::MSG::PLAYERGUIDE_ROLELIST_PAGEPIECEBTN, pieceBtn_);
        pointer(UiMan::MSG::PLAYERGUIDE_ROLELIST_FIRSTPIECEBTN, [this] { return firstPiece_; });
        pointer(UiMan::MSG::PLAYERGUIDE_ROLELIST_CLOSEBTN, close_);
        initSv();
        initPieceSv();
        updatePageBtn();
    }

    // The goal is updated before the check, as in switchPage, so the check already runs with the
    // page counted as open.
    void onShow() override {
        PlayerGuideData::updateGoal(GuideGoal::OpenInterface, guideUi(GuideUI::ROLELIST));
        guideCheck();
    }

    void onHide() override {
        UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
        // Both pages are reported closed, whichever one is in front; curPage_ is not consulted.
        PlayerGuideData::updateGoal(GuideGoal::CloseInterface, guideUi(GuideUI::ROLELIST));
        PlayerGuideData::updateGoal(GuideGoal::CloseInterface, guideUi(GuideUI::ROLEPIECE));
    }

    // The rows go back to the pool whole, for the next opening.
    void onDestroy() override { RoleListItemPool::detachAll(); }

    void bindWidgets() {
        close_ = bind<host::ui::Button>("list_bg_img/close_btn");
        closeButton(close_);
        heroView_ = bind<host::ui::ScrollView>("list_bg_img/list_sv");
        pieceView_ = bind<host::ui::ScrollView>("list_bg_img/piece_sv");
        roleBtn_ = bind<host::ui::Button>("list_bg_img/role_btn");
        pieceBtn_ = bind<host::ui::Button>("list_bg_img/piece_btn");
        roleCaption_ = bind<host::ui::ImageView>("list_bg_img/role_btn/btn_name_img");
        pieceCaption_ = bind<host::ui::ImageView>("list_bg_img/piece_btn/btn_name_img");
        // Bound before the cell list is made, since it serves as that list's second template. It
        // is kept in a field so that initSv can take it off the page later.
        addPanel_ = bind<host::ui::Node>("list_bg_img/list_sv/add_panel");
        onTap(roleBtn_, [this] { switchPage(0); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(pieceBtn_, [this] { switchPage(1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        heroView_.setClippingEnabled(true);
        pieceView_.setClippingEnabled(true);
        CellList<HeroCell>::Options heroOptions;
        heroOptions.grid = kHeroGrid;
        // The result is an index into the template list passed below: 0 for role_cell, 1 for the
        // add-hero panel. Reordering that list means changing this too.
        heroOptions.choose = [](const HeroCell& c) -> std::size_t { return c.hero ? 0 : 1; };
        heroes_ = CellList<HeroCell>(
            *this, heroView_,
            {CellSource::clone(bind<host::ui::Node>("list_bg_img/role_cell")), CellSource::clone(addPanel_)},
            [this](Cell& cell, const HeroCell& c, std::size_t index) {
                if (c.hero) fillHero(cell, *c.hero, index);
                else fillAddCell(cell);
            },
            heroOptions);
        // Read from the template, because fillFragment puts another picture on the caption of an
        // incomplete set and needs this one to go back to.
        composeCaption_ = bind<host::ui::ImageView>("list_bg_img/piece_bg_img/compose_btn/btn_name_img").getTexture();
        CellList<FragmentRow>::Options pieceOptions;
        pieceOptions.grid = kPieceGrid;
        pieces_ = CellList<FragmentRow>(*this, pieceView_, {CellSource::clone(bind<host::ui::Node>("list_bg_img/piece_bg_img"))},
                                        [this](Cell& cell, const FragmentRow& f, std::size_t index) {
                                            fillFragment(cell, f, index);
                                        },
                                        pieceOptions);
    }

    // ---- the heroes page ----
    void initSv() {
        // The pooled rows leave their cells first, so whatever setRows does to the old cells can't
        // reach a row the pool still holds.
        RoleListItemPool::detachAll();
        // The page orders by the fight forces as they are now (a hero whose attributes were
        // cleared is computed afresh), so the order is made anew.
        Role::heroesChanged();
        std::vector<HeroKey> keys;
        role_hub::WearerTableBuilder wearers;
        readRoster(keys, wearers);
        // Must be in place before setRows below, because markSlot reads it while cells are being
        // filled.
        equipGSTab_ = wearers.take();
        // Filling a cell sets only its own anchor. Without the reset, a page that went from three
        // heroes to two would keep the third anchor on an old row.
        anchors_ = {};
        // The pager's order: the leads first by id, then the others by fight force.
        std::sort(keys.begin(), keys.end(), forceBefore);
        role_hub::leadsFirst(keys, [](const HeroKey& k) { return k.id; });
        std::vector<HeroCell> cells;
        // One more than the heroes, for the add-hero cell.
        cells.reserve(keys.size() + 1);
        shown_.clear();
        for (const HeroKey& k : keys) {
            // A hero without a pooled row gets no cell, since fillHero would have no row to hang
            // into it. Its pieces were still entered in the wearer table, so it counts there.
            if (!k.entered) continue;
            cells.push_back({k.id});
            shown_.push_back(k.id);
        }
        const AddHeroCell add = addHeroCell(PlayerCoreData::getCurFightersCount(), PlayerCoreData::getPlayerLevel());
        if (add.state == AddHeroCell::State::Gone && addPanel_) {
            // Off the page for the rest of this opening: later builds leave it out.
            host::Widget templ = addPanel_.widget();
            templ.removeFromParentAndCleanup(true);
            addRemoved_ = true;
        }
        // Pushed after the heroes, so the cell with no id is the last one.
        if (!addRemoved_) cells.push_back({});
        heroes_.setRows(cells);
    }

    // Every owned hero once, in the roster's order: its fight force, whether the pool holds
    // it, and its weighed pieces (into the weakest-wearer table, which weighs every hero).
    static void readRoster(std::vector<HeroKey>& keys, role_hub::WearerTableBuilder& wearers) {
        // One buffer for the whole roster. It is cleared for each hero, so that no piece of the
        // previous hero is entered under the next one's id.
        std::vector<role_hub::WornPiece> worn;
        // Heroes never computed are computed here, all in one pass.
        const Role::UpdatePass pass;
        // The update pass above lives until the function returns, so each getFightForce in the
        // loop runs inside it.
        const std::vector<std::int64_t> ids = PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE);
        keys.reserve(ids.size());
        for (std::size_t at = 0; at < ids.size(); ++at) {
            const std::optional<Role> hero = Role::findById(ids[at]);
            // An id without a hero is skipped, but the places of the others don't close up: with
            // the second of three missing, the keys carry 0 and 2. Only their order matters to the
            // sort.
            if (!hero) continue;
            HeroKey k;
            k.id = hero->id;
            k.at = static_cast<std::uint32_t>(at);
            k.force = hero->getFightForce();
            k.entered = RoleListItemPool::has(k.id);
            worn.clear();
            role_hub::wornPieces(*hero, worn);
            for (const role_hub::WornPiece& piece : worn) wearers.enter(k.id, k.force, at, piece);
            keys.push_back(k);
        }
    }

    // Hangs the hero's pooled row into the cell instead of building widgets. The hero is read by
    // id at this moment, so the cell shows its present equipment, while the red points rest on the
    // table from the last initSv.
    void fillHero(Cell& cell, std::int64_t rid, std::size_t index) {
        host::Widget holder = cell.node().widget();
        // Without cleanup, because the child being removed is a pooled row that will be used
        // again.
        holder.removeAllChildren(false);
        const std::optional<Role> found = Role::findById(rid);
        if (!found) return;  // gone since the page was made: its cell stays empty
        const Role& hero = *found;
        host::Widget row = RoleListItemPool::rowOf(hero.id);
        // The row may still hang in another cell, and it has to leave that parent before it is
        // added here.
        row.removeFromParentAndCleanup(false);
        row.setPosition(0, 0);
        holder.addChild(row);
        // Bound only now: until the row was added, the cell had been emptied and held no button.
        auto button = cell.bind<host::ui::Button>("item_btn");
        button.setTouchEnabled(true);
        // Captures the id alone, because the hero read above is a local that is gone by the time
        // of the tap.
        cell.onTap(button, [rid = hero.id] {
            requireModule(RoleBuilding::kModulePath);
            RoleBuilding::show(rid);
        });
        // Only the first three cells, index 0 to 2, serve as tutorial targets.
        if (index < anchors_.size()) anchors_[index] = row;
        const std::vector<std::string> slots = GameController::makeOneEquipTypeTab();
        // The layout numbers its frames from 1, so the first slot type goes to equip_1_frame. The
        // order of the slot types has to match the frames.
        for (std::size_t i = 0; i < slots.size(); ++i) markSlot(cell, hero, slots[i], static_cast<int>(i + 1));
    }

    // Three outcomes: a worn piece hides the plus and lets redPointDue decide the point; an empty
    // slot with a candidate in the bag shows the plus; an empty slot without one shows neither.
    void markSlot(Cell& cell, const Role& hero, const std::string& slot, int position) const {
        const std::string frame = "role_pl/equip_" + std::to_string(position) + "_frame/";
        auto add = cell.bind<host::ui::ImageView>(frame + "add_ico");
        auto point = cell.bind<host::ui::ImageView>(frame + "point_ico");
        const std::int64_t bestId = Equip::GetBestEquipIDFromBag(slot, hero.id);
        // An id of 0 or less counts as no piece and is not looked up.
        const std::optional<Equip> candidate = bestId > 0 ? Equip::findById(bestId) : std::nullopt;
        const std::int64_t wornId = hero.getEquipIdByType(slot);
        const std::optional<Equip> worn = wornId > 0 ? Equip::findById(wornId) : std::nullopt;
        if (worn) {
            add.setVisible(false);
            // Stays empty when the bag has no candidate, which keeps that case apart from a
            // candidate that weighs 0.
            const std::optional<double> weight =
                candidate ? std::optional<double>(candidate->getCosplayWeight()) : std::nullopt;
            point.setVisible(role_hub::redPointDue(equipGSTab_, role_hub::slotKey(slot, hero), hero.id,
                                                   worn->getCosplayWeight(), weight));
            return;
        }
        point.setVisible(false);
        add.setVisible(candidate.has_value());
        if (candidate) add.loadTexture(kAddOpen);
    }

    void fillAddCell(Cell& cell) {
        // The row carries no state, so it is worked out again here. Anything but Open is drawn as
        // locked, with the level at which the next place opens.
        const AddHeroCell add = addHeroCell(PlayerCoreData::getCurFightersCount(), PlayerCoreData::getPlayerLevel());
        auto button = cell.bind<host::ui::Button>("item_btn");
        auto photo = cell.bind<host::ui::ImageView>("item_btn/photo_bg_img/photo_ico");
        auto frame = cell.bind<host::ui::ImageView>("item_btn/photo_bg_img");
        auto notice = cell.bind<host::ui::Label>("notice_tx");
        photo.setScale(1.5);
        const bool open = add.state == AddHeroCell::State::Open;
        photo.loadTexture(open ? kAddOpen : kAddLocked);
        notice.setText(open ? getLocalString("E_STR_CUR_SITE_CAN_ADD_ROLE")
                            : formatText(getLocalString("E_STR_NEXT_SITE_OPEN_LEVEL"), {add.nextLevel}));
        button.setTouchEnabled(open);
        button.setEnabled(open);
        button.setBright(open);
        photo.setGrey(!open);
        frame.setGrey(!open);
        // Registered in both states; a locked cell is kept from reacting by the touch and enabled
        // flags set above.
        cell.onTap(button, [] {
            openExchangeRoleList(0, Json(), ExchangeRoleListPanel::ROLELIST_ADD_ROLE);
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // ---- the fragments page ----
    void initPieceSv() {
        // Cleared before the rows are set, because an empty fragment list fills no cell and would
        // leave the tutorial target on an old button.
        firstPiece_ = {};
        pieces_.setRows(fragmentRows());
    }

    void fillFragment(Cell& cell, const FragmentRow& f, std::size_t index) {
        auto grid = cell.bind<host::ui::ImageView>("grid_img");
        grid.loadTexture("uires/ui_3rd/common/bg/frame_" + f.colour + ".png");
        grid.setTouchEnabled(true);
        // The tip takes its material as text: id 1203 with 7 held becomes "material.1203:7". Both
        // numbers are those of the moment the cell was filled.
        cell.onTap(grid, [id = f.id, count = f.count] {
            requireModule(PieceRoadTips::kModulePath);
            showPieceRoadTips("material." + std::to_string(id) + ":" + std::to_string(count));
        });
        cell.bind<host::ui::ImageView>("icon_img").loadTexture("uires/ui_3rd/icon/" + f.url);
        cell.bind<host::ui::ImageView>("type_img").loadTexture(Role::getSoldierTypeIcoUrl(f.soldier));
        auto name = cell.bind<host::ui::Label>("name_label");
        name.setText(f.name);
        name.setColor(GameController::getCCColor(f.colour));
        // 15 of 20 gives 75, and 30 of 20 would give 150 but stops at 100. A set size of 0 gives
        // an empty bar instead of a division by zero. The label below shows the uncapped numbers,
        // such as 30/20.
        const double percent = f.mergeNum > 0 ? std::min(100.0, double(f.count) * 100 / double(f.mergeNum)) : 0;
        cell.bind<host::ui::LoadingBar>("progress_loadingbar").setPercent(percent);
        cell.bind<host::ui::Label>("progress_label").setText(std::to_string(f.count) + "/" + std::to_string(f.mergeNum));
        auto compose = cell.bind<host::ui::Button>("compose_btn");
        auto caption = cell.bind<host::ui::ImageView>("compose_btn/btn_name_img");
        compose.setTouchEnabled(true);
        compose.setSize({90, 51});
        // Both branches set the button picture, the caption and the tap, so a cell filled again
        // for another fragment keeps nothing of the last one.
        if (f.combinable()) {
            compose.loadTextureNormal("uires/ui_3rd/common/button/orange_14_normal.png");
            caption.loadTexture(composeCaption_);
            cell.onTap(compose, [this, id = f.id, hero = f.heroId, num = f.mergeNum] { doCombine(id, hero, num); },
                       BUTTON_SOUND_TYPE::CLICK_EFFECT);
        } else {
            compose.loadTextureNormal("uires/ui_3rd/common/button/green_15_normal.png");
            caption.loadTexture("uires/ui_3rd/common/font/quhuoqu.png");
            cell.onTap(compose, [id = f.id] { WhereToGetScreen::open(id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        // The tutorial points at the first fragment's button whether it combines or leads to the
        // sources.
        if (index == 0) firstPiece_ = compose.widget();
    }

    void doCombine(std::int64_t materialId, std::int64_t heroId, std::int64_t num) {
        // The request names one full set, not the count held: with 45 held and 20 needed, it asks
        // for 20. The redraw rebuilds only the fragments page; the heroes page waits for its own
        // messages. The award list is ignored, since the hero to present is already known from the
        // fragment.
        request(CombinePieces(materialId, num), {.redraw = [this, heroId](const std::optional<AwardList>&) {
                    initPieceSv();
                    PlayerGuideData::updateGoal(GuideGoal::HeroCompound, Json(1));
                    host::sound().PlayGameSound(host::GameSound::E_TAKE_ONE_CARD_EFFECT);
                    requireModule(PublicGainRolePanel::kModulePath);
                    PublicGainRolePanel::show(heroId, PublicGainRolePanel::FROM_TYPE::PIECE_COMBINE);
                }});
    }

    // ---- pages ----
    void switchPage(int page) {
        UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
        const GuideUI opened = page == 0 ? GuideUI::ROLELIST : GuideUI::ROLEPIECE;
        const GuideUI closed = page == 0 ? GuideUI::ROLEPIECE : GuideUI::ROLELIST;
        // The order depends on the direction: going to the heroes page reports the close first and
        // then the open, going to the fragments page reports the open first and then the close.
        // Merging the two conditions would change the order for one of them.
        if (page == 0) PlayerGuideData::updateGoal(GuideGoal::CloseInterface, guideUi(closed));
        PlayerGuideData::updateGoal(GuideGoal::OpenInterface, guideUi(opened));
        if (page == 1) PlayerGuideData::updateGoal(GuideGoal::CloseInterface, guideUi(closed));
        // Set before the two calls below, which both read it.
        curPage_ = page;
        updatePageBtn();
        guideCheck();
    }

    void updatePageBtn() {
        const bool heroes = curPage_ == 0;
        // The front page's own button takes no touch, so a page can't be switched to itself and
        // report its goals a second time.
        roleBtn_.setTouchEnabled(!heroes);
        roleBtn_.setBrightStyle(heroes ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
        roleCaption_.loadTexture(heroes ? "uires/ui_3rd/common/font/wujiangliebiao_2.png"
                                        : "uires/ui_3rd/common/font/wujiangliebiao_1.png");
        pieceBtn_.setTouchEnabled(heroes);
        pieceBtn_.setBrightStyle(heroes ? host::BrightStyle::Normal : host::BrightStyle::Highlight);
        pieceCaption_.loadTexture(heroes ? "uires/ui_3rd/common/font/wujiangsuipian_1.png"
                                         : "uires/ui_3rd/common/font/wujiangsuipian_2.png");
        // Both pages stay built while hidden, so a bus message can refresh the one behind without
        // showing it.
        heroView_.setVisible(heroes);
        pieceView_.setVisible(!heroes);
    }

    // ---- the tutorial ----
    void guideCheck() const {
        if (curPage_ == 0) PlayerGuideData::runCheckSequence(kHeroTargets);
        else PlayerGuideData::runCheckSequence(kPieceTargets);
    }

    // A step that asks for a strengthening points at the first hero not yet strengthened.
    [[nodiscard]] host::Widget firstRoleTarget() const {
        // No hero cell has been filled, so there is nothing to point at.
        if (!anchors_[0]) return {};
        if (!stepWantsStrength()) return anchors_[0];
        for (const std::int64_t rid : shown_) {
            const std::optional<Role> hero = Role::findById(rid);
            // Goes through the page in list order and may pass the three anchors, so the row comes
            // from the pool. A hero that has disappeared since the build is skipped.
            if (hero && hero->getStrengthLevel() <= 0) return RoleListItemPool::rowOf(rid);
        }
        // With every listed hero strengthened the target is empty; it does not fall back to the
        // first row.
        return {};
    }

    // Either of the step's two goal lists is enough, and a list that is not set counts as not
    // asking.
    static bool stepWantsStrength() {
        const GuideStep* step = PlayerGuideData::getCurStepData();
        if (!step) return false;
        const auto has = [](const GuideList& list) {
            return list && std::any_of(list->begin(), list->end(), [](const GuideEntry& e) { return e.key == "HeroStr"; });
        };
        return has(step->goal) || has(step->goal2);
    }

    host::ui::Button close_, roleBtn_, pieceBtn_;
    host::ui::ImageView roleCaption_, pieceCaption_;
    host::ui::ScrollView heroView_, pieceView_;
    host::ui::Node addPanel_;
    bool addRemoved_ = false;
    // 0 is the heroes page, 1 the fragments page.
    int curPage_ = 0;
    std::vector<std::int64_t> shown_;  // the heroes page in list order
    std::string composeCaption_;  // the template's own caption of a full set
    // The pooled rows in the first three cells, set as those cells are filled and empty for places
    // without a hero.
    std::array<host::Widget, 3> anchors_{};
    host::Widget firstPiece_;
    // A snapshot made by initSv. Equipment changes show up in it only after the next build of the
    // heroes page.
    role_hub::WearerTable equipGSTab_;
    CellList<HeroCell> heroes_;
    CellList<FragmentRow> pieces_;
};

}  // namespace

// A full set comes before every incomplete one, and colour decides within each group: 20 of 20 in
// green weighs 10100, 19 of 20 in red only 500. A set size of 0 or less never counts as full.
int fragmentWeight(std::int64_t count, std::int64_t mergeNum, const std::string& colour) {
    return (mergeNum > 0 && count >= mergeNum ? 10000 : 0) + colourWeight(colour);
}

// Lists the held materials of category "role" whose hero exists in the game data; the others are
// passed over silently. Both fragment page builds and the order of its cells rest on this result.
std::vector<FragmentRow> fragmentRows() {
    std::vector<FragmentRow> rows;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_MATERIAL)) {
        const std::optional<Material> material = Material::findById(id);
        const RowPtr row = Material::getDataById(id);
        if (!material || !row || row->get("Category") != "role") continue;
        FragmentRow f;
        f.id = id;
        f.count = material->getCount();
        if (f.count <= 0) continue;
        // The effect text of such a material is read as its hero's id. Text that is not a whole
        // number becomes 0, and the fragment is dropped if no hero row answers to that id.
        f.heroId = wholeNumberOfText(row->get("UseEffect")).value_or(0);
        const RowPtr hero = Role::getDataById(double(f.heroId));
        if (!hero) continue;
        f.mergeNum = row->whole("MergeNum").value_or(0);
        f.colour = row->get("Color");
        f.url = row->get("Url");
        f.name = row->get("Name");
        f.soldier = hero->whole("Soldier").value_or(0);
        // Needs the count, set size and colour filled in above.
        f.weight = fragmentWeight(f.count, f.mergeNum, f.colour);
        rows.push_back(std::move(f));
    }
    // Equal weights put the larger count first, so of two incomplete blue fragments the one with
    // 12 comes before the one with 5. Stable, so full ties keep the order of the player's material
    // list.
    std::stable_sort(rows.begin(), rows.end(), [](const FragmentRow& a, const FragmentRow& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.count > b.count;
    });
    return rows;
}

// Compares the fielded heroes with the caps in the level table. With caps 1, 1, 2, 2, 3 for levels
// 1 to 5, a level 2 player has a current cap of 1 and an overall cap of 3: no hero fielded gives
// Open, one gives Locked with next level 3, and three give the default cell.
AddHeroCell addHeroCell(std::int64_t fielded, std::int64_t playerLevel) {
    const Rows& levels = GameData::instance().getArrayData("level.dat");
    const auto cap = [](const RowPtr& row) { return row ? row->whole("RoleNum").value_or(0) : 0; };
    // The last row stands for the highest cap, so the table has to end with it.
    const std::int64_t overall = levels.empty() ? 0 : cap(levels.back());
    // Level 1 is row 0. The level is raised to at least 1 before the cast, because 0 - 1 would
    // turn into a huge unsigned index.
    const std::size_t at = static_cast<std::size_t>(std::max<std::int64_t>(playerLevel, 1) - 1);
    // A level past the end of the table takes the overall cap.
    const std::int64_t current = at < levels.size() ? cap(levels[at]) : overall;
    AddHeroCell cell;
    if (fielded >= overall) return cell;
    if (fielded < current) {
        cell.state = AddHeroCell::State::Open;
        return cell;
    }
    // Reached only with the current cap used up and the overall cap not yet met.
    cell.state = AddHeroCell::State::Locked;
    // Takes the first row with the next cap, which is the lowest such level as long as the table
    // runs upwards.
    for (const RowPtr& row : levels)
        if (cap(row) == current + 1) {
            cell.nextLevel = row->whole("Level").value_or(0);
            break;
        }
    return cell;
}

void RoleListPanel::load() { ModuleState<RoleListPanel>::create(); }

void RoleListPanel::show() {
    // Called for its check alone; the result is not used.
    ModuleState<RoleListPanel>::instance();  // raises when the module is not loaded
    RoleListScreen::open();
}

void openRoleListPanel() {
    // Comes first because show raises without the module's state.
    requireModule(RoleListPanel::kModulePath);
    RoleListPanel::show();
}

}  // namespace vestrano
