#include "vestrano/state/game_data.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "host/files.h"
#include "host/headless/headless_host.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"

namespace game_data_test {}
using namespace game_data_test;
namespace game_data_test {

using vestrano::GameData;
using vestrano::RowPtr;

// A resource pack in memory: relative paths resolve to "/pack/<path>", and a path can be made
// to resolve but fail to read.
class MemoryFiles : public host::Files {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
    mutable std::map<std::string, int> reads;

    std::optional<std::string> fullPathForFilename(const std::string& path) const override {
        if (!files.count(path) && !unreadable.count(path)) return std::nullopt;
        return "/pack/" + path;
    }
    std::optional<std::string> readDataChunk(const std::string& path) const override {
        std::string rel = path.rfind("/pack/", 0) == 0 ? path.substr(6) : path;
        ++reads[rel];
        auto it = files.find(rel);
        if (unreadable.count(rel) || it == files.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> getFileByName(const std::string& path) const override { return readDataChunk(path); }
};

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        services_ = host::services();
        services_.files = &files_;
        host::install(&services_);
        GameData::load();
    }
    void TearDown() override { vestrano::ModuleState<GameData>::destroy(); }

    void put(const std::string& name, const std::string& text) { files_.files["data/" + name] = text; }
    GameData& gd() { return GameData::instance(); }

    // Every row as "key=value|key=value", fields in the row's own order.
    std::vector<std::string> dump(const std::string& name) {
        std::vector<std::string> out;
        for (const RowPtr& row : gd().getArrayData(name)) {
            std::string s;
            row->forEach([&](const std::string& k, std::string_view v) {
                if (!s.empty()) s += '|';
                s.append(k).append("=").append(v);
            });
            out.push_back(s);
        }
        return out;
    }

    host::headless::HeadlessHost host_;
    MemoryFiles files_;
    host::Services services_;
};

struct ByteCase {
    const char* what;
    std::string text;
    std::vector<std::string> rows;
};

TEST_F(GameDataTest, ReadsTablesByTheByteRules) {
    const std::vector<ByteCase> cases = {
        {"plain table", "comment\nId\tName\n1\tsword\n2\tshield\n", {"Id=1|Name=sword", "Id=2|Name=shield"}},
        {"single-character first line is not counted", "x\nignored\nId\tName\n1\ta\n", {"Id=1|Name=a"}},
        {"lone digit row skipped, digit and tab is a row", "cm\nId\tName\n7\n7\t\n", {"Id=7|Name="}},
        {"lone tab and empty lines skipped", "cm\n\nId\tName\n\t\n\n3\tb", {"Id=3|Name=b"}},
        {"CR LF endings", "cm\r\nId\tName\r\n1\ta\r\n2\tb\r\n", {"Id=1|Name=a", "Id=2|Name=b"}},
        {"CR inside a field is dropped too", "cm\nId\tName\n1\ta\rb\n", {"Id=1|Name=ab"}},
        {"empty middle field is the empty text", "cm\nId\tName\tLevel\n7\t\t30\n", {"Id=7|Name=|Level=30"}},
        {"extra fields dropped", "cm\nId\tName\tLevel\n1\ta\t2\tx\ty\n", {"Id=1|Name=a|Level=2"}},
        {"short row lacks the trailing keys", "cm\nId\tName\tLevel\n12\n", {"Id=12"}},
        {"trailing header tab adds the empty key", "cm\nId\tLevel\t\n1\t2\t3\n", {"Id=1|Level=2|=3"}},
        {"key is the letters-then-digits tail", "cm\nAward1\tgold_2\t3rd\tmax \n1\t2\t3\t4\n",
         {"Award1=1|2=2|rd=3|=4"}},
        {"non-ASCII header gives the empty key, bytes pass through",
         "cm\nId\t\xE5\x90\x8D\xE5\xAD\x97\n1\t\xE5\x89\x91 x\n", {"Id=1|=\xE5\x89\x91 x"}},
        {"a repeated key keeps the later column's field", "cm\nId\tCost\tCost\n1\t5\t9\n2\t5\n",
         {"Id=1|Cost=9", "Id=2|Cost=5"}},
        {"only the ignored line", "comment\n", {}},
        {"only a header", "comment\nId\tName\n", {}},
        {"empty file", "", {}},
    };
    for (const ByteCase& c : cases) {
        GameData::load();
        put("t.dat", c.text);
        EXPECT_EQ(dump("t.dat"), c.rows) << c.what;
    }
}

// Tables longer than one 64-byte block of the scan: rows of every length, so tabs and LFs fall
// on every place of a block, its first and last bytes included, and extra fields and short rows
// cross block edges.
TEST_F(GameDataTest, ReadsTablesAcrossScanBlocks) {
    std::string text = "comment line\nId\tName\tLevel\n";
    std::vector<std::string> rows;
    for (int i = 1; i <= 150; ++i) {
        const std::string name(std::size_t(i % 67), char('a' + i % 26));
        const std::string id = std::to_string(i);
        if (i % 11 == 0) {
            text += id + "\n";  // short row
            rows.push_back("Id=" + id);
            continue;
        }
        text += id + "\t" + name + "\t" + std::to_string(i * 3) + (i % 7 == 0 ? "\textra\t" + name : "") + "\n";
        rows.push_back("Id=" + id + "|Name=" + name + "|Level=" + std::to_string(i * 3));
        if (i % 13 == 0) text += "\n\t\n";  // lines that do not count
    }
    text.pop_back();  // the last line ends without LF
    put("t.dat", text);
    EXPECT_EQ(dump("t.dat"), rows);
}

// A CR anywhere reads as if it were not there: in the lines before the header, on either side of
// a block's edge, in the bytes after the last whole block, alone or with more after it.
TEST_F(GameDataTest, ACrAnywhereReadsAsIfAbsent) {
    std::string text = "comment\nId\tName\tLevel\n";
    for (int i = 1; i <= 12; ++i) text += std::to_string(i) + "\t" + std::string(std::size_t(i * 3), 'n') + "\t" + std::to_string(i) + "\n";
    text += "13\tlast";  // no LF at the end
    put("t.dat", text);
    const std::vector<std::string> plain = dump("t.dat");
    ASSERT_EQ(plain.size(), 13u);
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::vector<std::pair<std::string, std::string>> inserts = {{"one CR", "\r"}, {"two CRs", "\r\r"}};
    for (const auto& [what, crs] : inserts) {
        for (std::size_t at = 0; at <= text.size(); ++at) {
            std::string with = text;
            with.insert(at, crs);
            with += at % 5 == 0 ? "\r" : "";  // and sometimes one more at the very end
            GameData::load();
            put("t.dat", with);
            ASSERT_EQ(dump("t.dat"), plain) << what << " at byte " << at;
        }
    }
    GameData::load();
    put("t.dat", crlf);
    EXPECT_EQ(dump("t.dat"), plain) << "CR LF on every line";
}

// Megabytes of one-byte fields: more field starts than the reader first makes room for, so the
// starts move to a larger block mid-read, and blocks large enough for the large-page road.
TEST_F(GameDataTest, ATableOfTinyFieldsOutgrowsItsFirstBlockOfStarts) {
    constexpr int kRows = 400'000;
    std::string text = "cm\nId\tA\tB\tC\n";
    for (int i = 0; i < kRows; ++i) text += std::to_string(i) + "\t" + char('0' + i % 10) + "\t\t" + char('a' + i % 26) + "\n";
    ASSERT_GT(text.size(), std::size_t(4) << 20);
    put("t.dat", text);
    const auto& rows = gd().getArrayData("t.dat");
    ASSERT_EQ(rows.size(), std::size_t(kRows));
    for (int i = 0; i < kRows; ++i) {
        const vestrano::Row& row = *rows[std::size_t(i)];
        ASSERT_EQ(row.find("Id"), std::to_string(i)) << "row " << i;
        ASSERT_EQ(row.find("A"), std::string(1, char('0' + i % 10))) << "row " << i;
        ASSERT_EQ(row.find("B"), "") << "row " << i;
        ASSERT_EQ(row.find("C"), std::string(1, char('a' + i % 26))) << "row " << i;
    }
}

TEST_F(GameDataTest, RowFieldsAbsentEmptyAndNumbers) {
    put("role.dat", "cm\nId\tName\tLevel\n7\t\t30\n18\n");
    const auto& rows = gd().getArrayData("role.dat");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->has("Name"));
    EXPECT_EQ(rows[0]->number("Level"), 30.0);
    EXPECT_EQ(rows[0]->number("Name"), std::nullopt);
    EXPECT_FALSE(rows[1]->has("Name"));
    EXPECT_EQ(rows[1]->get("Level"), "");
    EXPECT_EQ(rows[1]->number("Level"), std::nullopt);
    EXPECT_FALSE(rows[0]->has("level"));  // keys are case-sensitive

    // Writing a field the short row lacked, twice, and adding one no column has.
    rows[1]->set("Level", "4");
    rows[1]->set("Level", "5");
    rows[1]->set("note", "kept");
    EXPECT_EQ(rows[1]->number("Level"), 5.0);
    EXPECT_EQ(dump("role.dat")[1], "Id=18|Level=5|note=kept");
}

// A row with cells left out, or a word where a number is read: one line naming the table, the
// line, the row and the column, once per read of the table, however often it is read.
TEST_F(GameDataTest, ShortRowsAndWordsInNumberColumnsAreSaidOncePerRead) {
    put("shop.dat", "shop items\nId\tPrice\tCount\n1\t10\t2\n2\tmany\t3\n3\t30\n4\tfew\n5\t\t\n");
    auto lines = [&](const std::string& part) {
        int n = 0;
        for (const std::string& l : host_.console().shown()) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    };
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        const vestrano::Rows& rows = gd().getArrayData("shop.dat");
        EXPECT_EQ(lines("data/shop.dat line 5 (row 3): 2 cells where the header has 3; column Count and those after it read as absent"), read);
        for (int again = 0; again < 3; ++again)
            for (const RowPtr& row : rows) (void)row->number("Price");
        EXPECT_EQ(lines("data/shop.dat line 4 (row 2): \"many\" in column Price is not a number; read as none"), read);
        EXPECT_EQ(lines("\"few\""), 0);  // once per read: the first slip only
        EXPECT_EQ(rows[4]->number("Price"), std::nullopt);  // an empty cell is no slip
        EXPECT_EQ(rows[0]->number("Price"), 10);
        gd().purge();
    }
    EXPECT_EQ(lines("is not a number"), 2);
}

// A cell read as a whole number keeps its whole part; one beyond the whole numbers a cell holds
// exactly stops at that bound, said once per read.
TEST_F(GameDataTest, WholeCellsCutFractionsAndStopAtTheRange) {
    put("buy.dat", "prices\nId\tPrice\n1\t12.9\n2\t-3.5\n3\t1e300\n4\t-1e300\n5\tmany\n6\t\n");
    const vestrano::Rows& rows = gd().getArrayData("buy.dat");
    ASSERT_EQ(rows.size(), 6u);
    const std::optional<std::int64_t> expected[] = {12, -3, vestrano::kWholeNumberLimit, -vestrano::kWholeNumberLimit, std::nullopt, std::nullopt};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->whole("Price"), expected[i]) << "row " << i + 1;
    int said = 0;
    for (const std::string& l : host_.console().shown()) said += l.find("beyond the whole numbers a cell holds") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
}

TEST_F(GameDataTest, MapKeysRowsByFirstColumnLaterRowWins) {
    put("vip.dat", "cm\nLevel\tBuyFood\n0\t1\n3\t4\n3\t5\n");
    EXPECT_EQ(gd().getArrayData("vip.dat").size(), 3u);
    vestrano::TableMap map = gd().getMapData("vip.dat");
    EXPECT_EQ(map.size(), 2u);
    ASSERT_NE(map.find("3"), nullptr);
    EXPECT_EQ(map.find("3")->get("BuyFood"), "5");
    EXPECT_EQ(map.find("3"), gd().getArrayData("vip.dat")[2]);
    EXPECT_EQ(map.find("4"), nullptr);
}

TEST_F(GameDataTest, EachCallerGetsItsOwnMapOfTheSameRows) {
    put("icon.dat", "cm\nId\tUrl\n1\ta.png\n2\tb.png\n");
    vestrano::TableMap first = gd().getMapData("icon.dat");
    first.erase("1");
    first.set("9", first.find("2"));
    EXPECT_FALSE(first.contains("1"));

    vestrano::TableMap second = gd().getMapData("icon.dat");
    EXPECT_TRUE(second.contains("1"));
    EXPECT_FALSE(second.contains("9"));
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(first.find("9"), second.find("2"));  // the rows themselves are shared
}

TEST_F(GameDataTest, MapFollowsACallerRewritingTheKeyField) {
    put("t.dat", "cm\nId\tName\n1\ta\n2\tb\n");
    ASSERT_NE(gd().getMapData("t.dat").find("1"), nullptr);
    gd().getArrayData("t.dat")[0]->set("Id", "5");
    vestrano::TableMap map = gd().getMapData("t.dat");
    EXPECT_EQ(map.find("1"), nullptr);
    ASSERT_NE(map.find("5"), nullptr);
    EXPECT_EQ(map.find("5")->get("Name"), "a");
    // The borrowing lookup reads the same index.
    EXPECT_EQ(gd().rowOf("t.dat", "1"), nullptr);
    EXPECT_EQ(gd().rowOf("t.dat", "5"), gd().getArrayData("t.dat")[0].get());
}

// Ids beside keys of every length up to 40 bytes that differ in their last byte alone: each key
// finds its own row, by findRow and by the map, and a key one byte off, cut short or one longer
// finds none.
TEST_F(GameDataTest, KeyedLookupTellsApartKeysOfEveryLength) {
    std::vector<std::string> keys;
    for (int id = 1; id <= 3000; ++id) keys.push_back(std::to_string(id));
    for (std::size_t len = 1; len <= 40; ++len)
        for (char last : {'a', 'b'}) keys.push_back(std::string(len - 1, 'k') + last);
    std::string text = "cm\nId\tN\n";
    for (std::size_t i = 0; i < keys.size(); ++i) text += keys[i] + "\t" + std::to_string(i) + "\n";
    put("t.dat", text);

    vestrano::TableMap map = gd().getMapData("t.dat");
    EXPECT_EQ(map.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        RowPtr row = gd().findRow("t.dat", keys[i]);
        ASSERT_NE(row, nullptr) << keys[i];
        EXPECT_EQ(row->get("N"), std::to_string(i));
        EXPECT_EQ(map.find(keys[i]), row);
        EXPECT_EQ(gd().rowOf("t.dat", keys[i]), row.get());
    }
    for (const std::string& miss : {std::string("0"), std::string("3001"), std::string("30000"), std::string("1a"),
                                    std::string("k"), std::string("kc"), std::string(7, 'k') + "c",
                                    std::string(15, 'k') + "c", std::string(16, 'k') + "c", std::string(41, 'k'),
                                    std::string()}) {
        EXPECT_EQ(gd().findRow("t.dat", miss), nullptr) << miss;
        EXPECT_EQ(gd().rowOf("t.dat", miss), nullptr) << miss;
        EXPECT_FALSE(map.contains(miss)) << miss;
    }
}

TEST_F(GameDataTest, MapEntriesWalkNumericKeysByValue) {
    put("t.dat", "cm\nId\tX\n10\ta\nb\tb\n9\tc\na\td\n");
    std::vector<std::string> keys;
    for (const auto& [k, row] : gd().getMapData("t.dat").entries()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"9", "10", "a", "b"}));
}

TEST_F(GameDataTest, TableWithoutRowsGivesEmptyResults) {
    put("t.dat", "just one line\n");
    EXPECT_TRUE(gd().getArrayData("t.dat").empty());
    EXPECT_TRUE(gd().getMapData("t.dat").empty());
    EXPECT_EQ(gd().findRow("t.dat", "1"), nullptr);
    EXPECT_EQ(gd().rowOf("t.dat", "1"), nullptr);
}

TEST_F(GameDataTest, FileIsReadOnceAndCallerWritesAreSharedUntilPurge) {
    put("buy.dat", "cm\nId\tCash\n1\t10\n");
    gd().getArrayData("buy.dat")[0]->set("Cash", "99");
    gd().getMapData("buy.dat").find("1")->set("seen", "yes");

    EXPECT_EQ(gd().getMapData("buy.dat").find("1")->get("Cash"), "99");
    EXPECT_EQ(gd().getArrayData("buy.dat")[0]->get("seen"), "yes");
    EXPECT_EQ(files_.reads["data/buy.dat"], 1);

    gd().purge();
    EXPECT_TRUE(host_.console().contains("Some clean clean clean"));
    const RowPtr row = gd().getArrayData("buy.dat")[0];
    EXPECT_EQ(row->get("Cash"), "10");
    EXPECT_FALSE(row->has("seen"));
    EXPECT_EQ(files_.reads["data/buy.dat"], 2);
}

TEST_F(GameDataTest, RowLinesUpToTheLimitReadWholeLongerOnesAreRefused) {
    // Field starts are kept per line; a line over the limit is refused, never cut or misread.
    const std::string text = "comment line\nId\tName\tNote\n1\tabc\tlast\n22\tab\n";  // rows of 10 and 5 bytes
    auto [store, rows] = vestrano::detail::readTable(text, "t.dat", 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->get("Note"), "last");
    EXPECT_EQ(rows[1]->get("Name"), "ab");
    try {
        (void)vestrano::detail::readTable(text, "t.dat", 9);
        ADD_FAILURE() << "no error";
    } catch (const vestrano::Error& e) {
        EXPECT_STREQ(e.what(), "*** Data file line too long: data/t.dat line 3 has 10 bytes, more than 9");
    }
}

TEST_F(GameDataTest, KeptRowsOutliveThePurgeAndViewsOutliveOtherWrites) {
    put("t.dat", "cm\nId\tName\tLevel\n1\ta\t2\n");
    RowPtr row = gd().getArrayData("t.dat")[0];
    // Short values: a text kept in place inside a moved container would move with it.
    row->set("Name", "b");
    row->set("extra0", "e");
    const std::string_view name = *row->find("Name");
    const std::string_view extra = *row->find("extra0");
    row->set("Level", "3");
    for (int i = 1; i < 50; ++i) row->set("extra" + std::to_string(i), "x");
    EXPECT_EQ(name, "b");
    EXPECT_EQ(extra, "e");
    gd().purge();
    EXPECT_EQ(row->get("Id"), "1");
    EXPECT_EQ(row->get("Level"), "3");
    EXPECT_EQ(row->get("extra49"), "x");
    EXPECT_NE(gd().getArrayData("t.dat")[0], row);
}

TEST_F(GameDataTest, UnreadableFileRaisesWithFullPathAndIsRetried) {
    files_.unreadable.insert("data/role.dat");
    try {
        (void)gd().getArrayData("role.dat");
        FAIL() << "no error";
    } catch (const vestrano::Error& e) {
        EXPECT_STREQ(e.what(), "*** Failed to read data file: /pack/data/role.dat");
    }
    EXPECT_THROW((void)gd().getMapData("role.dat"), vestrano::Error);
    EXPECT_EQ(files_.reads["data/role.dat"], 2);  // no entry was kept after the failure

    files_.unreadable.clear();
    put("role.dat", "cm\nId\n11\n");
    EXPECT_EQ(gd().getArrayData("role.dat").size(), 1u);
}

TEST_F(GameDataTest, MissingFileRaisesWithItsPath) {
    EXPECT_THROW(
        {
            try {
                (void)gd().getArrayData("nothing.dat");
            } catch (const vestrano::Error& e) {
                EXPECT_STREQ(e.what(), "*** Failed to read data file: data/nothing.dat");
                throw;
            }
        },
        vestrano::Error);
}

TEST_F(GameDataTest, GlobalDatLineRules) {
    put("global.dat",
        "x\r\n"                      // two bytes with its CR: counted, skipped
        "Id\tKey\tValue\r\n"         // second counted line, skipped
        "\r\n"                       // one byte: not counted
        "1\tCashFood\t60\r\n"
        "2\tBuyFoodLevel\t8\textra\r\n"
        "3\tCashFood\t120\r\n"       // later line replaces
        "4\tDropped\t1\r\n"
        "5\tDropped\r\n"             // no value: earlier value gone
        "no tab here\r\n"            // no key: skipped, reading goes on
        "6\tLast\t\r\n"
        "7\tAfter\t5\n");
    EXPECT_EQ(gd().getGlobalValue("CashFood"), "120");
    EXPECT_EQ(gd().getGlobalValue("BuyFoodLevel"), "8");
    EXPECT_EQ(gd().getGlobalValue("Dropped"), std::nullopt);
    EXPECT_EQ(gd().getGlobalValue("Last"), "");
    EXPECT_EQ(gd().getGlobalValue("After"), "5");
    EXPECT_EQ(gd().getGlobalValue("Key"), std::nullopt);
    EXPECT_EQ(gd().getGlobalValue("cashfood"), std::nullopt);
    EXPECT_EQ(files_.reads["data/global.dat"], 1);
}

TEST_F(GameDataTest, GlobalDatSingleByteLinesAreNotCounted) {
    // Without CR the single "x" is not counted, so the header pair is the two lines after it.
    put("global.dat", "x\nfirst\nsecond\n1\tA\t1\n");
    EXPECT_EQ(gd().getGlobalValue("A"), "1");
    GameData::load();
    put("global.dat", "first\nsecond\n1\tA\t1\n");
    EXPECT_EQ(gd().getGlobalValue("A"), "1");
    GameData::load();
    put("global.dat", "first\n1\tA\t1\n");
    EXPECT_EQ(gd().getGlobalValue("A"), std::nullopt);
}

TEST_F(GameDataTest, GlobalIntegerValues) {
    put("global.dat",
        "cm\nhd\n1\tZero\t0\n1\tHalf\t0.5\n1\tHex\t0x1F\n1\tWord\tabc\n1\tPadded\t 12 \n1\tNeg\t-3\n1\tEmpty\t\n");
    struct Case {
        const char* key;
        std::optional<double> fallback;
        double want;
    };
    const std::vector<Case> cases = {
        {"Absent", std::nullopt, 0}, {"Absent", 30, 30}, {"Word", 30, 30},   {"Empty", 7, 7}, {"Zero", 30, 0},
        {"Half", std::nullopt, 0.5}, {"Hex", 0, 31},     {"Padded", 0, 12}, {"Neg", 0, -3},
    };
    for (const Case& c : cases) {
        double got = c.fallback ? vestrano::getGlobalIntegerValue(c.key, *c.fallback) : vestrano::getGlobalIntegerValue(c.key);
        EXPECT_EQ(got, c.want) << c.key;
    }
}

TEST_F(GameDataTest, GlobalDatFailureRaisesAndIsRetriedAfterPurgeToo) {
    EXPECT_THROW((void)gd().getGlobalValue("CashFood"), vestrano::Error);
    put("global.dat", "cm\nhd\n1\tCashFood\t60\n");
    EXPECT_EQ(gd().getGlobalValue("CashFood"), "60");
    put("global.dat", "cm\nhd\n1\tCashFood\t70\n");
    EXPECT_EQ(gd().getGlobalValue("CashFood"), "60");  // cached until purge
    gd().purge();
    EXPECT_EQ(gd().getGlobalValue("CashFood"), "70");
}

TEST_F(GameDataTest, ConfigTextsComeFromTheHostAndFallBackToTheKey) {
    host_.texts().setText("ROLE_NAME_1", "Iron Guard");
    host_.texts().setText("EMPTY", "");
    EXPECT_EQ(gd().GetTextForCfg("ROLE_NAME_1"), "Iron Guard");
    EXPECT_EQ(gd().GetTextForCfg("EMPTY"), "");
    EXPECT_EQ(gd().GetTextForCfg("ROLE_NAME_2"), "ROLE_NAME_2");
    EXPECT_TRUE(host_.console().contains("ROLE_NAME_2"));
}

}  // namespace

// The shipped pack through the headless host's file reader.
TEST(GameDataSamplePack, ReadsGlobalsTablesAndConfigTexts) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost h(options);
    GameData::load();
    GameData& gd = GameData::instance();
    EXPECT_EQ(vestrano::getGlobalIntegerValue("CheckBuildingStatusInterval", 1), 30);
    EXPECT_EQ(vestrano::getGlobalIntegerValue("BuyFoodLevel"), 10);
    EXPECT_EQ(gd.getGlobalValue("Note"), std::nullopt);  // the header line is not a setting
    EXPECT_EQ(gd.GetTextForCfg("EQUIP_NAME_1"), "Iron Helm");
    RowPtr hero = gd.getMapData("role.dat").find("18");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->get("Quantity"), "orange");
    EXPECT_EQ(hero->number("Soldier"), 3);
    EXPECT_EQ(gd.getArrayData("shop.dat").size(), 6u);
    try {
        (void)gd.getArrayData("absent.dat");
        ADD_FAILURE() << "no error";
    } catch (const vestrano::Error& e) {
        EXPECT_EQ(std::string(e.what()), "*** Failed to read data file: data/absent.dat");
    }
    vestrano::ModuleState<GameData>::destroy();
}
