/*
 * Exercises the message bus of UiMan: callbacks are registered for a message under an owner, a
 * Lifetime, and run in order of registration when it is sent. The fixture's callbacks write to
 * `calls`, so the tests read order, parameters and missing calls from one list. A subscription
 * ends either by unregistering, which takes the owner's oldest entry, or with its owner. The tests
 * also cover changes made while a send is running, reloads of modules, and which types count as
 * messages.
 */
#include "vestrano/runtime/ui_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "vestrano/runtime/error.h"
#include "vestrano/runtime/module.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace uiman_test {

class Bus : public testing::SystemTest {
protected:
    void SetUp() override { UiMan::load(); }

    // `who` is captured by value because the callback outlives the argument. An entry reads owner,
    // message text and parameter, such as "B:updateOneItem:null" for a send without a parameter.
    UiMan::Callback noting(const std::string& who) {
        return [this, who](const std::string& msg, const Json& param) { calls.push_back(who + ":" + msg + ":" + param.dump()); };
    }

    std::vector<std::string> calls;
    Lifetime a, b, c;  // owners
public:
    // Public because Subscribing, which is not derived from the fixture, registers for the same
    // message.
    static constexpr UiMan::Msg kMsg = UiMan::MSG::UPDATE_ONE_ITEM;
};

TEST_F(Bus, SubscribersRunInOrderAndUnregisterRemovesTheOwnersFirstEntry) {
    UiMan::registerMessage(kMsg, a, noting("A1"));
    UiMan::registerMessage(kMsg, b, noting("B"));
    UiMan::registerMessage(kMsg, a, noting("A2"));
    UiMan::sendMessage(kMsg, Json{{"id", 7}});
    EXPECT_EQ(calls, (std::vector<std::string>{"A1:updateOneItem:{\"id\":7}", "B:updateOneItem:{\"id\":7}",
                                               "A2:updateOneItem:{\"id\":7}"}));
    calls.clear();
    UiMan::unregisterMessage(kMsg, a);
    UiMan::unregisterMessage(kMsg, c);           // no entry: ignored
    UiMan::unregisterMessage(UiMan::MSG::ICON_SELECT, a);  // no list: ignored
    UiMan::sendMessage(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:updateOneItem:null", "A2:updateOneItem:null"}));
    calls.clear();
    UiMan::sendMessage(UiMan::MSG::WEAR_GEM);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Bus, UnregisterTakesTheOwnersOldestRemainingEntryAcrossSendsAndSweeps) {
    UiMan::registerMessage(kMsg, a, noting("A1"));
    UiMan::registerMessage(kMsg, b, noting("B1"));
    UiMan::registerMessage(kMsg, a, noting("A2"));
    UiMan::registerMessage(kMsg, c, noting("C1"));
    UiMan::registerMessage(kMsg, b, noting("B2"));
    UiMan::registerMessage(kMsg, a, noting("A3"));
    UiMan::unregisterMessage(kMsg, a);
    UiMan::unregisterMessage(kMsg, b);
    UiMan::unregisterMessage(kMsg, a);
    // The order was A1 B1 A2 C1 B2 A3; the three calls took A1, B1 and A2, so C1, B2 and A3 are
    // left.
    EXPECT_EQ(UiMan::liveSubscriptions(), 3u);
    UiMan::sendMessage(kMsg, 1);
    UiMan::registerMessage(kMsg, a, noting("A4"));
    UiMan::unregisterMessage(kMsg, a);  // A3, not the newer A4
    UiMan::sendMessage(kMsg, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"C1:updateOneItem:1", "B2:updateOneItem:1", "A3:updateOneItem:1",
                                               "C1:updateOneItem:2", "B2:updateOneItem:2", "A4:updateOneItem:2"}));
}

TEST_F(Bus, ManyOwnersComeAndGoWithoutLosingOrder) {
    // Enough entries to pass several sweeps of a message nobody sends, with owners ending
    // and others unregistering newest first.
    std::vector<std::unique_ptr<Lifetime>> owners;
    for (int i = 0; i < 300; ++i) {
        owners.push_back(std::make_unique<Lifetime>());
        UiMan::registerMessage(kMsg, *owners.back(), noting(std::to_string(i)));
    }
    // Three equal parts: owners with remainder 1 unregister here, those with remainder 0 end below
    // without unregistering, and the 100 with remainder 2 must stay in their order.
    for (int i = 299; i >= 0; --i)
        if (i % 3 == 1) UiMan::unregisterMessage(kMsg, *owners[std::size_t(i)]);
    for (int i = 0; i < 300; i += 3) owners[std::size_t(i)].reset();
    for (int i = 0; i < 300; ++i) UiMan::registerMessage(UiMan::MSG::BATCH_SMELT, c, noting("x"));
    // All 300 entries have the same owner, so each call takes one of them and this message adds
    // nothing to the live count.
    for (int i = 0; i < 300; ++i) UiMan::unregisterMessage(UiMan::MSG::BATCH_SMELT, c);
    EXPECT_EQ(UiMan::liveSubscriptions(), 100u);
    UiMan::sendMessage(kMsg);
    std::vector<std::string> expected;
    for (int i = 2; i < 300; i += 3) expected.push_back(std::to_string(i) + ":updateOneItem:null");
    EXPECT_EQ(calls, expected);
}

TEST_F(Bus, ChangesDuringASendTakeEffectFromTheNextSend) {
    UiMan::registerMessage(kMsg, a, [this](const std::string&, const Json&) {
        calls.push_back("A");
        // `calls` is cleared between the sends, so this holds in the second one too: b has no
        // entry left to remove, and the C added then is not heard until a later send.
        if (calls.size() == 1) {
            UiMan::unregisterMessage(kMsg, b);
            UiMan::registerMessage(kMsg, c, noting("C"));
        }
    });
    UiMan::registerMessage(kMsg, b, noting("B"));
    UiMan::sendMessage(kMsg, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B:updateOneItem:1"}));
    calls.clear();
    UiMan::sendMessage(kMsg, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C:updateOneItem:2"}));
}

TEST_F(Bus, NestedSendWorksOnItsOwnCopyAndAnErrorEndsTheSend) {
    UiMan::registerMessage(kMsg, a, [this](const std::string&, const Json& p) {
        calls.push_back("A" + p.dump());
        // Only the value 1 sends again, which ends the nesting at one level. The inner send of 2
        // reaches A, B and C before the outer one goes on to B and C with 1.
        if (p == 1) UiMan::sendMessage(kMsg, 2);
    });
    UiMan::registerMessage(kMsg, b, [this](const std::string&, const Json& p) {
        calls.push_back("B" + p.dump());
        if (p == 3) throw Error("subscriber failed");
    });
    UiMan::registerMessage(kMsg, c, noting("C"));
    UiMan::sendMessage(kMsg, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "A2", "B2", "C:updateOneItem:2", "B1", "C:updateOneItem:1"}));
    calls.clear();
    // B's error comes out of sendMessage to the sender, and C, which is next in order, does not
    // hear the 3.
    EXPECT_THROW(UiMan::sendMessage(kMsg, 3), Error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A3", "B3"}));
}

TEST_F(Bus, ProtectSelectGuideStepHasItsOwnMessage) {
    UiMan::registerMessage(UiMan::MSG::PLAYERGUIDE_PROTECT_DOBATTLEBTN, a, noting("battle"));
    UiMan::registerMessage(UiMan::MSG::PLAYERGUIDE_PROTECTSELECT_TYPE1BTN, b, noting("select"));
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_PROTECTSELECT_TYPE1BTN);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("select:", 0), 0u);
}

TEST_F(Bus, SubscribersSurviveAReloadOfTheModule) {
    UiMan::registerMessage(kMsg, a, noting("A"));
    UiMan::load();
    UiMan::sendMessage(kMsg);
    // Exactly one call: the second load neither drops the subscriber nor doubles it.
    EXPECT_EQ(calls.size(), 1u);
}

// A module whose state subscribes to the bus, as a screen's module does.
struct Subscribing {
    static constexpr const char* kModulePath = "test/subscribing";
    Lifetime life;
    int seen = 0;
    static void load() {
        Subscribing& self = ModuleState<Subscribing>::create();
        // The callback refers to `self`, so it is registered under `self.life`, a member of the
        // same state: both end together. With an owner that outlived the state, a later send would
        // write to freed memory.
        UiMan::registerMessage(Bus::kMsg, self.life, [&self](const std::string&, const Json&) { ++self.seen; });
    }
};

TEST_F(Bus, AReloadedModulesSubscriptionsEndWithItsOldState) {
    Subscribing::load();
    Subscribing::load();  // frees the first state while the bus still holds its callback
    UiMan::sendMessage(kMsg);
    EXPECT_EQ(ModuleState<Subscribing>::instance().seen, 1) << "only the new load's subscriber runs";
    EXPECT_EQ(UiMan::liveSubscriptions(), 1u);
    ModuleState<Subscribing>::destroy();
    UiMan::sendMessage(kMsg);
    EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
}

// Ending an owner is stronger than unregistering it: an entry unregistered during a send still
// runs in that send, but here B is skipped although the send had already begun.
TEST_F(Bus, AnEndedOwnerIsNeverCalledAgainNotEvenLaterInTheSameSend) {
    UiMan::registerMessage(kMsg, a, [this](const std::string&, const Json&) {
        calls.push_back("A");
        b.end();
    });
    UiMan::registerMessage(kMsg, b, noting("B"));
    UiMan::sendMessage(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// The bus takes only the table's messages: a name written as text, right or misspelt, does not
// compile, and a text from outside is a message only when the table has it.
template <class... A>
concept Sendable = requires(A... a) { UiMan::sendMessage(a...); };
// Inside a concept a call that does not compile gives false instead of an error, so the refused
// types can be checked here.
static_assert(Sendable<UiMan::Msg> && !Sendable<const char*> && !Sendable<std::string> && !Sendable<std::string_view>);
static_assert(!std::is_constructible_v<UiMan::Msg, const char*> && !std::is_convertible_v<const char*, UiMan::Msg>);

// A plain TEST without the fixture: looking up a text and listing the table need neither the test
// system nor UiMan::load().
TEST(BusMessages, ATextIsAMessageOnlyWhenTheTableHasIt) {
    EXPECT_EQ(UiMan::Msg::fromText("playerguide_gainrole_closebtn"), UiMan::MSG::PLAYERGUIDE_GAINROLE_CLOSEBTN);
    EXPECT_FALSE(UiMan::Msg::fromText("PLAYERGUIDE_GAINROLE_CLOSEBTN")) << "the constant's name is not its text";
    EXPECT_FALSE(UiMan::Msg::fromText("updateOneItm"));
    // The count has to be changed together with the table when a message is added or removed.
    EXPECT_EQ(UiMan::allMessages().size(), 220u);
}

}  // namespace
}  // namespace vestrano
