/*
 * Lists the shops' server commands for the command table, pairing each with a way to build it and
 * a sample of a successful reply. The factories are small functions, so a command is made when its
 * factory is called, not when the table is filled. The replies are JSON texts in the shape the
 * command's own `read` takes, with code 0 outside and the payload under `data`. A change to what a
 * command reads therefore belongs in its sample here as well.
 */
#include "vestrano/features/shops/shops_command_rows.h"

#include "vestrano/features/shops/gift_code_commands.h"
#include "vestrano/features/shops/new_server_target_commands.h"
#include "vestrano/features/shops/hero_shop_commands.h"
#include "vestrano/features/shops/gift_pack_commands.h"
#include "vestrano/features/shops/shop_commands.h"

namespace vestrano {

namespace {

// The keys of `goods` are positions, not ids: the second good has id 6 and stands at position 5.
// Gaps between positions are allowed. The first good costs 99 * 0.5 = 49.5 gold, the second 40 * 1
// = 40 cash. `day` has the form of Shop::today(), year * 10000 + month * 100 + day.
constexpr const char* kShopGetReply = R"({"code": 0, "data": {"shop": {"day": 20270101, "lucky": 3, "refresh": 0,
    "goods": {"1": {"id": 1, "type": "equip", "num": 1, "price": 99, "ptype": "gold", "sale": 0.5},
              "5": {"id": 6, "type": "material", "num": 5, "price": 40, "ptype": "cash", "sale": 1}}}}})";

}  // namespace

void addShopsCommands(std::vector<CommandEntry>& table) {
    // The samples use both forms of `goods` that Shop::readGoods takes. Buy-all's is an object
    // whose key keeps the one good left at position 4; refresh's is a list, so its only entry
    // becomes position 1 and costs 100 * 0.8 = 80 gold. The entries pass through an initializer
    // list and are copied into the table, so CommandEntry has to stay copyable. A raw text ends at
    // the first closing bracket followed by a quote, so no sample may contain that pair.
    table.insert(table.end(), {
        // ---- gift codes ----
        commandRow<ExchangeCDKey>([] { return ExchangeCDKey({"cash.50", "7", "sample-key"}); },
                                  R"({"code": 0, "data": {"awards": [["user", "cash", 50]]}})"),
        // ---- gift packs ----
        commandRow<GiftGet>([] { return GiftGet(); }, R"({"code": 0, "data": {"state": {"1": 1, "2": 0, "3": 1}}})"),
        commandRow<GiftReceive>([] { return GiftReceive(3); },
                                R"({"code": 0, "data": {"state": {"1": 1, "2": 0, "3": 0}, "awards": [["user", "cash", 100]],
                                    "equip": {"9102": {"id": 2, "rid": 0}}}})"),
        // ---- the new-server targets ----
        commandRow<GetAllTarget>([] { return GetAllTarget(); },
                                 R"({"code": 0, "data": {"all_target": {"day_got": {"1": {"1": 1, "2": 0, "3": 2}, "2": {"1": 0}},
                                     "vip_got": {"1": 0}}}})"),
        commandRow<GetAllTargetRewards>([] { return GetAllTargetRewards(1, 2); },
                                        R"({"code": 0, "data": {"awards": [["material", 6, 2]]}})"),
        // ---- the general shop ----
        commandRow<ShopGet>([] { return ShopGet(); }, kShopGetReply),
        commandRow<ShopBuy>([] { return ShopBuy(1); },
                            R"({"code": 0, "data": {"awards": [["material", 6, 5]], "equip": {"9101": {"id": 2, "rid": 0}}, "lucky": 4}})"),
        commandRow<ShopBuyAll>([] { return ShopBuyAll(); },
                               R"({"code": 0, "data": {"awards": [["material", 6, 5]], "lucky": 6, "goods": {"4": {"id": 1,
                                   "type": "gem", "num": 1, "price": 500, "ptype": "cash", "sale": 1}}}})"),
        commandRow<ShopRefresh>([] { return ShopRefresh(); },
                                R"({"code": 0, "data": {"cash": -10, "refresh": 1, "goods": [{"id": 6, "type": "material", "num": 2,
                                    "price": 100, "ptype": "gold", "sale": 0.8}]}})"),
        // ---- the hero-piece shop ----
        commandRow<PieceShopGet>([] { return PieceShopGet(); },
                                 R"({"code": 0, "data": {"shop_role": {"fresh_time": 1767250800, "cash_refresh": 0, "goods": {
                                     "1": {"type": "material", "id": 1002, "num": 5, "price": 100, "ptype": "soul",
                                           "is_sell": 0, "well": 1},
                                     "2": {"type": "role", "id": 3, "num": 1, "price": 300, "ptype": "cash",
                                           "is_sell": 0, "well": 0}}}}})"),
        commandRow<PieceShopBuy>([] { return PieceShopBuy(1); },
                                 R"({"code": 0, "data": {"awards": [["material", 1002, 5], ["user", "soul", -100]],
                                     "shop_role": {"goods": {"1": {"type": "material", "id": 1002, "num": 5, "price": 100,
                                                                   "ptype": "soul", "is_sell": 1, "well": 1}}}}})"),
        commandRow<PieceShopRefresh>([] { return PieceShopRefresh(); },
                                     R"({"code": 0, "data": {"cash": -20, "shop_role": {"fresh_time": 1767272400, "cash_refresh": 1,
                                         "goods": {"1": {"type": "material", "id": 6, "num": 2, "price": 5000, "ptype": "gold",
                                                         "is_sell": 0, "well": 0}}}}})"),
    });
}

}  // namespace vestrano
