/*
 * Pins down the small runtime helpers that other code leans on: text formatting, splitting, number
 * shortening, JSON, arrays and rich text escaping. Most cases feed a literal in and compare the
 * exact result, with the odd inputs (empty, cut off, too deep, mismatched) beside the ordinary
 * ones. Tests on the shared fixture use its host for console output, configured texts and the
 * random seed. One test builds a host of its own because it needs the real asset tables.
 */
#include "vestrano/runtime/basic.h"

#include "host/widget.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/array.h"
#include "vestrano/runtime/error.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace basic_test {

using Basic = testing::SystemTest;

TEST_F(Basic, FormatTextConvertsAndNeverThrows) {
    struct Case {
        const char* templ;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // The product 0.07 * 100 is slightly above 7 in binary floating point, so %s has to round it
    // to print a plain 7. When any conversion cannot be met, the template comes back whole, with
    // no part filled in.
    const std::vector<Case> cases = {
        {"%d gold", {12}, "12 gold"},
        {"%d", {2.9}, "2"},            // a fractional %d truncates toward zero
        {"%d", {-2.9}, "-2"},
        {"%02d:%02d", {5, 7}, "05:07"},
        {"%s and %s", {"a", 0.07 * 100}, "a and 7"},
        {"%.1f%%", {12.345}, "12.3%"},
        {"%d", {"15"}, "15"},          // numeric text is a number
        {"%s", {}, "%s"},              // too few arguments: as it stands
        {"%d apples", {"many"}, "%d apples"},
        {"50%", {1}, "50%"},           // a lone % at the end is no conversion
        {"%y", {1}, "%y"},
        {"no conversions", {1, 2}, "no conversions"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatText(c.templ, c.args), c.expected) << c.templ;
    // Falling back to the template is not silent: the mismatch is also reported on the console.
    EXPECT_TRUE(host_.console().contains("format: template does not match its arguments: %d apples"));
}

TEST_F(Basic, CclogWithOneArgumentIsNoFormat) {
    // Server text may contain percent signs, so a lone argument is printed untouched and never
    // read as a template.
    cclog("reply {\"desc\":\"100%d %s\"}");
    cclog("%d of %d", 1, 3);
    cclog("%d of %d", 1);
    auto lines = shown();
    // The indexing below needs these lines to exist, hence the assertion that stops the test.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "reply {\"desc\":\"100%d %s\"}");
    EXPECT_EQ(lines[1], "1 of 3");
    // Taking the last line keeps the check independent of any mismatch message printed before it.
    EXPECT_EQ(lines.back(), "%d of %d");
}

TEST_F(Basic, SplitKeepsEmptyPiecesAndRefusesAnEmptyDelimiter) {
    using V = std::vector<std::string>;
    // Two delimiters always give three pieces, so a field keeps its position even when a neighbour
    // is empty.
    EXPECT_EQ(strings::split("a||b", "|"), V({"a", "", "b"}));
    EXPECT_EQ(strings::split("", "|"), V({""}));
    EXPECT_EQ(strings::split("a.b", "."), V({"a", "b"}));  // plain text, not a pattern
    // The scan goes left to right for the whole delimiter; the single # at the end is no match and
    // stays in the piece.
    EXPECT_EQ(strings::split("1##2#", "##"), V({"1", "2#"}));
    // No value at all sets this refusal apart from splitting an empty text, which gives one empty
    // piece.
    EXPECT_EQ(strings::split("abc", ""), std::nullopt);
}

TEST_F(Basic, Utf8LenAndNormalizePath) {
    // Characters of one, two, three and four bytes: ten bytes, counted as 4.
    EXPECT_EQ(strings::utf8len("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(strings::utf8len("ab\xE4"), 3u);  // a character cut off by the end counts once
    // Backslashes turn into slashes first, then each pair shrinks to one in a single pass. Three
    // slashes are a pair and a leftover, so two remain before d.
    EXPECT_EQ(strings::normalizePath("a\\\\b//c///d"), "a/b/c//d");
}

TEST_F(Basic, ToWordsNumberThresholds) {
    host_.texts().setText("E_STR_TEN_THOUSAND", "%dW");
    host_.texts().setText("E_STR_ONE_HUNDRED_MILLION", "%dY");
    // The short form starts at 100000 although its unit is 10000, so 99999 is still written out.
    EXPECT_EQ(toWordsNumber(99999), "99999");
    EXPECT_EQ(toWordsNumber(100000), "10W");
    // The quotient is cut, not rounded: 99999999 / 10000 is 9999.9999 and shows as 9999.
    EXPECT_EQ(toWordsNumber(99999999), "9999W");
    EXPECT_EQ(toWordsNumber(100000000), "1Y");
    EXPECT_EQ(toWordsNumber(12.5), "12.5");
}

TEST_F(Basic, FormatStringForMsgPieces) {
    EXPECT_EQ(formatStringForMsg("plain %d text"), "plain %d text");
    // With a single value, every star takes it, and %d passes through because this is not a printf
    // template.
    EXPECT_EQ(formatStringForMsg("* won %d * times|Ann"), "Ann won %d Ann times");
    // More than four pieces give an empty text.
    EXPECT_EQ(formatStringForMsg("a|b|c|d|e"), "");
}

TEST(FormatStringForMsg, ThirdAndFourthPiecesAreConfigurationTexts) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(options);
    GameData::load();
    EXPECT_EQ(formatStringForMsg("* found * at the gate|Ann|EQUIP_NAME_1"), "Ann found Iron Helm at the gate");
    // With several values the stars are filled in order: the name as it stands, then the two
    // looked-up keys.
    EXPECT_EQ(formatStringForMsg("*: * beat *|Ann|ROLE_NAME_2|MONSTER_NAME_1"), "Ann: Crimson Archer beat Bandit Scout");
    // This test has no fixture to clean up after it, so the system is torn down here, while the
    // local host still exists.
    tearDownSystem();
}

TEST_F(Basic, CloneIsAnIndependentCopy) {
    Json original = {{"a", {1, 2}}, {"b", {{"c", "x"}}}};
    Json copy = clone(original);
    // Changes are made one level down, since a shallow copy would pass a test that only replaced
    // top-level entries.
    copy["a"][0] = 9;
    copy["b"]["c"] = "y";
    EXPECT_EQ(original, (Json{{"a", {1, 2}}, {"b", {{"c", "x"}}}}));
    EXPECT_EQ(clone(Json(5)), Json(5));
}

TEST_F(Basic, JsonEncodesEmptyContainersAsObjectsAndRejectsMalformedText) {
    // An empty list therefore does not survive a round trip as a list: its text reads back as an
    // object.
    EXPECT_EQ(json::encode(Json::array()), "{}");
    EXPECT_EQ(json::encode(Json{{"list", Json::array()}, {"ids", {1, 2}}}), R"({"ids":[1,2],"list":{}})");
    EXPECT_EQ(json::decode(R"({"a":[1,"x"]})"), (Json{{"a", {1, "x"}}}));
    // The last case is well formed but too large for a double, and is refused like the broken
    // ones.
    for (const char* bad : {"", "{", "{'a':1}", "[1,]", "[1e400]"}) EXPECT_THROW(json::decode(bad), Error) << bad;
    // A byte that is not valid UTF-8 must not make encoding throw; the resulting text is left open
    // here.
    EXPECT_NO_THROW(json::encode(Json("\xFF")));
}

TEST_F(Basic, JsonNestedBeyondTheLimitIsMalformedText) {
    // Wraps a 1 in the given number of open and close marks, so the depth of the text is known
    // exactly.
    auto nested = [](int depth, const char* open, const char* close) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += open;
        s += "1";
        for (int i = 0; i < depth; ++i) s += close;
        return s;
    };
    // The limit itself is still accepted, for lists and objects alike; one level more is refused.
    EXPECT_NO_THROW(json::decode(nested(host::kJsonDepthLimit, "[", "]")));
    EXPECT_NO_THROW(json::decode(nested(host::kJsonDepthLimit, "{\"a\":", "}")));
    // Each round opens an object and a list, so mixed nesting adds two levels at a time.
    EXPECT_THROW(json::decode(nested(host::kJsonDepthLimit + 1, "{\"a\":[", "]}")), Error);
    EXPECT_THROW(json::decode(nested(host::kJsonDepthLimit + 1, "[", "]")), Error);
    EXPECT_THROW(json::decode(nested(10000, "[", "]")), Error);
    // Brackets inside texts are text, however many.
    EXPECT_NO_THROW(json::decode("[\"" + std::string(10000, '[') + "\\\"\"]"));
}

TEST_F(Basic, TablenumCountsEntries) {
    // Only the top level counts: the inner list is one entry, whatever its length.
    EXPECT_EQ(tablenum(Json{{"a", 1}, {"b", {1, 2}}}), 2u);
    EXPECT_EQ(tablenum(Json::array({1, 2, 3})), 3u);
    EXPECT_EQ(tablenum(Json("text")), 0u);
}

}  // namespace
}  // namespace vestrano

namespace vestrano {
namespace basic_test {

TEST_F(Basic, ArrayRandomIsAPermutationDrawnFromTheDeviceSource) {
    Array a;
    for (int i = 1; i <= 20; ++i) a.push(i);
    Array dup = a.dup();
    dup.push(21);
    EXPECT_EQ(a.count(), 20u);
    EXPECT_EQ(dup.size(), 21u);

    host_.device().seed(7);
    Array first = a.random();
    // Seeding again rewinds the device's source, which is what makes the second shuffle comparable
    // with the first.
    host_.device().seed(7);
    Array again = a.random();
    std::vector<int> seen;
    bool moved = false;
    for (std::size_t i = 1; i <= first.count(); ++i) {
        // Positions in Array start at 1, unlike those in the vector it is copied to.
        seen.push_back(first.at(i).get<int>());
        EXPECT_EQ(first.at(i), again.at(i));  // same seed, same order
        moved = moved || first.at(i) != a.at(i);
    }
    std::sort(seen.begin(), seen.end());
    // Once sorted, the values must read 1 to 20, which rules out both a lost and a repeated
    // element.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(seen[std::size_t(i - 1)], i);
    EXPECT_TRUE(moved);
    EXPECT_EQ(a.at(1), Json(1));  // the source keeps its order
}

// Player text put into rich text shows exactly as typed, marks and all, on one line.
TEST(EscapeRichText, NoMarkAPlayerTypesIsParsed) {
    // A line break of any kind becomes one space, with \r\n counting as one break. Typed entities
    // must show literally, so the ampersand needs escaping too; otherwise &lt; would appear as <.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<font color=\"#ff0000\">red</font>", "<font color=\"#ff0000\">red</font>"},
        {"<img src=\"x.png\"/>", "<img src=\"x.png\"/>"},
        {"a<br/>b", "a<br/>b"},
        {"line\nbreak\r\nand\rmore", "line break and more"},
        {"&lt; stays &amp;", "&lt; stays &amp;"},
        {"plain", "plain"},
    };
    for (const auto& [typed, shown] : cases) {
        const auto runs = host::parseRichText(escapeRichText(typed));
        // One run means no mark split the text, and the check must hold before the run is read.
        ASSERT_EQ(runs.size(), 1u) << typed;
        EXPECT_EQ(runs[0].type, host::RichRun::Type::Text);
        EXPECT_EQ(runs[0].text, shown);
        EXPECT_FALSE(runs[0].color.has_value());
    }
    EXPECT_EQ(escapeRichText(""), "");
}

}  // namespace
}  // namespace vestrano
