/*
 * Serves data tables from a map in memory in place of files on disk. put() stores a text under
 * "data/" plus its name, fullPathForFilename turns such a key into a "/pack/" path, and reads
 * accept either form. A missing table gives nullopt from both.
 */
#pragma once
// A resource pack in memory for the data-store tests: tables are put under data/ by name.
#include <map>
#include <optional>
#include <string>

#include "host/files.h"

namespace vestrano::testing {

class MemoryFiles : public host::Files {
public:
    // A second put under the same name replaces the earlier text.
    void put(const std::string& table, std::string text) { files_["data/" + table] = std::move(text); }
    // The tables start-up reads while it loads the modules (vipbenefits.dat), with no rows.
    MemoryFiles& withStartupTables() {
        // These puts also overwrite tables of the same name, so a test's own versions must be
        // added afterwards.
        put("vipbenefits.dat", "packs\nId\tAward1\tCashPrice1\tTitle1\tDescription1\n");
        put("battletalk.dat", "talk\nActivity\tBid\tRoundId\tText\n0\t3\t1\t1,hero/a.png,A,Go\n");
        put("loadingtext.dat", "tips\nId\tContent\n1\tRest well\n");
        put("global.dat", "globals\nId\tKey\tValue\n");
        put("rolestory.dat", "story chapters\nId\tName\n");
        put("rolestorybattles.dat", "story battles\nId\tBattle\n");
        put("guide.dat", "tutorial\nId\tCondition\tActions\tShowPlace\tGoal\tNext\tGoal2\tNext2\tIfFixed\n");
        return *this;
    }

    std::optional<std::string> fullPathForFilename(const std::string& path) const override {
        if (!files_.count(path)) return std::nullopt;
        return "/pack/" + path;
    }
    std::optional<std::string> readDataChunk(const std::string& path) const override {
        // rfind from position 0 tests for the prefix, and 6 is its length: "/pack/data/gem.dat"
        // becomes "data/gem.dat".
        const std::string rel = path.rfind("/pack/", 0) == 0 ? path.substr(6) : path;
        auto it = files_.find(rel);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> getFileByName(const std::string& path) const override { return readDataChunk(path); }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace vestrano::testing
