#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "host/console.h"
#include "host/kv_store.h"

namespace host::headless {

// Settings in memory, or kept in a file when a path is given. Text and integer values live in
// separate maps, so a key set as text reads 0 as an integer and the other way round.
//
// File form (JSON): {"text": {"music": "1", ...}, "integer": {"serverID": 3, ...}}.
// Every set writes the whole file through: a temporary file beside it is written, synced and
// renamed over the old one, and the folder is synced, so a crash or a power cut leaves either
// the old or the new store, never half of one. A file that cannot be read starts the store
// empty, with a log line; a file that reads but is not a store file is first renamed aside
// ("<file>.corrupt", then ".corrupt.1", ...) so the next write does not destroy it.
class KvStore : public host::KeyValueStore {
public:
    KvStore(host::Console& console, std::string file = {});

    [[nodiscard]] std::string getStringForKey(const std::string& key) const override;
    void setStringForKey(const std::string& key, const std::string& value) override;
    [[nodiscard]] std::int64_t getIntegerForKey(const std::string& key) const override;
    void setIntegerForKey(const std::string& key, std::int64_t value) override;
    [[nodiscard]] bool hasKey(const std::string& key) const override;
    void flush() override;

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] const std::map<std::string, std::string>& texts() const { return text_; }
    [[nodiscard]] const std::map<std::string, std::int64_t>& integers() const { return integer_; }
    // Times the file was written successfully.
    [[nodiscard]] int writes() const { return writes_; }

    // What makes the text of a store file none ("not JSON: line 1, column 9: ...", "its text
    // part holds a value that is no text"); empty when it is one. The simulator refuses a
    // `--kv` file with it before the store would start empty.
    [[nodiscard]] static std::string fault(const std::string& text);

private:
    struct Contents {
        std::map<std::string, std::string> text;
        std::map<std::string, std::int64_t> integer;
    };
    // The two maps of a store file's text, or what makes it none.
    static std::string read(const std::string& text, Contents& out);
    void load();
    void setAside(const std::string& why);
    bool write();

    host::Console& console_;
    std::string file_;
    std::map<std::string, std::string> text_;
    std::map<std::string, std::int64_t> integer_;
    int writes_ = 0;
};

}  // namespace host::headless
