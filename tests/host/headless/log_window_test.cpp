// The logs a long session writes to keep their newest entries and stay bounded.
#include <gtest/gtest.h>

#include <numeric>

#include "host/headless/headless_host.h"
#include "host/newest.h"
#include "vestrano/seams.h"

namespace {

TEST(LogWindow, KeepsTheNewestEntriesInOrderAndNeverTwiceTheWindow) {
    std::vector<int> log;
    for (int i = 1; i <= 100; ++i) {
        log.push_back(i);
        host::keepNewest(log, 7);
        ASSERT_LT(log.size(), 14u);
        const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(i), 7);
        std::vector<int> newest(kept);
        std::iota(newest.begin(), newest.end(), i - static_cast<int>(kept) + 1);
        ASSERT_TRUE(std::equal(newest.begin(), newest.end(), log.end() - static_cast<std::ptrdiff_t>(kept))) << i;
        ASSERT_EQ(log.back(), i);
    }
}

TEST(LogWindow, ConsoleAndStandInNotesStayBoundedOverALongSession) {
    host::headless::HeadlessHost h;
    vestrano::seams::reset();
    const std::size_t many = 3 * host::kLogWindow + 5;
    for (std::size_t i = 0; i < many; ++i) {
        h.console().print("line " + std::to_string(i));
        vestrano::seams::mainsceneOnShowAPI();
    }
    EXPECT_LT(h.console().lines().size(), 2 * host::kLogWindow);
    EXPECT_GE(h.console().lines().size(), host::kLogWindow);
    EXPECT_EQ(h.console().lines().back().text, "line " + std::to_string(many - 1));
    EXPECT_TRUE(h.console().contains("line " + std::to_string(many - host::kLogWindow)));
    EXPECT_FALSE(h.console().contains("line 0"));  // no other line starts so
    // A place marked in the whole run's count stays put while the window drops old lines.
    EXPECT_EQ(h.console().total(), many);
    EXPECT_EQ(h.console().dropped() + h.console().lines().size(), many);
    EXPECT_LT(vestrano::seams::calls().size(), 2 * host::kLogWindow);
    EXPECT_GE(vestrano::seams::calls().size(), host::kLogWindow);
    vestrano::seams::reset();
}

}  // namespace
