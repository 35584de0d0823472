#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace {

namespace fs = std::filesystem;
using host::headless::HeadlessHost;
using host::headless::Options;

// A fresh folder per test, removed afterwards.
class KvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vst_kv_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    [[nodiscard]] std::string file() const { return (dir_ / "settings.json").string(); }
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    fs::path dir_;
};

TEST(KvStore, AbsentKeysReadAsDefaultsAndTypesAreKeptApart) {
    HeadlessHost h;
    auto& kv = h.kvStore();
    EXPECT_EQ(kv.getStringForKey("music"), "");
    EXPECT_EQ(kv.getIntegerForKey("serverID"), 0);
    EXPECT_FALSE(kv.hasKey("music"));

    kv.setStringForKey("music", "0");
    kv.setIntegerForKey("serverID", 7);
    kv.setStringForKey("music", "1");  // a second set replaces
    EXPECT_EQ(kv.getStringForKey("music"), "1");
    EXPECT_EQ(kv.getIntegerForKey("serverID"), 7);
    EXPECT_EQ(kv.getIntegerForKey("music"), 0);
    EXPECT_EQ(kv.getStringForKey("serverID"), "");
    EXPECT_TRUE(kv.hasKey("serverID"));
    // Reached through the installed services as the system does.
    EXPECT_EQ(host::kv().getStringForKey("music"), "1");
    EXPECT_EQ(kv.writes(), 0);  // no file in memory mode
}

TEST_F(KvFileTest, ValuesSurviveARestartByteExactAndNoTemporaryFileIsLeft) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    {
        HeadlessHost h(Options{{}, file()});
        h.kvStore().setStringForKey("lastServerName", "服务器 \"1\"\n");
        h.kvStore().setIntegerForKey("UniqueLoginDateDigitals", big);
        h.kvStore().setIntegerForKey("slayFieldSpeedMode", small);
        h.kvStore().setStringForKey("42systemRewardBtns", "[1,2]");
    }
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    HeadlessHost h(Options{{}, file()});
    EXPECT_EQ(h.kvStore().getStringForKey("lastServerName"), "服务器 \"1\"\n");
    EXPECT_EQ(h.kvStore().getIntegerForKey("UniqueLoginDateDigitals"), big);
    EXPECT_EQ(h.kvStore().getIntegerForKey("slayFieldSpeedMode"), small);
    EXPECT_EQ(h.kvStore().getStringForKey("42systemRewardBtns"), "[1,2]");
    EXPECT_FALSE(h.console().contains("kv:"));
}

TEST_F(KvFileTest, AnUnreadableOrCorruptFileStartsEmptyWithALogLineAndIsRewrittenWhole) {
    const std::vector<std::string> bad = {
        "{\"text\": {\"music\": \"1\"",            // cut off mid-write
        "[1, 2, 3]",                               // not an object
        "{\"text\": {\"music\": 1}}",              // a text stored as a number
        "{\"integer\": {\"serverID\": \"3\"}}",    // an integer stored as text
        "{\"integer\": {\"serverID\": 1.5}}",      // not a whole number
        "{\"text\": [\"music\"]}",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        writeFile(text);
        {
            HeadlessHost h(Options{{}, file()});
            EXPECT_FALSE(h.kvStore().hasKey("music"));
            EXPECT_FALSE(h.kvStore().hasKey("serverID"));
            EXPECT_TRUE(h.console().contains("kv: " + file()));
            h.kvStore().setIntegerForKey("serverID", 9);
        }
        HeadlessHost again(Options{{}, file()});
        EXPECT_EQ(again.kvStore().getIntegerForKey("serverID"), 9);
        EXPECT_FALSE(again.console().contains("kv:"));
    }
    // A path that cannot be read as a file.
    fs::remove(file());
    fs::create_directories(file());
    HeadlessHost h(Options{{}, file()});
    EXPECT_FALSE(h.kvStore().hasKey("serverID"));
    EXPECT_TRUE(h.console().contains("kv: cannot read " + file()));
}

TEST_F(KvFileTest, AFailedWriteIsLoggedAndKeepsTheValueInMemory) {
    const std::string missing = (dir_ / "no_such_dir" / "settings.json").string();
    HeadlessHost h(Options{{}, missing});
    EXPECT_FALSE(h.console().contains("kv:"));  // a first run without a file is normal
    h.kvStore().setStringForKey("sound", "0");
    EXPECT_EQ(h.kvStore().getStringForKey("sound"), "0");
    EXPECT_EQ(h.kvStore().writes(), 0);
    EXPECT_TRUE(h.console().contains("kv: cannot write " + missing));
}

}  // namespace
