// The command table, and every command in it played against a table of broken replies: each
// field of its sample reply dropped or given another kind of value, numbers at the edges, huge
// texts and lists, rich-text marks, nesting beyond the reader's limit, refusals and bodies that
// are not JSON. Under the sanitizers nothing may crash, and a reply that applies nothing must
// leave the player and the stores as they were. New commands are found through the table.
#include "vestrano/runtime/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/json.h"
#include "sim/state_snapshot.h"
#include "vestrano/app/command_list.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace command_table_test {

struct ReplyCase {
    std::string name;
    std::string text;
    bool refused = false;  // the reply as a whole must not apply
};

// A value that stands for lists nested deeper than the reader takes, put in after writing.
constexpr const char* kDeep = "@deep@";

Json nthCopies(const Json& value, std::size_t n) {
    const Json& one = value.is_array() && !value.empty() ? value.front() : value;
    return Json(std::vector<Json>(n, one));
}

// What each field of the data is replaced by, by name. The long ones stand in for fields of
// their own kind: a huge text for a text, a huge list for a list.
std::vector<std::pair<std::string, Json>> replacements(const Json& original) {
    std::vector<std::pair<std::string, Json>> out{
        {"a text", "text"},
        {"a number", 42},
        {"an array", Json::array({1})},
        {"an object", Json{{"k", 1}}},
        {"null", nullptr},
        {"true", true},
        {"-1", -1},
        {"0", 0},
        {"2^53+1", 9007199254740993LL},
        {"1e300", 1e300},
        {"rich-text marks", R"(<font color="#FF0000">red</font><br/><img src="x.png"/></font>&lt;)"},
        {"an empty array", Json::array()},
        {"nesting beyond the limit", kDeep},
    };
    if (original.is_string() || original.is_object()) out.emplace_back("100 KB of text", std::string(100 * 1024, 'x'));
    if (original.is_array()) out.emplace_back("10,000 entries", nthCopies(original, 10000));
    return out;
}

// Every place inside `value` (objects and arrays, all the way down), as JSON pointers.
void places(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it) {
            out.push_back(at / it.key());
            places(it.value(), at / it.key(), out);
        }
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) {
            out.push_back(at / i);
            places(value[i], at / i, out);
        }
}

std::string textOfReply(const Json& reply) {
    std::string text = reply.dump();
    const std::string deep = std::string(host::kJsonDepthLimit + 8, '[') + std::string(host::kJsonDepthLimit + 8, ']');
    const std::string mark = std::string("\"") + kDeep + "\"";
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), deep);
    return text;
}

std::vector<ReplyCase> replyTable(const Json& sample) {
    std::vector<ReplyCase> out{
        {"code 1 with a description", Json{{"code", 1}, {"desc", "refused"}}.dump(), true},
        {"code 7 without a description", Json{{"code", 7}}.dump(), true},
        {"a body that is not JSON", sample.dump().substr(0, sample.dump().size() / 2), true},
        {"an empty body", "", true},
        {"null", "null", true},
    };
    Json refused = sample;
    refused["code"] = -3;
    out.push_back({"code -3 with the data", refused.dump(), true});
    for (const auto& [name, value] : replacements(sample["data"])) {
        Json whole = sample;
        whole["data"] = value;
        out.push_back({"data as " + name, textOfReply(whole), name == "nesting beyond the limit"});
    }
    std::vector<Json::json_pointer> at;
    places(sample["data"], Json::json_pointer(), at);
    for (const Json::json_pointer& p : at) {
        const Json& original = sample["data"][p];
        Json dropped = sample;
        Json& parent = dropped["data"][p.parent_pointer()];
        if (parent.is_object()) parent.erase(p.back());
        else parent.erase(parent.begin() + static_cast<std::ptrdiff_t>(std::stoul(p.back())));
        out.push_back({p.to_string() + " dropped", dropped.dump()});
        for (const auto& [name, value] : replacements(original)) {
            Json changed = sample;
            changed["data"][p] = value;
            out.push_back({p.to_string() + " as " + name, textOfReply(changed), name == "nesting beyond the limit"});
        }
    }
    return out;
}

// The sample pack after its login, as a player is when the system sends its commands.
class CommandReplyTable : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
    }
    Json state() { return sim::stateSnapshot(host_); }
};

TEST(CommandTable, ListsEachActOfEachModuleOnceAndFindsIt) {
    // An act two commands send (inventory use: experience items, fragment sets) is listed once
    // per in-flight key; the first row is the one found.
    useSystemTables();
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (const CommandEntry& e : commandTable()) {
        EXPECT_TRUE(seen.emplace(e.info->mod, e.info->act, e.info->inFlightKey).second) << e.info->mod << "/" << e.info->act;
        const CommandEntry* found = findCommand(e.info->mod, e.info->act);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found == &e || found < &e) << e.info->mod << "/" << e.info->act;
        EXPECT_NE(std::string(e.info->owner), "") << e.info->act;
    }
    EXPECT_EQ(findCommand("user", "no_such_act"), nullptr);
    EXPECT_EQ(findCommand("farm", "set_name"), nullptr);
}

// A table installed in place of another is the one looked up, its index rebuilt; of two rows
// of one act the first is found. The system's table goes back in for the tests after, even when
// a check stops the test.
TEST(CommandTable, LooksUpTheTableInstalledLast) {
    struct Restore {
        ~Restore() { useCommandTable(systemCommands()); }
    } restore;
    static constexpr CommandInfo kFirst{"act", "mod", "vestrano/test", "first"};
    static constexpr CommandInfo kSecond{"act", "mod", "vestrano/test", "second"};
    static constexpr CommandInfo kOther{"other", "mod", "vestrano/test"};
    auto entry = [](const CommandInfo& info) { return CommandEntry{&info, [](std::string_view) { return true; }, "{}"}; };
    useCommandTable({entry(kFirst), entry(kOther), entry(kSecond)});
    ASSERT_NE(findCommand("mod", "act"), nullptr);
    EXPECT_EQ(findCommand("mod", "act")->info, &kFirst);
    EXPECT_EQ(findCommand("mod", "other")->info, &kOther);
    EXPECT_EQ(findCommand("user", "set_name"), nullptr) << "a row of the table it replaced is still found";

    useCommandTable(systemCommands());  // installing again rebuilds the index
    EXPECT_EQ(findCommand("mod", "act"), nullptr);
    ASSERT_NE(findCommand("user", "set_name"), nullptr);
    EXPECT_STREQ(findCommand("user", "set_name")->info->act, "set_name");
}

// ---- refusals: the same for every sender ----

// The state the refusal walk starts from: every purse empty and the bag full, which is what
// most checks refuse on.
void emptyPursesAndFillBag() {
    PlayerCoreData::addCashDelta(-PlayerCoreData::getCashValue());
    PlayerCoreData::addGoldDelta(-PlayerCoreData::getGoldValue());
    PlayerCoreData::addFoodDelta(-PlayerCoreData::getFoodValue());
    PlayerCoreData::addHonorDelta(-PlayerCoreData::getHonorValue());
    PlayerCoreData::setScoreValue(0);
    PlayerCoreData::setEquipMaxSize(0);
}

// Every command whose check refuses in that state, sent as the tutorial, a manager or a recorded
// session sends it (`sendCommand`), is refused as a screen's `request` refuses it, on the same
// check: nothing goes out, the sender hears at once that nothing was applied, and the log names
// the refusal the screen would show.
TEST_F(CommandReplyTable, ACommandItsCheckRefusesIsNotSentByAnySender) {
    for (const CommandEntry& e : commandTable()) {
        if (!e.checks) continue;
        const std::string name = std::string(e.info->mod) + "/" + e.info->act;
        requireModule(e.info->owner);
        emptyPursesAndFillBag();
        const std::optional<Refusal> no = e.check();
        if (!no) continue;  // its refusal hangs on its arguments or on what the server keeps
        const std::size_t sent = host_.messages().requests().size();
        std::vector<bool> outcomes;
        e.send(UiMan::systemRef(), [&outcomes](bool applied) { outcomes.push_back(applied); });
        EXPECT_EQ(host_.messages().requests().size(), sent) << name << " went out though its check refuses it";
        EXPECT_EQ(outcomes, std::vector<bool>{false}) << name << ": the sender hears once that nothing was applied";
        EXPECT_TRUE(host_.console().contains("request " + name + " refused before sending (" + no->textKey + ")")) << name;
        host_.advance(0.1);
        EXPECT_EQ(outcomes.size(), 1u) << name << ": a reply came for a request never sent";
    }
}

// One run per command, named after it ("user_set_name"), so that each shows on its own.
class EveryCommand : public CommandReplyTable, public ::testing::WithParamInterface<std::size_t> {
protected:
    const CommandEntry& entry() const { return commandTable().at(GetParam()); }
};

std::vector<std::size_t> everyCommand() {
    useSystemTables();  // the runs are named before any test starts the system
    std::vector<std::size_t> out(commandTable().size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
    return out;
}

// An apply changes the player and the stores only: the city is redrawn, and screens are opened,
// by whoever sent the command, so nothing an apply does is out of this table's sight.
TEST_P(EveryCommand, ItsSampleReplyAppliesAndTouchesNoScreen) {
    host_.city().OpenMainCity();
    host_.advance(0.1);
    ASSERT_TRUE(host_.city().built());
    requireModule(entry().info->owner);
    const int cityRedraws = host_.city().updates();
    const std::size_t screens = UiMan::openScreens().size();
    EXPECT_TRUE(entry().play(entry().sampleReply));
    EXPECT_EQ(host_.city().updates(), cityRedraws) << "the apply redrew the city";
    EXPECT_EQ(UiMan::openScreens().size(), screens) << "the apply opened or closed a screen";
}

TEST_P(EveryCommand, ABrokenReplyAppliesNothingOrAppliesWhole) {
    const CommandEntry& e = entry();
    requireModule(e.info->owner);
    const Json sample = host::parseJsonText(e.sampleReply);
    ASSERT_TRUE(sample.is_object() && sample.contains("data"));
    Json before = state();
    for (const ReplyCase& c : replyTable(sample)) {
        const bool applied = e.play(c.text);
        if (c.refused) {
            EXPECT_FALSE(applied) << c.name;
        }
        if (applied) {
            before = state();
            continue;
        }
        // A reply that applied nothing left everything as it was; the next one starts from here.
        const Json after = state();
        if (after != before) ADD_FAILURE() << c.name << " applied nothing but changed " << Json::diff(before, after).dump().substr(0, 400);
        before = after;
    }
}

INSTANTIATE_TEST_SUITE_P(CommandTable, EveryCommand, ::testing::ValuesIn(everyCommand()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const CommandInfo& c = *commandTable().at(info.param).info;
                             std::string name = std::string(c.mod) + "_" + c.act;
                             // Two commands of one act (inventory use: experience items,
                             // fragment sets) are told apart by their in-flight keys.
                             if (*c.inFlightKey != '\0' && findCommand(c.mod, c.act)->info != &c)
                                 for (const char ch : std::string_view(c.inFlightKey)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace vestrano
