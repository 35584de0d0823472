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
    // A secret the player typed (a gift code): masked in every log line like the others, but a
    // session record, the player's own report of what they did, keeps it as typed so that the
    // session replays.
    virtual void addTypedSecret(std::string_view secret) { addSecret(secret); }
    // Masks the secrets a session record never holds: every one but those the player typed.
    [[nodiscard]] virtual std::string redactForRecord(std::string_view text) const { return redact(text); }
};

}  // namespace host
