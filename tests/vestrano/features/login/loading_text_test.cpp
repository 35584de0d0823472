/*
 * Checks the loading tips: init reads them from a table, the held list keeps the table's order,
 * and each request for a shuffled list draws a new order from the host device's random source.
 */
#include "vestrano/features/login/loading_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vestrano/state/store_fixture.h"
#include "vestrano/runtime/json.h"

namespace vestrano {
namespace loading_text_test {

class LoadingTextTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        LoadingText::load();
    }
    void tips(const std::string& rows) {
        // The table has to be written before init, which replaces the tips loaded in SetUp.
        table("loadingtext.dat", "Id\tContent", rows);
        LoadingText::init();
    }
};

TEST_F(LoadingTextTest, ShuffledTipsHoldEveryTipOnceAndTheHeldListKeepsItsOrder) {
    tips("1\tRest\n2\tTrain\n3\tFight\n");
    const Json inOrder = Json::array({"Rest", "Train", "Fight"});
    std::set<std::string> orders;
    // Three tips have 3! = 6 orders. With even odds, 40 draws miss a given one with a chance of
    // (5/6)^40, about 0.07 percent.
    for (int i = 0; i < 40; ++i) {
        Json shuffled = genLoadingTextTipsMap();
        orders.insert(shuffled.dump());
        std::vector<std::string> sorted = shuffled.get<std::vector<std::string>>();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"Fight", "Rest", "Train"}));
        EXPECT_EQ(json::decode(getLoadingTextAllDatas()), inOrder);
    }
    EXPECT_EQ(orders.size(), 6u);  // every order turns up
    EXPECT_EQ(host_.callEntry("getLoadingTextAllDatas"), getLoadingTextAllDatas());
}

TEST_F(LoadingTextTest, ASeededDeviceRepeatsTheOrder) {
    tips("1\tA\n2\tB\n3\tC\n4\tD\n5\tE\n");
    host_.device().seed(7);
    const Json first = genLoadingTextTipsMap();
    // The first draw has moved the random state on, so the seed must be set again right before the
    // second.
    host_.device().seed(7);
    EXPECT_EQ(genLoadingTextTipsMap(), first);
}

TEST_F(LoadingTextTest, NoTipsGiveAnEmptyList) {
    table("loadingtext.dat", "Id\tNote", "1\tno content column\n");
    LoadingText::init();
    EXPECT_EQ(genLoadingTextTipsMap(), Json::array());
    // With no tips the encoded text is an empty object, while the shuffled list is an empty array.
    EXPECT_EQ(getLoadingTextAllDatas(), "{}");
}

}  // namespace
}  // namespace vestrano
