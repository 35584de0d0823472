// The commands whose reply moves what the player paid for (cash, gold, goods bought, attempts
// bought, paid refreshes, the gift code) or the gold and cash a claim pays out take their reply
// after the host's time-out: the server has acted. Each is played through the request channel on the sample pack after its login, in
// both orders: the late reply before the next login refresh (applied once, the key held until
// then) and after it (the refresh frees the key; the reply is dropped).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/json.h"
#include "sim/state_snapshot.h"
#include "vestrano/features/events/fortune_god_commands.h"
#include "vestrano/state/fortune_god_data.h"
#include "vestrano/features/purchases/purchase_commands.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace late_purchases_test {

// Every command that takes a reply after its time-out, as module/act.
const std::set<std::string> kLatePurchases = {
    // bought goods and currencies
    "battle/buy_food", "user/buy_gold", "inventory/buy", "shopsell/buy", "shopsell/buy_all", "shoprole/buy",
    "treasureshop/buy", "treasureshop/multi_buy", "legionduplicate/legion_duplicate_shop_buy",
    "legionwar/legion_war_shop_buy", "rank/exchange_arena_reward", "equip/exchange", "activity/buy_seven_day",
    "activity/buy_six_day", "tavern/temple", "user/exchange_cdkey",
    // bought attempts, resets and time
    "rank/buy_times", "battle/buy_rolestory", "legionduplicate/legion_duplicate_buy_fight", "tower/reset_tower",
    "battle/second_duplicate", "role/clear_seat",
    // paid refreshes
    "shopsell/refresh", "shoprole/refresh", "treasureshop/refresh", "room/refresh", "equip/refresh_build",
    // paid for with cash or gold on the spot
    "inventory/expand_bag", "user/set_name", "equip/wash", "equip/god_inherit", "role/transfer", "redbag/open",
    // claims of gold or cash the server has paid out
    "activity/get_month_card_reward", "activity/receive_fortune_god", "activity/receive_treasure_box",
    "legion/get_tree_reward", "mercenary/pull_back",
};

std::string nameOf(const CommandInfo& info) { return std::string(info.mod) + "/" + info.act; }

TEST(LatePurchases, TheMoneyMovingCommandsAndNoOthersTakeALateReply) {
    useSystemTables();
    std::set<std::string> late;
    for (const CommandEntry& e : commandTable()) {
        if (!e.info->lateApplies) continue;
        late.insert(nameOf(*e.info));
        // The key is what keeps a second purchase back while the reply is late.
        EXPECT_STRNE(e.info->inFlightKey, "") << nameOf(*e.info);
    }
    EXPECT_EQ(late, kLatePurchases);
}

class EveryLatePurchase : public testing::ScreenTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
        requireModule(entry().info->owner);
    }
    const CommandEntry& entry() const { return commandTable().at(GetParam()); }
    Json state() { return sim::stateSnapshot(host_); }
    // Sends the command's request with its sample reply coming 14 s later (the time-out is 10 s);
    // every answer the sender gets is settled by the command.
    void sendLate() {
        const CommandInfo& info = *entry().info;
        host_.server().reply(info.mod, info.act, host::parseJsonText(entry().sampleReply)).latency = 14;
        Message::postOn(host::messages(), false, info.act, info.mod, "{}",
                        [this](const std::string& text) {
                            ++answers_;
                            applied_ += entry().play(text) ? 1 : 0;
                        },
                        info.lateApplies, info.inFlightKey);
    }
    bool keyFree() {
        const CommandInfo& info = *entry().info;
        if (!UiMan::markInFlight(info.owner, info.inFlightKey)) return false;
        UiMan::clearInFlight(info.owner, info.inFlightKey);
        return true;
    }
    int answers_ = 0;
    int applied_ = 0;
};

std::vector<std::size_t> lateCommands() {
    useSystemTables();  // the runs are named before any test starts the system
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < commandTable().size(); ++i)
        if (commandTable()[i].info->lateApplies) out.push_back(i);
    return out;
}

TEST_P(EveryLatePurchase, ALateReplyIsAppliedOnceAndALoginRefreshBeforeItDropsIt) {
    const std::string what = nameOf(*entry().info);
    const Json before = state();
    sendLate();
    host_.advance(10.5);
    EXPECT_EQ(answers_, 1);  // the time-out, which applies nothing
    EXPECT_EQ(applied_, 0);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(keyFree()) << "a second " << what << " could go out while the first one's reply is late";
    host_.advance(4);
    EXPECT_EQ(answers_, 2);
    EXPECT_EQ(applied_, 1) << "the late reply of " << what << " was not applied";
    EXPECT_TRUE(keyFree());
    EXPECT_EQ(linesHolding("reply of " + what + " after its time-out, applied"), 1);

    // The other order: a login refresh comes between the time-out and the reply.
    sendLate();
    host_.advance(10.5);
    const Json afterTimeOut = state();
    EXPECT_FALSE(keyFree());
    EXPECT_EQ(UiMan::freeLateHolds(), 1u);
    EXPECT_TRUE(keyFree());
    host_.advance(4);
    EXPECT_EQ(answers_, 3);  // only the second request's time-out came since
    EXPECT_EQ(applied_, 1);
    EXPECT_EQ(state(), afterTimeOut);
    EXPECT_EQ(linesHolding("reply of " + what + " after its time-out, dropped: a login refresh since holds its effect"), 1);
}

INSTANTIATE_TEST_SUITE_P(LatePurchases, EveryLatePurchase, ::testing::ValuesIn(lateCommands()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const CommandInfo& c = *commandTable().at(info.param).info;
                             return std::string(c.mod) + "_" + c.act;
                         });

// A purchase sent through `sendCommand` by a sender that is gone when its reply comes (a screen
// closed, a module loaded again) is still applied once, in time or late: the server has
// charged. Any other command's reply then is dropped, as before.
class SenderGone : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
        requireModule(BuyGold::kInfo.owner);
    }
};

// The reply's latency: in time, and after the time-out of 10 s.
class PurchaseSenderGone : public SenderGone, public ::testing::WithParamInterface<double> {};

TEST_P(PurchaseSenderGone, ThePurchaseIsAppliedOnce) {
    const double latency = GetParam();
    const bool late = latency > 10;
    const CommandEntry* entry = findCommand("user", "buy_gold");
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(BuyGold(1).check().has_value()) << "the sample player can buy gold";
    const std::int64_t before = goldOffer().used;
    host_.server().reply("user", "buy_gold", host::parseJsonText(entry->sampleReply)).latency = latency;
    {
        Lifetime sender;
        sendCommand(BuyGold(1), sender.ref());
    }  // the sender ends before the reply
    host_.advance(latency + 0.5);
    EXPECT_EQ(goldOffer().used, before + 1);
    EXPECT_EQ(linesHolding("reply of user/buy_gold applied, its sender gone"), 1);
    EXPECT_EQ(linesHolding("reply of user/buy_gold after its time-out, applied"), late ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LatePurchases, PurchaseSenderGone, ::testing::Values(1.0, 14.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param > 10 ? std::string("Late") : std::string("InTime");
                         });

TEST_F(SenderGone, AnotherCommandsReplyIsDropped) {
    using fortune_god::GetFortuneGod;
    requireModule(GetFortuneGod::kInfo.owner);
    const CommandEntry* entry = findCommand("activity", "get_fortune_god");
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(GetFortuneGod::kInfo.lateApplies);
    host_.server().reply("activity", "get_fortune_god", host::parseJsonText(entry->sampleReply));
    const Json before = GetGoldData::getGetGoldData();
    {
        Lifetime sender;
        sendCommand(GetFortuneGod(), sender.ref());
    }
    host_.advance(1);
    EXPECT_EQ(GetGoldData::getGetGoldData(), before);
    EXPECT_EQ(linesHolding("reply of activity/get_fortune_god dropped: the state it was sent for is gone"), 1);
}

}  // namespace late_purchases_test
}  // namespace vestrano
