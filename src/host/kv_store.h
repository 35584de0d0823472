#pragma once
// The engine's key-value store for settings. Absent keys read as "" and 0.
#include <cstdint>
#include <string>

namespace host {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    [[nodiscard]] virtual std::string getStringForKey(const std::string& key) const = 0;
    virtual void setStringForKey(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual std::int64_t getIntegerForKey(const std::string& key) const = 0;
    virtual void setIntegerForKey(const std::string& key, std::int64_t value) = 0;
    [[nodiscard]] virtual bool hasKey(const std::string& key) const = 0;
    virtual void flush() = 0;
};

}  // namespace host
