#pragma once
// The bag ("bag-in-vst"): what the player owns under four tabs, each spread over swipeable
// pages of 21 cells with page dots below: unworn equipment, hero cards, items ("other"
// materials) and consumables ("consume" materials, then gems). The cells are the bag cell
// pool's (docs/item-pools.md): the bag attaches and detaches them and never builds or destroys
// one. A cell opens its information screen; the equipment page also shows how full the bag
// is, sells room for cash, opens the batch sale and leads to smelting, the card page opens the
// batch decomposition. Five bus messages of the item screens keep the pages current.
#include <cstdint>

#include "vestrano/features/bag/bag_commands.h"

namespace vestrano {

// The page the bag opens on, as `BagScreen::open` takes it; the screen table's opener reads
// its number from the arguments. All and Gem open no page: the screen shows none until a tab
// is tapped.
enum class BagPage : int {
    All = 1,
    Card = 2,
    Equip = 3,
    Gem = 4,
    Item = 5,
    Consume = 6,
};

// The module's entry points: BagScreen::open(BagPage::Equip).
class BagScreen {
public:
    static constexpr const char* kModulePath = kBagModule;
    static constexpr const char* kScreenName = "bag-in-vst";
    static constexpr const char* kLayout = "panel/bag_panel.json";
    static void load();
    // Opens the bag on the page of `pageType`; nothing while one is open.
    static void open(BagPage pageType);
    // Closes the open bag, its cells given back to the pool first.
    static void close();
};

// Loads the bag's module and opens it: what the city's and the campaign's bag buttons do.
void openBag(BagPage pageType);

}  // namespace vestrano
