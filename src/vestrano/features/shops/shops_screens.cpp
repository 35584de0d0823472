/*
 * Lists the shops' screens for the screen table, each with its name, module path, opening
 * function, sample arguments or null, and a label. Each opening function calls `loaded` for its
 * module before it opens the screen, since the screens work on module state.
 */
#include "vestrano/features/shops/shops_screens.h"

#include "vestrano/features/shops/gift_code_screen.h"
#include "vestrano/features/shops/gift_packs_screen.h"
#include "vestrano/features/shops/hero_shop_screen.h"
#include "vestrano/features/shops/new_server_targets_screen.h"
#include "vestrano/features/shops/shop_screen.h"

namespace vestrano {

void addShopsScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {ExchangeCDKeyPanel::kScreenName, ExchangeCDKeyPanel::kModulePath,
         [](const Json&) {
             loaded<ExchangeCDKeyPanel>();
             genExchangeCDKeyPanel();
         },
         nullptr, "ExchangeCDKeyPanelScreen"},
        {ExchangeGiftsPanel::kScreenName, ExchangeGiftsPanel::kModulePath,
         [](const Json& args) {
             // Arguments that cannot be read as a gift state open the panel on a default one.
             loaded<ExchangeGiftsPanel>();
             ExchangeGiftsPanel::open(ExchangeGiftsPanel::readState(args).value_or(GiftState{}));
         },
         Json{{"1", 1}, {"2", 0}, {"3", 1}, {"4", 0}}, "ExchangeGiftsPanelScreen"},
        {GiftsPanel::kScreenName, GiftsPanel::kModulePath,
         [](const Json&) {
             loaded<GiftsPanel>();
             genGiftsPanel();
         },
         nullptr, "GiftsPanelScreen"},
        {Shop::kScreenName, Shop::kModulePath,
         [](const Json& args) {
             loaded<Shop>();
             // The goods go into the cache before the screen opens, because its first drawing
             // reads them from there. If the arguments cannot be read, the cache stays as it was.
             // The sample's day is fixed, so on any other local day the screen's own day test may
             // still send a `get`.
             if (auto day = ShopGet().read(args)) ShopGet().apply(*day);
             Shop::open();
         },
         Json{{"shop",
               {{"day", 20270101},
                {"lucky", 3},
                {"refresh", 0},
                {"goods",
                 {{"1", {{"type", "equip"}, {"id", 1}, {"num", 1}, {"price", 99}, {"ptype", "gold"}, {"sale", 0.5}}},
                  {"2", {{"type", "gem"}, {"id", 1}, {"num", 2}, {"price", 300}, {"ptype", "cash"}, {"sale", 0.8}}},
                  {"4", {{"type", "material"}, {"id", 6}, {"num", 5}, {"price", 40}, {"ptype", "cash"}, {"sale", 1}}},
                  {"5", {{"type", "material"}, {"id", 42}, {"num", 1}, {"price", 5000}, {"ptype", "gold"}, {"sale", 0.1}}}}}}}},
         "ShopScreen"},
        {PieceShop::kScreenName, PieceShop::kModulePath,
         [](const Json&) {
             loaded<PieceShop>();
             PieceShop::open();
         },
         nullptr, "PieceShopScreen"},
    });
}

}  // namespace vestrano
