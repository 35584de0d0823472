#pragma once
// Shared helpers every module uses: logging, the one safe printf-style formatter, localised
// texts, count wording, system-message templates, value copies and byte-wise text splitting.
//
// The read-only tables of the system (ZUQ_SHOW, MESSAGE_BOX_TYPE, UiMan::MSG, BATTLE_TYPE and
// the rest) are `enum class` and `constexpr` tables, so a write to one of them does not
// compile; there is no read-only wrapper to build at run time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct BasicModule {
    static constexpr const char* kModulePath = "vestrano/helper/basic";
    static void load() {}  // functions only; nothing to create
};

// One value handed to `formatText`: a whole number, a fractional number or a text.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <class T>
        requires std::is_floating_point_v<T>
    FormatArg(T v) : value_(static_cast<double>(v)) {}
    FormatArg(bool v) : value_(std::string(v ? "true" : "false")) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    // Numbers stay numbers, texts stay texts, anything else becomes its text (`textOf`).
    FormatArg(const Json& v);

    [[nodiscard]] const Value& value() const { return value_; }

private:
    Value value_;
};

// printf-style formatting (%d, %s, %02d, %.1f, %%) that never throws. A %d of a fractional
// value truncates toward zero; a %s of a number prints it like `numberText`. A template that
// does not match its arguments (too few, a text where a number is due, a bad conversion) is
// logged and returned as it stands. Extra arguments are ignored.
std::string formatText(std::string_view templ, const std::vector<FormatArg>& args);

// Hands one line to the host's message printer; with one argument the text is the line,
// character for character.
void cclog(std::string_view text);
template <class... Args>
    requires(sizeof...(Args) > 0)
void cclog(std::string_view format, const Args&... args) {
    cclog(formatText(format, std::vector<FormatArg>{FormatArg(args)...}));
}

// The localised text of a key, as the host holds it (placeholders left in).
std::string getLocalString(const std::string& key);

// A short display text for a count: hundreds of millions and ten-thousands from 100000 on,
// the plain number below.
std::string toWordsNumber(double num);

// Expands a system message "template|value|cfgKey|cfgKey": with one value every "*" of the
// template takes it, with more each "*" takes the next value; the third and fourth pieces through the configuration texts. No "|" gives the
// text unchanged; five pieces or more give the empty text.
std::string formatStringForMsg(const std::string& str);

// Outside text (player names, chat, guild bulletins) made safe to put into rich text: "&" and
// "<" are written as the rich text escapes "&amp;" and "&lt;", so a colour, image or break mark a
// player typed shows as the text it is, and line breaks become blanks. Put every piece of outside
// input through it before it joins rich text; never the markup itself.
std::string escapeRichText(std::string_view text);

// A deep copy. Values are trees, so shared parts and cycles cannot occur.
Json clone(const Json& object);

// The number of entries of a container; 0 for any other value.
std::size_t tablenum(const Json& value);

// Writes a value to the console, one line per entry, nested containers under "<key>:".
void printall(const Json& value);

namespace strings {

// Pieces between plain-text occurrences of `delimiter`; empty pieces stay. An empty delimiter
// gives nothing (no split is possible).
std::optional<std::vector<std::string>> split(std::string_view str, std::string_view delimiter);

// Number of UTF-8 characters by their lead bytes; a character cut off by the end counts once.
std::size_t utf8len(std::string_view str);

// Every "\" becomes "/", then each "//" becomes "/" in one left-to-right pass.
std::string normalizePath(std::string_view str);

}  // namespace strings

}  // namespace vestrano
