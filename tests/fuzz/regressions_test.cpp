// Every input a fuzz target once broke on, kept under fuzz/regressions/<target>/, replayed
// through the same entry the fuzzer drives. Under the sanitizers of the CI build a stack
// overflow, an undefined conversion or an escaping error fails the test here as it did there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_entries.h"

namespace regressions_test {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FuzzRegressions, EveryKeptInputRunsCleanThroughItsTarget) {
    const fs::path root = fs::path(VESTRANO_SOURCE_DIR) / "fuzz" / "regressions";
    ASSERT_TRUE(fs::is_directory(root));
    int replayed = 0;
    for (const auto& folder : fs::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        const auto* target = vestrano::fuzz::findTarget(name);
        ASSERT_NE(target, nullptr) << "no fuzz target " << name;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().string());
            EXPECT_NO_THROW(target->run(readAll(file.path())));
            ++replayed;
        }
    }
    // Each target keeps at least the reproducer of what it found.
    EXPECT_GE(replayed, static_cast<int>(vestrano::fuzz::targets().size()));
}

// A fuzzer process keeps one system for every input of the command target: each seed (a reply
// that applies) and each seed refused (one that applies nothing) must start from the state the
// first input found, or the target's own check stops the run.
TEST(FuzzRegressions, TheCommandTargetKeepsOneSystemAndEveryInputStartsAsTheFirst) {
    const auto* target = vestrano::fuzz::findTarget("command_replies");
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->seeds, nullptr);
    const std::vector<std::string> seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    struct Restore {
        ~Restore() { vestrano::fuzz::keepSystemAcrossInputs(false); }
    } restore;
    vestrano::fuzz::keepSystemAcrossInputs(true);
    for (int round = 0; round < 2; ++round)
        for (const std::string& seed : seeds) {
            SCOPED_TRACE(seed.substr(0, seed.find('\n')));
            std::string refused = seed;
            if (const auto code = refused.find("\"code\": 0"); code != std::string::npos) refused.replace(code, 9, "\"code\": 7");
            EXPECT_NO_THROW(target->run(seed));
            EXPECT_NO_THROW(target->run(refused));
        }
}

}  // namespace
