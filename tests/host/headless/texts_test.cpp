/*
 * Exercises the text service of the headless host: loading key tables from asset folders, looking
 * keys up, counting characters, printing numbers and wording time spans. The fixture tests write
 * small packs into a temporary folder and start a host on them, so what they check is the result
 * of loading at start-up. The plain tests on lengths, numbers and spans need no pack. The last two
 * read the sample pack in the source tree and check its data instead of the code: a key may stand
 * only once in its text table, and the keys its data tables mention need a text.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace texts_test {}
using namespace texts_test;
namespace texts_test {

namespace fs = std::filesystem;
using host::headless::HeadlessHost;
using host::headless::Options;

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of tests running side by side apart;
        // otherwise one test's clean-up could delete another's packs.
        root_ = fs::temp_directory_path() /
                ("vst_texts_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left this folder behind. Removing a folder that
        // does not exist is no error.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // Returns the pack's folder in the form Options takes. The table is written unchecked, so a
    // test can hand in broken JSON on purpose.
    std::string pack(const std::string& name, const std::string& table) {
        fs::create_directories(root_ / name / "texts");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a host reads the file.
        std::ofstream(root_ / name / "texts" / "texts.json") << table;
        return (root_ / name).string();
    }
    fs::path root_;
};

TEST_F(TextsTest, LaterFoldersOverlayEarlierOnesKeyByKeyAndCodeTextsWin) {
    auto base = pack("base", R"({"E_STR_A": "base %d", "E_STR_B": "only base", "E_STR_C": "c"})");
    auto extra = pack("extra", R"({"E_STR_A": "extra %s"})");
    // The order of the list decides: "extra" comes last and wins E_STR_A, while E_STR_B, which it
    // lacks, still comes from "base".
    HeadlessHost h(Options{{base, extra}, {}});
    EXPECT_EQ(h.texts().getLocalStringValue("E_STR_A"), "extra %s");
    EXPECT_EQ(h.texts().getLocalStringValue("E_STR_B"), "only base");
    h.texts().setText("E_STR_C", "from the test");
    // Read through the free function on purpose: it must reach the same table that was changed
    // through h.
    EXPECT_EQ(host::texts().getLocalStringValue("E_STR_C"), "from the test");
    EXPECT_FALSE(h.console().contains("texts:"));
}

TEST_F(TextsTest, AMissingKeyGivesTheKeyAndABadTableIsSkippedWithALog) {
    auto good = pack("good", R"({"E_STR_OK": "ok", "E_STR_NUM": 5})");
    // The text ends inside a string, so nothing of this file can be used. It is the later folder,
    // yet E_STR_OK must keep the value from "good".
    auto bad = pack("bad", R"({"E_STR_OK": "bro)");
    HeadlessHost h(Options{{good, bad}, {}});
    EXPECT_EQ(h.texts().getLocalStringValue("E_STR_OK"), "ok");
    EXPECT_TRUE(h.console().contains("texts/texts.json is not a JSON object"));
    EXPECT_TRUE(h.console().contains("text E_STR_NUM is not a string"));
    // A value of the wrong type costs only its own key: E_STR_OK from the same file loads, while
    // E_STR_NUM acts like a missing key.
    EXPECT_EQ(h.texts().getLocalStringValue("E_STR_NUM"), "E_STR_NUM");
    EXPECT_EQ(h.texts().getLocalStringValue("E_STR_NOPE"), "E_STR_NOPE");
    EXPECT_TRUE(h.console().contains("texts: no text for key E_STR_NOPE"));
}

TEST(Texts, NameLengthCountsCharactersNotBytes) {
    HeadlessHost h;
    const struct {
        std::string text;
        int chars;
    } cases[] = {
        {"", 0},
        {"Abc 12", 6},
        {"张三丰", 3},                    // three bytes each
        {"é", 1},                         // two bytes
        {"a\xF0\x9F\x98\x80z", 3},        // a four-byte character between two letters
        {"\x80\x80", 2},                  // stray continuation bytes count one each
        {"\xE5\xBC", 2},                  // a sequence cut short
        {"\xE5" "a", 2},                  // a lead byte followed by a letter
    };
    // The message gives the byte count because the broken sequences would not print readably.
    for (const auto& c : cases) EXPECT_EQ(h.texts().getNameLen(c.text), c.chars) << c.text.size() << " bytes";
}

TEST(Texts, NumbersAndTimeSpans) {
    HeadlessHost h;
    EXPECT_EQ(h.texts().numToStr(0), "0");
    EXPECT_EQ(h.texts().numToStr(-1234567), "-1234567");
    EXPECT_EQ(h.texts().numToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");

    const std::int64_t t = 1767225600;
    // Spans sit on both sides of each change of unit, and the count rounds down: 3599 s is 59
    // whole minutes, 86399 s is 23 whole hours, and 40 days and 5 s is 40 days.
    const struct {
        std::int64_t span;
        const char* text;
    } cases[] = {
        {0, "just now"},         {59, "just now"},        {60, "1 minute ago"},
        {3599, "59 minutes ago"}, {3600, "1 hour ago"},    {86399, "23 hours ago"},
        {86400, "1 day ago"},     {86400 * 40 + 5, "40 days ago"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(h.texts().timeFormat(t + c.span, t), c.text) << c.span;
        EXPECT_EQ(h.texts().timeFormat(t, t + c.span), c.text) << "reversed " << c.span;
    }
    const auto lo = std::numeric_limits<std::int64_t>::min();
    const auto hi = std::numeric_limits<std::int64_t>::max();
    // The distance between the two extremes is 2^64 - 1, which no signed 64-bit number holds, so
    // the expected day count is worked out unsigned.
    EXPECT_EQ(h.texts().timeFormat(hi, lo), std::to_string(~std::uint64_t{0} / 86400) + " days ago");
}

}  // namespace

// The sample pack's text table is written by many hands; a key written twice would silently
// keep only its last text.
TEST(Texts, TheSamplePackWritesEachKeyOnce) {
    std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/texts/texts.json");
    ASSERT_TRUE(in) << "assets/texts/texts.json";
    std::map<std::string, int> seen;
    std::vector<std::string> twice;
    const host::Json table = host::Json::parse(in, [&](int depth, host::Json::parse_event_t event, host::Json& parsed) {
        // Duplicates are gone once parsing is done, so keys are counted while it runs. Depth 1
        // means keys of the outermost object. Comparing with exactly 2 lists a key once even if it
        // is written three times.
        if (depth == 1 && event == host::Json::parse_event_t::key && ++seen[parsed.get<std::string>()] == 2)
            twice.push_back(parsed.get<std::string>());
        return true;
    });
    EXPECT_TRUE(table.is_object());
    // Keeps the test from passing on a table that is nearly empty.
    EXPECT_GT(seen.size(), 100u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(twice.empty()) << twice.front();
}

// A cell of a sample table that holds a text key (a word of capitals and digits joined by
// underscores: "VIP_PACK_TITLE_3") is read through the text table, so the table must have it:
// otherwise the key itself would reach the player.
TEST(Texts, TheSamplePackHasATextForEveryKeyItsTablesHold) {
    const std::string root = std::string(VESTRANO_SOURCE_DIR) + "/assets";
    Options options;
    options.assetDirs = {root};
    HeadlessHost h(options);
    // At least one underscore is required: "VIP_PACK" matches, plain "VIP" and "vip_pack" do not.
    const std::regex key("\\b[A-Z][A-Z0-9]*(_[A-Z0-9]+)+\\b");
    std::vector<std::string> missing;
    for (const auto& entry : fs::directory_iterator(root + "/data")) {
        if (entry.path().extension() != ".dat") continue;
        std::ifstream in(entry.path());
        std::string line;
        // Counting starts at 1 so that the reported number is the line an editor shows.
        for (int number = 1; std::getline(in, line); ++number) {
            if (number <= 2) continue;  // the note and the header
            // One line may hold several keys, so every match in it is looked up.
            for (std::sregex_iterator it(line.begin(), line.end(), key), end; it != end; ++it)
                if (!h.texts().hasText(it->str()))
                    missing.push_back(entry.path().filename().string() + ":" + std::to_string(number) + " " + it->str());
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a text, the first " << missing.front();
}
