#pragma once
// The file reader. Paths are relative to the resource pack ("data/global.dat"); an update
// overlay is searched first. Absolute paths and paths that climb out of the pack resolve to
// nothing, so no table or server value can reach other files.
#include <optional>
#include <string>

namespace host {

class Files {
public:
    virtual ~Files() = default;
    // The full path of a pack file, or nothing when it is missing or the path is refused.
    [[nodiscard]] virtual std::optional<std::string> fullPathForFilename(const std::string& path) const = 0;
    // The whole file, byte-exact, by the full path `fullPathForFilename` gave; nothing when
    // missing or unreadable. Also takes a relative pack path.
    [[nodiscard]] virtual std::optional<std::string> readDataChunk(const std::string& path) const = 0;
    // The whole text of a pack file by relative path.
    [[nodiscard]] virtual std::optional<std::string> getFileByName(const std::string& path) const = 0;
};

}  // namespace host
