/*
 * Checks that retired widget cells are freed a batch at a time on later frames, and all at once
 * when the pool is told to release them or is destroyed. The tests hold only weak pointers to the
 * cells, so an expired pointer shows that a cell is really gone. They also count the pool's
 * timers, which must be one while cells wait and none afterwards.
 */
#include "vestrano/ui/retired_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace retired_cells_test {

class RetiredCellsTest : public testing::ScreenTest {
protected:
    // Picks out the pool's timers by owner name, since the booted system may run others.
    std::size_t retiredTimers() {
        std::size_t n = 0;
        for (const auto& t : host_.loop().liveTimers()) n += t.owner == "retired cells";
        return n;
    }
    std::vector<std::weak_ptr<host::WidgetNode>> retireMany(RetiredCells& retired, std::size_t n) {
        std::vector<std::weak_ptr<host::WidgetNode>> watched;
        for (std::size_t i = 0; i < n; ++i) {
            host::WidgetPtr cell = host::Widget::create(host::WidgetKind::Layout, "cell");
            // The weak pointer must be taken before the move, which empties cell. After the move
            // the pool holds the only owning pointer, so expiry depends on it alone.
            watched.push_back(cell);
            retired.retire(std::move(cell));
        }
        return watched;
    }
    static std::size_t freed(const std::vector<std::weak_ptr<host::WidgetNode>>& watched) {
        std::size_t n = 0;
        for (const auto& w : watched) n += w.expired();
        return n;
    }
};

TEST_F(RetiredCellsTest, CellsAreFreedABatchAFrameOldestFirstUnderOneTimerThatStopsWhenDone) {
    RetiredCells retired;
    // One more than two full batches, so three ticks are needed: two free kPerFrame cells each and
    // the third frees the last one.
    const std::size_t total = 2 * RetiredCells::kPerFrame + 1;
    const std::vector<std::weak_ptr<host::WidgetNode>> watched = retireMany(retired, total);
    EXPECT_EQ(freed(watched), 0u) << "nothing is freed inside the frame that retired them";
    EXPECT_EQ(retiredTimers(), 1u);

    host_.loop().tick();
    EXPECT_EQ(retired.waiting(), total - RetiredCells::kPerFrame) << "one batch a frame";
    EXPECT_TRUE(watched.front().expired());
    EXPECT_FALSE(watched.back().expired());
    host_.loop().tick();
    host_.loop().tick();
    EXPECT_EQ(freed(watched), total);
    EXPECT_EQ(retiredTimers(), 0u) << "no timer left once everything is freed";

    retireMany(retired, 1);
    EXPECT_EQ(retiredTimers(), 1u) << "a later retirement starts it again";
}

TEST_F(RetiredCellsTest, ReleasingAllOrEndingFreesEverythingAndStopsTheTimer) {
    std::vector<std::weak_ptr<host::WidgetNode>> watched;
    {
        RetiredCells retired;
        watched = retireMany(retired, 5);
        retired.releaseAll();
        EXPECT_EQ(freed(watched), 5u);
        EXPECT_EQ(retiredTimers(), 0u);
        // Left waiting on purpose: the block ends without a tick, so only the pool's destructor
        // can free these three.
        watched = retireMany(retired, 3);
    }
    EXPECT_EQ(freed(watched), 3u) << "a pool torn down takes its retired cells with it";
    EXPECT_EQ(retiredTimers(), 0u);
}

}  // namespace retired_cells_test
}  // namespace vestrano
