#include "host/headless/kv_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/json.h"

namespace host::headless {

namespace {

// Writes all of `data` to `path` and syncs it to disk; false on any failure.
bool writeSynced(const std::string& path, const std::string& data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Syncs the folder holding `path`, so a rename into it survives a power cut.
bool syncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The first of "<file>.corrupt", "<file>.corrupt.1", ... that does not exist yet.
std::string asideName(const std::string& file) {
    std::error_code ec;
    std::string name = file + ".corrupt";
    for (int i = 1; std::filesystem::exists(name, ec); ++i) name = file + ".corrupt." + std::to_string(i);
    return name;
}

}  // namespace

KvStore::KvStore(host::Console& console, std::string file) : console_(console), file_(std::move(file)) {
    if (!file_.empty()) load();
}

std::string KvStore::getStringForKey(const std::string& key) const {
    auto it = text_.find(key);
    return it == text_.end() ? std::string() : it->second;
}

void KvStore::setStringForKey(const std::string& key, const std::string& value) {
    text_[key] = value;
    flush();
}

std::int64_t KvStore::getIntegerForKey(const std::string& key) const {
    auto it = integer_.find(key);
    return it == integer_.end() ? 0 : it->second;
}

void KvStore::setIntegerForKey(const std::string& key, std::int64_t value) {
    integer_[key] = value;
    flush();
}

bool KvStore::hasKey(const std::string& key) const { return text_.count(key) != 0 || integer_.count(key) != 0; }

void KvStore::flush() {
    if (!file_.empty()) write();
}

void KvStore::load() {
    std::error_code ec;
    // A first run has no file yet; that is not worth a line.
    if (!std::filesystem::exists(file_, ec) && !ec) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    if (std::filesystem::is_regular_file(file_, ec) && in) buf << in.rdbuf();
    if (!in || !std::filesystem::is_regular_file(file_, ec)) {
        console_.show("kv: cannot read " + file_ + ", starting empty");
        return;
    }
    Contents contents;
    const std::string why = read(buf.str(), contents);
    if (!why.empty()) return setAside(why.rfind("not JSON", 0) == 0 ? "is not a store file" : "is corrupt");
    text_ = std::move(contents.text);
    integer_ = std::move(contents.integer);
}

std::string KvStore::read(const std::string& text, Contents& out) {
    host::Json doc = host::parseJsonText(text);
    if (doc.is_discarded()) return "not JSON: " + host::jsonFault(text);
    if (!doc.is_object()) return "not JSON of a store: the top is no object";
    if (auto it = doc.find("text"); it != doc.end()) {
        if (!it->is_object()) return "its \"text\" part is no object";
        for (auto& [k, v] : it->items()) {
            if (!v.is_string()) return "its \"text\" part holds a value that is no text, under " + k;
            out.text[k] = v.get<std::string>();
        }
    }
    if (auto it = doc.find("integer"); it != doc.end()) {
        if (!it->is_object()) return "its \"integer\" part is no object";
        for (auto& [k, v] : it->items()) {
            // A number beyond the 64-bit range is not a value this store wrote.
            if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX))
                return "its \"integer\" part holds a value that is no 64-bit integer, under " + k;
            out.integer[k] = v.get<std::int64_t>();
        }
    }
    return {};
}

std::string KvStore::fault(const std::string& text) {
    Contents ignored;
    return read(text, ignored);
}

void KvStore::setAside(const std::string& why) {
    // Kept for whoever wants to recover it: the next write would otherwise replace it.
    const std::string aside = asideName(file_);
    if (std::rename(file_.c_str(), aside.c_str()) == 0) {
        syncFolder(file_);
        console_.show("kv: " + file_ + " " + why + ", kept as " + aside + ", starting empty");
    } else {
        console_.show("kv: " + file_ + " " + why + ", cannot keep it aside (" + std::strerror(errno) +
                      "), starting empty");
    }
}

bool KvStore::write() {
    host::Json doc = {{"text", host::Json::object()}, {"integer", host::Json::object()}};
    for (auto& [k, v] : text_) doc["text"][k] = v;
    for (auto& [k, v] : integer_) doc["integer"][k] = v;
    const std::string tmp = file_ + ".tmp";
    // A value that is not valid UTF-8 is written with replacement characters rather than
    // failing the whole write.
    const std::string data = doc.dump(1, ' ', false, host::Json::error_handler_t::replace) + "\n";
    if (!writeSynced(tmp, data) || std::rename(tmp.c_str(), file_.c_str()) != 0) {
        console_.show("kv: cannot write " + file_ + ": " + std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    // Until the folder is synced the rename itself may be lost, bringing the old store back.
    if (!syncFolder(file_)) console_.show("kv: cannot sync the folder of " + file_ + ": " + std::strerror(errno));
    ++writes_;
    return true;
}

}  // namespace host::headless
