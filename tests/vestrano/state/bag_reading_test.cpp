/*
 * Checks BagReading, a snapshot of the equipment in id order with its unworn pieces counted.
 * read() takes a new snapshot, while current() hands out one shared snapshot for as long as a
 * Shared scope is open. The tests add pieces between reads to tell a held snapshot from a fresh
 * one.
 */
#include "vestrano/state/bag_reading.h"

#include <gtest/gtest.h>

#include <vector>

#include "vestrano/state/store_fixture.h"

namespace vestrano {
namespace bag_reading_test {

class BagReadingTest : public testing::StoreTest {};

std::vector<std::int64_t> idsOf(const BagReading& bag) {
    std::vector<std::int64_t> out;
    for (const BagPiece& p : bag.pieces()) out.push_back(p.id);
    return out;
}

TEST_F(BagReadingTest, EveryPieceInIdOrderWithTheUnwornCounted) {
    objects.hero(1, "A");
    // The pieces are added as 30, 10, 20, so the id order asserted below cannot come from the
    // order of adding.
    objects.equipment(30, 4, "hat", 0, 1);  // worn
    objects.equipment(10, 2, "weapon")->SetGodID(7);
    objects.equipment(20, 3, "shoes")->SetGodID(8);
    BagReading bag = BagReading::read();
    EXPECT_EQ(idsOf(bag), (std::vector<std::int64_t>{10, 20, 30}));
    const BagPiece& worn = bag.pieces().back();
    EXPECT_EQ(worn.tableId, 4);
    EXPECT_EQ(worn.owner, 1);
    EXPECT_EQ(bag.pieces().front().godId, 7);
    EXPECT_EQ(bag.unworn(), 2);
    EXPECT_FALSE(bag.unwornPlain()) << "both unworn pieces are god pieces; the plain one is worn";
    objects.equipment(40, 2, "weapon");
    // A reading does not follow the bag, so it is taken again to see piece 40.
    bag = BagReading::read();
    EXPECT_EQ(bag.unworn(), 3);
    EXPECT_TRUE(bag.unwornPlain());
}

TEST_F(BagReadingTest, OneReadingServesEveryReadUntilTheOutermostScopeCloses) {
    objects.equipment(10, 2, "weapon");
    {
        const BagReading::Shared outer;
        // This first read fixes the snapshot for the scope: piece 20, added next, stays out of it.
        const auto first = BagReading::current();
        objects.equipment(20, 2, "weapon");
        {
            const BagReading::Shared inner;
            EXPECT_EQ(BagReading::current(), first);
        }
        EXPECT_EQ(BagReading::current(), first) << "an inner scope's end keeps the outer one's reading";
        EXPECT_EQ(idsOf(*first), std::vector<std::int64_t>{10});
    }
    // Outside a scope every read sees the bag as it stands.
    EXPECT_EQ(idsOf(*BagReading::current()), (std::vector<std::int64_t>{10, 20}));
    objects.equipment(30, 2, "weapon");
    EXPECT_EQ(idsOf(*BagReading::current()), (std::vector<std::int64_t>{10, 20, 30}));
}

}  // namespace bag_reading_test
}  // namespace vestrano
