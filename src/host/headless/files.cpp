#include "host/headless/files.h"

#include "host/large_blocks.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace host::headless {

namespace {

std::string join(const std::string& dir, const std::string& rel) {
    if (dir.empty()) return rel;
    return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

// Full paths are made from absolute folders, so a full path never reads as a pack path.
std::string absoluteDir(const std::string& dir) {
    if (dir.empty()) return dir;
    std::error_code ec;
    auto abs = std::filesystem::absolute(dir, ec);
    return ec ? dir : abs.lexically_normal().string();
}

// A refused path may hold anything; NUL bytes are shown escaped so the line stays one text.
std::string shown(const std::string& path) {
    std::string out;
    for (char c : path) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Files::Files(host::Console& console, std::vector<std::string> assetDirs)
    : console_(console) {
    for (auto& d : assetDirs) assetDirs_.push_back(absoluteDir(d));
}

void Files::setUpdateDir(std::string dir) { updateDir_ = absoluteDir(dir); }

bool Files::isPackPath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool Files::checked(const std::string& path) const {
    if (isPackPath(path)) return true;
    console_.show("files: refused path \"" + shown(path) + "\"");
    return false;
}

std::vector<std::string> Files::searchOrder() const {
    std::vector<std::string> dirs;
    if (!updateDir_.empty()) dirs.push_back(updateDir_);
    for (auto it = assetDirs_.rbegin(); it != assetDirs_.rend(); ++it) dirs.push_back(*it);
    return dirs;
}

std::optional<std::string> Files::fullPathForFilename(const std::string& path) const {
    if (!checked(path)) return std::nullopt;
    for (const auto& dir : searchOrder()) {
        std::string full = join(dir, path);
        if (isFile(full)) return full;
    }
    console_.show("files: no file " + path);
    return std::nullopt;
}

std::vector<std::string> Files::allCopies(const std::string& path) const {
    std::vector<std::string> out;
    if (!checked(path)) return out;
    auto dirs = searchOrder();
    for (auto it = dirs.rbegin(); it != dirs.rend(); ++it) {
        std::string full = join(*it, path);
        if (isFile(full)) out.push_back(full);
    }
    return out;
}

std::optional<std::string> Files::readDataChunk(const std::string& path) const {
    if (path.empty() || path.front() != '/') {
        auto full = fullPathForFilename(path);
        return full ? read(*full) : std::nullopt;
    }
    // A full path is accepted only as `fullPathForFilename` makes them: a pack folder followed
    // by a pack path.
    for (const auto& dir : searchOrder()) {
        std::string prefix = join(dir, "");
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            isPackPath(path.substr(prefix.size())))
            return read(path);
    }
    console_.show("files: refused path \"" + shown(path) + "\" (outside the pack)");
    return std::nullopt;
}

std::optional<std::string> Files::getFileByName(const std::string& path) const {
    auto full = fullPathForFilename(path);
    return full ? read(*full) : std::nullopt;
}

std::optional<std::string> Files::read(const std::string& fullPath) const {
    if (!isFile(fullPath)) {
        console_.show("files: no file " + fullPath);
        return std::nullopt;
    }
    // One buffer of the file's size, filled by one read: a table of megabytes is neither grown
    // step by step nor copied out of a stream buffer, and its pages are large ones.
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::string text;
    if (size >= 0) {
        text.reserve(static_cast<std::size_t>(size));
        host::adviseLargePages(text.data(), text.capacity());
        text.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(text.data(), size);
    }
    if (size < 0 || !in || in.gcount() != size) {
        console_.show("files: cannot read " + fullPath);
        return std::nullopt;
    }
    return text;
}

}  // namespace host::headless
