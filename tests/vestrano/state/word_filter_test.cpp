/*
 * Checks the name filter: how the word file is parsed, how a text holding a listed word is
 * replaced, and that the matcher behind it agrees with a plain search. Words are matched
 * literally, as substrings, and one hit replaces the whole text with "***". The matcher is tested
 * directly on random input and the filter through a loaded word file, which has to be in place
 * before StringTrial::load() runs.
 */
#include "vestrano/state/word_filter.h"

#include <gtest/gtest.h>

#include <random>

#include "vestrano/state/store_fixture.h"

namespace vestrano::testing {
namespace stringtrial_test {

class StringTrialTest : public StoreTest {
protected:
    void loadWords(const std::string& fileText) {
        files.put("Sensitivewords.txt", fileText);
        StringTrial::load();
    }
};

TEST(StringTrialWords, LinesGiveTheirTextUpToTheFirstTab) {
    // Dropped are the blank line, the line starting with a tab and the single letter z. The
    // carriage return after xy is cut off, and "last" counts without a line end.
    const std::string file = "cheat\t1\nxy\r\n\n\tonly after a tab\nz\n[admin]\t2\tx\nlast";
    EXPECT_EQ(StringTrial::parseWords(file), (std::vector<std::string>{"cheat", "xy", "[admin]", "last"}));
    EXPECT_TRUE(StringTrial::parseWords("").empty());
}

TEST_F(StringTrialTest, ATextHoldingAnyWordBecomesStarsAsAWhole) {
    // Most of these words hold characters special to a regular expression or a format string.
    // "hack*" must match only with its star, so "hacker" passes.
    loadWords("cheat\t1\n[admin]\t1\n.*\t1\nhack*\r\n(x|y)\n%s\n\xe5\xa4\xa9\xe5\x9c\xb0\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no cheating allowed", "***"},
        {"hello there", "hello there"},
        {"", ""},
        {"[admin] speaks", "***"},
        {"admin speaks", "admin speaks"},  // "[admin]" is a plain word, not a character class
        {"anything at all", "anything at all"},  // ".*" is two characters, not a wildcard
        {"a.*b", "***"},
        {"hacker", "hacker"},
        {"hack* it", "***"},
        {"x or y", "x or y"},
        {"(x|y)", "***"},
        {"100%s", "***"},
        {"\xe5\xa4\xa9\xe5\x9c\xb0 ok", "***"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(_getFilteredName(text), expected) << text;
}

TEST_F(StringTrialTest, AMissingWordFileIsAnEmptyListAndALogLine) {
    StringTrial::load();
    EXPECT_TRUE(StringTrial::words().empty());
    EXPECT_EQ(_getFilteredName("cheat"), "cheat");
    EXPECT_TRUE(host_.console().contains("data/Sensitivewords.txt cannot be read"));
}

// The automaton answers as a plain search for every word would, also where words overlap,
// nest or share their starts.
TEST(WordMatcherTest, AgreesWithAPlainSearchOnRandomWordsAndTexts) {
    // The fixed seed gives the same words and texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    auto randomText = [&](std::size_t maxLen) {
        std::string s(1 + rng() % maxLen, 'a');
        // Three letters keep chance matches and shared beginnings frequent.
        for (auto& c : s) c = static_cast<char>('a' + rng() % 3);
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> words;
        // There is at least one word. The bound is drawn again on each pass, so a change here
        // shifts all later words and texts.
        for (int i = 0; i < 1 + static_cast<int>(rng() % 6); ++i) words.push_back(randomText(5));
        const WordMatcher matcher(words);
        for (int t = 0; t < 20; ++t) {
            const std::string text = randomText(12);
            const bool plain = std::any_of(words.begin(), words.end(),
                                           [&](const std::string& w) { return text.find(w) != std::string::npos; });
            ASSERT_EQ(matcher.containsAny(text), plain) << text;
        }
    }
    // "she", "he" and "hers" overlap inside "ushers". In "abcabc" the search gets as far as "abc"
    // twice and must not report "abcd".
    EXPECT_TRUE(WordMatcher({"she", "he", "hers"}).containsAny("ushers"));
    EXPECT_FALSE(WordMatcher({"abcd"}).containsAny("abcabc"));
    EXPECT_FALSE(WordMatcher{}.containsAny("anything"));
}

TEST_F(StringTrialTest, TheRuleChecksAcceptEverythingAndSaySo) {
    EXPECT_TRUE(_isValidNameByRule("Moss"));
    EXPECT_TRUE(_isValidEmailByRule("x@y"));
    const auto printed = host_.console().printed();
    // Compares the whole printed list, so an extra line would fail too.
    EXPECT_EQ(printed, (std::vector<std::string>{"test for name Moss", "test for e-mail x@y"}));
}

}  // namespace
}  // namespace vestrano::testing
