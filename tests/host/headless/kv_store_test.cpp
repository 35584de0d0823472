/*
 * Checks the key-value store in memory and backed by a JSON file, including restarts, damaged
 * files, failed writes and a writer process killed in the middle of its work. A restart is played
 * by destroying one host or store and constructing another on the same path, so whatever the
 * second one reads must have come from the file. Log lines starting with "kv:" report trouble, and
 * a clean load has to produce none.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "host/headless/kv_store.h"

namespace kv_store_test {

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
        // The store doesn't create missing folders, so the parent of the settings file must exist
        // before a host opens it.
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    [[nodiscard]] std::string file() const { return (dir_ / "settings.json").string(); }
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    // A file that can't be opened reads as an empty string, which then fails the comparison with
    // the expected text.
    [[nodiscard]] static std::string readAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST(KvStore, AbsentKeysReadAsDefaultsAndTypesAreKeptApart) {
    // Without Options there is no file, so the values live only as long as this host.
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
    // Texts and integers don't convert into each other: the stored text "1" reads as the integer
    // default 0, and the integer 7 as the empty text. hasKey answers for both types.
    EXPECT_EQ(kv.getIntegerForKey("music"), 0);
    EXPECT_EQ(kv.getStringForKey("serverID"), "");
    EXPECT_TRUE(kv.hasKey("serverID"));
    // Reached through the installed services as the system does.
    EXPECT_EQ(host::kv().getStringForKey("music"), "1");
    EXPECT_EQ(kv.writes(), 0);  // no file in memory mode
}

TEST_F(KvFileTest, ValuesSurviveARestartByteExactAndNoTemporaryFileIsLeft) {
    // The extremes show that integers never pass through a double on the way: the maximum, 2^63 -
    // 1, would be rounded to 2^63.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    {
        // The inner block ends this host before the second one opens the file. The text holds
        // non-ASCII characters, quotes and a newline, which the JSON has to bring back unchanged.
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

TEST_F(KvFileTest, ACorruptFileIsKeptAsideWithALogLineAndTheStoreStartsEmpty) {
    // Each entry is damaged in one way, either as JSON or in the type of one part. A single wrong
    // value sets the whole file aside; nothing is read from the rest of it.
    const std::vector<std::string> bad = {
        "{\"text\": {\"music\": \"1\"",            // cut off mid-write
        "[1, 2, 3]",                               // not an object
        "{\"text\": {\"music\": 1}}",              // a text stored as a number
        "{\"integer\": {\"serverID\": \"3\"}}",    // an integer stored as text
        "{\"integer\": {\"serverID\": 1.5}}",      // not a whole number
        "{\"text\": [\"music\"]}",
        "{\"integer\": {\"serverID\": 18446744073709551615}}",  // beyond the 64-bit range, not -1
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const std::string& text = bad[i];
        SCOPED_TRACE(text);
        // Replaces the good file that the previous round left behind, so each round starts from
        // damaged content.
        writeFile(text);
        // Files set aside earlier are not overwritten: the first is settings.json.corrupt, the
        // next .corrupt.1, and the seventh .corrupt.6. The loop shares one folder to show this.
        const std::string aside = file() + ".corrupt" + (i == 0 ? "" : "." + std::to_string(i));
        {
            HeadlessHost h(Options{{}, file()});
            EXPECT_FALSE(h.kvStore().hasKey("music"));
            EXPECT_FALSE(h.kvStore().hasKey("serverID"));
            EXPECT_TRUE(h.console().contains("kv: " + file()));
            EXPECT_TRUE(h.console().contains("kept as " + aside));
            // Writes a new file at the original path, which the second host below must load
            // without complaint.
            h.kvStore().setIntegerForKey("serverID", 9);
        }
        // The damaged file is still there to recover from, byte for byte.
        EXPECT_EQ(readAll(aside), text);
        HeadlessHost again(Options{{}, file()});
        EXPECT_EQ(again.kvStore().getIntegerForKey("serverID"), 9);
        EXPECT_FALSE(again.console().contains("kv:"));
    }
    // A path that cannot be read as a file.
    fs::remove(file());
    // A folder at the file's path can be neither read nor taken for damaged JSON, so it gets a log
    // line of its own.
    fs::create_directories(file());
    HeadlessHost h(Options{{}, file()});
    EXPECT_FALSE(h.kvStore().hasKey("serverID"));
    EXPECT_TRUE(h.console().contains("kv: cannot read " + file()));
}

TEST_F(KvFileTest, AFailedWriteIsLoggedAndKeepsTheValueInMemory) {
    // The parent folder is missing, so reading finds no file and writing can't create one.
    const std::string missing = (dir_ / "no_such_dir" / "settings.json").string();
    HeadlessHost h(Options{{}, missing});
    EXPECT_FALSE(h.console().contains("kv:"));  // a first run without a file is normal
    h.kvStore().setStringForKey("sound", "0");
    EXPECT_EQ(h.kvStore().getStringForKey("sound"), "0");
    // writes counts successful writes only; the failed one above leaves it at 0.
    EXPECT_EQ(h.kvStore().writes(), 0);
    EXPECT_TRUE(h.console().contains("kv: cannot write " + missing));
}

// A writer killed at random points of many writes: every set that returned is in the file,
// and the file always loads (never set aside). Each round's writer starts from the store the
// last one left, so earlier rounds' keys must also survive being rewritten.
TEST_F(KvFileTest, AWriterKilledAtAnyPointLosesNoCommittedKeyAndTheStoreAlwaysLoads) {
    // The fixed seed repeats the same waits of 0.5 to 30 ms. How far the writer gets in that time
    // still varies from run to run.
    std::mt19937 random(18);
    std::map<std::string, std::int64_t> committed;
    for (int round = 0; round < 12; ++round) {
        // The pipe must exist before the fork so that both processes share it. The writer reports
        // each finished set through it, and the reports outlive the kill.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child builds a console and store of its own and leaves through _exit, so it
            // never runs the parent's test cleanup, which would delete the folder.
            host::headless::Console console;
            host::headless::KvStore kv(console, file());
            for (std::int64_t i = 0; i < 100000; ++i) {
                kv.setIntegerForKey("r" + std::to_string(round) + "_" + std::to_string(i), i * 7);
                // Sent only after the set has returned, so an index in the pipe stands for a
                // finished write. A kill between the two leaves a key in the file that is not
                // reported, which the test tolerates.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 30000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child is dead and the parent has closed its own write end, so read drains what is
        // left and then returns 0. With that end still open it would wait forever.
        std::int64_t i = 0;
        while (::read(pipeFds[0], &i, sizeof i) == sizeof i) committed["r" + std::to_string(round) + "_" + std::to_string(i)] = i * 7;
        ::close(pipeFds[0]);

        host::headless::Console console;
        host::headless::KvStore kv(console, file());
        EXPECT_FALSE(console.contains("kv:")) << "round " << round;
        // Checks the keys of all rounds so far: in round 3, index 5 is the key r3_5 with the value
        // 35.
        for (const auto& [key, value] : committed) {
            ASSERT_TRUE(kv.hasKey(key)) << key << " lost in round " << round;
            EXPECT_EQ(kv.getIntegerForKey(key), value);
        }
    }
    // If every kill came before the first report, the loops above would have checked nothing.
    EXPECT_FALSE(committed.empty());
}

}  // namespace
