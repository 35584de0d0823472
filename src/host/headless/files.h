#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/files.h"

namespace host::headless {

// The resource pack on disk: an optional update overlay, then the asset folders from the last
// to the first (a later folder overlays the earlier ones). A pack path is relative, uses "/"
// and never climbs: absolute paths, ".." segments, backslashes and NUL bytes are refused with a
// log line, so a value from a table or a reply cannot name a file outside the pack.
class Files : public host::Files {
public:
    Files(host::Console& console, std::vector<std::string> assetDirs);

    // Folders are kept absolute, so the full paths handed out always start with "/".
    void setUpdateDir(std::string dir);
    [[nodiscard]] const std::string& updateDir() const { return updateDir_; }
    [[nodiscard]] const std::vector<std::string>& assetDirs() const { return assetDirs_; }

    [[nodiscard]] std::optional<std::string> fullPathForFilename(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> readDataChunk(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> getFileByName(const std::string& path) const override;

    // Every existing copy of a pack file, from the lowest folder to the highest (the texts
    // table overlays them key by key).
    [[nodiscard]] std::vector<std::string> allCopies(const std::string& path) const;

    // True when `path` is an acceptable pack path (relative, no "..", no "\", no NUL).
    [[nodiscard]] static bool isPackPath(const std::string& path);

private:
    [[nodiscard]] std::vector<std::string> searchOrder() const;  // highest first
    [[nodiscard]] bool checked(const std::string& path) const;
    [[nodiscard]] std::optional<std::string> read(const std::string& fullPath) const;

    host::Console& console_;
    std::vector<std::string> assetDirs_;
    std::string updateDir_;
};

}  // namespace host::headless
