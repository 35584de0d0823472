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

// Page kinds, as `BagScreen::open` takes them. ALL and GEM open no page: the screen shows none
// until a tab is tapped.
enum class bs : int {
    E_BAG_MENU_ALL = 1,
    E_BAG_MENU_CARD = 2,
    E_BAG_MENU_EQUIP = 3,
    E_BAG_MENU_GEM = 4,
    E_BAG_MENU_ITEM = 5,
    E_BAG_MENU_CONSUME = 6,
};

// The module's entry points: BagScreen::open(bs::E_BAG_MENU_EQUIP).
class BagScreen {
public:
    static constexpr const char* kModulePath = kBagModule;
    static constexpr const char* kScreenName = "bag-in-vst";
    static constexpr const char* kLayout = "panel/bag_panel.json";
    static void load();
    // Opens the bag on the page of `pageType`; nothing while one is open.
    static void open(bs pageType);
    // Closes the open bag, its cells given back to the pool first.
    static void close();
};

// Loads the bag's module and opens it: what the city's and the campaign's bag buttons do.
void openBag(bs pageType);

}  // namespace vestrano
