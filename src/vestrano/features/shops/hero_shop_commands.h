#pragma once
// The hero-piece shop: six goods at a time (hero pieces, other materials and whole heroes) for
// gold, cash or soul. The server sets the goods and renews them at the hour shown, or for a
// refresh token or cash; a bought good keeps its cell, marked as bought. The goods and the
// renewal time are kept from the first opening until the program stops; every opening asks
// for the goods anew.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

struct PieceGood {
    std::int64_t pos = 0;  // the server's key of the good, sent back by a purchase
    std::string type;      // "material" or "role"
    std::int64_t id = 0;
    std::int64_t num = 0;
    double price = 0;
    std::string ptype;  // "gold", "cash" or "soul"
    bool sold = false;  // bought since the last renewal
    double well = 0;    // above 0: the sale mark shows
    bool operator==(const PieceGood&) const = default;
};
using PieceGoodList = std::vector<PieceGood>;

// The shop record of a reply: the server time of the next renewal, the day's refresh count and
// the goods.
struct PieceShopRecord {
    std::int64_t freshTime = 0;
    std::int64_t cashRefresh = 0;
    PieceGoodList goods;
};

class PieceShop {
public:
    static constexpr const char* kModulePath = "vestrano/panel/shop/piece_shop";
    static constexpr const char* kScreenName = "piece-shop-panel-in-vst";
    static constexpr std::int64_t kRefreshToken = 5;  // the material a refresh may be paid with
    static constexpr std::size_t kCells = 6;
    static void load();
    static PieceShop& instance();

    // Builds and shows the screen on the goods kept, and asks for the goods.
    static void open();
    static void close();

    // The price of the next refresh after `count` today: buy.dat's RoleShopRefresh of the row
    // whose Times is count + 1. None: no refresh left today (a count past the table's rows, no
    // row of that Times, or an empty cell). The row count is checked before a row is read.
    static std::optional<std::int64_t> refreshPrice(std::int64_t count);
    // The goods of a record's `goods`: a list fills positions 1, 2, ... in its order; an object
    // keyed by position gives them in ascending position order. None when it is neither.
    static std::optional<PieceGoodList> readGoods(const Json& goods);
    // The goods a cell can show: those whose table row (material.dat, role.dat) exists; the
    // others are left out with a log line.
    static PieceGoodList shownGoods(const PieceGoodList& goods);

    PieceGoodList goods;
    std::int64_t lastRefreshTime = -1;  // the renewal time of the last reply; -1 before one
    std::int64_t cashRefresh = 0;       // the day's refresh count; 0 at each opening until the reply
};

// get of shoprole: the goods; the record is also kept whole for the city's renewal check.
struct PieceShopDay {
    PieceShopRecord record;
    Json raw;  // the record as the server sent it
};
class PieceShopGet : public Command<PieceShopGet, PieceShopDay> {
public:
    static constexpr CommandInfo kInfo{"get", "shoprole", PieceShop::kModulePath, "shoprole.get"};
    PieceShopGet();
    [[nodiscard]] std::optional<PieceShopDay> read(const Json& data) const;
    void apply(const PieceShopDay& day) const;
};

// buy of shoprole: the good at one position. The goods come back with it marked as bought.
struct PieceBought {
    PieceGoodList goods;
    AwardList awards;
};
class PieceShopBuy : public Command<PieceShopBuy, PieceBought> {
public:
    static constexpr CommandInfo kInfo{"buy", "shoprole", PieceShop::kModulePath, "shoprole.buy", false, true};
    explicit PieceShopBuy(std::int64_t pos);
    [[nodiscard]] std::optional<PieceBought> read(const Json& data) const;
    void apply(const PieceBought& bought) const;
};

// refresh of shoprole: new goods, for a token or cash (the server chooses). Shares the
// purchase's in-flight key: one of the two at a time.
struct PieceRefreshed {
    PieceShopRecord record;
    std::int64_t cash = 0;
    AwardList awards;
};
class PieceShopRefresh : public Command<PieceShopRefresh, PieceRefreshed> {
public:
    static constexpr CommandInfo kInfo{"refresh", "shoprole", PieceShop::kModulePath, "shoprole.buy", false, true};
    PieceShopRefresh();
    [[nodiscard]] std::optional<PieceRefreshed> read(const Json& data) const;
    void apply(const PieceRefreshed& refreshed) const;
};

}  // namespace vestrano
