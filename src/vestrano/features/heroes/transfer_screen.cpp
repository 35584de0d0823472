/*
 * Moves experience from one hero to another and shows the outcome beforehand. The screen keeps
 * hero ids, not records, and looks both heroes up again when it redraws, so the figures follow the
 * current state. Tapping a receiver or the other payment changes the selection and restarts the
 * alternating view. The preview and the gold price come from free functions that read
 * rolelevel.dat and need no screen. The button sends a TransferExp request, and the screen closes
 * from that request's callback.
 */
#include "vestrano/features/heroes/transfer_screen.h"

#include <array>
#include <string>
#include <utility>

#include "host/actions.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/dismiss_commands.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

namespace act = host::actions;

constexpr double kHold = 2, kFade = 0.5;

// The experience total at which `level` ends. A missing row reads as 0, so a caller that must tell
// the two apart looks the row up itself, as transferPreview does.
double levelXp(std::int64_t level) {
    const RowPtr row = Role::getRoleLevelData(level);
    return row ? row->number("Xp").value_or(0) : 0;
}

std::string percentText(double fraction) { return formatText("%.1f%%", {expBarPercent(fraction)}); }

// One hero's panel: the giver's, or the receiver's inside "item_pl".
struct HeroPanel {
    host::ui::RichText name;
    host::ui::Label force, level, expNum;
    host::ui::ImageView frame, icon;
    host::ui::LoadingBar bar;

    // The widget members are handles: a local copy drives the same widget, which lets these const
    // methods call the setters.
    void fillLooks(const Role& hero) const {
        host::ui::RichText n = name;
        n.setText(GameController::formatString(hero.getName(), hero.getData() ? Json(hero.getData()->get("Quantity")) : Json()));
        host::ui::ImageView f = frame, i = icon;
        f.loadTexture(hero.getFrameUrl());
        i.loadTexture(hero.getResource(RESOURCE_TYPE::ICON));
    }
    // The bar and the text take the same fraction, so they cannot disagree. The colour tells the
    // views apart: white for present figures, green for those after a transfer.
    void fillLevel(std::int64_t lv, double fraction, host::Color colour) const {
        host::ui::Label l = level, e = expNum;
        host::ui::LoadingBar b = bar;
        l.setText("Lv" + std::to_string(lv));
        b.setPercent(expBarPercent(fraction));
        e.setText(percentText(fraction));
        l.setColor(colour);
        e.setColor(colour);
    }
};

class InheritScreen : public Screen<InheritScreen, RoleInheritPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleInheritPanel::kScreenName, RoleInheritPanel::kLayout, "inherit_bg_img",
                                      "inherit_bg_img"};
    explicit InheritScreen(std::int64_t rid) : roleID_(rid) {}

private:
    // One cell of the receiver list. A `rid` of 0 marks an empty cell, and updateSelectList
    // rewrites it together with the icon and the level.
    struct ReceiverCell {
        host::ui::ImageView root, icon, mark;
        host::ui::Label level;
        std::int64_t rid = 0;
    };

    void onInit() override {
        closeButton(bind<host::ui::Button>("inherit_bg_img/close_btn"));
        onTap(bind<host::ui::Button>("inherit_img/inherit_btn"), [this] { doInherit(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        const std::string list = "inherit_img/select_role_list_bg ";
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const std::string path = list + "/photo_" + std::to_string(i + 1) + "_ico";
            ReceiverCell& c = cells_[i];
            c.root = bind<host::ui::ImageView>(path);
            c.icon = bind<host::ui::ImageView>(path + "/role_ico");
            c.level = bind<host::ui::Label>(path + "/lv_tx");
            c.mark = bind<host::ui::ImageView>(path + "/cur_select_ico");
            // The tap captures the index, not the id: the cells have no heroes yet, and the id has
            // to be read at the time of the tap.
            onTap(c.root, [this, i] { choose(cells_[i].rid); });
        }
        giver_ = bindPanel("inherit_img/transfer_bg_1_img/");
        item_ = bind<host::ui::Node>("inherit_img/transfer_bg_2_img/item_pl");
        receiver_ = bindPanel("inherit_img/transfer_bg_2_img/item_pl/");
        status_ = bind<host::ui::Label>("inherit_img/transfer_bg_2_img/item_pl/status_tx");
        goldMark_ = bind<host::ui::ImageView>("inherit_img/gold_click_btn/ok_ico");
        cashMark_ = bind<host::ui::ImageView>("inherit_img/cash_click_btn/ok_ico");
        goldNum_ = bind<host::ui::Label>("inherit_img/gold_click_btn/gold_num_tx");
        cashNum_ = bind<host::ui::Label>("inherit_img/cash_click_btn/cash_num_tx");
        onTap(bind<host::ui::ImageView>("inherit_img/gold_click_btn"), [this] { setMode(false); });
        onTap(bind<host::ui::ImageView>("inherit_img/cash_click_btn"), [this] { setMode(true); });
        selectCash_ = false;
        // Comes last because it writes to the widgets bound above.
        update();
    }

    HeroPanel bindPanel(const std::string& at) {
        return {bind<host::ui::RichText>(at + "role_name_tx"), bind<host::ui::Label>(at + "fight_force_tx"),
                bind<host::ui::Label>(at + "lv_tx"),         bind<host::ui::Label>(at + "lv_exp_num_tx"),
                bind<host::ui::ImageView>(at + "role_photo_img"), bind<host::ui::ImageView>(at + "role_ico"),
                bind<host::ui::LoadingBar>(at + "lv_exp_bar")};
    }

    void update() {
        updateSelectList();
        updateRightPanel();
        updateClickStatus();
    }

    void updateSelectList() {
        const std::vector<Role> heroes = transferReceivers(roleID_);
        // The strongest candidate is preselected on the first pass only; once an id is set, later
        // redraws keep the player's choice.
        if (selectRoleId_ <= 0 && !heroes.empty()) selectRoleId_ = heroes.front().id;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            ReceiverCell& c = cells_[i];
            const bool filled = i < heroes.size();
            c.rid = filled ? heroes[i].id : 0;
            c.root.setTouchEnabled(filled);
            c.icon.setVisible(filled);
            c.mark.setVisible(filled && c.rid == selectRoleId_);
            c.level.setText(filled ? "Lv" + std::to_string(heroes[i].getLevel()) : "");
            if (filled) c.icon.loadTexture(heroes[i].getResource(RESOURCE_TYPE::ICON));
        }
    }

    // Drops a tap on an empty cell (rid 0) or on the hero already chosen, so the running view is
    // not restarted for nothing. The prices stay as they are, since they do not depend on the
    // receiver.
    void choose(std::int64_t rid) {
        if (rid <= 0 || rid == selectRoleId_) return;
        selectRoleId_ = rid;
        updateSelectList();
        updateRightPanel();
    }

    void setMode(bool cash) {
        if (cash == selectCash_) return;
        selectCash_ = cash;
        updateClickStatus();
        // The mode changes the experience that arrives, so the receiver's view starts over;
        // showAfterView reads the new mode at its next turn.
        updateRightPanel();
    }

    void updateRightPanel() {
        if (const std::optional<Role> giver = Role::findById(roleID_)) {
            giver_.fillLooks(*giver);
            giver_.force.setText(std::to_string(giver->getFightForce()));
            giver_.fillLevel(giver->getLevel(), giver->getExpPercent(), COLOR_TYPE::WHITE);
        }
        // The old loop must end before a new one is started, or two would fade the same node. It
        // may be stopped in mid-fade, so full opacity is restored by hand.
        item_.stopAllActions();
        item_.setOpacity(255);
        const std::optional<Role> receiver = Role::findById(selectRoleId_);
        item_.setVisible(receiver.has_value());
        if (!receiver) return;
        receiver_.fillLooks(*receiver);
        showCurrentView();
        const auto view = [this](bool after) {
            return act::CallFunc(guard([this, after] { after ? showAfterView() : showCurrentView(); }));
        };
        // One round lasts 6 seconds: hold 2, fade out 0.5, fade in 0.5, then the same again for
        // the other view. The texts are switched between a fade out and a fade in, while the node
        // is invisible.
        item_.runAction(act::RepeatForever(act::Sequence({act::DelayTime(kHold), act::FadeOut(kFade), view(true),
                                                          act::FadeIn(kFade), act::DelayTime(kHold), act::FadeOut(kFade),
                                                          view(false), act::FadeIn(kFade)})));
    }

    void showCurrentView() {
        // Looked up again because the loop calls this long after updateRightPanel made its own
        // check.
        const std::optional<Role> receiver = Role::findById(selectRoleId_);
        if (!receiver) return;
        receiver_.force.setText(getLocalString("E_STR_ATTR_POWER_NAME") + "：" + std::to_string(receiver->getFightForce()));
        receiver_.force.setColor(COLOR_TYPE::WHITE);
        receiver_.fillLevel(receiver->getLevel(), receiver->getExpPercent(), COLOR_TYPE::WHITE);
        status_.setText(getLocalString("E_STR_CURRENT_DESC"));
        status_.setColor(COLOR_TYPE::WHITE);
    }

    // Worked out afresh at every switch: the player's level may have moved meanwhile.
    void showAfterView() {
        const std::optional<Role> giver = Role::findById(roleID_), receiver = Role::findById(selectRoleId_);
        if (!giver || !receiver) return;
        const TransferPreview p =
            transferPreview(giver->getExp(), receiver->getExp(), selectCash_, PlayerCoreData::getPlayerLevel());
        receiver_.force.setText(getLocalString("E_STR_FIGHT_ADVANCE"));
        receiver_.force.setColor(COLOR_TYPE::GREEN);
        receiver_.fillLevel(p.level, p.progress, COLOR_TYPE::GREEN);
        status_.setText(getLocalString("E_STR_AFTER_TRANSFER_DESC"));
        status_.setColor(COLOR_TYPE::GREEN);
    }

    void updateClickStatus() {
        const std::optional<Role> giver = Role::findById(roleID_);
        // A level without a row shows a gold price of 0 here, but doInherit refuses to send a gold
        // transfer in that case.
        const std::optional<std::int64_t> gold = giver ? transferGoldPrice(giver->getLevel()) : std::nullopt;
        goldNum_.setText(toWordsNumber(double(gold.value_or(0))));
        cashNum_.setText(std::to_string(cashPrice()));
        goldMark_.setVisible(!selectCash_);
        cashMark_.setVisible(selectCash_);
    }

    static std::int64_t cashPrice() { return clampedAmount(getGlobalIntegerValue("RoleTransferCash", 0)); }

    void doInherit() {
        // Starts from the cash price and replaces it in gold mode. Gold needs the giver and its
        // level's row, and without them nothing is sent. The price is worked out again here, not
        // read back from the labels.
        std::int64_t price = cashPrice();
        if (!selectCash_) {
            const std::optional<Role> giver = Role::findById(roleID_);
            const std::optional<std::int64_t> gold = giver ? transferGoldPrice(giver->getLevel()) : std::nullopt;
            if (!gold) {
                cclog("RoleInheritPanel: rolelevel.dat has no row for the giving hero's level; nothing sent");
                return;
            }
            price = *gold;
        }
        // The screen changes only in this callback: it closes, tells the hero hub to redraw, and
        // then shows the success prompt.
        request(TransferExp(roleID_, selectRoleId_, selectCash_, price), {.redraw = [this](const Transferred&) {
                    close();
                    UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}});
                    GameController::showPrompts(getLocalString("E_STR_CHUAN_GONG_SUCCEED"), COLOR_TYPE::GREEN);
                }});
    }

    std::int64_t roleID_;
    std::int64_t selectRoleId_ = 0;
    bool selectCash_ = false;
    std::array<ReceiverCell, RoleInheritPanel::kCells> cells_;
    HeroPanel giver_, receiver_;
    host::ui::Node item_;
    host::ui::Label status_, goldNum_, cashNum_;
    host::ui::ImageView goldMark_, cashMark_;
};

}  // namespace

// Keeps the order of getRolesWithSort and leaves out the giver. The size is tested after each
// push, so with 12 other heroes the last two are dropped.
std::vector<Role> transferReceivers(std::int64_t giver) {
    std::vector<Role> out;
    for (Role& hero : Role::getRolesWithSort()) {
        if (hero.id == giver) continue;
        out.push_back(std::move(hero));
        if (out.size() == RoleInheritPanel::kCells) break;
    }
    return out;
}

// Example with a giver of 1000 and a receiver of 500: gold gives 1000 * 0.8 + 500 = 1300, cash
// gives 1500. If level 4 ends at 1000 and level 5 at 1500, gold lands in level 5 at (1300 - 1000)
// / 500 = 0.6. With a player of level 5, cash is cut to 1499, which keeps the hero in level 5 at
// 0.998.
TransferPreview transferPreview(std::int64_t giverExp, std::int64_t receiverExp, bool cash, std::int64_t playerLevel) {
    double total = double(giverExp) * (cash ? 1.0 : RoleInheritPanel::kGoldShare) + double(receiverExp);
    // The row is tested before the cap is taken: levelXp would give 0 for a missing one, and the
    // total would be cut to -1.
    if (Role::getRoleLevelData(playerLevel)) {
        const double cap = levelXp(playerLevel) - 1;
        if (total > cap) total = cap;
    } else {
        cclog("RoleInheritPanel: rolelevel.dat has no row for player level " + std::to_string(playerLevel) +
              "; the preview is not capped");
    }
    TransferPreview p;
    // The first row whose Xp exceeds the total is the level reached, so the rows must be in rising
    // order. The comparison is strict: a total equal to a level's Xp already belongs to the next
    // level.
    for (const RowPtr& row : GameData::instance().getArrayData("rolelevel.dat"))
        if (row && row->number("Xp").value_or(0) > total) {
            p.level = row->whole("Level").value_or(0);
            break;
        }
    // Progress is measured from the end of the level before. Level 1 has none and is compared with
    // itself, which makes the span 0, and the test below then gives 0 instead of dividing by it.
    const std::int64_t previous = p.level - 1 > 0 ? p.level - 1 : p.level;
    const double span = levelXp(p.level) - levelXp(previous);
    p.progress = span > 0 ? (total - levelXp(previous)) / span : 0;
    return p;
}

// None and 0 differ: none means the level has no row, 0 that its row names no cost.
std::optional<std::int64_t> transferGoldPrice(std::int64_t level) {
    const RowPtr row = Role::getRoleLevelData(level);
    if (!row) return std::nullopt;
    return row->whole("RoleInheritCost").value_or(0);
}

void RoleInheritPanel::load() { ModuleState<RoleInheritPanel>::create(); }

void RoleInheritPanel::show(std::int64_t roleId) { InheritScreen::open(roleId); }

}  // namespace vestrano
