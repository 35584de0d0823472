/*
 * Opens the screens of the table one after another on their sample arguments, and compares counts
 * taken before the opening and after the close, so that a leak is charged to the row that caused
 * it. Two smaller groups check what that table rests on: lookup by name, which must follow the
 * table installed last, and the reader of opening arguments, which gives a default for what it
 * cannot read. The installed table is shared by the whole process, so a test that replaces it must
 * put the system's back before other tests look a screen up.
 */
#include "vestrano/ui/screen_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/app/screen_list.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace screen_table_test {

class ScreenTable : public testing::ScreenTest {
protected:
    // What a screen could leave behind, as plain counts. The defaulted comparison takes in each
    // member, so a new count joins the check by itself once now() fills it.
    struct Leftovers {
        int errors;
        std::size_t timers, subscriptions, actions;
        int topView, failedOpens, screens;
        bool operator==(const Leftovers&) const = default;
    };
    Leftovers now() {
        // Values go to the members by position, so the order must match Leftovers. The last one
        // needs its cast because braces refuse narrowing a size to int.
        return {host_.trap().errorCount(),
                host_.loop().liveTimers().size(),
                UiMan::liveSubscriptions(),
                host_.actions().size(),
                host_.windows().getTopView().getChildrenCount(),
                linesHolding("not opened"),
                static_cast<int>(host_.windows().shown().size())};
    }
    static std::set<std::string> testSuites() {
        std::set<std::string> out;
        const auto* unit = ::testing::UnitTest::GetInstance();
        // The total count includes suites left out by a filter, so running this test alone does
        // not report the others as missing.
        for (int i = 0; i < unit->total_test_suite_count(); ++i) out.insert(unit->GetTestSuite(i)->name());
        return out;
    }
};

TEST_F(ScreenTable, EveryScreenOpensAndClosesOnTheSamplePackLeavingNothingBehind) {
    const std::set<std::string> suites = testSuites();
    std::set<std::string> modules;
    for (const auto& m : systemModules()) modules.insert(m.path);
    std::set<std::string> names;
    for (const ScreenEntry& e : screenTable()) {
        SCOPED_TRACE(e.name);
        // Lookup gives the first row of a name, so a second row with it could never be reached by
        // name.
        EXPECT_TRUE(names.insert(e.name).second) << "two screens share the name";
        EXPECT_TRUE(modules.count(e.module)) << "its module is not in the module table";
        // A row either names a suite that exists in this test program or gives a reason for having
        // none.
        if (*e.noTestReason == '\0') {
            EXPECT_TRUE(suites.count(e.testSuite)) << "no test suite " << e.testSuite;
            // ctest runs the suites named so under both destroy policies of the window manager.
            EXPECT_TRUE(std::string_view(e.testSuite).ends_with("Screen")) << e.testSuite << " is not named ...Screen";
        }

        // Taken anew for each row, so a leak from one screen does not fail the rows after it.
        const Leftovers before = now();
        host_.trap().guard(std::string("open ") + e.name, [&] { e.open(e.sampleArgs); });
        // Such an opener adds to the top view and shows no window to hide. Its content must go
        // away by itself in the time run below.
        if (e.onTopView) {
            EXPECT_GT(host_.windows().getTopView().getChildrenCount(), before.topView);
        } else {
            EXPECT_TRUE(present(e.name)) << "did not open";
            UiMan::hide(host_.windows().findShown(e.name));
        }
        // Time for a put-off destroy and for top view content to finish before the counts are
        // compared.
        host_.advance(5);
        EXPECT_FALSE(present(e.name));
        EXPECT_EQ(now(), before) << "errors, timers, subscriptions, actions, top view, failed opens or screens left";
    }
}

TEST_F(ScreenTable, AScreenShownWithoutALineInTheTableIsFound) {
    host_.layouts().add("panel/unlisted.json", Json{{"kind", "Layout"}, {"name", "unlisted_bg"}});
    // Goes straight to the window manager, so the screen appears without any row naming it. The
    // screen opened next does have a row and must stay out of the report.
    host_.windows().ShowObject(host_.windows().createObj("panel/unlisted.json", "unlisted-vst"), 0, 0);
    findScreen("help-panel-in-vst")->open("Shop");
    EXPECT_EQ(unlistedScreens(), std::set<std::string>{"unlisted-vst"}) << "a listed screen is not reported";
    allowUnlistedScreens({"unlisted-vst"});  // the teardown would fail on it otherwise
    EXPECT_TRUE(unlistedScreens().empty());
}

// A table installed in place of another is the one looked up, its index rebuilt; of two rows
// of one name the first is found. The system's table goes back in for the tests after, even
// when a check stops the test.
TEST(ScreenTableInstall, LooksUpTheTableInstalledLast) {
    struct Restore {
        ~Restore() { useScreenTable(systemScreens()); }
    } restore;
    std::vector<std::string> opened;
    // The tag is captured by value because the opener runs after this lambda has returned. Tags
    // differ where names repeat, which shows which of the rows was opened.
    auto row = [&opened](const char* name, const char* tag) {
        return ScreenEntry{name, "vestrano/test", [&opened, tag](const Json&) { opened.push_back(tag); }, nullptr, ""};
    };
    useScreenTable({row("one", "first one"), row("two", "two"), row("one", "second one")});
    ASSERT_NE(findScreen("one"), nullptr);
    findScreen("one")->open(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"first one"});
    EXPECT_EQ(findScreen("help-panel-in-vst"), nullptr) << "a row of the table it replaced is still found";
    // The duplicate row stays in the table, though lookup by name never reaches it.
    EXPECT_EQ(screenTable().size(), 3u);

    useScreenTable(systemScreens());  // installing again rebuilds the index
    EXPECT_EQ(findScreen("one"), nullptr);
    ASSERT_NE(findScreen("help-panel-in-vst"), nullptr);
    EXPECT_STREQ(findScreen("help-panel-in-vst")->name, "help-panel-in-vst");
}

// One read of each kind over values an opener may be handed: a record's field, a missing one,
// the wrong kind, fractions, signs and numbers no int or double holds exactly.
TEST(ScreenArgs, ReadsWhatItCanAndGivesTheDefaultForTheRest) {
    // Up to 2^53 a double holds each whole number exactly, but 2^53 + 1 already rounds. whole()
    // accepts the limit itself and gives the default beyond it, on both sides of zero.
    constexpr std::int64_t kLimit = std::int64_t{1} << 53;
    // Kept in 64 bits so that the rows one past either end of int can be computed without
    // overflow.
    constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        Json value;
        std::int64_t whole;  // read with the default 7
        int small;           // read with the default 3
    };
    // The defaults 7 and 3 differ from each other and from the values read, so a result shows
    // whether a default was used. From 2^31 to 2^53 the two reads part: whole() gives the number
    // and small() its default.
    const Case cases[] = {
        {"a whole number", 12, 12, 12},
        {"a numeric text", "12", 12, 12},
        {"a numeric text with blanks and a sign", " +12 ", 12, 12},
        {"a negative number", -5, -5, -5},
        {"a fraction, cut toward zero", 2.9, 2, 2},
        {"a negative fraction, cut toward zero", -2.9, -2, -2},
        {"a fraction in a text", "4.5", 4, 4},
        {"zero", 0, 0, 0},
        {"the largest int", kIntMax, kIntMax, static_cast<int>(kIntMax)},
        {"the smallest int", kIntMin, kIntMin, static_cast<int>(kIntMin)},
        {"one past the largest int", kIntMax + 1, kIntMax + 1, 3},
        {"one below the smallest int", kIntMin - 1, kIntMin - 1, 3},
        {"2^40, which a plain cast to int wraps to 0", std::int64_t{1} << 40, std::int64_t{1} << 40, 3},
        {"2^53", kLimit, kLimit, 3},
        {"2^53 + 1", kLimit + 1, 7, 3},
        {"-2^53 - 1", -kLimit - 1, 7, 3},
        {"a huge unsigned number", std::numeric_limits<std::uint64_t>::max(), 7, 3},
        {"1e300", 1e300, 7, 3},
        {"a text of more digits than 64 bits hold", "123456789012345678901234567890", 7, 3},
        {"a word", "twelve", 7, 3},
        {"an empty text", "", 7, 3},
        {"true", true, 7, 3},
        {"null", nullptr, 7, 3},
        {"a list", Json::array({12}), 7, 3},
        {"a record", Json{{"n", 12}}, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json record{{"n", c.value}};
        EXPECT_EQ(ScreenArgs(record)["n"].whole(7), c.whole);
        EXPECT_EQ(ScreenArgs(record)["n"].small(3), c.small);
        // The same value handed over bare reads the same.
        EXPECT_EQ(ScreenArgs(c.value).whole(7), c.whole);
        EXPECT_EQ(ScreenArgs(c.value).small(3), c.small);
    }

    // A missing key, and a key of arguments that are no record, read as nothing at all.
    const Json record{{"rid", 4}, {"tab", "train"}, {"have", false}, {"inner", {{"id", 9}}}};
    // Indexing by key must give nothing on null, a number, a text or a list. The list holds a
    // record with "rid", which is not searched.
    for (const Json& args : {record, Json(), Json(5), Json("rid"), Json::array({Json{{"rid", 4}}})}) {
        SCOPED_TRACE(args.dump());
        EXPECT_EQ(ScreenArgs(args)["missing"].whole(7), 7);
        EXPECT_EQ(ScreenArgs(args)["missing"].small(3), 3);
        EXPECT_EQ(ScreenArgs(args)["missing"].text("d"), "d");
        EXPECT_TRUE(ScreenArgs(args)["missing"].flag(true));
        EXPECT_TRUE(ScreenArgs(args)["missing"].json().is_null());
        EXPECT_TRUE(ScreenArgs(args)["missing"].texts().empty());
        EXPECT_TRUE(ScreenArgs(args)["missing"].wholes().empty());
    }
    const ScreenArgs arg(record);
    EXPECT_EQ(arg["rid"].whole(), 4);
    EXPECT_EQ(arg["inner"]["id"].whole(), 9);
    EXPECT_EQ(arg["tab"].text("moreAttrDetail"), "train");
    EXPECT_EQ(arg["rid"].text("moreAttrDetail"), "moreAttrDetail") << "a number is no text";
    // The stored false wins over the default true, so the field was really read.
    EXPECT_FALSE(arg["have"].flag(true));
    EXPECT_TRUE(arg["rid"].flag(true)) << "a number is no flag";
    EXPECT_TRUE(arg["tab"].flag(true)) << "a text is no flag";
    EXPECT_EQ(arg["inner"].json(), (Json{{"id", 9}}));

    // Lists keep their order and skip what is not of their kind; anything else is no list.
    const Json mixed = Json::array({"a", 1, "2", 2.5, nullptr, "b", kLimit + 1, -4, Json::array({5}), true});
    // The text "2" is in both results, since wholes() also takes numeric texts. wholes() cuts 2.5
    // to 2, which gives the second 2, and skips 2^53 + 1, the nested list and true.
    EXPECT_EQ(ScreenArgs(mixed).texts(), (std::vector<std::string>{"a", "2", "b"}));
    EXPECT_EQ(ScreenArgs(mixed).wholes(), (std::vector<std::int64_t>{1, 2, 2, -4}));
    // A single value is not taken as a list of one, nor a record as a list of its values.
    for (const Json& none : {Json("a"), Json(3), Json{{"1", "a"}}, Json()}) {
        EXPECT_TRUE(ScreenArgs(none).texts().empty()) << none.dump();
        EXPECT_TRUE(ScreenArgs(none).wholes().empty()) << none.dump();
    }
}

}  // namespace
}  // namespace vestrano
