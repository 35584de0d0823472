// The command type: arguments encoded once, the reply read before anything is applied, and
// the sending (channel, waiting screen, a reply whose state is gone).
#include "vestrano/runtime/command.h"

#include <gtest/gtest.h>

#include "host/headless/request_channel.h"
#include "vestrano/runtime/module.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace command_test {

// A test's own command: it sells `count` apples and the reply gives the money and a label.
struct Sale {
    std::int64_t money = 0;
    std::string label;
};
struct Till {
    static constexpr const char* kModulePath = "test/till";
    std::int64_t money = 0;
    int applied = 0;
};
class SellApples : public Command<SellApples, Sale> {
public:
    static constexpr CommandInfo kInfo{"sell", "apples", Till::kModulePath, "apples.sell"};
    explicit SellApples(std::int64_t count) : Command(Json{{"count", count}, {"note", ""}}), count_(count) {}
    [[nodiscard]] std::optional<Refusal> check() const {
        if (count_ <= 0) return Refusal{"E_NONE", "nothing to sell"};
        return std::nullopt;
    }
    [[nodiscard]] std::optional<Sale> read(const Json& data) const {
        ReplyFields fields(data);
        Sale sale{fields.whole("money"), fields.text("label", "apples")};
        return fields.done(sale);
    }
    void apply(const Sale& sale) const {
        Till& till = ModuleState<Till>::instance();
        till.money += sale.money;
        ++till.applied;
    }

private:
    std::int64_t count_;
};

class CommandTest : public testing::SystemTest {
protected:
    CommandTest() { allowAnyRequest(); }
    void SetUp() override { ModuleState<Till>::create(); }
    void TearDown() override {
        ModuleState<Till>::destroy();
        SystemTest::TearDown();
    }
    Till& till() { return ModuleState<Till>::instance(); }
};

TEST_F(CommandTest, ArgumentsAreEncodedOnceAsTheServerGetsThem) {
    const SellApples sell(3);
    EXPECT_EQ(sell.argsText(), R"({"count":3,"note":""})");
    EXPECT_EQ(SellApples::info().inFlightKey, std::string("apples.sell"));
    EXPECT_FALSE(sell.check());
    EXPECT_EQ(SellApples(0).check()->text, "nothing to sell");
}

TEST_F(CommandTest, OnlyAReplyReadWholeIsApplied) {
    struct Case {
        const char* reply;
        bool applied;
        std::int64_t money;
    };
    const Case cases[] = {
        {R"({"code": 0, "data": {"money": 5, "label": "red"}})", true, 5},
        {R"({"code": 0, "data": {"money": 5}})", true, 5},           // the label may be left out
        {R"({"code": 0, "data": {"label": "red"}})", false, 0},      // the money may not
        {R"({"code": 0, "data": {"money": "5x"}})", false, 0},
        {R"({"code": 0, "data": {"money": 9007199254740993}})", false, 0},  // no longer a whole number
        {R"({"code": 0, "data": {"money": 5, "label": [1]}})", false, 0},
        {R"({"code": 4, "desc": "no apples", "data": {"money": 5}})", false, 0},
        {R"({"code": 0, "data": {"money": 5})", false, 0},  // not JSON
    };
    for (const Case& c : cases) {
        ModuleState<Till>::create();
        const SettledOf<SellApples> settled = SellApples(1).settle(c.reply);
        EXPECT_EQ(settled.applied(), c.applied) << c.reply;
        EXPECT_EQ(till().money, c.money) << c.reply;
        EXPECT_EQ(till().applied, c.applied ? 1 : 0) << c.reply;
    }
    EXPECT_TRUE(host_.console().contains("reply field 'money' is missing"));
    EXPECT_TRUE(host_.console().contains("reply field 'label' is not a text"));
    EXPECT_TRUE(host_.console().contains("reply of apples/sell cannot be read: nothing applied"));
    const SettledOf<SellApples> refused = SellApples(1).settle(R"({"code": 4, "desc": "no apples"})");
    EXPECT_EQ(refused.reply.code, 4);
    EXPECT_EQ(refused.reply.desc, "no apples");
}

TEST_F(CommandTest, SentCommandsSettleTheirReplyWhileTheirStateLives) {
    host_.server().reply("apples", "sell", Json{{"code", 0}, {"data", {{"money", 7}, {"label", "green"}}}});
    std::vector<std::string> labels;
    sendCommand(SellApples(2), ModuleState<Till>::loadRef(),
                [&](const SettledOf<SellApples>& s) { labels.push_back(s.applied() ? s.result->label : "-"); });
    EXPECT_EQ(host_.messages().requests().back().argsText, R"({"count":2,"note":""})");
    EXPECT_EQ(host_.messages().requests().back().kind, host::headless::RequestKind::Foreground);
    host_.advance(0.1);
    EXPECT_EQ(labels, std::vector<std::string>{"green"});
    EXPECT_EQ(till().money, 7);

    // A reply that comes after its state was made afresh is dropped, not applied to the new one.
    host_.server().reply("apples", "sell", Json{{"code", 0}, {"data", {{"money", 7}}}});
    sendCommand(SellApples(2), ModuleState<Till>::loadRef(), [&](const SettledOf<SellApples>&) { labels.push_back("late"); });
    ModuleState<Till>::create();
    host_.advance(0.1);
    EXPECT_EQ(till().money, 0);
    EXPECT_EQ(labels.size(), 1u);
    EXPECT_TRUE(host_.console().contains("reply of apples/sell dropped: the state it was sent for is gone"));
}

// Outside a screen a refused command is not sent either; the sender hears at once that nothing
// was applied, so it can let go of what it holds for the reply.
TEST_F(CommandTest, ARefusedCommandIsNotSentAndItsSenderHearsNothingApplied) {
    std::vector<bool> outcomes;
    sendCommand(SellApples(0), ModuleState<Till>::loadRef(), [&](const SettledOf<SellApples>& s) {
        outcomes.push_back(s.applied());
        EXPECT_FALSE(s.reply.ok);
        EXPECT_EQ(s.reply.code, 0);
    });
    EXPECT_TRUE(host_.messages().requests().empty());
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(host_.console().contains("request apples/sell refused before sending (E_NONE)"));
    host_.advance(0.1);
    EXPECT_EQ(till().applied, 0);
}

// A background command shows no waiting screen; a command may go on a channel of its own.
class Tally : public Command<Tally, NoResult> {
public:
    static constexpr CommandInfo kInfo{"tally", "apples", Till::kModulePath, "", true};
    Tally() = default;
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const { ++ModuleState<Till>::instance().applied; }
};

TEST_F(CommandTest, BackgroundCommandsAndOwnChannels) {
    host_.server().reply("apples", "tally", Json{{"code", 0}}).repeat = true;
    host::RequestChannel& own = host_.messages().GetNewInst(false);
    sendCommand(Tally(), ModuleState<Till>::loadRef());
    sendCommand(Tally(), ModuleState<Till>::loadRef(), {}, &own);
    const auto& sent = host_.messages().requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].kind, host::headless::RequestKind::Background);
    EXPECT_EQ(sent[0].channel, 0);
    EXPECT_EQ(sent[1].channel, 1);
    EXPECT_EQ(host_.messages().foregroundOut(), 0);
    host_.advance(0.1);
    EXPECT_EQ(till().applied, 2);
}

}  // namespace
}  // namespace vestrano
