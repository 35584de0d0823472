#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "host/console.h"
#include "host/headless/files.h"
#include "host/texts.h"

namespace host::headless {

// The text table: "texts/texts.json" of every pack folder, a JSON object from key to raw
// template; a higher folder overlays a lower one key by key. Tests add texts in code.
class Texts : public host::Texts {
public:
    Texts(host::Console& console, const Files& files);

    // Reads the table again from the pack (after an update folder was set); texts added in
    // code are kept and still win.
    void reload();
    void setText(const std::string& key, const std::string& value);
    [[nodiscard]] bool hasText(const std::string& key) const;

    [[nodiscard]] std::string getLocalStringValue(const std::string& key) const override;
    // UTF-8 characters; a byte that does not begin a whole sequence counts as one character,
    // so broken text is never shorter than what it shows.
    [[nodiscard]] int getNameLen(const std::string& text) const override;
    // Plain decimal, no grouping and no shortening ("1234567", "-5").
    [[nodiscard]] std::string numToStr(std::int64_t n) const override;
    // The span between the two times, however they are ordered: "just now" under a minute,
    // then "<n> minute(s) ago", "<n> hour(s) ago", "<n> day(s) ago", whole units rounded down.
    [[nodiscard]] std::string timeFormat(std::int64_t t1, std::int64_t t2) const override;

private:
    host::Console& console_;
    const Files& files_;
    std::map<std::string, std::string> pack_;
    std::map<std::string, std::string> added_;
};

}  // namespace host::headless
