/*
 * Shows the player's own guild: its header figures, notice and member list, with buttons to the
 * other guild screens. What it draws comes from the shared guild record, which is read again at
 * each redraw, so the screen keeps no copy that could go stale. onInit() binds the widgets and
 * builds the list, then calls update() for the first drawing. After that, messages drive it: a
 * change of members redraws everything, a new setting or notice redraws just its own part, and
 * leaving the guild closes the screen.
 */
#include "vestrano/features/guild/my_guild_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/guild/guild_info_screen.h"
#include "vestrano/features/guild/guild_hall_screen.h"
#include "vestrano/features/guild/guild_log_screen.h"
#include "vestrano/features/guild/guild_members.h"
#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/features/guild/management_menu.h"
#include "vestrano/features/guild/member_card.h"
#include "vestrano/features/guild_war/guild_war.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr host::Size kBulletinArea{160, 110};
// A std::string and not a plain literal, so that `kHeader + "manage_btn"` joins the two; two
// literals cannot be added.
const std::string kHeader = "top_bg_img/";

// Members against the limit, such as "12/30". An unknown limit shows as "12/?" and not as 0, which
// would look like a full guild; a missing count shows as 0.
std::string ofLimit(const Json& record) {
    const std::optional<std::int64_t> max = wholeNumber(field(record, "maxNum"));
    return std::to_string(wholeNumber(field(record, "num")).value_or(0)) + "/" + (max ? std::to_string(*max) : "?");
}

class MyGuildScreen : public Screen<MyGuildScreen, MyLegionPanel> {
public:
    static constexpr ScreenDecl kScreen{MyLegionPanel::kScreenName, MyLegionPanel::kLayout, "my_legion_bg_img",
                                      "my_legion_bg_img"};

    // Safe to call again at any time after onInit() has set the widgets and rows_, since it
    // replaces what is shown and adds nothing to it.
    void update() {
        const Json& record = LegionData::getData();
        drawBadge(record);
        // The construction figure depends on the level as well as the points. A missing level
        // counts as 1 here and in the level label below, so the two agree.
        gong_.setText(constructionFigure(wholeNumber(field(record, "lv")).value_or(1), wholeNumber(field(record, "exp")).value_or(0)));
        name_.setText(textOf(field(record, "name")));
        level_.setText(std::to_string(wholeNumber(field(record, "lv")).value_or(1)));
        id_.setText(std::to_string(wholeNumber(field(record, "id")).value_or(0)));
        members_.setText(ofLimit(record));
        rows_.setRows(memberRows(record));
        drawBulletin(record);
        // A player the list does not hold keeps the button as it was.
        if (const std::optional<std::int64_t> post = postOf(record, PlayerCoreData::getUID())) manage_.setVisible(managesGuild(*post));
    }

private:
    // The order matters: update() near the end uses the labels, the button, the picture and the
    // list, so they must all be bound by then.
    void onInit() override {
        guided(GuideUI::MY_LEGION, {});
        manage_ = bind<host::ui::Button>(kHeader + "manage_btn");
        gong_ = bind<host::ui::Label>(kHeader + "gong_num_tx");
        logo_ = bind<host::ui::ImageView>(kHeader + "legion_logo_ico");
        name_ = bind<host::ui::Label>(kHeader + "legion_name_tx");
        level_ = bind<host::ui::Label>(kHeader + "lv_num_tx");
        id_ = bind<host::ui::Label>(kHeader + "id_num_tx");
        members_ = bind<host::ui::Label>(kHeader + "member_num_tx");
        bulletin_ = bind<host::ui::Label>("bulletin_bg_img/bulletin_tx");
        bulletin_.setTextAreaSize(kBulletinArea);

        onTap(bind<host::ui::ImageView>(kHeader + "photo_ico"), [] {
            // The target's module is required before it is opened, here and in the handlers below.
            // These handlers capture nothing, and this screen stays open beneath the one they
            // open.
            requireModule(LegionInfoPanel::kModulePath);
            LegionInfoPanel::open();
        });
        onTap(manage_, [] {
            requireModule(LegionFunctionPanel::kModulePath);
            LegionFunctionPanel::open();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>(kHeader + "journal_btn"), [] {
            requireModule(LegionLogPanel::kModulePath);
            LegionLogPanel::open();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("activity_btn"), [] {
            requireModule(LegionActivityHallPanel::kModulePath);
            LegionActivityHallPanel::show();
        },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("war_btn"), [] { openGuildWar(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // No shop is opened here; the tap only shows the "stay tuned" prompt.
        onTap(bind<host::ui::Button>("shop_btn"),
              [] { GameController::showPrompts(getLocalString("E_STR_STAY_TUNED"), COLOR_TYPE::GREEN); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));

        auto list = bind<host::ui::ScrollView>("member_bg_img/member_sv");
        list.setClippingEnabled(true);
        CellList<MemberRow>::Options placed;
        placed.grid = CellGrid{1, 0, MyLegionPanel::kRowStep, 0, MyLegionPanel::kFirstRowY, MyLegionPanel::kRowsInView};
        // The row card in the layout serves as the pattern that is cloned for the rows. The list
        // calls fillRow() with a cell and its MemberRow, and update() hands it the rows later
        // through setRows().
        rows_ = CellList<MemberRow>(*this, list, {CellSource::clone(bind<host::ui::ImageView>("member_bg_img/member_card_bg_ico"))},
                                    [this](Cell& cell, const MemberRow& row, std::size_t) { fillRow(cell, row); }, placed);

        // Drawn once by hand, because the messages below only report later changes.
        update();
        subscribe(UiMan::MSG::LEGION_UPDATE_MEMBERS, [this](const Json&) { update(); });
        subscribe(UiMan::MSG::LEGION_QUIT, [this](const Json&) { close(); });
        // Of the settings, only the badge appears on this screen; the join rule and the lowest
        // level do not, so a full redraw is not needed.
        subscribe(UiMan::MSG::LEGION_CHANGE_SETTING, [this](const Json&) { drawBadge(LegionData::getData()); });
        subscribe(UiMan::MSG::LEGION_CHANGE_BULLETIN, [this](const Json&) { drawBulletin(LegionData::getData()); });
    }

    // The badge of the record's icon; one without an icon.dat row leaves the picture as it was.
    void drawBadge(const Json& record) {
        if (const std::optional<std::string> image = badgeImage(wholeNumber(field(record, "icon")).value_or(-1)))
            logo_.loadTexture(*image);
    }

    void drawBulletin(const Json& record) { bulletin_.setText(textOf(field(record, "notice"))); }

    // Writes one member into a cell. Everything that differs between rows is set on each call, so
    // a cell filled a second time keeps nothing of the row before.
    void fillRow(Cell& cell, const MemberRow& row) {
        auto card = host::ui::as<host::ui::ImageView>(cell.node().widget());
        card.setAnchorPoint({0, 0});
        const bool mine = row.uid == PlayerCoreData::getUID();
        // The player's own force comes from the player's live data, which may be newer than the
        // figure in the member list. For others the row's figure is used, or 0 when it has none.
        const std::int64_t force = mine ? PlayerCoreData::getFightForce() : row.fightForce.value_or(0);
        // The first part is a label's path inside the card. Note that `last_time_tx` shows the
        // fight force here, not a time.
        const std::pair<const char*, std::string> texts[] = {
            {"lv_num_tx", std::to_string(row.level)}, {"name_tx", row.name},
            {"post_tx", postName(row.post)},          {"gong_num_tx", std::to_string(row.honor)},
            {"last_time_tx", std::to_string(force)},
        };
        for (const auto& [path, text] : texts) {
            auto label = cell.bind<host::ui::Label>(path);
            label.setText(text);
            // White is set as well as red, or a cell that once showed the player would stay red
            // for another member.
            label.setColor(mine ? COLOR_TYPE::RED : COLOR_TYPE::WHITE);
        }
        card.setTouchEnabled(true);
        // The player's own row opens nothing.
        cell.onTap(card, [uid = row.uid, mine] {
            // `mine` and the uid were copied when the row was filled, so the tap does not read the
            // MemberRow again.
            if (mine) return;
            requireModule(MemberInfoPanel::kModulePath);
            MemberInfoPanel::open(uid);
        });
    }

    host::ui::Button manage_;
    host::ui::Label gong_, name_, level_, id_, members_, bulletin_;
    host::ui::ImageView logo_;
    // Empty until onInit() assigns it; the first setRows() call comes after that.
    CellList<MemberRow> rows_;
};

}  // namespace

void MyLegionPanel::load() { ModuleState<MyLegionPanel>::create(); }
MyLegionPanel& MyLegionPanel::instance() { return ModuleState<MyLegionPanel>::instance(); }

void MyLegionPanel::open() {
    instance();  // raises when the module is not loaded, before anything is built
    MyGuildScreen::open();
}

void MyLegionPanel::close() { MyGuildScreen::closeAll(); }

void MyLegionPanel::update() {
    // Without an open screen there is nothing to redraw and the call does nothing; a screen opened
    // later reads the current record anyway.
    if (const auto screen = MyGuildScreen::current()) screen->update();
}

// A single call for code that wants this screen: it requires the module first, so the check in
// open() does not raise for want of it.
void openMyGuild() {
    requireModule(MyLegionPanel::kModulePath);
    MyLegionPanel::open();
}

}  // namespace vestrano
