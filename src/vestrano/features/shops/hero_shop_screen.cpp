/*
 * Shows the hero-piece shop, sells its goods and renews them. The commands write each reply into
 * the shared PieceShop state, and the screen's redraw handlers then fill the cells from that
 * state. shownGoods must filter the goods before a cell is filled, because a cell needs its good's
 * table row. The static functions at the end supply the refresh price and the reading of the
 * goods, which the commands use as well.
 */
#include "vestrano/features/shops/hero_shop_screen.h"

#include <algorithm>
#include <map>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/where_to_get_tip.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kFrameDir = "uires/ui_3rd/common/bg/frame_";
constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr const char* kBuyCaption = "uires/ui_3rd/common/font/goumai.png";
constexpr const char* kSoldCaption = "uires/ui_3rd/common/font/yigoumai.png";

// What a cell shows of its good, from its table rows.
struct GoodLook {
    std::string frame, icon, name, colour;
    std::int64_t soldier = 0;  // the troop type whose icon shows; 0: no class icon
    bool piece = false;        // a hero piece: the fragment mark shows
};

// Gives null for an unknown kind as well as for a missing row. shownGoods filters with this same
// lookup, which is what lets fillCell use the row without a test.
RowPtr rowOf(const PieceGood& good) {
    if (good.type == "material") return Material::getDataById(good.id);
    if (good.type == "role") return Role::getDataById(static_cast<double>(good.id));
    return nullptr;
}

GoodLook lookOf(const PieceGood& good, const Row& row) {
    if (good.type == "role") {
        // For a hero one column serves twice: Quantity picks the frame and also the colour of the
        // name.
        const std::string quality = row.get("Quantity");
        return {kFrameDir + quality + ".png", Role::getResourceByIdAndResType(good.id, RESOURCE_TYPE::ICON), row.get("Name"),
                quality, row.whole("Soldier").value_or(0), false};
    }
    const std::string colour = row.get("Color");
    // The frame name is built here, the icon name is not: Color "3" gives "frame_3.png", while Url
    // is appended as it stands and so has to bring its own extension.
    GoodLook look{kFrameDir + colour + ".png", kIconDir + row.get("Url"), row.get("Name"), colour, 0, false};
    if (row.number("PieceType").value_or(0) != 0) {
        look.piece = true;
        // A piece names its hero in UseEffect, and that hero's Soldier picks the class icon.
        // Without the hero's row the piece mark still shows and only the class icon is missing.
        const RowPtr hero = Role::getDataById(row.number("UseEffect").value_or(0));
        if (hero) look.soldier = hero->whole("Soldier").value_or(0);
        else cclog("piece shop: the piece " + std::to_string(good.id) + " names no hero of role.dat; no class icon");
    }
    return look;
}

struct PriceUnit {
    const char* icon;
    double scale;
};
// The gold and cash icons are drawn at 0.6 of their size, the soul image at full size. Whatever is
// neither gold nor soul gets the cash icon.
PriceUnit priceUnit(const std::string& ptype) {
    if (ptype == "gold") return {"uires/ui_3rd/icon/res/gold.png", 0.6};
    if (ptype == "soul") return {"uires/ui_3rd/common/image/soul_txt.png", 1};
    return {"uires/ui_3rd/icon/res/cash.png", 0.6};
}

// The purse of the good's currency against its price; a shortage is told as the currency has it.
bool canPay(const PieceGood& good) {
    // The comparison is strict, so a purse that equals the price is enough: 100 gold buys a good
    // priced at 100.
    if (good.ptype == "gold" && static_cast<double>(PlayerCoreData::getGoldValue()) < good.price) {
        GameController::showPrompts(getLocalString("E_STR_NOT_ENOUGH_GOLD"), COLOR_TYPE::RED);
        return false;
    }
    // A cash shortage leads to the recharge offer, where the other two currencies only show a
    // prompt.
    if (good.ptype == "cash" && static_cast<double>(PlayerCoreData::getCashValue()) < good.price) {
        RechargePanel::offer();
        return false;
    }
    if (good.ptype == "soul" && static_cast<double>(PlayerCoreData::getSoulValue()) < good.price) {
        GameController::showPrompts(getLocalString("E_STR_SOUL_NOT_ENOUGH"), COLOR_TYPE::RED);
        return false;
    }
    return true;
}

// The position comes from the caller, since it is the list index or object key and not a field of
// the record. An entry that is not an object is dropped alone; the rest of the goods are kept.
std::optional<PieceGood> readGood(std::int64_t pos, const Json& g) {
    if (!g.is_object()) {
        cclog("piece shop: the good at " + std::to_string(pos) + " is not a record; left out");
        return std::nullopt;
    }
    return PieceGood{pos,
                     strField(g, "type"),
                     intField(g, "id"),
                     intField(g, "num"),
                     numField(g, "price"),
                     strField(g, "ptype"),
                     intField(g, "is_sell") == 1,
                     numField(g, "well")};
}

// Binds its widgets once and refills them after each reply. Purchases and refreshes send no
// figures of their own to the cells: the handlers redraw from what the command's apply has stored.
class PieceShopScreen : public Screen<PieceShopScreen, PieceShop> {
public:
    static constexpr ScreenDecl kScreen{PieceShop::kScreenName, "panel/piece_shop_panel.json", "shop_bg_img", "shop_bg_img"};

private:
    void onInit() override {
        // The count of an earlier visit may be out of date. Until the reply lands, a refresh is
        // priced as the day's first, from the row whose Times is 1.
        PieceShop::instance().cashRefresh = 0;
        time_ = bind<host::ui::Label>("time_label");
        tokens_ = bind<host::ui::Label>("count_label");
        soul_ = bind<host::ui::Label>("soul_label");
        onTap(bind<host::ui::Button>("role_identify_btn"), [] { openRoleIdentify(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("refresh_textbutton"), [this] { refresh(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
        for (std::size_t i = 0; i < PieceShop::kCells; ++i) bindCell(i);
        showTokens();
        showSoul();
        // Comes last, as the reply's redraw writes into the labels and cells bound above.
        getDataFromServer();
    }

    // The widgets of cell i (from 0), bound once; the cells stay hidden until goods come.
    struct CellWidgets {
        host::ui::ImageView cell, frame, icon, price, sale, typeBg, typeIcon, piece, caption;
        host::ui::Label num, name, priceNum;
        host::ui::Button buy;
        PieceGood good;  // what the cell shows now; its taps read it
    };

    // The layout counts its cells from 1, so i = 0 binds "item_1_bg_image".
    void bindCell(std::size_t i) {
        const std::string root = "item_" + std::to_string(i + 1) + "_bg_image";
        CellWidgets& c = cells_[i];
        c.cell = bind<host::ui::ImageView>(root);
        c.frame = bind<host::ui::ImageView>(root + "/item_grid_image");
        c.icon = bind<host::ui::ImageView>(root + "/item_grid_image/item_icon_image");
        c.num = bind<host::ui::Label>(root + "/item_grid_image/item_num_label");
        c.piece = bind<host::ui::ImageView>(root + "/item_grid_image/sui_ico");
        c.name = bind<host::ui::Label>(root + "/item_name_label");
        c.priceNum = bind<host::ui::Label>(root + "/price_num_label");
        c.price = bind<host::ui::ImageView>(root + "/price_unit_image");
        c.sale = bind<host::ui::ImageView>(root + "/sale_img");
        c.typeBg = bind<host::ui::ImageView>(root + "/type_bg_img");
        c.typeIcon = bind<host::ui::ImageView>(root + "/type_bg_img/type_ico");
        c.buy = bind<host::ui::Button>(root + "/buy_textbutton");
        c.caption = bind<host::ui::ImageView>(root + "/buy_textbutton/buy_txt_ico");
        c.cell.setVisible(false);
        c.frame.setTouchEnabled(true);
        // The taps capture the index, not the good. They read the cell's good when tapped, so
        // handlers set once stay right after every refill.
        onTap(c.buy, [this, i] { buy(cells_[i].good); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(c.frame, [this, i] { showGood(cells_[i].good); });
    }

    // There is no drawing before the reply; the redraw finds the new record already kept by
    // PieceShopGet::apply.
    void getDataFromServer() {
        request(PieceShopGet(), {.redraw = [this](const PieceShopDay&) { showRecord(); }});
    }

    // The renewal hour and the cells, from what the last reply left.
    void showRecord() {
        const LocalDate at = Time::localDate(PieceShop::instance().lastRefreshTime);
        // The integer division drops the minutes: second 75600 of the day shows as 21, and so does
        // 77400.
        time_.setText(formatText(getLocalString("E_STR_GOLD_TREE_INFO_2"), {FormatArg(at.secondOfDay / 3600)}));
        update();
    }

    // Goods fill the cells without gaps, so a cell's number need not be the good's position. If
    // the good at position 2 of six has no row, the second cell shows position 3 and the last cell
    // is hidden. Goods beyond kCells are not drawn.
    void update() {
        const PieceGoodList goods = PieceShop::shownGoods(PieceShop::instance().goods);
        for (std::size_t i = 0; i < PieceShop::kCells; ++i) {
            if (i < goods.size()) fillCell(cells_[i], goods[i]);
            else cells_[i].cell.setVisible(false);
        }
    }

    static void fillCell(CellWidgets& c, const PieceGood& good) {
        // The cell keeps its own copy, because the list it came from is local to update and ends
        // with it.
        c.good = good;
        c.cell.setVisible(true);
        const RowPtr row = rowOf(good);
        // The row is used without a test: callers must pass only goods that shownGoods let
        // through.
        const GoodLook look = lookOf(good, *row);
        c.frame.loadTexture(look.frame);
        c.icon.loadTexture(look.icon);
        c.name.setText(look.name);
        c.name.setColor(GameController::getCCColor(look.colour));
        c.typeBg.setVisible(look.soldier != 0);
        // Loaded only for a real troop type, since 0 stands for no class icon.
        if (look.soldier != 0) c.typeIcon.loadTexture(Role::getSoldierTypeIcoUrl(look.soldier));
        c.piece.setVisible(look.piece);
        c.buy.setBright(!good.sold);
        // A bought good stays in view, but its button takes no taps, so buy is not started for it.
        // The frame still opens the tip.
        c.buy.setTouchEnabled(!good.sold);
        c.caption.loadTexture(good.sold ? kSoldCaption : kBuyCaption);
        c.caption.setGrey(good.sold);
        c.num.setText("x" + std::to_string(good.num));
        c.priceNum.setText(numberText(good.price));
        const PriceUnit unit = priceUnit(good.ptype);
        c.price.loadTexture(unit.icon);
        c.price.setScale(unit.scale);
        c.sale.setVisible(good.well > 0);
    }

    // A tap on a cell's frame: the item tip, the piece's where-to-get tip, or the hero's card.
    static void showGood(const PieceGood& good) {
        // Builds the award text the tips take: kind "material", id 12 and number 3 give
        // "material.12:3". A hero's card takes the id alone.
        const std::string award = good.type + "." + std::to_string(good.id) + ":" + std::to_string(good.num);
        if (good.type == "role") {
            requireModule(CardInfoPanel::kModulePath);
            return openCardInfo(good.id, CARD_TIPS_ENTER_TYPE::PIECE_SHOP);
        }
        const RowPtr row = Material::getDataById(good.id);
        // A material whose row is missing falls through to the plain item tip, just like one that
        // is no hero piece.
        if (row && row->number("PieceType").value_or(0) != 0) {
            requireModule(PieceRoadTips::kModulePath);
            showPieceRoadTips(award);
        } else {
            requireModule(ItemTips::kModulePath);
            showTipsForAward(award);
        }
    }

    void showTokens() {
        const std::optional<Material> token = Material::findById(PieceShop::kRefreshToken);
        const std::int64_t held = token ? token->getCount() : 0;
        // Holding no token shows an empty label instead of "0".
        tokens_.setText(held > 0 ? std::to_string(held) : "");
    }

    void showSoul() { soul_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getSoulValue()))); }

    // The good is a reference into a cell that the redraw overwrites. Its position is therefore
    // read before the request goes out, and the handlers do not capture the good.
    void buy(const PieceGood& good) {
        if (!canPay(good)) return;
        request(PieceShopBuy(good.pos), {.redraw = [this](const PieceBought& bought) {
                    // Works because PieceShopBuy::apply has put the goods with the new bought mark
                    // into the shared state; the reply's awards are only announced here, having
                    // been booked there.
                    update();
                    GameController::showAwardsFlowText(bought.awards, COLOR_TYPE::GREEN);
                    showSoul();
                    UiMan::sendMessage(UiMan::MSG::ROLEPIECE_UPDATEALL);
                },
                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    // The day's refreshes are checked first: once they are used up no token can be spent either.
    void refresh() {
        const std::int64_t cash = PlayerCoreData::getCashValue();
        const std::optional<std::int64_t> price = PieceShop::refreshPrice(PieceShop::instance().cashRefresh);
        // Without a price the day's refreshes are used up, and the message box is not opened.
        if (!price) {
            GameController::showPrompts(getLocalString("E_STR_NO_TIMES_TODAY"), COLOR_TYPE::RED);
            return;
        }
        const std::int64_t tokens = PlayerCoreData::getMaterialCount(PieceShop::kRefreshToken);
        // One token is enough for the token text, which tells how many are held; otherwise the
        // text names the cash price.
        const std::string text = tokens >= 1 ? formatText(getLocalString("E_STR_PIECE_SHOP_REFRESH_INFO"), {FormatArg(tokens)})
                                             : formatText(getLocalString("E_STR_PIECE_SHOP_REFRESH_TIPS"), {FormatArg(*price)});
        // The tokens, price and cash read at the tap are copied into the handler, so the answer is
        // judged by the same figures the text was made from.
        GameController::showMessageBox(text, MESSAGE_BOX_TYPE::OK_CANCEL, guard([this, tokens, price = *price, cash] {
                                           // The price matters only without a token. With a price
                                           // of 50 and 30 cash, no token leads to the recharge
                                           // offer, while two tokens send the refresh.
                                           if (tokens < 1 && price > cash) return RechargePanel::offer();
                                           sendRefresh();
                                       }));
    }

    // The request does not say how it is paid. The token label is redrawn afterwards because a
    // token may have been spent.
    void sendRefresh() {
        request(PieceShopRefresh(), {.redraw = [this](const PieceRefreshed&) {
                    showRecord();
                    showTokens();
                }});
    }

    host::ui::Label time_, tokens_, soul_;
    std::array<CellWidgets, PieceShop::kCells> cells_;
};

}  // namespace

void PieceShop::load() { ModuleState<PieceShop>::create(); }

PieceShop& PieceShop::instance() { return ModuleState<PieceShop>::instance(); }

void PieceShop::open() { PieceShopScreen::open(); }

void PieceShop::close() { PieceShopScreen::closeAll(); }

void openPieceShop() {
    // Must precede open: the screen's onInit uses the PieceShop instance, which exists only once
    // the module is loaded.
    requireModule(PieceShop::kModulePath);
    PieceShop::open();
}

std::optional<std::int64_t> PieceShop::refreshPrice(std::int64_t count) {
    const Rows& rows = GameData::instance().getArrayData("buy.dat");
    // The row looked for is count + 1. In a table of 10 rows a count of 2 looks for Times 3, a
    // count of 10 looks for 11 and gives none, and a count of -1 is stopped by the lower bound.
    if (count + 1 < 1 || count + 1 > static_cast<std::int64_t>(rows.size())) return std::nullopt;
    for (const RowPtr& row : rows) {
        // A row whose Times is not a number never equals the wanted one and is passed over. The
        // first match decides, even if its price cell gives no value.
        if (row->number("Times") != std::optional<double>(static_cast<double>(count + 1))) continue;
        return row->whole("RoleShopRefresh");
    }
    return std::nullopt;
}

std::optional<PieceGoodList> PieceShop::readGoods(const Json& goods) {
    PieceGoodList out;
    if (goods.is_array()) {
        // The position follows the entry's index, not the number of goods read so far: if entry 2
        // is dropped, entry 3 keeps position 3, which a purchase sends back.
        for (std::size_t i = 0; i < goods.size(); ++i)
            if (auto good = readGood(static_cast<std::int64_t>(i) + 1, goods[i])) out.push_back(std::move(*good));
        return out;
    }
    if (!goods.is_object()) return std::nullopt;
    // Sorted by number, since keys in text order would put "10" before "2".
    std::map<std::int64_t, PieceGood> byPos;
    for (auto it = goods.begin(); it != goods.end(); ++it) {
        const std::optional<std::int64_t> pos = wholeNumberOfText(it.key());
        if (!pos) {
            cclog("piece shop: a good at '" + it.key() + "' has no position; left out");
            continue;
        }
        // If two keys read as the same position, the later one replaces the earlier.
        if (auto good = readGood(*pos, it.value())) byPos.insert_or_assign(*pos, std::move(*good));
    }
    for (auto& [pos, good] : byPos) out.push_back(std::move(good));
    return out;
}

// Keeps the order of the goods and leaves the stored list untouched, so a good that is not shown
// remains in the shared state.
PieceGoodList PieceShop::shownGoods(const PieceGoodList& goods) {
    PieceGoodList out;
    for (const PieceGood& good : goods) {
        if (rowOf(good)) {
            out.push_back(good);
            continue;
        }
        // The log tells two causes apart: a known kind whose table has no such row, and a kind the
        // shop has no table for.
        const char* table = good.type == "role" ? "role.dat" : good.type == "material" ? "material.dat" : nullptr;
        if (table != nullptr) cclog("piece shop: " + std::string(table) + " has no row " + std::to_string(good.id) + "; the good is not shown");
        else cclog("piece shop: a good of kind '" + good.type + "' is not sold here; not shown");
    }
    return out;
}

}  // namespace vestrano
