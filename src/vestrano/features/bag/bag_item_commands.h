#pragma once
// The requests of the bag's item screens (vestrano/runtime/command.h): using an item, selling some of
// it, decomposing or fielding a hero card, and disposing of a whole quality at once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// Module paths of the screens that send them (each keeps its own request in flight).
inline constexpr const char* kItemInfoModule = "vestrano/panel/bag/item_info_panel";
inline constexpr const char* kSalePanelModule = "vestrano/panel/bag/sale_panel";
inline constexpr const char* kBatchUseModule = "vestrano/panel/bag/batch_use_panel";
inline constexpr const char* kUseExpItemModule = "vestrano/panel/bag/use_exp_panel";
inline constexpr const char* kCardInfoModule = "vestrano/panel/bag/card_info_panel";
inline constexpr const char* kBatchEquipSaleModule = "vestrano/panel/bag/batch_equip_sale";
inline constexpr const char* kBatchCardDecomposeModule = "vestrano/panel/bag/batch_card_decompose";

// The award list of an item reply, read entry by entry: what the server granted of it is kept
// even when one entry is of the wrong shape; that entry is logged and left out. An absent list
// is none; a value that is no list is logged and gives none.
AwardList readAwardEntries(const Json& list, std::string_view what);

// A quantity as the player typed it: the text read as a number, its fraction dropped (toward
// minus infinity); none for a text that holds no number.
std::optional<std::int64_t> typedWhole(const std::string& text);
// A typed quantity as a box keeps it: a whole number from 1 to `most` (1 for a text without a
// number, and when `most` is below 1).
std::int64_t typedQuantity(const std::string& text, std::int64_t most);

// What a use gave: the awards (every change of count, the spent item included) and, for a god
// piece composed, the new equipment records.
struct ItemUsed {
    AwardList awards;
    UserData::EquipRecords equip;
};

// use of inventory with `rid` 0: `num` of material `id` used, composed or opened. `num` goes
// out as it is given: the compose of "merge" and "godequip" sends the table's text. With
// `withEquip` the reply's `equip` records are taken into the store (a god piece composed).
class UseItem : public Command<UseItem, ItemUsed> {
public:
    static constexpr CommandInfo kInfo{"use", "inventory", kItemInfoModule, "bag-use-item"};
    UseItem(std::int64_t id, const Json& num, bool withEquip = false);
    [[nodiscard]] std::optional<ItemUsed> read(const Json& data) const;
    void apply(const ItemUsed& used) const;

private:
    bool withEquip_;
};

// What a sale took and gave: how many went (the reply's echo, else the request's own) and the
// proceeds.
struct ItemSold {
    std::string type;  // "material" or "gem"
    std::int64_t id = 0;
    std::int64_t num = 0;
    AwardList awards;
};

// sell of inventory: `num` of the material or gem `id`. The count goes down by what the server
// says it sold, never below 0; the proceeds come as awards.
class SellItem : public Command<SellItem, ItemSold> {
public:
    static constexpr CommandInfo kInfo{"sell", "inventory", kSalePanelModule, "bag-sell-item"};
    SellItem(std::string type, std::int64_t id, std::int64_t num);
    [[nodiscard]] std::optional<ItemSold> readReply(const Reply& reply) const;
    void apply(const ItemSold& sold) const;

private:
    std::string type_;
    std::int64_t id_, num_;
};

// What experience items did to a hero: the level and experience the reply gives, each when it
// is a whole number.
struct HeroFed {
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> xp;
};

// use of inventory with a hero: `num` experience items of material `id` fed to hero `rid`. The
// hero takes the reply's level and experience; the items go down by the quantity sent.
class FeedExpItems : public Command<FeedExpItems, HeroFed> {
public:
    static constexpr CommandInfo kInfo{"use", "inventory", kUseExpItemModule, "bag-feed-exp"};
    FeedExpItems(std::int64_t id, std::int64_t num, std::int64_t rid);
    [[nodiscard]] std::optional<HeroFed> read(const Json& data) const;
    void apply(const HeroFed& fed) const;

private:
    std::int64_t id_, num_, rid_;
};

// What a decomposition gave: the soul and how many cards went.
struct CardsDecomposed {
    std::int64_t soul = 0;
    std::int64_t num = 0;
};

// kill_role_card of inventory: one card of hero `rid` turned into soul.
class KillRoleCard : public Command<KillRoleCard, CardsDecomposed> {
public:
    static constexpr CommandInfo kInfo{"kill_role_card", "inventory", kCardInfoModule, "bag-card-info"};
    explicit KillRoleCard(std::int64_t rid);
    [[nodiscard]] std::optional<CardsDecomposed> readReply(const Reply& reply) const;
    void apply(const CardsDecomposed& done) const;

private:
    std::int64_t rid_;
};

// sell_batch_equip of inventory: every unworn piece of quality `type` (1 green to 3 purple)
// sold. The server does not list what it sold: the pieces of the quality it names (its echo,
// else the request's) are taken off the store by the same rule.
struct BatchSold {
    int quality = 0;
    AwardList awards;
};
class SellBatchEquip : public Command<SellBatchEquip, BatchSold> {
public:
    static constexpr CommandInfo kInfo{"sell_batch_equip", "inventory", kBatchEquipSaleModule, "bag-batch-sale"};
    explicit SellBatchEquip(int quality);
    [[nodiscard]] std::optional<BatchSold> readReply(const Reply& reply) const;
    void apply(const BatchSold& sold) const;

private:
    int quality_;
};

// The unworn pieces the player owns of equips.dat Quality `quality` (as text), in id order.
std::vector<std::int64_t> unwornEquipOfQuality(int quality);

// kill_batch_card of inventory: every card of one quality word turned into soul; the cards of
// that word are set to 0 and the reply's soul added.
class KillBatchCard : public Command<KillBatchCard, std::int64_t> {
public:
    static constexpr CommandInfo kInfo{"kill_batch_card", "inventory", kBatchCardDecomposeModule, "bag-batch-card"};
    explicit KillBatchCard(std::string quality);
    [[nodiscard]] std::optional<std::int64_t> read(const Json& data) const;
    void apply(const std::int64_t& soul) const;

private:
    std::string quality_;
};

}  // namespace vestrano
