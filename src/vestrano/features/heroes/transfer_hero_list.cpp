/*
 * Lists the hero cards the player can still bring in and uses the chosen one in one of two ways,
 * set by fromType_: it replaces the hero roleID_, or it enters the formation. A swap runs from
 * doExchange() through a notice to sendExchange() and exchanged(); fielding runs from doAddRole()
 * to fieldedCard(). When the reply brings a new hero, the screen closes and a message can tell the
 * caller's screen. Both paths report their success to the player guide.
 */
#include "vestrano/features/heroes/transfer_hero_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/heroes/bond_texts.h"
#include "vestrano/features/heroes/transfer_notice.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr CellGrid kGrid{2, 305, 120, 0, 240, 3};
constexpr std::array<GuideWidget, 1> kFieldTargets{GuideWidget::EXCHANGEROLELIST_FIRST};

// cards() stores just rows it found, so row is never null here and makeRoleItem() uses it without
// a test.
struct Card {
    std::int64_t rid = 0;
    RowPtr row;
};

// Splits heroes by Soldier, 3 falling on one side and 4 on the other; a missing row counts as the
// lower side. doExchange() compares two results to see whether a swap crosses the line.
bool magic(const RowPtr& row) { return row && row->number("Soldier").value_or(0) > 3; }

// The cards the player holds that bring no second version of an owned hero, highest id first.
std::vector<Card> cards() {
    std::vector<Card> out;
    // The ids come as JSON text; anything but an array gives an empty list, and single ids that
    // are not whole numbers or have no table row are passed over.
    const Json ids = json::decode(PlayerCoreData::getAllCanHelpRolesId());
    if (!ids.is_array()) return out;
    for (const Json& id : ids) {
        const std::optional<std::int64_t> rid = wholeNumber(id);
        const RowPtr row = rid ? Role::getDataById(double(*rid)) : nullptr;
        if (!row) continue;
        if (PlayerCoreData::isSameOriginRoleId(row->number("OriginId").value_or(0))) continue;
        out.push_back({*rid, row});
    }
    // The order matters beyond looks: the first card is the one the guide points at and fields.
    // Equal ids keep their order.
    std::stable_sort(out.begin(), out.end(), [](const Card& a, const Card& b) { return a.rid > b.rid; });
    return out;
}

// A `team` and `selectPos` handed by the formation screen.
struct FieldInto {
    Formation team;
    int selectPos = -1;
};
std::optional<FieldInto> readFieldInto(const Json& args) {
    const Json& team = field(args, "team");
    // No team is the ordinary case and stays silent; a team that is there but unreadable is
    // logged. Both return nothing, which sends doAddRole() to the first free slot.
    if (team.is_null()) return std::nullopt;
    const std::optional<Formation> read = Formation::read(team);
    const std::optional<std::int64_t> pos = wholeNumber(field(args, "selectPos"));
    // The position later indexes heroes, so it must lie from 0 to kSlots - 1, and it is tested at
    // 64 bits before the cast to int could cut it.
    if (!read || !pos || *pos < 0 || *pos >= static_cast<std::int64_t>(Formation::kSlots)) {
        cclog("ExchangeRoleListPanel: the formation handed in cannot be read; fielding into the first free slot");
        return std::nullopt;
    }
    return FieldInto{*read, static_cast<int>(*pos)};
}

class ExchangeRoleListScreen : public Screen<ExchangeRoleListScreen, ExchangeRoleListPanel> {
public:
    static constexpr ScreenDecl kScreen{ExchangeRoleListPanel::kScreenName, ExchangeRoleListPanel::kLayout, "list_bg_img",
                                      "list_bg_img"};
    ExchangeRoleListScreen(std::int64_t rid, Json args, int fromType)
        : roleID_(rid), fromType_(fromType), fieldInto_(readFieldInto(args)) {}

private:
    void onInit() override {
        // Every source except EXCHANGE_ROLE counts as fielding, the same split the cell button and
        // its tap use, so title and action agree.
        const bool fielding = fromType_ != ExchangeRoleListPanel::EXCHANGE_ROLE;
        bind<host::ui::ImageView>("list_bg_img/title_image")
            .loadTexture(fielding ? "uires/ui_3rd/common/font/wujiangshangzhenliebiao_title.png"
                                  : "uires/ui_3rd/common/font/huanjiangliebiao_title.png");
        onTap(bind<host::ui::Button>("list_bg_img/close_btn"), [this] { doClose(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        auto list = bind<host::ui::ScrollView>("list_bg_img/list_sv");
        list.setClippingEnabled(true);
        CellList<Card>::Options options;
        options.grid = kGrid;
        rows_ = CellList<Card>(*this, list, {CellSource::clone(bind<host::ui::Node>("clone_item"))},
                               [this](Cell& cell, const Card& card, std::size_t index) { makeRoleItem(cell, card, index); },
                               options);
        const std::vector<Card> all = cards();
        firstRid_ = all.empty() ? -1 : all.front().rid;
        rows_.setRows(all);
        subscribe(UiMan::MSG::PLAYERGUIDE_EXCHANGE_ROLELIST_FIRST, [this](const Json&) {
            if (firstRid_ > 0) doAddRole(firstRid_);
        });
        // A function rather than the widget itself is handed over, since firstItem_ is set when
        // the first cell is built and may change when it is built again.
        pointer(UiMan::MSG::PLAYERGUIDE_EXCHANGE_ROLELIST_FIRSTBTN, [this] { return firstItem_; });
        guided(GuideUI::EXCHANGE_ROLE_LIST, {GuideWidget::EXCHANGEROLELIST_FIRST, GuideWidget::EXCHANGEROLE_FIRSTPOS});
    }

    void makeRoleItem(Cell& cell, const Card& card, std::size_t index) {
        cell.bind<host::ui::ImageView>("grid_img").loadTexture("uires/ui_3rd/common/bg/frame_" + card.row->get("Quantity") + ".png");
        cell.bind<host::ui::ImageView>("grid_img/icon_img")
            .loadTexture(Role::getResourceByIdAndResType(card.rid, RESOURCE_TYPE::ICON));
        cell.bind<host::ui::ImageView>("type_img")
            .loadTexture(Role::getSoldierTypeIcoUrl(card.row->whole("Soldier").value_or(0)));
        cell.bind<host::ui::RichText>("name_label").setText(GameController::formatString(card.row->get("Name"), card.row->get("Quantity")));
        auto button = cell.bind<host::ui::Button>("exchange_btn");
        cell.bind<host::ui::ImageView>("exchange_btn/btn_name_img")
            .loadTexture(fromType_ == ExchangeRoleListPanel::EXCHANGE_ROLE ? "uires/ui_3rd/common/font/huanjiang.png"
                                                                          : "uires/ui_3rd/common/font/shangzhen.png");
        // The id is copied into the handler, which outlives the card reference. Cell and button
        // share it, so a tap on either does the same.
        const auto choose = [this, rid = card.rid] {
            if (fromType_ == ExchangeRoleListPanel::EXCHANGE_ROLE) doExchange(rid);
            else doAddRole(rid);
        };
        host::ui::Node whole = cell.node();
        host::Widget w = whole.widget();
        w.setTouchEnabled(true);
        cell.onTap(whole, choose);
        cell.onTap(button, choose, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        if (index == 0) firstItem_ = button.widget();
    }

    void doClose() {
        unsubscribe(UiMan::MSG::PLAYERGUIDE_EXCHANGE_ROLELIST_FIRSTBTN);
        unsubscribe(UiMan::MSG::PLAYERGUIDE_EXCHANGE_ROLELIST_FIRST);
        close();
    }

    // ---- a swap ----
    void doExchange(std::int64_t cid) {
        const RowPtr replaced = Role::getDataById(double(roleID_));
        const RowPtr incoming = Role::getDataById(double(cid));
        const std::optional<Role> hero = Role::findById(roleID_);
        const bool classChange = magic(replaced) != magic(incoming);
        // A swap across the Soldier line is stopped early if the old hero wears a weapon and the
        // equipment bag is full: Soldier 2 to 3 passes, 2 to 5 does not. If either condition is
        // missing, the notice follows.
        if (classChange && hero && hero->getEquipIdByType(std::string(EQUIP_TYPE::WEAPON)) > 0 && PlayerCoreData::isEquipFull()) {
            GameController::showPrompts(getLocalString("E_STR_EQUIP_BAG_FULL"), COLOR_TYPE::RED);
            return;
        }
        requireModule(RoleExchangeNoticePanel::kModulePath);
        RoleExchangeNoticePanel::show(guard([this, cid] { sendExchange(cid); }));
    }

    void sendExchange(std::int64_t cid) {
        const std::int64_t rid = roleID_;
        request(ChangeRole(rid, cid), {.redraw = [this, rid, cid](const HeroSwapped& swapped) { exchanged(rid, cid, swapped); },
                                       .failed = [rid](const Reply& reply) {
                                           if (reply.code != ChangeRole::kCodeCannotLeave) return;
                                           const RowPtr row = Role::getDataById(double(rid));
                                           const std::string text = GameController::formatString(
                                               getLocalString("E_STR_EXCHANGE_ROLE_NOTICE_DESC"), row ? row->get("Quantity") : "");
                                           // The name is escaped because the surrounding text is
                                           // rich text, where markup characters in a name would be
                                           // read as formatting.
                                           GameController::showMessageBox(formatText(text, {escapeRichText(row ? row->get("Name") : "")}));
                                       }});
    }

    void exchanged(std::int64_t rid, std::int64_t cid, const HeroSwapped& swapped) {
        PlayerGuideData::updateGoal(GuideGoal::ChangeHero, Json(1));
        PlayerGuideData::reportShow(GuideUI::EXCHANGE_ROLE_LIST, kFieldTargets);
        std::vector<std::string> lines{getLocalString("E_STR_EXCHANGE_ROLE_SUCC_DESC")};
        if (swapped.awards)
            for (const AwardRecord& award : *swapped.awards) {
                if (award.count <= 0) continue;
                if (award.kind == "card") {
                    // The award id is text; one that is no number is looked up as 0, and without a
                    // row the raw id stands in for the name.
                    const RowPtr row = Role::getDataById(toNumber(award.id).value_or(0));
                    lines.push_back(formatText(getLocalString("E_STR_GAIN_ROLE_CARD"), {row ? row->get("Name") : award.id, award.count}));
                } else {
                    lines.push_back(formatText(getLocalString("E_STR_YOUR_GAIN_MATERIAL"), {award.count, UserData::getAward(award).name}));
                }
            }
        // The bond lines are gathered and the screen closed before the caller is told. Without a
        // new hero the list stays open and the player sees just the text lines.
        if (swapped.newRole) {
            for (std::string& line : activatedBondLines(cid)) lines.push_back(std::move(line));
            doClose();
            UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, Json{{"origin_id", rid}, {"target_id", cid}});
        }
        GameController::showPrompts(lines, COLOR_TYPE::GREEN);
    }

    // ---- fielding ----
    void doAddRole(std::int64_t rid) {
        FieldInto into;
        // A handed formation is used as it is, and the card takes selectPos whether or not a hero
        // stands there.
        if (fieldInto_) {
            into = *fieldInto_;
        } else {
            into.team = PlayerCoreData::getTeamData();
            // An id of 0 or less marks a free slot, and the first one is taken: heroes starting
            // 12, 0, 7 give slot 1. With none free selectPos keeps its -1 and nothing is sent.
            for (std::size_t slot = 0; slot < Formation::kSlots; ++slot)
                if (into.team.heroes[slot] <= 0) {
                    into.selectPos = static_cast<int>(slot);
                    break;
                }
            if (into.selectPos < 0) {
                cclog("ExchangeRoleListPanel: no free formation slot; nothing fielded");
                return;
            }
        }
        // A copy goes out; the formation is stored only once the server took it.
        into.team.heroes[static_cast<std::size_t>(into.selectPos)] = rid;
        request(UseRoleCard(rid, into.team), {.redraw = [this](const CardFielded& fielded) { fieldedCard(fielded); }});
    }

    void fieldedCard(const CardFielded& fielded) {
        if (fielded.newRole) {
            // fromType_ and roleID_ are read after doClose(), so this object has to last until the
            // handler returns.
            doClose();
            if (fromType_ == ExchangeRoleListPanel::ROLELIST_ADD_ROLE)
                UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, Json{{"rid", roleID_}});
            else if (fromType_ == ExchangeRoleListPanel::EMBATTLE_ADD_ROLE)
                UiMan::sendMessage(UiMan::MSG::EMBATTLE_ADD_ROLE, Json::object());
        }
        PlayerGuideData::updateGoal(GuideGoal::HeroInTroop, Json(PlayerCoreData::getAssignRoleNum()));
        PlayerGuideData::runCheckSequence(kFieldTargets);
    }

    std::int64_t roleID_;
    int fromType_;
    std::optional<FieldInto> fieldInto_;
    std::int64_t firstRid_ = -1;
    host::Widget firstItem_;
    CellList<Card> rows_;
};

}  // namespace

void ExchangeRoleListPanel::load() { ModuleState<ExchangeRoleListPanel>::create(); }

void ExchangeRoleListPanel::show(std::int64_t rid, const Json& args, int fromType) {
    ModuleState<ExchangeRoleListPanel>::instance();  // raises when the module is not loaded
    ExchangeRoleListScreen::open(rid, args, fromType);
}

void openExchangeRoleList(std::int64_t rid, const Json& args, int fromType) {
    // show() raises unless the module is loaded, so the load comes first.
    requireModule(ExchangeRoleListPanel::kModulePath);
    ExchangeRoleListPanel::show(rid, args, fromType);
}

}  // namespace vestrano
