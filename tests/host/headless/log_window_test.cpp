// The logs a long session writes to keep their newest entries and stay bounded.
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "host/headless/headless_host.h"
#include "host/newest.h"
#include "vestrano/runtime/seams.h"

namespace log_window_test {

using host::headless::HeadlessHost;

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
        (void)vestrano::seams::activityIsActive("protection");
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

// The host's own records of what the system asked for stay bounded too, newest kept; the logs
// that readers mark places in count what they dropped, so the whole run's count stays right.
TEST(LogWindow, HostRecordsKeepTheirNewestAndCountWhatTheyDrop) {
    HeadlessHost h;
    const std::size_t many = 2 * host::kLogWindow + 5;
    h.purchases().setLatency(0);
    for (std::size_t i = 0; i < many; ++i) {
        const std::string n = std::to_string(i);
        h.sound().playButtonSound(static_cast<int>(i));
        h.prompts().AddPromt("prompt " + n);
        h.prompts().ShowPanel(host::kWhite);
        h.trap().guard("frame", [&] { throw std::runtime_error("error " + n); });
        h.battle().updateAwardView(n);
        h.purchases().exchangeCash(1, 0.5, n);
        h.loop().tick();  // one payment at a time: the last one is through before the next
        h.loading().Start(false);
        h.loading().Halt();
    }
    auto bounded = [](std::size_t size) { return size >= host::kLogWindow && size < 2 * host::kLogWindow; };
    const std::string newest = std::to_string(many - 1);
    EXPECT_TRUE(bounded(h.sound().events().size()));
    EXPECT_EQ(h.sound().events().back().name, newest);
    EXPECT_EQ(h.sound().total(), many);
    EXPECT_EQ(h.sound().events()[many - 5 - h.sound().dropped()].name, std::to_string(many - 5));
    EXPECT_TRUE(bounded(h.prompts().batches().size()));
    EXPECT_EQ(h.prompts().batches().back().lines.at(0).text, "prompt " + newest);
    EXPECT_EQ(h.prompts().total(), many);
    EXPECT_TRUE(bounded(h.trap().errors().size()));
    EXPECT_EQ(h.trap().errors().back(), "error " + newest);
    EXPECT_EQ(h.trap().errorCount(), static_cast<int>(many));
    EXPECT_TRUE(bounded(h.battle().awardViews().size()));
    EXPECT_TRUE(bounded(h.battle().calls().size()));
    EXPECT_TRUE(bounded(h.purchases().calls().size()));
    EXPECT_EQ(h.purchases().calls().back().label, newest);
    EXPECT_TRUE(bounded(h.loading().events().size()));
    h.trap().clearErrors();
    EXPECT_EQ(h.trap().errorCount(), 0);
}

// Request records keep the newest window, and an older request still in flight keeps its record
// until it ends: a held reply released late still arrives, and is recorded.
TEST(LogWindow, RequestsKeepTheNewestAndThoseStillInFlight) {
    HeadlessHost h;
    auto& m = h.messages();
    m.setTimeout(1000);
    h.server().reply("mine", "dig", {{"code", 0}});
    std::vector<std::string> replies;
    m.setHoldReplies(true);
    m.RequestPost2("u", "dig", "mine", "{}", [&](const std::string& t) { replies.push_back(t); });
    m.setHoldReplies(false);
    const std::size_t many = 2 * host::kLogWindow + 5;
    for (std::size_t i = 0; i < many; ++i) {
        m.RequestPost2("u", "look", "mine", "{}", nullptr);  // unscripted: fails on the next tick
        if (i % 1000 == 999) h.advance(0.05);
    }
    h.advance(0.05);
    EXPECT_LT(m.requests().size(), 2 * host::kLogWindow);
    EXPECT_EQ(m.total(), many + 1);
    EXPECT_EQ(m.requests().back().id, static_cast<int>(many + 1));
    EXPECT_EQ(m.requests().front().id, static_cast<int>(m.dropped() + 1));
    EXPECT_EQ(m.request(2), nullptr);  // ended and dropped
    ASSERT_NE(m.request(1), nullptr);
    EXPECT_TRUE(m.request(1)->held);
    EXPECT_EQ(m.heldIds(), std::vector<int>{1});
    EXPECT_EQ(m.find("mine", "dig").size(), 1u);

    EXPECT_TRUE(m.release(1));
    h.advance(0.05);
    EXPECT_EQ(replies, std::vector<std::string>{R"({"code":0})"});
    EXPECT_EQ(m.request(1), nullptr);  // ended: its record goes with the window
    EXPECT_TRUE(m.heldIds().empty());
    EXPECT_EQ(m.last("mine", "look")->id, static_cast<int>(many + 1));
}

}  // namespace
