/*
 * Appends eleven command rows, seven for the tower and four for the treasure shop. Each row ties a
 * command type to a lambda that builds one with fixed arguments and to the JSON text of a reply
 * for that command. The lambdas capture nothing, so they can still be called after the table is
 * filled.
 */
#include "vestrano/features/tower/tower_command_rows.h"

#include "vestrano/features/tower/tower_record.h"
#include "vestrano/features/tower/treasure_shop_commands.h"

namespace vestrano {

namespace {

// A raw string, so the quotes need no escapes, and its line breaks become part of the text. JSON
// allows those between tokens but not inside a quoted string, so wrap only after a comma or brace.
constexpr const char* kTowerGetReply = R"({"code": 0, "data": {"tower": {"process": 3, "history": 40, "total": 9,
    "remain": 6, "buff": {"attack": 0.05}, "have_buff": 0, "last_two": {"1": 3, "2": 2, "3": 1}, "award": {"1": 1},
    "fail_flag": 0, "cash": 0}}})";
// One goods entry under the key "1", marked as discounted: a price of 75 against an oldprice of
// 100, a quarter off.
constexpr const char* kTreasureGetReply = R"({"code": 0, "data": {"shop": {"refresh_count": 0, "goods": {
    "1": {"type": "material", "id": 6, "num": 5, "available": 1, "ptype": "cash", "isdiscount": 1, "oldprice": 100,
          "price": 75, "cid": 1}}}}})";

}  // namespace

// Rows already in the table keep their places. The numbers within a row belong together:
// TreasureRefresh(10) is answered with cash -10, and TreasureMultiBuy(101, 2) with an award of 2.
// When one side changes, the other has to follow for the row to stay consistent.
void addTowerCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<tower::TowerGet>([] { return tower::TowerGet(); }, kTowerGetReply),
        commandRow<tower::TowerFight>([] { return tower::TowerFight(); },
                                      R"({"code": 0, "data": {"awards": [["user", "gold", 800]], "battle": {"success": 1},
                                          "tower": {"process": 4, "history": 40, "total": 12, "remain": 9, "last_two": {"4": 3}},
                                          "be_strong": {"1": 1}}})"),
        commandRow<tower::TowerReset>([] { return tower::TowerReset(tower::TowerRecord{}); },
                                      R"({"code": 0, "data": {"cash": 0, "tower": {"process": 0, "history": 40, "cash": 1}}})"),
        commandRow<tower::TowerUseBuff>([] { return tower::TowerUseBuff(tower::TowerRecord{}, tower::BuffOffer{1, "attack", 0.05, 3}); },
                                        R"({"code": 0, "data": {"buff": {"attack": 0.05}}})"),
        commandRow<tower::TowerSweep>([] { return tower::TowerSweep(); },
                                      R"({"code": 0, "data": {"awards1": [["user", "gold", 500]], "awards2": [["user", "gold", 600]],
                                          "tower": {"process": 9, "history": 40}}})"),
        commandRow<tower::TowerClaim>([] { return tower::TowerClaim(tower::TowerRecord{}, 1); },
                                      R"({"code": 0, "data": {"equip": {"9001": {"id": 1, "rid": 0}}}})"),
        commandRow<tower::TowerTop>([] { return tower::TowerTop(); },
                                    R"({"code": 0, "data": {"tops": [{"name": "Ironfist", "num": 120}], "rank": 7}})"),
        commandRow<TreasureGet>([] { return TreasureGet(); }, kTreasureGetReply),
        commandRow<TreasureBuy>([] { return TreasureBuy(1); }, R"({"code": 0, "data": {"awards": [["material", 6, 5]]}})"),
        commandRow<TreasureMultiBuy>([] { return TreasureMultiBuy(101, 2); },
                                     R"({"code": 0, "data": {"cost_type": "cash", "cost_num": -40, "awards": [["material", 38, 2]]}})"),
        commandRow<TreasureRefresh>([] { return TreasureRefresh(10); },
                                    R"({"code": 0, "data": {"cash": -10, "shop": {"refresh_count": 1, "goods": {"1": {"type": "gold",
                                        "num": 20000, "ptype": "cash", "isdiscount": 1, "oldprice": 60, "price": 48, "cid": 2}}}}})"),
    });
}

}  // namespace vestrano
