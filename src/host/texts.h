#pragma once
// Localised texts and the host's small text utilities.
#include <cstdint>
#include <string>

namespace host {

class Texts {
public:
    virtual ~Texts() = default;
    // The raw template of a key ("%d", "%s" left for the system to format). A missing key
    // gives the key itself and a log line.
    [[nodiscard]] virtual std::string getLocalStringValue(const std::string& key) const = 0;
    // Characters (not bytes) of a UTF-8 text, for name, chat and notice limits.
    [[nodiscard]] virtual int getNameLen(const std::string& text) const = 0;
    [[nodiscard]] virtual std::string numToStr(std::int64_t n) const = 0;
    // The text for the span between two times in seconds.
    [[nodiscard]] virtual std::string timeFormat(std::int64_t t1, std::int64_t t2) const = 0;
};

}  // namespace host
