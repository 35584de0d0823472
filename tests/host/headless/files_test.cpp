/*
 * Writes small asset packs into a temporary folder and checks how the host's file service finds
 * and reads files in them. The fixture lays out the packs before a test constructs its
 * HeadlessHost over them; the test then compares returned bytes, returned paths and console lines.
 * A failed lookup gives nullopt either way, so the console text is what tells a refused path from
 * a missing file.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace files_test {

namespace fs = std::filesystem;
using host::headless::HeadlessHost;
using host::headless::Options;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // folders, so the cleanup of one can't remove the files of another.
        root_ = fs::temp_directory_path() /
                ("vst_files_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        put("base/data/global.dat", "base global");
        put("base/data/only_base.dat", "only base");
        put("extra/data/global.dat", "extra global");
        put("update/data/only_base.dat", "updated");
        put("outside.txt", "not in any pack");
    }
    void TearDown() override { fs::remove_all(root_); }
    void put(const std::string& rel, const std::string& bytes) {
        fs::create_directories((root_ / rel).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the next line runs. Binary mode keeps line ends as given.
        std::ofstream(root_ / rel, std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string dir(const std::string& name) const { return (root_ / name).string(); }
    fs::path root_;
};

TEST_F(FilesTest, TheUpdateFolderComesFirstThenTheLastAssetFolder) {
    HeadlessHost h(Options{{dir("base"), dir("extra")}, {}});
    auto& files = h.files();
    EXPECT_EQ(files.getFileByName("data/global.dat"), "extra global");
    EXPECT_EQ(files.getFileByName("data/only_base.dat"), "only base");
    // The name was already looked up above, so a result remembered from before this call would
    // still give "only base" below.
    files.setUpdateDir(dir("update"));
    EXPECT_EQ(files.getFileByName("data/only_base.dat"), "updated");

    auto full = files.fullPathForFilename("data/global.dat");
    ASSERT_TRUE(full);
    EXPECT_EQ(fs::path(*full), fs::path(dir("extra")) / "data/global.dat");
    EXPECT_EQ(host::files().readDataChunk(*full), "extra global");
    EXPECT_EQ(files.readDataChunk("data/global.dat"), "extra global");
    EXPECT_FALSE(h.console().contains("files:"));
}

TEST_F(FilesTest, ContentIsByteExact) {
    // The length 9 counts the eight characters written here and the literal's closing NUL. Without
    // it the string would end at b, before the first NUL.
    const std::string bytes = std::string("a\r\nb\0c\xff\n", 9);
    put("base/data/raw.dat", bytes);
    put("base/data/empty.dat", "");
    HeadlessHost h(Options{{dir("base")}, {}});
    EXPECT_EQ(h.files().getFileByName("data/raw.dat"), bytes);
    // An empty file is there and empty, unlike a missing one.
    EXPECT_EQ(h.files().getFileByName("data/empty.dat"), std::string());
}

TEST_F(FilesTest, MissingFilesAndFoldersGiveNothingWithALog) {
    HeadlessHost h(Options{{dir("base")}, {}});
    EXPECT_EQ(h.files().getFileByName("data/nope.dat"), std::nullopt);
    EXPECT_TRUE(h.console().contains("files: no file data/nope.dat"));
    EXPECT_EQ(h.files().getFileByName("data"), std::nullopt);
    EXPECT_EQ(h.files().readDataChunk(dir("base") + "/data/nope.dat"), std::nullopt);
}

TEST_F(FilesTest, PathsThatLeaveThePackAreRefused) {
    // The file exists one level above the pack, so a wrong check would find it.
    HeadlessHost h(Options{{dir("base")}, {}});
    // data/../../outside.txt steps back to the pack and then above it; data/.. ends at the pack
    // itself. The last entry is 15 characters, a NUL and .png, 20 in all: cut at the NUL, it would
    // name the existing data/global.dat.
    const std::string refused[] = {
        "",
        "/etc/passwd",
        dir("outside.txt"),
        "../outside.txt",
        "data/../../outside.txt",
        "data/..",
        "..",
        "data\\..\\..\\outside.txt",
        std::string("data/global.dat\0.png", 20),
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        h.console().clear();
        EXPECT_EQ(h.files().fullPathForFilename(path), std::nullopt);
        EXPECT_EQ(h.files().getFileByName(path), std::nullopt);
        EXPECT_EQ(h.files().readDataChunk(path), std::nullopt);
        EXPECT_TRUE(h.console().contains("files: refused path"));
    }
    // A full path must be a pack folder and a pack path: climbing out of it after the prefix fails.
    EXPECT_EQ(h.files().readDataChunk(dir("base") + "/../outside.txt"), std::nullopt);
    // basex starts with the same text as base, so comparing leading characters alone would accept
    // it. The prefix has to end at a folder boundary.
    put("basex/data/global.dat", "a sibling folder");
    EXPECT_EQ(h.files().readDataChunk(dir("base") + "x/data/global.dat"), std::nullopt);
    // Names that merely contain dots are ordinary names.
    put("base/data/..hidden..", "dots");
    EXPECT_EQ(h.files().getFileByName("data/..hidden.."), "dots");
    EXPECT_EQ(h.files().getFileByName("./data/global.dat"), "base global");
}

}  // namespace
