// Every input a fuzz target once broke on, kept under fuzz/regressions/<target>/, replayed
// through the same entry the fuzzer drives. Under the sanitizers of the CI build a stack
// overflow, an undefined conversion or an escaping error fails the test here as it did there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
