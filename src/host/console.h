#pragma once
// Logs and console output. `show` is the host's message printer (where cclog lines go),
// `print` is the console (where "startup done." goes). Both keep their lines in order for
// tests and mask registered secrets before anything is kept or printed.
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Console {
public:
    virtual ~Console() = default;
    // The message printer; a line is never used as a format.
    virtual void show(std::string_view line) = 0;
    // The console.
    virtual void print(std::string_view line) = 0;
    // A value that must never appear in a log line (auth key, open key, gift codes).
    virtual void addSecret(std::string_view secret) = 0;
    // Masks every registered secret in `text`.
    [[nodiscard]] virtual std::string redact(std::string_view text) const = 0;
};

}  // namespace host
