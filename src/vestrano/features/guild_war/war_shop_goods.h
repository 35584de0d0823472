#pragma once
// What the war shop offers, read from the shop's reply and its tables: one good a row of
// legionwarshop.dat, sold only when its award is a material with a material.dat row, in the
// order of `Space`, then of the id, both as numbers. The heart discount is decided once per
// build: from 100 hearts on every honour price is 0.8 of `Price`, kept with its fraction, and the
// good's `Hearts` are paid besides.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"
#include "vestrano/state/game_data.h"

namespace vestrano::guild_war {

struct WarShopGood {
    std::string id;   // the goods key as the reply gave it: what the purchase sends back
    bool bought = false;  // its state is not 0
    std::string award;    // `Award1`, "material.<id>:<count>"
    std::int64_t materialId = 0;
    std::int64_t count = 0;
    double price = 0;        // the honour price shown: `Price`, or 0.8 of it with the discount
    std::int64_t hearts = 0;  // `Hearts`, paid only with the discount
    std::int64_t levelLimit = 0;  // `LegionLvLimit`
    std::int64_t pieceType = 0;   // material.dat `PieceType`
    std::int64_t hero = 0;        // material.dat `UseEffect` (the hero of a fragment or stone)
    // How the good looks: the held material's, or its material.dat row's when none is held.
    std::string name, icon, frame;
};

struct WarShopGrid {
    bool discount = false;
    std::vector<WarShopGood> goods;
};

// The goods of `goods` (the shop's `legion_war_shop.goods`: id to state) for a player holding
// `hearts`. Ids without a legionwarshop.dat row, awards of another kind and materials without a
// material.dat row are left out, each with one log line.
WarShopGrid warShopGrid(const Json& goods, std::int64_t hearts);

// The look of material `id` of `row` (material.dat): the held material's when one is held.
void materialLook(std::int64_t id, const Row& row, std::string& name, std::string& icon, std::string& frame);

// The honour price of `price` with or without the discount.
double shopPrice(double price, bool discount);

// What a cell hands its confirmation: the good, its prices as the grid showed them and the guild
// honour held at the tap.
struct WarGoodsRecord {
    bool showHeart = false;
    std::int64_t heart = 0;
    std::string shopId;
    double cost = 0;
    double haveHonor = 0;
    std::string award;  // "material.<id>:<count>"
    std::string name, icon, frame;
};

}  // namespace vestrano::guild_war
