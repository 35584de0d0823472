#include "vestrano/features/bag/bag_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/city.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/features/bag/bag_lists.h"
#include "vestrano/features/bag/batch_decompose.h"
#include "vestrano/features/bag/batch_equip_sale.h"
#include "vestrano/features/bag/card_info_screen.h"
#include "vestrano/features/bag/equipment_info_screen.h"
#include "vestrano/features/bag/item_info_screen.h"
#include "vestrano/features/smelting/smelting.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;
namespace act = host::actions;

constexpr const char* kFont = "uires/ui_3rd/common/font/";
constexpr const char* kDotOn = "uires/ui_3rd/common/button/page_1_selected.png";
constexpr const char* kDotOff = "uires/ui_3rd/common/button/page_1_unselected.png";
constexpr double kDotStep = 40;
constexpr double kDotY = 18;

// The four pages in the order of their tabs.
enum Kind : std::size_t { Equip = 0, Card = 1, Item = 2, Consume = 3 };
constexpr std::size_t kKinds = 4;

struct TabDecl {
    const char* view;  // the name of its page view
    const char* button;
    const char* icon;
    const char* selected;    // title image while its page shows
    const char* unselected;  // ... and otherwise (the equipment tab's has another stem)
};
constexpr TabDecl kTabs[kKinds] = {
    {"equip_page_view", "page_equip_btn", "equip_ico", "zhuangbei_1.png", "zhuang_2.png"},
    {"card_page_view", "page_card_btn", "card_ico", "kapai_1.png", "kapai_2.png"},
    {"item_page_view", "page_item_btn", "item_ico", "daoju_1.png", "daoju_2.png"},
    {"other_page_view", "page_other_btn", "other_ico", "qita_1.png", "qita_2.png"},
};

std::optional<Kind> pageOf(BagPage pageType) {
    switch (pageType) {
        case BagPage::Equip: return Equip;
        case BagPage::Card: return Card;
        case BagPage::Item: return Item;
        case BagPage::Consume: return Consume;
        default: return std::nullopt;
    }
}

BagList listOf(Kind kind) {
    switch (kind) {
        case Equip: return bag_lists::equipList();
        case Card: return bag_lists::cardList();
        case Item: return bag_lists::itemList();
        case Consume: return bag_lists::consumeList();
    }
    return {};
}

// The entry's pooled cell, built by the pool the first time a page shows it (null: no cell).
host::WidgetPtr lend(const BagEntry& entry) {
    BagItemPool& pool = BagItemPool::instance();
    switch (entry.kind) {
        case BagCellKind::Equip: return pool.lendEquip(entry.id);
        case BagCellKind::Card: return pool.lendCard(entry.id);
        case BagCellKind::Material: return pool.lendMaterial(entry.id);
        case BagCellKind::Gem: return pool.lendGem(entry.id);
    }
    return nullptr;
}

void openCell(const BagEntry& entry) {
    switch (entry.kind) {
        case BagCellKind::Equip:
            requireModule(EquipmentInfoScreen::kModulePath);
            EquipmentInfoScreen::open(entry.id);
            return;
        case BagCellKind::Card:
            requireModule(CardInfoPanel::kModulePath);
            openCardInfo(entry.id, CARD_TIPS_ENTER_TYPE::BAG);
            return;
        case BagCellKind::Material:
        case BagCellKind::Gem:
            requireModule(ItemInfoPanel::kModulePath);
            openItemInfo(entry.id, entry.kind == BagCellKind::Gem ? "gem" : "material");
            return;
    }
}

class BagView : public Screen<BagView, BagScreen> {
public:
    static constexpr ScreenDecl kScreen{BagScreen::kScreenName, BagScreen::kLayout, "bag_bg_img", "bag_bg_img"};
    explicit BagView(BagPage pageType) : pageType_(pageType) {}

    // Gives the cells back to the pool, then hides the screen.
    void closeBag() {
        releaseCells();
        close();
    }

private:
    // One kind's page view, what it lists, and its pages: the entries laid out 21 a page, each
    // on the pool's cell of its object.
    struct Page {
        host::ui::PageView view;
        BagList entries;
        CellPages<BagEntry> cells;
        bool selectedOnce = false;  // laid out by a selection since this opening
    };
    struct TextButton {
        host::ui::Button button;
        host::ui::ImageView title;
    };

    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        frame_ = bind<host::ui::ImageView>("bg_frame_img");
        dotModel_ = bind<host::ui::ImageView>("bg_frame_img/page_num_image");
        dotModel_.setVisible(false);
        for (std::size_t k = 0; k < kKinds; ++k) {
            tabs_[k] = {bind<host::ui::Button>(kTabs[k].button),
                        bind<host::ui::ImageView>(std::string(kTabs[k].button) + "/" + kTabs[k].icon)};
            onTap(tabs_[k].button, [this, k] { selectPage(Kind(k)); }, click);
        }
        count_ = bind<host::ui::Label>("count_label");
        sale_ = {bind<host::ui::Button>("open_sale_textbutton"), bind<host::ui::ImageView>("open_sale_textbutton/name_label")};
        decompose_ = {bind<host::ui::Button>("open_decompose_textbutton"),
                      bind<host::ui::ImageView>("open_decompose_textbutton/name_label")};
        expand_ = bind<host::ui::Button>("auto_expand_textbutton");
        smelt_ = bind<host::ui::Button>("go_ronglin_textbutton");
        newIco_ = bind<host::ui::ImageView>("go_ronglin_textbutton/new_ico");
        lightIco_ = bind<host::ui::ImageView>("go_ronglin_textbutton/light_ico");
        // The close sound, and the cells go back to the pool before the screen hides.
        onTap(bind<host::ui::Button>("close_button"), [this] { closeBag(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(sale_.button, [] {
            requireModule(BatchEquipSale::kModulePath);
            openBatchEquipSale();
        }, click);
        onTap(decompose_.button, [] {
            requireModule(BatchCardDecompose::kModulePath);
            openBatchCardDecompose();
        }, click);
        onTap(expand_, [this] { expandSize(); }, click);
        onTap(smelt_, [this] {
            openSmelting();
            closeBag();
        }, click);
        for (std::size_t k = 0; k < kKinds; ++k) makePageView(Kind(k));
        if (const std::optional<Kind> kind = pageOf(pageType_)) selectPage(*kind);
        else updatePageButtons();  // no page: every tab offered, no page view shown
        subscribe(M::UPDATE_ONE_EQUIP, [this](const Json&) { equipmentChanged(); });
        subscribe(M::UPDATE_EQUIP_BAG, [this](const Json&) { equipmentChanged(); });
        subscribe(M::UPDATE_ONE_CARD, [this](const Json&) { rebuild(Card); });
        subscribe(M::UPDATE_ALL_CARD, [this](const Json&) { rebuild(Card); });
        subscribe(M::UPDATE_ONE_ITEM, [this](const Json& p) { itemChanged(p); });
    }

    void onDestroy() override { releaseCells(); }

    // ---- pages ----
    void makePageView(Kind kind) {
        const host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, kTabs[kind].view);
        host::Widget view(made);
        view.setSize(bag_lists::kPageSize);
        view.setAnchorPoint({0, 0});
        view.setPosition(0, 5);
        view.setTouchEnabled(false);
        view.setVisible(false);
        host::Widget frame = frame_.widget();
        frame.addChild(view, 2);
        Page& page = pages_[kind];
        page.view = host::ui::as<host::ui::PageView>(view);
        PageOptions options{.perPage = bag_lists::kCellsPerPage,
                            .eager = true,
                            .turned = [this, kind](std::size_t) {
                                if (current_ == kind) updatePageDots();
                            },
                            .place = [](std::size_t at) { return bag_lists::cellPosition(int(at)); },
                            .pageName = "container"};
        page.cells = CellPages<BagEntry>(
            *this, page.view, CellSource::borrowed([&page](std::size_t row) { return lend(page.cells.rows()[row]); }),
            [](Cell& cell, const BagEntry& entry, std::size_t) {
                cell.onTap(cell.bind<host::ui::ImageView>("grid_img"), [entry] { openCell(entry); });
            },
            std::move(options));
        page.entries = listOf(kind);  // laid out when the page is first selected
    }

    // Every cell this screen holds goes back to the pool, attached nowhere. Only the cells still
    // on this screen's pages: a bag opened meanwhile keeps the cells it placed.
    void releaseCells() {
        for (Page& page : pages_)
            if (page.cells) page.cells.clear();
    }

    // The kind's pages anew from its list: the pooled cells of the listed objects placed 21 a
    // page, the page shown kept where it can be.
    void layOut(Kind kind) {
        Page& page = pages_[kind];
        page.view.setTouchEnabled(false);
        const std::size_t shown = std::size_t(std::max(0, page.view.getCurPageIndex()));
        page.cells.setRows(page.entries, shown);
        if (!page.entries.empty()) page.view.setTouchEnabled(true);
    }

    void selectPage(Kind kind) {
        // A page a message laid out before its first selection is laid out once more here.
        if (!pages_[kind].selectedOnce) {
            layOut(kind);
            pages_[kind].selectedOnce = true;
            if (kind == Equip) updateEquipSize();
        }
        current_ = kind;
        updatePageButtons();
        updatePageDots();
        if (kind == Equip) updateLight();
    }

    void updatePageButtons() {
        for (std::size_t k = 0; k < kKinds; ++k) {
            const bool on = current_ == Kind(k);
            tabs_[k].button.setTouchEnabled(!on);
            tabs_[k].button.setBrightStyle(on ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
            tabs_[k].icon.loadTexture(std::string(kFont) + (on ? kTabs[k].selected : kTabs[k].unselected));
            pages_[k].view.setVisible(on);
        }
        const bool equip = current_ == Equip;
        count_.setVisible(equip);
        expand_.setVisible(equip);
        expand_.setTouchEnabled(true);
        showListButton(sale_, equip, !pages_[Equip].entries.empty());
        showListButton(decompose_, current_ == Card, !pages_[Card].entries.empty());
        smelt_.setVisible(equip);
        const bool smeltOpen = double(PlayerCoreData::getPlayerLevel()) >= getGlobalIntegerValue("ForgeOpenLevel", 0);
        smelt_.setEnabled(smeltOpen);
        smelt_.setBright(smeltOpen);
    }

    // A button that acts on a whole list: in colour and touchable only while the list holds
    // something.
    static void showListButton(TextButton& b, bool shown, bool live) {
        b.button.setVisible(shown);
        b.button.setTouchEnabled(live);
        b.button.setGrey(!live);
        b.title.setGrey(!live);
    }

    // ---- dots ----
    // One dot a page of the current kind, the current page's lit; beyond the dots the frame holds,
    // the dots are a window of pages that follows the current page. While the number of dots
    // stays, only the lit dot moves: a swipe costs the same at any size.
    void updatePageDots() {
        const int n = current_ ? bag_lists::pageCount(pages_[*current_].entries.size()) : 0;
        const int shown = std::min(n, bag_lists::kMaxDots);
        if (int(dots_.size()) != shown) rebuildDots(shown);
        if (n == 0) return;
        const int c = std::clamp(pages_[*current_].view.getCurPageIndex(), 0, n - 1);
        const int dot = c - bag_lists::firstDotPage(n, c);
        if (lit_ >= 0 && lit_ < shown) host::ui::as<host::ui::ImageView>(dots_[std::size_t(lit_)]).loadTexture(kDotOff);
        host::ui::as<host::ui::ImageView>(dots_[std::size_t(dot)]).loadTexture(kDotOn);
        lit_ = dot;
    }

    void rebuildDots(int n) {
        for (host::Widget& dot : dots_) dot.removeFromParentAndCleanup(true);
        dots_.clear();
        lit_ = -1;
        const double x0 = bag_lists::firstDotX(n);
        for (int i = 0; i < n; ++i) {
            const host::WidgetPtr made = dotModel_.widget().clone();
            host::Widget dot(made);
            dot.setVisible(true);
            dot.setPosition(x0 + kDotStep * i, kDotY);
            host::ui::as<host::ui::ImageView>(dot).loadTexture(kDotOff);
            host::Widget frame = frame_.widget();
            frame.addChild(dot);
            dots_.push_back(dot);
        }
    }

    // ---- the equipment page's count and smelting light ----
    void updateEquipSize() { writeCount(PlayerCoreData::getEquipMaxSize()); }
    void writeCount(std::int64_t capacity) {
        count_.setText(std::to_string(pages_[Equip].entries.size()) + "/" + std::to_string(capacity));
    }

    void updateLight() {
        const bool on =
            bag_lists::smeltingDue(bag_lists::unwornTally(pages_[Equip].entries), PlayerCoreData::getEquipMaxSize());
        newIco_.setVisible(on);
        lightIco_.setVisible(on);
        if (!on) {
            lightIco_.stopAllActions();
            return;
        }
        // One steady turn, however often the light is shown again.
        if (lightIco_.getNumberOfRunningActions() == 0) lightIco_.runAction(act::RepeatForever(act::RotateBy(0.5, 90)));
    }

    // ---- messages ----
    void rebuild(Kind kind) {
        pages_[kind].entries = listOf(kind);
        layOut(kind);
        updatePageDots();
    }

    void equipmentChanged() {
        pages_[Equip].entries = listOf(Equip);
        layOut(Equip);
        updateEquipSize();
        updatePageDots();
        updateLight();
    }

    void itemChanged(const Json& p) {
        const std::string type = textOf(field(p, "type"));
        if (type == "gem") {
            rebuild(Consume);
            return;
        }
        if (type == "material") {
            const std::optional<std::int64_t> id = wholeNumber(field(p, "id"));
            const Row* row = id ? GameData::instance().rowOf("material.dat", std::to_string(*id)) : nullptr;
            const std::string category = row ? row->get("Category") : "";
            if (category == "consume") rebuild(Consume);
            // Hero pieces are "role" in the table; the catalogue lists them with the items.
            else if (category == "other" || category == "role") rebuild(Item);
        }
        updatePageDots();
    }

    // ---- expansion ----
    void expandSize() {
        if (refuses(ExpandBag())) return;
        const ExpandOffer offer = expandOffer();
        const std::string question = formatText(getLocalString("E_STR_EXPAND_TIPS_NAME"), {offer.step, offer.price.value_or(0)});
        GameController::showMessageBox(question, MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { sendExpand(); }));
    }

    void sendExpand() {
        request(ExpandBag(), {.redraw = [this](const BagExpanded& done) {
                                  writeCount(done.size);
                                  updateLight();
                              },
                              .failed = [](const Reply& reply) {
                                  if (reply.desc == "no expand") redPrompt("E_STR_NO_EXPAND");
                                  else if (reply.desc == "no cash") redPrompt("E_STR_CASH_NOT_ENOUGH");
                              },
                              .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    static void redPrompt(const char* key) { GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED); }

    BagPage pageType_;
    std::optional<Kind> current_;
    std::array<Page, kKinds> pages_;
    struct Tab {
        host::ui::Button button;
        host::ui::ImageView icon;
    };
    std::array<Tab, kKinds> tabs_;
    host::ui::ImageView frame_, dotModel_, newIco_, lightIco_;
    host::ui::Label count_;
    TextButton sale_, decompose_;
    host::ui::Button expand_, smelt_;
    std::vector<host::Widget> dots_;
    int lit_ = -1;  // the dot drawn lit
};

}  // namespace

void BagScreen::load() { ModuleState<BagScreen>::create(); }

void BagScreen::open(BagPage pageType) {
    ModuleState<BagScreen>::instance();
    BagView::open(pageType);
}

void BagScreen::close() {
    if (auto s = BagView::current()) s->closeBag();
}

void openBag(BagPage pageType) {
    requireModule(BagScreen::kModulePath);
    BagScreen::open(pageType);
}

}  // namespace vestrano
