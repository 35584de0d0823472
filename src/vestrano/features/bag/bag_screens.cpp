/*
 * Adds the entries for the bag and its item, gem and equipment screens to the screen table. An
 * entry joins a screen's name and module path to an opener that takes JSON arguments, picks out
 * the fields its screen needs and calls that screen's open function. Control runs from the table
 * into a lambda here, then through the module load into the feature's own file. The openers keep
 * no state, so one that is called twice reads its arguments afresh.
 */
#include "vestrano/features/bag/bag_screens.h"

#include "vestrano/features/bag/bag_screen.h"
#include "vestrano/features/bag/batch_decompose.h"
#include "vestrano/features/bag/batch_equip_sale.h"
#include "vestrano/features/bag/batch_use_dialog.h"
#include "vestrano/features/bag/card_info_screen.h"
#include "vestrano/features/bag/equipment_info_screen.h"
#include "vestrano/features/bag/experience_items_screen.h"
#include "vestrano/features/bag/gem_decompose_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
#include "vestrano/features/bag/item_info_screen.h"
#include "vestrano/features/bag/sale_dialog.h"

namespace vestrano {

// Appends at the end, so entries already in the table keep their places. The bag's own entry is
// the one opener without a loaded call, because openBag loads the module itself. Its page travels
// as a bare number that is cast to BagPage: 3 is BagPage::Equip.
void addBagScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {GemUpgradeScreen::kScreenName, GemUpgradeScreen::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             // The load comes before the open here and in the openers below, since a feature's
             // open function may start by asking for the module state that its load creates.
             loaded<GemUpgradeScreen>();
             GemUpgradeScreen::open(arg["gid"].whole(0), arg["eid"].whole(0),
                                   arg["pos"].small(0), arg["rid"].whole(0));
         },
         Json{{"gid", 1}}, "GemUpgradePanelScreen"},
        {GemDecomposeScreen::kScreenName, GemDecomposeScreen::kModulePath,
         [](const Json& args) {
             loaded<GemDecomposeScreen>();
             GemDecomposeScreen::open(ScreenArgs(args)["gid"].whole(0));
         },
         Json{{"gid", 601}}, "GemDecomposePanelScreen"},
        {EquipmentInfoScreen::kScreenName, EquipmentInfoScreen::kModulePath,
         [](const Json& args) {
             loaded<EquipmentInfoScreen>();
             EquipmentInfoScreen::open(ScreenArgs(args)["id"].whole(0));
         },
         Json{{"id", 505}}, "EquipInfoPanelScreen"},
        // ---- the bag's item screens: {"id", "type"} or {"id", "enter"} pick the item ----
        {ItemInfoPanel::kScreenName, ItemInfoPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<ItemInfoPanel>();
             // The type word goes along with the id because an id alone does not say which kind of
             // item is meant.
             openItemInfo(arg["id"].whole(38), arg["type"].text("material"));
         },
         Json{{"id", 38}, {"type", "material"}}, "ItemInfoPanelScreen"},
        {SalePanel::kScreenName, SalePanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<SalePanel>();
             openSalePanel(arg["id"].whole(38), arg["type"].text("material"));
         },
         Json{{"id", 38}, {"type", "material"}}, "SalePanelScreen"},
        {BatchUsePanel::kScreenName, BatchUsePanel::kModulePath,
         [](const Json& args) {
             loaded<BatchUsePanel>();
             openBatchUsePanel(ScreenArgs(args)["id"].whole(84));
         },
         Json{{"id", 84}}, "BatchUsePanelScreen"},
        {UseExpPanel::kScreenName, UseExpPanel::kModulePath,
         [](const Json& args) {
             loaded<UseExpPanel>();
             openUseExpPanel(ScreenArgs(args)["id"].whole(28));
         },
         Json{{"id", 28}}, "UseExpPanelScreen"},
        {CardInfoPanel::kScreenName, CardInfoPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<CardInfoPanel>();
             // The enter number is cast without a range check. The card screen compares it with
             // BAG alone, so any other value gives the variant whose main button just closes.
             openCardInfo(arg["id"].whole(18), static_cast<CARD_TIPS_ENTER_TYPE>(arg["enter"].small(0)));
         },
         Json{{"id", 18}, {"enter", 0}}, "CardInfoPanelScreen"},
        {BatchEquipSale::kScreenName, BatchEquipSale::kModulePath,
         [](const Json&) {
             loaded<BatchEquipSale>();
             // This screen takes no arguments: it counts the player's unworn pieces itself when it
             // opens.
             openBatchEquipSale();
         },
         nullptr, "BatchEquipSaleScreen"},
        {BatchCardDecompose::kScreenName, BatchCardDecompose::kModulePath,
         [](const Json&) {
             loaded<BatchCardDecompose>();
             openBatchCardDecompose();
         },
         nullptr, "BatchCardDecomposeScreen"},
        {BagScreen::kScreenName, BagScreen::kModulePath,
         [](const Json& args) { openBag(static_cast<BagPage>(ScreenArgs(args).small(3))); }, 3,
         "BagScreen"},
    });
}

}  // namespace vestrano
