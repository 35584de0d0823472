// A purchase's refusals belong to its commands: the shop screen, a batch of purchases or a
// recorded session are refused the same way, before anything is sent.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/headless/objects.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/shops/shop_commands.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace {

// The sample player with 100 gold and 50 cash, and a cache of three goods: equipment for 10
// gold at position 1, a gem for 80 cash at 2 (at half price: 40), a material for 200 gold at 3.
class ShopCommands : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(Shop::kModulePath);
        values().gold = 100;
        values().cash = 50;
        values().equipMaxSize = 100;
        Shop::instance().goods = ShopCache{20260101,
                                           {ShopGood{1, "equip", 2, 1, 10, "gold", 1}, ShopGood{2, "gem", 1, 1, 80, "cash", 0.5},
                                            ShopGood{3, "material", 6, 1, 200, "gold", 1}},
                                           7,
                                           0};
    }
    static std::string keyOf(const std::optional<Refusal>& no) { return no ? no->textKey : std::string("sent"); }
    host::headless::Fixture objects{host_.objectStore()};
};

TEST_F(ShopCommands, AGoodNeedsItsDiscountedPriceInItsCurrencyAndEquipmentARoomInTheBag) {
    EXPECT_EQ(keyOf(ShopBuy(1).check()), "sent");
    EXPECT_EQ(keyOf(ShopBuy(2).check()), "sent") << "40 cash at half price, 50 held";
    EXPECT_EQ(keyOf(ShopBuy(3).check()), Shop::kShortOfGold);
    EXPECT_EQ(keyOf(ShopBuy(9).check()), "sent") << "a position the cache does not hold is the server's to judge";
    values().cash = 39;
    EXPECT_EQ(keyOf(ShopBuy(2).check()), Shop::kShortOfCash);
    values().equipMaxSize = 0;
    EXPECT_EQ(keyOf(ShopBuy(1).check()), "E_STR_EQUIP_BAG_FULL");
    EXPECT_EQ(keyOf(ShopBuyAll().check()), "E_STR_EQUIP_BAG_FULL");
    EXPECT_EQ(keyOf(ShopBuy(3).check()), Shop::kShortOfGold) << "a full bag stops equipment only";
}

TEST_F(ShopCommands, BuyingEverythingIsNotStoppedByAShortPurse) {
    values().gold = 0;
    values().cash = 0;
    EXPECT_EQ(keyOf(ShopBuyAll().check()), "sent");
}

TEST_F(ShopCommands, ARefreshIsPaidByATokenOrTheDaysPriceAndEndsWithTheTable) {
    struct Case {
        std::int64_t count, tokens, cash;
        const char* expected;
    };
    for (const Case& c : {Case{0, 0, 10, "sent"}, Case{2, 0, 49, Shop::kShortOfCash}, Case{2, 1, 0, "sent"},
                          Case{99, 5, 1000, "E_STR_NO_TIMES_TODAY"}}) {
        SCOPED_TRACE(c.count);
        Shop::instance().goods.refresh = c.count;
        objects.material(Shop::kRefreshToken, c.tokens);
        values().cash = c.cash;
        EXPECT_EQ(keyOf(ShopRefresh().check()), c.expected);
    }
}

}  // namespace
}  // namespace vestrano
