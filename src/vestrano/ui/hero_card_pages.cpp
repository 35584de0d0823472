/*
 * Lays hero cards out on a page view placed over a background image, and resolves what each card
 * shows from the data tables. `make` has to run first, since filling, turning and dots all use the
 * view and background it stores. `fill` rebuilds the pages, and `turn` and `placeDots` then read
 * the page count and current index back from the view instead of keeping their own. The dots are
 * children of the background, so they stay put while pages scroll.
 */
#include "vestrano/ui/hero_card_pages.h"

#include <algorithm>
#include <array>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

constexpr const char* kDotOn = "uires/ui_3rd/common/button/page_1_selected.png";
constexpr const char* kDotOff = "uires/ui_3rd/common/button/page_1_unselected.png";
constexpr const char* kCardFrame = "uires/ui_3rd/common/bg/frame_";
constexpr const char* kHeadDir = "uires/ui_3rd/icon/";
constexpr double kDotStep = 30;
constexpr host::Size kDotSize{20, 20};
constexpr std::array<host::Point, HeroCardPages::kPerPage> kPlaces = {
    host::Point{140, 220}, host::Point{407, 220}, host::Point{673, 220},
    host::Point{140, 95},  host::Point{407, 95},  host::Point{673, 95}};

// A hero's head icon: its big picture's name with "_big" read as "_icon".
std::string iconOf(std::string url) {
    // The search resumes 5 characters on, past the "_icon" just written: "a_big.png" becomes
    // "a_icon.png".
    for (std::size_t at = url.find("_big"); at != std::string::npos; at = url.find("_big", at + 5)) url.replace(at, 4, "_icon");
    return kHeadDir + url;
}

}  // namespace

void HeroCardPages::make(ui::ImageView background, ui::ImageView cardTemplate, Style style, Listener listener) {
    background_ = std::move(background);
    template_ = std::move(cardTemplate);
    style_ = style;
    const host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, "roles_pv");
    host::Widget view(made);
    view.setSize(background_.getSize());
    view.setAnchorPoint({0, 0});
    view.setPosition(0, 0);
    view.setTouchEnabled(true);
    host::Widget bg = background_.widget();
    bg.addChild(view);
    view_ = ui::as<ui::PageView>(view);
    view.addEventListener(std::move(listener));
}

void HeroCardPages::fill(const std::vector<Json>& heroes, const FillCard& fillCard) {
    view_.removeAllPages();
    std::vector<host::Widget> pages;
    for (std::size_t k = 0; k < heroes.size(); ++k) {
        // A new page starts when the card's page number reaches the pages made so far: card 6
        // gives 6 / 6 = 1 with one page present, so a second is added. No heroes means no pages.
        if (k / kPerPage >= pages.size()) {
            const host::WidgetPtr made = host::Widget::create(host::WidgetKind::Layout, "page_" + std::to_string(pages.size() + 1));
            host::Widget page(made);
            page.setSize(background_.getSize());
            page.setAnchorPoint({0, 0});
            pages.push_back(page);
            view_.addPage(ui::Node(page));
        }
        const host::WidgetPtr card = template_.widget().clone();
        host::Widget placed(card);
        // The copy is shown explicitly, so the template itself may stay hidden.
        placed.setVisible(true);
        fillCard(ui::Node(card), heroes[k]);
        // The remainder picks the slot: card 7 takes slot 1, the middle of the top row on the
        // second page.
        placed.setPosition(kPlaces[k % kPerPage].x, kPlaces[k % kPerPage].y);
        pages.back().addChild(placed);
    }
}

void HeroCardPages::turn(int by) {
    const int n = static_cast<int>(view_.getPages().size());
    // With no pages the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (n == 0) return;
    view_.scrollToPage(std::clamp(view_.getCurPageIndex() + by, 0, n - 1));
}

void HeroCardPages::placeDots() {
    const int n = static_cast<int>(view_.getPages().size());
    // One-based to match the loop; the inner max keeps the bounds valid when there are no pages.
    const int current = std::clamp(view_.getCurPageIndex(), 0, std::max(n - 1, 0)) + 1;
    const double middle = background_.getSize().width / 2;
    host::Widget bg = background_.widget();
    for (int i = 1; i <= n; ++i) {
        // Dots are made only when the row grows and are reused on later calls, so repeated page
        // turns add no widgets.
        if (static_cast<int>(dots_.size()) < i) {
            const host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "page_dot_" + std::to_string(i));
            host::Widget dot(made);
            dot.setSize(kDotSize);
            bg.addChild(dot, 5);
            dots_.push_back(ui::as<ui::ImageView>(dot));
        }
        ui::ImageView& dot = dots_[static_cast<std::size_t>(i - 1)];
        dot.setVisible(true);
        dot.loadTexture(i == current ? kDotOn : kDotOff);
        // For three pages, LeftOfMiddle puts the dots at -50, -20 and +10 from the middle, and
        // Centred at -30, 0 and +30.
        const double x = style_.dots == Dots::LeftOfMiddle
                             ? middle - (static_cast<double>(n - 1) / 2) * (kDotStep + kDotSize.width) + (i - 1) * kDotStep
                             : middle + (i - 1 - (n - 1) / 2.0) * kDotStep;
        dot.setPosition(x, style_.dotY);
    }
}

void HeroCardPages::clear() {
    // Removing the view would not take the dots along, because their parent is the background.
    for (ui::ImageView& dot : dots_) dot.removeFromParent();
    dots_.clear();
    view_.removeFromParent();
}

std::optional<HeroCardLook> heroCardLook(const Json& hero, std::string_view who) {
    const std::string id = textOf(field(hero, "id"));
    const bool monster = intField(hero, "monster") == 1;
    const char* table = monster ? "monsters.dat" : "role.dat";
    const RowPtr row = GameData::instance().findRow(table, id);
    if (!row) {
        cclog(std::string(who) + ": " + table + " has no row " + id + "; its card stays empty");
        return std::nullopt;
    }
    // The two tables name the same columns differently: monsters.dat has "Quality" and "URL",
    // role.dat has "Quantity" and "Url".
    return HeroCardLook{kCardFrame + row->get(monster ? "Quality" : "Quantity") + ".png", row->get("Name"),
                        iconOf(row->get(monster ? "URL" : "Url"))};
}

void drawHeroCard(HeroCardWidgets& card, const std::optional<HeroCardLook>& look, const std::string& force) {
    // The frame keeps the texture it had, and only the texts and photo are emptied.
    if (!look) {
        card.name.setText("");
        card.force.setText("");
        card.photo.setVisible(false);
        return;
    }
    card.frame.loadTexture(look->frame);
    card.photo.loadTexture(look->head);
    card.name.setText(look->name);
    card.force.setText(force);
}

}  // namespace vestrano
