/*
 * Shows one hero's progress on three set ladders and counts the totals behind them. SuitScreen
 * binds its widgets once, draws all three tabs on opening and afterwards only toggles which one is
 * visible, so the bus messages also update tabs that are hidden. The first two tabs share the slot
 * drawing code, while the third lists blocks of gem holes. Each tab keeps the active tier that its
 * goal rows read for their colour, so the tier has to be set before rows are filled. The hero and
 * the equipment are looked up by id at each drawing, and a missing one is drawn as empty.
 */
#include "vestrano/features/heroes/set_tab.h"

#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/audio.h"
#include "host/typed_widget.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/table_rows.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

constexpr host::Color kActive{255, 234, 0};
constexpr host::Color kOther{255, 250, 211};
constexpr const char* kFont = "uires/ui_3rd/common/font/";
constexpr const char* kImage = "uires/ui_3rd/common/image/";

// The hero's equipment in slot order, without gaps: slots with no id and ids that find no piece
// are skipped. A position in the result is therefore not a slot index.
std::vector<Equip> wornPieces(const Role& hero) {
    std::vector<Equip> out;
    for (const std::string& slot : GameController::makeOneEquipTypeTab()) {
        const std::int64_t eid = hero.getEquipIdByType(slot);
        if (eid <= 0) continue;
        if (std::optional<Equip> piece = Equip::findById(eid)) out.push_back(*piece);
    }
    return out;
}

// One rung of a ladder, in table order.
struct Goal {
    double num = 0;
    std::string pro, desc;
};

// Row order matters: the row at index i stands for tier i + 1, which is how the highlight finds
// it. A table without rows is logged and gives an empty list, so the tab still opens.
std::vector<Goal> goalsOf(const char* table) {
    std::vector<Goal> goals;
    for (const RowPtr& row : tableRowsOrNone(table))
        goals.push_back({row->number("NumberRequired").value_or(0), row->get("IncreaseAttribute"), row->get("SuitRequired")});
    if (goals.empty()) cclog(std::string("SuitPanel: ") + table + " has no rows");
    return goals;
}

struct TabDecl {
    const char* panel;
    const char* button;
    const char* title;  // the title image's stem: _2 selected, _1 not
    const char* openKey;  // the setting the tab opens at (none for the first)
    const char* table;
    const char* totalKey;
};
// The position in this array is the tab's identity: 0 counts stars, 1 levels and 2 gems.
// activeOf() and redrawTotal() choose by that number, and the slot grids belong to 0 and 1, so a
// reordering here has to be carried through there.
constexpr std::array<TabDecl, 3> kTabs{{
    {"bg_img/equip_pl", "bg_img/equip_btn", "shenqitaozhuang", nullptr, "equipsuit.dat", "E_STR_SUIT_TOTAL_STAR"},
    {"bg_img/level_pl", "bg_img/level_btn", "zhuangbeitaozhuang", "EquipLevelSuitLevel", "equiplvsuit.dat",
     "E_STR_SUIT_TOTAL_LEVEL"},
    {"bg_img/gem_pl", "bg_img/gem_btn", "baoshitaozhuang", "GemSuitLevel", "gemsuit.dat", "E_STR_SUIT_TOTAL_GEM"},
}};

// The screen for one hero. It keeps the hero's id and its widgets, and reads equipment, tiers and
// totals again whenever something is redrawn.
class SuitScreen : public Screen<SuitScreen, SuitPanel> {
public:
    static constexpr ScreenDecl kScreen{SuitPanel::kScreenName, SuitPanel::kLayout, "grey_bg_img", "grey_bg_img"};
    explicit SuitScreen(std::int64_t rid) : rid_(rid) {}

private:
    // The widgets of one equipment slot. Which of them are visible depends on whether the slot is
    // filled; drawSlot() decides.
    struct SlotCell {
        host::ui::ImageView cell, star, icon, status, add;
        host::ui::Label starLabel, corner;
    };
    struct Tab {
        host::ui::Node panel;
        host::ui::Button button;
        host::ui::ImageView title;
        host::ui::Label total;
        CellList<Goal> goals;
        // The highlighted tier, counted from 1; -1 while the hero cannot be found.
        std::int64_t active = -1;
        // Bound for the first two tabs; the gem tab uses blocks_ instead.
        std::array<SlotCell, 6> slots;
    };

    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        for (std::size_t t = 0; t < kTabs.size(); ++t) {
            Tab& tab = tabs_[t];
            const std::string panel = kTabs[t].panel;
            tab.panel = bind<host::ui::Node>(panel);
            tab.button = bind<host::ui::Button>(kTabs[t].button);
            tab.title = bind<host::ui::ImageView>(std::string(kTabs[t].button) + "/btn_name_img");
            tab.total = bind<host::ui::Label>(panel + "/cur_total_label");
            auto line = bind<host::ui::Node>(panel + "/line_img");
            // The layout's own row serves as the template that the list clones, so it is hidden
            // and does not show as an extra line.
            line.setVisible(false);
            // The index is captured by value because the callback is used after this loop has
            // ended.
            tab.goals = CellList<Goal>(*this, bind<host::ui::ListView>(panel + "/goals_sv"), {CellSource::clone(line)},
                                       [this, t](Cell& cell, const Goal& goal, std::size_t i) { fillGoal(t, cell, goal, i); });
            onTap(tab.button, [this, t] { onTabTapped(int(t)); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        // Slots have to be bound before initEquipPanel() draws into them.
        for (std::size_t t = 0; t < 2; ++t) bindSlots(t);
        initEquipPanel(0);
        initGemPanel();
        initEquipPanel(1);
        // Comes after all three tabs are drawn; from here on, changing tabs alters visibility and
        // button state, not contents.
        switchPanel(0);
        subscribe(M::WEAR_EQUIP, [this](const Json& p) {
            const std::string slot = strField(p, "eType");
            for (std::size_t t = 0; t < 2; ++t) {
                // The message names the slot by its type, so its index is searched for. A name
                // that matches none redraws no slot, but the totals are still counted again.
                for (std::size_t s = 0; s < slotNames_.size(); ++s)
                    if (slotNames_[s] == slot) drawSlot(t, s);
                redrawTotal(t);
            }
        });
        // A message without a usable id becomes 0, which matches no block; the gem total is
        // refreshed all the same.
        subscribe(M::WEAR_GEM, [this](const Json& p) { updateGem(wholeNumber(field(p, "eid")).value_or(0)); });
    }

    // Looked up on every use instead of being kept, so callers must handle a hero who is no longer
    // there.
    [[nodiscard]] std::optional<Role> hero() const { return Role::findById(rid_); }

    // ---- tabs ----
    void onTabTapped(int t) {
        // The first tab has no key and skips the level test. A setting that is not found counts as
        // 0 and so does not hold the player back. With a setting of 30, level 29 gets the prompt
        // and stays on the present tab, while level 30 goes through.
        if (const char* key = kTabs[t].openKey) {
            const double open = getGlobalIntegerValue(key, 0);
            if (open > double(PlayerCoreData::getPlayerLevel())) {
                GameController::showPrompts(formatText(getLocalString("E_STR_GO_OPEN"), {open}), COLOR_TYPE::RED);
                return;
            }
        }
        switchPanel(t);
    }

    // Makes one tab current by setting the state of all three, so it does not need to know which
    // was shown before.
    void switchPanel(int selected) {
        for (std::size_t t = 0; t < tabs_.size(); ++t) {
            const bool on = int(t) == selected;
            tabs_[t].panel.setVisible(on);
            // The current tab's button takes no taps, since its panel is already showing.
            tabs_[t].button.setTouchEnabled(!on);
            tabs_[t].button.setBrightStyle(on ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
            tabs_[t].title.loadTexture(std::string(kFont) + kTabs[t].title + (on ? "_2.png" : "_1.png"));
        }
    }

    // ---- the goal lists ----
    void fillGoal(std::size_t t, Cell& cell, const Goal& goal, std::size_t i) const {
        // Rows count from 0 and tiers from 1, so active tier 3 colours the row at index 2. The
        // value is read when the row is filled, which is why a change of tier needs a refresh of
        // the rows concerned.
        const host::Color colour = std::int64_t(i) + 1 == tabs_[t].active ? kActive : kOther;
        auto desc = cell.bind<host::ui::Label>("goal_label");
        auto pro = cell.bind<host::ui::Label>("pro_label");
        desc.setText(goal.desc);
        pro.setText(suitBonusText(goal.pro, magic_));
        desc.setColor(colour);
        pro.setColor(colour);
    }

    // The hero model decides the tier. It is not derived from the total shown or from the numbers
    // in the goal rows. Without a hero, -1 matches no row.
    [[nodiscard]] std::int64_t activeOf(std::size_t t) const {
        const std::optional<Role> h = hero();
        if (!h) return -1;
        return t == 0 ? h->getEquipSuitId() : t == 1 ? h->getLevelSuitId() : h->getGemSuitId();
    }

    // Updates the total's text and moves the highlight, refilling just the affected rows and not
    // the whole list.
    void redrawTotal(std::size_t t) {
        const std::optional<Role> h = hero();
        const std::int64_t total = !h ? 0 : t == 0 ? suitStarTotal(*h) : t == 1 ? suitLevelTotal(*h) : suitGemTotal(*h);
        tabs_[t].total.setText(formatText(getLocalString(kTabs[t].totalKey), {total}));
        // The old tier is remembered before it is overwritten, because its row must lose the
        // highlight. Going from tier 2 to 3 refreshes the rows at index 1 and 2.
        const std::int64_t before = tabs_[t].active;
        tabs_[t].active = activeOf(t);
        // Tiers of 0 or -1, or beyond the end of the list, have no row and are skipped. Testing
        // for at least 1 first also keeps a negative id from turning into a huge unsigned index.
        for (std::int64_t id : {before, tabs_[t].active})
            if (id >= 1 && std::size_t(id) <= tabs_[t].goals.size()) tabs_[t].goals.refresh(std::size_t(id - 1));
    }

    void initGoals(std::size_t t) {
        // Set before the rows, since fillGoal() compares against it while they are being filled.
        tabs_[t].active = activeOf(t);
        tabs_[t].goals.setRows(goalsOf(kTabs[t].table));
        redrawTotal(t);
    }

    // ---- tabs 1 and 2: the six slots ----
    void bindSlots(std::size_t t) {
        // Layout names count from 1 and the arrays from 0: index 0 is grid_1_img and shows the
        // slot type slotNames_[0]. The name list must hold at least six entries, as it is indexed
        // without a check.
        for (std::size_t s = 0; s < 6; ++s) {
            const std::string cell = std::string(kTabs[t].panel) + "/equip_bg_img/grid_" + std::to_string(s + 1) + "_img";
            SlotCell& c = tabs_[t].slots[s];
            c.cell = bind<host::ui::ImageView>(cell);
            c.starLabel = bind<host::ui::Label>(cell + "/star_label");
            c.star = bind<host::ui::ImageView>(cell + "/star_label/star_img");
            c.icon = bind<host::ui::ImageView>(cell + "/icon_img");
            c.status = bind<host::ui::ImageView>(cell + "/status_img");
            c.add = bind<host::ui::ImageView>(cell + "/add_img");
            c.corner = bind<host::ui::Label>(cell + "/corner_label");
            c.cell.setTouchEnabled(true);
            // Only the index is captured; the slot's name is read from the member when the tap
            // comes.
            onTap(c.cell, [this, s] { onClickSelectEquips(slotNames_[s]); });
        }
    }

    void initEquipPanel(std::size_t t) {
        for (std::size_t s = 0; s < 6; ++s) drawSlot(t, s);
        initGoals(t);
    }

    // Draws one slot as filled or empty. The same widgets are reused when equipment changes, so
    // both branches set the visibility of the icon, corner, star, add and status parts; one left
    // out would keep its former state.
    void drawSlot(std::size_t t, std::size_t s) {
        SlotCell& c = tabs_[t].slots[s];
        const std::string& slot = slotNames_[s];
        const std::optional<Role> h = hero();
        // A missing hero and a bare slot both end as 0, and the slot is then drawn as empty.
        const std::int64_t eid = h ? h->getEquipIdByType(slot) : 0;
        const std::optional<Equip> piece = eid > 0 ? Equip::findById(eid) : std::nullopt;
        // Called for empty and ordinary slots too, with false, so the flare follows the piece now
        // worn.
        showGodFlare(c.cell.widget(), piece && piece->getGodID() > 0);
        if (!piece) {
            c.cell.loadTexture("uires/ui_3rd/common/bg/grid_" + slot + ".png");
            c.starLabel.setVisible(false);
            c.icon.setVisible(false);
            c.corner.setVisible(false);
            // For an empty slot the bag decides the look: with a wearable piece found, the add
            // mark appears along with one status picture; with none, the mark is hidden and the
            // other picture is used.
            const std::optional<Equip> best = Equip::findById(Equip::GetBestEquipIDFromBag(slot, rid_));
            c.add.setVisible(best.has_value());
            if (best) c.add.loadTexture(std::string(kImage) + "add_ico_2.png");
            c.status.setVisible(true);
            c.status.loadTexture(std::string(kImage) + (best ? "equip_1.png" : "equip_2.png"));
            return;
        }
        c.cell.loadTexture(piece->getFrameUrl());
        c.icon.setVisible(true);
        c.icon.loadTexture(piece->getResource());
        c.corner.setVisible(true);
        c.corner.setText("Lv" + std::to_string(piece->getLevel()));
        c.add.setVisible(false);
        c.status.setVisible(false);
        const bool god = piece->getGodID() > 0;
        c.starLabel.setVisible(god);
        // The number is written from two stars upwards. At one star the text is empty but the
        // label stays visible, because the star image is its child and would vanish with it.
        if (god) c.starLabel.setText(piece->getGodStar() > 1 ? std::to_string(piece->getGodStar()) : "");
    }

    void onClickSelectEquips(const std::string& slot) {
        const std::optional<Role> h = hero();
        // The picker is told which piece is worn now, or 0 for none, and opens for empty and
        // filled slots alike.
        const std::int64_t worn = h ? h->getEquipIdByType(slot) : 0;
        // The picker's module has to be loaded before its show() is called.
        requireModule(EquipSelectPanel::kModulePath);
        EquipSelectPanel::show(rid_, slot, worn > 0 ? worn : 0);
        host::sound().PlayGameSound(host::GameSound::E_CHICK_EFFECT);
    }

    // ---- tab 3: the gem blocks, built once ----
    void initGemPanel() {
        auto templ = bind<host::ui::Node>("gem_pl/gem_bg_img/equip_gem_pl");
        // Hidden because it is only the pattern for the clones; fillBlock() turns each clone
        // visible again.
        templ.setVisible(false);
        auto view = bind<host::ui::ScrollView>("gem_pl/gem_bg_img/gem_sv");
        view.setClippingEnabled(true);
        const host::Size cell = templ.getSize();
        const host::Size size = view.getSize();
        CellList<std::int64_t>::Options grid;
        // Two blocks per row, each half the view's width. The last value is how many whole block
        // heights fit into the view: 400 over 150 gives 2. It is kept at 1 or more, and the inner
        // maximum prevents a division by zero when the template reports no height.
        grid.grid = CellGrid{2, size.width / 2, cell.height, 0, size.height - cell.height,
                             std::max(1, int(size.height / std::max(1.0, cell.height)))};
        blocks_ = CellList<std::int64_t>(*this, view, {CellSource::clone(templ)},
                                         [this](Cell& c, const std::int64_t& eid, std::size_t) { fillBlock(c, eid); },
                                         std::move(grid));
        // The list holds ids, not pieces, so a refresh shows the piece as it is by then. Equipment
        // without a gem hole gets no block.
        std::vector<std::int64_t> ids;
        if (const std::optional<Role> h = hero())
            for (const Equip& piece : wornPieces(*h))
                if (piece.getGemsHoleNum() > 0) ids.push_back(piece.id);
        blocks_.setRows(ids);
        initGoals(2);
    }

    void fillBlock(Cell& c, std::int64_t eid) {
        const std::optional<Equip> piece = Equip::findById(eid);
        // The clone comes from a hidden template, so it has to be shown explicitly.
        host::ui::Node(c.node()).setVisible(true);
        auto name = c.bind<host::ui::Label>("equip_name_label");
        // When the piece can no longer be found, only the name is cleared and the holes are left
        // untouched.
        if (!piece) return name.setText("");
        name.setText("Lv" + std::to_string(piece->getLevel()) + " " + piece->getName());
        name.setColor(Equip::getColorByQuality(double(piece->getQuality())));
        const std::int64_t open = piece->getGemsHoleNum();
        // Worked out once per piece from the kinds of gem already set, then used for the add mark
        // on all of its empty holes.
        const bool offer = canOfferGem(setGemKinds(*piece, open));
        for (int hole = 1; hole <= 4; ++hole) {
            const std::string path = "grid_" + std::to_string(hole) + "_img";
            auto frame = c.bind<host::ui::ImageView>(path);
            auto icon = c.bind<host::ui::ImageView>(path + "/icon_img");
            auto corner = c.bind<host::ui::Label>(path + "/corner_label");
            auto add = c.bind<host::ui::ImageView>(path + "/add_img");
            // With 2 open holes, frames 1 and 2 are drawn and frames 3 and 4 hidden. Holes count
            // from 1 both in the layout and in getGemIdByPos().
            frame.setVisible(hole <= open);
            if (hole > open) continue;
            const std::int64_t gid = piece->getGemIdByPos(hole);
            // A gem id with no table row gives null, just as an empty hole does; the hole is then
            // drawn as empty and its tap opens the picker.
            RowPtr row = gid > 0 ? Gem::getGemDataByGid(gid) : nullptr;
            icon.setVisible(row != nullptr);
            corner.setVisible(row != nullptr);
            add.setVisible(!row && offer);
            frame.setTouchEnabled(true);
            if (row) {
                frame.loadTexture(gemFrameOf(row));
                icon.loadTexture(gemIconOf(row));
                corner.setText("Lv" + std::to_string(gemLevel(gid)));
                // A filled hole accepts the tap and does nothing with it.
                c.onTap(frame, [] {});
            } else {
                frame.loadTexture(kEmptyHoleFrame);
                // The ids are copied into the handler, since the piece is a local that is gone by
                // the time of the tap.
                c.onTap(frame, [eid, hole] {
                    requireModule(GemSelectPanel::kModulePath);
                    GemSelectPanel::show(eid, hole);
                });
            }
        }
    }

    // Finds the block by equipment id, since the message does not say where it stands. The total
    // is redrawn even if no block matched.
    void updateGem(std::int64_t eid) {
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            if (blocks_.row(i) == eid) blocks_.refresh(i);
        redrawTotal(2);
    }

    std::int64_t rid_;
    // Worked out once, when the screen is created, and used to name the attack bonus. It must be
    // declared after rid_, because members are initialised in the order of declaration and this
    // one reads it. Soldier type 3 gives false and type 4 true; a missing hero gives false.
    bool magic_ = [this] {
        const std::optional<Role> h = Role::findById(rid_);
        return h && h->getSoldier().stype > 3;
    }();
    std::vector<std::string> slotNames_ = GameController::makeOneEquipTypeTab();
    std::array<Tab, 3> tabs_;
    CellList<std::int64_t> blocks_;
};

// Attack is the one key with two names, chosen by the kind of hero. A key not in the table gives
// an empty name.
std::string attrName(std::string_view key, bool magic) {
    if (key == "attack") return getLocalString(magic ? "E_STR_ATTR_MAGIC_NAME" : "E_STR_ATTR_ATTACK_NAME");
    static const std::map<std::string_view, const char*> kNames = {{"health", "E_STR_ATTR_SOLDIER_NAME"},
                                                                   {"defence", "E_STR_ATTR_DEFENSE_NAME2"},
                                                                   {"critdamage", "E_STR_ATTR_CRITICAL_NAME"},
                                                                   {"miss", "E_STR_ATTR_DODGE_NAME"},
                                                                   {"block", "E_STR_ATTR_BLOCK_NAME"}};
    auto it = kNames.find(key);
    return it == kNames.end() ? std::string() : getLocalString(it->second);
}

}  // namespace

// A piece without a god id adds nothing, whatever its star value says.
std::int64_t suitStarTotal(const Role& hero) {
    std::int64_t total = 0;
    for (const Equip& piece : wornPieces(hero))
        if (piece.getGodID() > 0) total += piece.getGodStar();
    return total;
}

std::int64_t suitLevelTotal(const Role& hero) {
    std::int64_t total = 0;
    for (const Equip& piece : wornPieces(hero)) total += piece.getLevel();
    return total;
}

// All four holes are asked, not just the open ones. Gems of level 3 and 5 in one piece and level 2
// in another give 10.
std::int64_t suitGemTotal(const Role& hero) {
    std::int64_t total = 0;
    for (const Equip& piece : wornPieces(hero))
        for (int hole = 1; hole <= 4; ++hole)
            if (const std::int64_t gid = piece.getGemIdByPos(hole); gid > 0) total += gemLevel(gid);
    return total;
}

std::string suitBonusText(std::string_view increase, bool magic) {
    // The first pair: a key of letters and digits, a colon, a value of digits.
    std::size_t i = 0;
    // From "attack:120,miss:5" the first run ends at the colon and the digits after it give 120,
    // so the result is attack's name followed by " +120"; the second pair is never reached.
    while (i < increase.size()) {
        std::size_t k = i;
        while (k < increase.size() && std::isalnum(static_cast<unsigned char>(increase[k]))) ++k;
        if (k > i && k < increase.size() && increase[k] == ':') {
            std::size_t v = k + 1;
            while (v < increase.size() && std::isdigit(static_cast<unsigned char>(increase[v]))) ++v;
            // At least one digit is required after the colon. The value ends at the first
            // character that is not a digit.
            if (v > k + 1) return attrName(increase.substr(i, k - i), magic) + " +" + std::string(increase.substr(k + 1, v - k - 1));
        }
        // A rejected run is skipped whole, so "attack" is not tried again as "ttack"; with no run
        // here, one character is passed over. Either way the position advances and the loop ends.
        // In "attack:,miss:5" the first key has no digits, and the search goes on to find miss
        // with 5.
        i = k == i ? i + 1 : k;
    }
    return "";
}

void SuitPanel::load() { ModuleState<SuitPanel>::create(); }

void SuitPanel::show(std::int64_t rid, int) {
    ModuleState<SuitPanel>::instance();  // raises when the module is not loaded
    SuitScreen::open(rid);
}

void SuitPanel::close() {
    // With no screen open there is nothing to close.
    if (auto s = SuitScreen::current()) s->close();
}

}  // namespace vestrano
