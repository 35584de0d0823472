/*
 * Shows the icon table's pictures of one use type in a grid and announces the one tapped. open()
 * turns the use type into text and builds the screen, which asks slotsFor() once for its cells. A
 * tap on a picture runs choose(), which sends the message and then goes through the same static
 * close() as a tap on the background.
 */
#include "vestrano/features/guild/badge_picker.h"

#include <utility>

#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/table_rows.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class BadgePickerScreen : public Screen<BadgePickerScreen, IconSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{IconSelectPanel::kScreenName, IconSelectPanel::kLayout, "icon_select_bg_img",
                                      "icon_select_bg_img"};
    explicit BadgePickerScreen(std::string useType) : useType_(std::move(useType)) {}

    // Lets the static close() clear the grid before it closes the screen.
    void empty() { cells_.clear(); }

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("icon_select_bg_img");
        // The background is an image rather than a button, so its touches are switched on here.
        background.setTouchEnabled(true);
        onTap(background, [] { IconSelectPanel::close(); });
        auto grid = bind<host::ui::ScrollView>("select_sv");
        grid.setClippingEnabled(true);
        grid.setDirection(host::ScrollDirection::Vertical);
        CellList<IconSelectPanel::Slot>::Options placed;
        // Slot 7, counted from 0, falls in the second row at column 2, so its centre is at x = 50
        // + 2 * 110 = 270.
        placed.grid = CellGrid{IconSelectPanel::kPerRow, IconSelectPanel::kCellStep, IconSelectPanel::kCellStep,
                               IconSelectPanel::kFirstX, IconSelectPanel::kFirstY, IconSelectPanel::kRowsInView};
        cells_ = CellList<IconSelectPanel::Slot>(
            *this, grid, {CellSource::clone(bind<host::ui::ImageView>("grid_img"))},
            [this](Cell& cell, const IconSelectPanel::Slot& slot, std::size_t) {
                auto image = host::ui::as<host::ui::ImageView>(cell.node().widget());
                // An empty slot keeps its place in the grid but is hidden and takes no touch; it
                // has no picture to load, hence the early return.
                image.setVisible(slot.filled);
                image.setTouchEnabled(slot.filled);
                if (!slot.filled) return;
                cell.bind<host::ui::ImageView>("icon_img").loadTexture(slot.image);
                cell.onTap(image, [this, id = slot.id, useType = slot.useType] { choose(id, useType); });
            },
            placed);
        cells_.setRows(IconSelectPanel::slotsFor(useType_));
    }

    void choose(const Json& id, const std::string& useType) {
        // The message must go out before close(): both arguments refer to values held by the
        // tapped cell's handler, and close() clears the cells.
        UiMan::sendMessage(UiMan::MSG::ICON_SELECT, Json{{"id", id}, {"useType", useType}});
        IconSelectPanel::close();
    }

    std::string useType_;
    CellList<IconSelectPanel::Slot> cells_;
};

}  // namespace

void IconSelectPanel::load() { ModuleState<IconSelectPanel>::create(); }
IconSelectPanel& IconSelectPanel::instance() { return ModuleState<IconSelectPanel>::instance(); }

void IconSelectPanel::open(const Json& useType) {
    instance();  // raises when the module is not loaded, before anything is built
    BadgePickerScreen::open(textOf(useType));
}

void IconSelectPanel::close() {
    // Without an open picker this does nothing.
    if (const auto picker = BadgePickerScreen::current()) {
        picker->empty();
        picker->close();
    }
}

std::vector<IconSelectPanel::Slot> IconSelectPanel::slotsFor(const std::string& useType) {
    std::vector<Slot> slots;
    std::size_t filled = 0;  // the slots up to the last filled one are kept
    for (const RowPtr& row : tableRowsOrNone(kIconTable)) {
        Slot slot;
        // A row without a UseType gives an empty optional, which never equals the one holding
        // useType; like a null row, it becomes an empty slot.
        if (row && row->find("UseType") == std::optional<std::string_view>(useType)) {
            slot.filled = true;
            const std::string id = row->get("Id");
            const std::optional<std::int64_t> n = wholeNumberOfText(id);
            // An Id that is not a whole number leaves a null id, yet the slot still counts as
            // filled.
            slot.id = n ? Json(*n) : Json();
            slot.useType = useType;
            slot.image = kIconFolder + row->get("Url");
        }
        slots.push_back(std::move(slot));
        // For type "1" and rows of types 1, 2, 1, 2 this becomes 1, then 3: the result is picture,
        // gap, picture, and the last row is cut. With no match it stays 0 and the list is empty.
        if (slots.back().filled) filled = slots.size();
    }
    slots.resize(filled);
    return slots;
}

}  // namespace vestrano
