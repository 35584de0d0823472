/*
 * Draws the day's goods as a grid of cells and turns taps into the shop's get, buy, buy-all and
 * refresh commands. The screen keeps no goods of its own: it draws from the cache in
 * Shop::instance() and redraws once a command has succeeded. A test on opening and at each second
 * compares the local day with the cached one and asks for new goods when they differ.
 * Shop::readGoods turns reply JSON into the sorted list that the cells, the position lookup and
 * the tutorial rely on. The module state must exist before the screen opens, which openShop sees
 * to.
 */
#include "vestrano/features/shops/shop_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/features/city/city.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kIconDir = "uires/ui_3rd/icon/";
// These two texts are compared whole with the `desc` of a failed reply, so they must match the
// server's wording letter for letter. Refusals found before sending are told apart by
// Shop::kShortOfGold and Shop::kShortOfCash instead.
constexpr const char* kNotEnoughGold = "not enough gold";
constexpr const char* kNotEnoughCash = "not enough cash";
constexpr GuideWidget kGuideTargets[] = {GuideWidget::SHOP_BUY, GuideWidget::SHOP_CLOSE};
constexpr CellGrid kGrid{3, 286, 140, 144, 360, 3};

struct CellLook {
    std::string background, line;
};
// The position alone picks the look, not the kind of good: an equipment at position 3 gets
// frame_41, the same equipment at position 4 gets frame_36.
CellLook cellLook(const ShopGood& good) {
    if (good.pos <= 3) return {"uires/ui_3rd/common/bg/frame_41.png", "uires/ui_3rd/common/image/line_13.png"};
    return {"uires/ui_3rd/common/bg/frame_36.png", "uires/ui_3rd/common/image/line_14.png"};
}

// What a cell shows of its item: the name as rich text, the frame, the icon and the award text of
// its tip. None for an item its table lacks.
struct ItemLook {
    // The tip is written as kind.id:count, so five of material 6 give "material.6:5"; fillCell
    // hands it to showTipsForAward as it stands.
    std::string name, frame, icon, tip;
};

// Equipment takes its name colour and frame from the numeric Quality, gems and materials from the
// text in Color. An equipment tip has the count 1 whatever `num` says.
std::optional<ItemLook> itemLook(const ShopGood& good) {
    const std::string vip = good.pos <= 3 ? "(vip)" : "";
    const std::string id = std::to_string(good.id);
    if (good.type == "equip") {
        RowPtr row = Equip::getDataById(good.id);
        if (!row) return std::nullopt;
        const double quality = row->number("Quality").value_or(0);
        return ItemLook{GameController::formatString(row->get("Name") + " Lv" + row->get("ShowLv") + vip, quality),
                        Equip::getFrameUrlByQuality(quality), kIconDir + row->get("Url"), "equip." + id + ":1"};
    }
    const bool gem = good.type == "gem";
    // Whatever is neither equipment nor a gem is looked up as a material. That holds because
    // readGood lets only the three kinds through; a fourth kind would need its own branch here.
    RowPtr row = gem ? Gem::getGemDataByGid(good.id) : Material::getDataById(good.id);
    if (!row) return std::nullopt;
    const std::string colour = row->get("Color");
    return ItemLook{GameController::formatString(row->get("Name") + vip, colour),
                    gem ? Gem::getFrameUrlByColor(colour) : Material::getFrameUrlByColor(colour), kIconDir + row->get("Url"),
                    good.type + "." + id + ":" + std::to_string(good.num)};
}

// Only cash and gold have an icon; any other currency gives an empty path.
std::string priceIcon(const std::string& ptype) {
    if (ptype == "cash") return "uires/ui_3rd/icon/res/cash.png";
    if (ptype == "gold") return "uires/ui_3rd/icon/res/gold.png";
    return "";
}

// The VIP prompt of a currency the player lacks: recharge for cash, a gold purchase for gold.
void offerCurrency(const std::string& ptype) {
    if (ptype == "gold") GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, [] { openGoldPurchase(); });
    else RechargePanel::offer();
}

// Turns one JSON entry into a good, or logs it and returns none so that the caller can drop it and
// keep the others. Only the record form and the kind are checked here; the id is not looked up, so
// an id without a table row is first noticed by itemLook.
std::optional<ShopGood> readGood(std::int64_t pos, const Json& g) {
    if (!g.is_object()) {
        cclog("shop: the good at " + std::to_string(pos) + " is not a record; left out");
        return std::nullopt;
    }
    // The values are listed in the order of ShopGood's fields, so moving a field there means
    // moving it here. A record without `sale` gets 1, the full price: price 40 then costs 40,
    // while a sale of 0.5 makes it 20.
    ShopGood good{pos, strField(g, "type"), intField(g, "id"), intField(g, "num"), numField(g, "price"),
                  strField(g, "ptype"), numField(g, "sale", 1)};
    if (good.type != "equip" && good.type != "gem" && good.type != "material") {
        cclog("shop: the good at " + std::to_string(pos) + " is of kind '" + good.type + "', not sold here; left out");
        return std::nullopt;
    }
    return good;
}

// The open shop window. Its members are only widgets; the goods, the luck value and the day last
// asked for live in the module state, so they outlast a closed window and are found again by the
// next one.
class ShopScreen : public Screen<ShopScreen, Shop> {
public:
    static constexpr ScreenDecl kScreen{Shop::kScreenName, "panel/shop_panel.json", "shop_bg_img", "shop_bg_img"};

private:
    void onInit() override {
        close_ = bind<host::ui::Button>("close_button");
        closeButton(close_);
        onTap(bind<host::ui::Button>("help_button"), [] { HelpPanel::show("Shop"); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("refresh_textbutton"), [this] { doRefresh(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("buy_all_textbutton"), [this] { confirmBuyAll(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        lucky_ = bind<host::ui::Label>("cur_lucky_label");
        auto view = bind<host::ui::ScrollView>("bg_inner_image/card_sv");
        view.setClippingEnabled(true);
        // This node is the pattern the cells are cloned from, so the original is hidden and only
        // its copies are seen.
        bind<host::ui::ImageView>("bg_inner_image/item_bg_image").setVisible(false);
        CellList<ShopGood>::Options grid;
        grid.grid = kGrid;
        cells_ = CellList<ShopGood>(*this, view, {CellSource::clone(bind<host::ui::Node>("bg_inner_image/item_bg_image"))},
                                    [this](Cell& cell, const ShopGood& good, std::size_t) { fillCell(cell, good); }, grid);
        guided(GuideUI::SHOP, {std::begin(kGuideTargets), std::end(kGuideTargets)});
        // The buy button is looked up when the pointer is wanted, as the cells are filled anew
        // with each set of goods; the close button is there from the start and is handed over
        // directly.
        pointer(UiMan::MSG::PLAYERGUIDE_SHOP_BUYBTN, [this] { return firstBuyButton(); });
        pointer(UiMan::MSG::PLAYERGUIDE_SHOP_CLOSEBTN, close_);
        // The tutorial buys without a tap on the cell. The list is sorted by position, so its
        // front is the good with the lowest one; with no goods in the cache nothing is sent.
        subscribe(UiMan::MSG::PLAYERGUIDE_SHOP_BUY, [this](const Json&) {
            const ShopGoodList& goods = Shop::instance().goods.objs;
            if (!goods.empty()) doBuyOne(goods.front().pos);
        });
        subscribe(UiMan::MSG::PLAYERGUIDE_SHOP_CLOSE, [this](const Json&) { close(); });
        // The cached goods are drawn first, so the window has content while a request is still
        // out; the day test then runs once by hand, as well as from the timer.
        createNormalPanel();
        getDataFromServer();
        every(1, [this](double) { getDataFromServer(); }, "shop day test");
    }

    // Asks for the day's goods when the local day is not the cached one: once per local day (or
    // again once the cache was emptied), and never while a `get` is out.
    void getDataFromServer() {
        Shop& shop = Shop::instance();
        const std::int64_t today = Shop::today();
        if (today == shop.goods.date || inFlight(ShopGet::kInfo.inFlightKey)) return;
        // Keeps the timer from asking every second when the server's day differs from the local
        // one. If the local day is 20270102 and the reply says 20270101, the first test never
        // matches, but askedDate is already 20270102 and ends the matter until the local day
        // changes.
        if (today == shop.askedDate && shop.goods.date != -1) return;
        // Noted before sending; a failure sets it back to 0, which no calendar day equals.
        shop.askedDate = today;
        // The first buy button exists only once the goods are in: a tutorial step that points
        // at it is offered again then.
        request(ShopGet(), {.redraw = [this](const ShopDay&) {
                                createNormalPanel();
                                PlayerGuideData::runCheckSequence(kGuideTargets);
                            },
                            .failed = [](const Reply&) {
                                if (ModuleState<Shop>::exists()) Shop::instance().askedDate = 0;  // the next tick asks again
                            }});
    }

    // Draws from the cache alone and asks for nothing, so a reply must have been applied to the
    // cache before this is called.
    void createNormalPanel() {
        cells_.setRows(Shop::instance().goods.objs);
        lucky_.setText(std::to_string(Shop::instance().goods.lucky));
    }

    // Returns an empty widget while there are no cells, so the path to the first cell is tried
    // only when a cell exists.
    [[nodiscard]] host::Widget firstBuyButton() const {
        if (cells_.size() == 0) return {};
        return widgetAt("bg_inner_image/card_sv/#1/buy_textbutton");
    }

    [[nodiscard]] host::Widget widgetAt(std::string_view path) const { return bindOptional<host::ui::Node>(path).widget(); }

    // Fills one cell from its good. The item part depends on the item's table row; the count,
    // price, buy button and sale corner do not, so they are set in either case.
    void fillCell(Cell& cell, const ShopGood& good) {
        const CellLook look = cellLook(good);
        host::ui::as<host::ui::ImageView>(cell.node().widget()).loadTexture(look.background);
        cell.bind<host::ui::ImageView>("line_ico").loadTexture(look.line);
        auto frame = cell.bind<host::ui::ImageView>("item_grid_image");
        auto icon = cell.bind<host::ui::ImageView>("item_icon_image");
        auto name = cell.bind<host::ui::RichText>("item_name_label");
        if (const std::optional<ItemLook> item = itemLook(good)) {
            name.setText(item->name);
            frame.loadTexture(item->frame);
            icon.loadTexture(item->icon);
            frame.setTouchEnabled(true);
            cell.onTap(frame, [tip = item->tip] { showTipsForAward(tip); });
        } else {
            // Without a table row the name is cleared and the frame no longer takes touches, so no
            // tip can open. The good can still be bought.
            cclog("shop: no " + good.type + " row " + std::to_string(good.id) + " to show");
            name.setText("");
            frame.setTouchEnabled(false);
        }
        cell.bind<host::ui::Label>("item_num_label").setText(std::string("x").append(std::to_string(good.num)));
        cell.bind<host::ui::ImageView>("price_unit_image").loadTexture(priceIcon(good.ptype));
        auto price = cell.bind<host::ui::Label>("price_num_label");
        price.setText(std::to_string(good.shownPrice()));
        price.setColor(COLOR_TYPE::ORANGE);
        // The handler keeps the position, not a reference to the good, since a later reply may
        // replace the list; doBuyOne looks the position up again.
        cell.onTap(cell.bind<host::ui::Button>("buy_textbutton"), [this, pos = good.pos] { doBuyOne(pos); },
                   BUTTON_SOUND_TYPE::CLICK_EFFECT);
        fillSale(cell, good.sale);
        auto light = cell.bind<host::ui::ImageView>("light_img");
        auto better = cell.bind<host::ui::ImageView>("better_img");
        if (good.type == "equip" && Shop::isBetterThanWorn(good.id)) plugin::showLight(light.widget(), better.widget(), false);
        else plugin::hideLight(light.widget(), better.widget());
    }

    // Shows the price factor in tenths: 0.8 is written as 8 followed by the local sale text, and
    // 0.1 gives 1, which has a corner picture of its own. At 1 or above the corner is hidden and
    // nothing else is set.
    static void fillSale(Cell& cell, double sale) {
        auto corner = cell.bind<host::ui::ImageView>("sale_img");
        corner.setVisible(sale < 1);
        if (sale >= 1) return;
        const double tenths = sale * 10;
        cell.bind<host::ui::Label>("sale_img/sale_label").setText(numberText(tenths) + getLocalString("E_STR_SHOP_SALE"));
        corner.loadTexture(tenths == 1 ? "uires/ui_3rd/common/image/corner_blue_1.png"
                                       : "uires/ui_3rd/common/image/corner_blue_2.png");
    }

    // The pointer leads into the cached list and holds only until that list changes, so it must
    // not be kept across a request.
    [[nodiscard]] static const ShopGood* goodAt(std::int64_t pos) {
        const ShopGoodList& goods = Shop::instance().goods.objs;
        auto it = std::find_if(goods.begin(), goods.end(), [pos](const ShopGood& g) { return g.pos == pos; });
        return it == goods.end() ? nullptr : &*it;
    }

    // A position that has left the cache is ignored without a message. A purse too light can show
    // in two ways, as a refusal before sending or as a failed reply, and both end in the same
    // currency offer.
    void doBuyOne(std::int64_t pos) {
        if (goodAt(pos) == nullptr) return;
        request(ShopBuy(pos), {.redraw = [this](const ShopBought&) { afterPurchase(); },
                               .failed = [](const Reply& reply) {
                                   if (reply.desc == kNotEnoughGold) return offerCurrency("gold");
                                   if (reply.desc == kNotEnoughCash) return offerCurrency("cash");
                                   reportPurchase();
                               },
                               .refused = offerOrPrompt,
                               .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    // A purse too light for the price is offered its currency; any other refusal is a red prompt.
    static void offerOrPrompt(const Refusal& no) {
        if (no.textKey == Shop::kShortOfGold) return offerCurrency("gold");
        if (no.textKey == Shop::kShortOfCash) return offerCurrency("cash");
        if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
    }

    // The report comes last, so the tutorial looks for its next target among the cells already
    // redrawn.
    void afterPurchase() {
        createNormalPanel();
        getDataFromServer();
        reportPurchase();
    }

    // A purchase is what a tutorial step may wait for; its next pointer then shows.
    static void reportPurchase() {
        PlayerGuideData::updateGoal(GuideGoal::BuyGood, Json(1));
        PlayerGuideData::runCheckSequence(kGuideTargets);
    }

    void confirmBuyAll() {
        GameController::showMessageBox(getLocalString("E_STR_BUY_ALL"), MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { doBuyAll(); }));
    }

    // Sent even when one good is too dear for the purse: the server sells what it can, and the
    // player is shown what the rest would need.
    void doBuyAll() {
        const ShopGoodList& goods = Shop::instance().goods.objs;
        // Each good is weighed alone against the whole purse, by its unrounded cost: price 99 at
        // 0.5 counts as 49.5. Only the first one too dear, in order of position, decides which
        // currency is offered.
        auto tooDear = std::find_if(goods.begin(), goods.end(), [](const ShopGood& g) { return Shop::purse(g.ptype) < g.cost(); });
        // Copied as text before sending, because the iterator points into the cached list, which
        // the command may replace.
        const std::string shortOf = tooDear == goods.end() ? "" : tooDear->ptype;
        const bool sent = request(ShopBuyAll(), {.redraw = [this](const ShopBought&) {
            createNormalPanel();
            getDataFromServer();
            GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
        },
        .applied = [](const auto&) { host::city().UpdateMainCity(); }});
        // The offer follows the sending at once and does not wait for the reply; if nothing was
        // sent, none is made.
        if (sent && !shortOf.empty()) offerCurrency(shortOf);
    }

    // The day's last refresh is refused at once; a purse short of the price is told after the
    // confirmation, when the refresh is sent.
    void doRefresh() {
        if (std::optional<Refusal> no = ShopRefresh().check(); no && no->textKey != Shop::kShortOfCash) return offerOrPrompt(*no);
        const std::optional<std::int64_t> price = Shop::refreshPrice(Shop::instance().goods.refresh);
        const std::int64_t tokens = PlayerCoreData::getMaterialCount(Shop::kRefreshToken);
        // With at least one token the question names the number held, otherwise the cash price.
        const std::string text = tokens >= 1 ? formatText(getLocalString("E_STR_SHOP_REFRESH_INFO"), {FormatArg(tokens)})
                                             : formatText(getLocalString("E_STR_SHOP_REFRESH_TIPS"), {FormatArg(price.value_or(0))});
        GameController::showMessageBox(text, MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { sendRefresh(); }));
    }

    // Lack of cash reaches the player by two ways: as a refusal through offerOrPrompt, or as the
    // server's text in a failed reply.
    void sendRefresh() {
        request(ShopRefresh(), {.redraw = [this](const ShopRefreshed&) { createNormalPanel(); },
                                .failed = [](const Reply& reply) {
                                    if (reply.desc == kNotEnoughCash) offerCurrency("cash");
                                },
                                .refused = offerOrPrompt,
                                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    host::ui::Button close_;
    host::ui::Label lucky_;
    CellList<ShopGood> cells_;
};

}  // namespace

void Shop::load() { ModuleState<Shop>::create(); }

Shop& Shop::instance() { return ModuleState<Shop>::instance(); }

void Shop::open() { ShopScreen::open(); }

void Shop::close() { ShopScreen::closeAll(); }

// The module comes first because the screen reads Shop::instance() while it is being set up.
void openShop() {
    requireModule(Shop::kModulePath);
    Shop::open();
}

std::int64_t Shop::today() {
    const LocalDate d = Time::localDate(UserData::getServerTime());
    // Year, month and day take separate digits, so 1 January 2027 gives 20270101, and a later day
    // is always a larger number. The year is widened first to keep the sum in 64 bits.
    return std::int64_t{d.year} * 10000 + d.month * 100 + d.day;
}

// With count 0 the row whose Times is 1 answers, with count -1 the row whose Times is 0. The first
// match decides even if its price cell is empty, and rows without a Times number are passed over.
std::optional<std::int64_t> Shop::refreshPrice(std::int64_t count) {
    for (const RowPtr& row : GameData::instance().getArrayData("buy.dat")) {
        if (row->number("Times") != std::optional<double>(static_cast<double>(count + 1))) continue;
        return row->whole("ShopRefresh");
    }
    if (count < 0) return 0;  // before the first reply: the day's count is not known yet
    return std::nullopt;
}

// Compares base stats only, and an equal value is not better: 120 offered against 120 worn gives
// false. One hero is enough for true; an unknown table id, or no hero who may wear it, gives
// false.
bool Shop::isBetterThanWorn(std::int64_t tableId) {
    RowPtr row = Equip::getDataById(tableId);
    if (!row) return false;
    const std::string slot = row->get("Slot");
    const std::int64_t offered = Equip::getBaseStatDescAndValue(row->get("BaseStat"), row).value;
    for (const Role& hero : Role::getRolesWithSort()) {
        if (!Equip::canWear(tableId, hero.id)) continue;
        const std::optional<Equip> worn = Equip::findById(hero.getEquipIdByType(slot));
        if (!worn || offered > worn->getBaseStat().value) return true;
    }
    return false;
}

// An empty object or list gives an empty list, not none, so callers can tell "nothing for sale"
// from a reply they cannot read.
std::optional<ShopGoodList> Shop::readGoods(const Json& goods) {
    ShopGoodList out;
    if (goods.is_array()) {
        // The position comes from the entry's place in the list, not from the number of goods
        // kept: if the second of three entries is dropped, the others stay at 1 and 3.
        for (std::size_t i = 0; i < goods.size(); ++i)
            if (auto good = readGood(static_cast<std::int64_t>(i) + 1, goods[i])) out.push_back(std::move(*good));
    } else if (goods.is_object()) {
        for (auto it = goods.begin(); it != goods.end(); ++it) {
            const std::optional<std::int64_t> pos = wholeNumberOfText(it.key());
            if (!pos) {
                cclog("shop: a good at '" + it.key() + "' has no position; left out");
                continue;
            }
            if (auto good = readGood(*pos, it.value())) out.push_back(std::move(*good));
        }
    } else {
        return std::nullopt;
    }
    // Object keys are text and may come as "1", "10", "2", so the goods are sorted by number; two
    // with the same position keep the order they came in.
    std::stable_sort(out.begin(), out.end(), [](const ShopGood& a, const ShopGood& b) { return a.pos < b.pos; });
    return out;
}

}  // namespace vestrano
