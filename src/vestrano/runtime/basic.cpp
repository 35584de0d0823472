/*
 * Turns values into display text: printf-style formatting, count wording, message templates,
 * console dumps and small string tools. For formatting, each argument becomes a FormatArg holding
 * a whole number, a double or a text; expand walks the template and convert renders one conversion
 * at a time. A mismatch travels up as an empty optional, and formatText turns it into a log line
 * plus the unchanged template. The text helpers work on bytes and build new strings, leaving their
 * input alone.
 */
#include "vestrano/runtime/basic.h"

#include <fmt/printf.h>

#include <cmath>
#include <limits>

#include "host/console.h"
#include "host/host.h"
#include "host/objects.h"
#include "host/texts.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

// The unsigned test comes first because is_number_integer also accepts unsigned values, and
// reading one above INT64_MAX as signed would turn it negative.
FormatArg::FormatArg(const Json& v) {
    // An unsigned number past the signed range stays a (rounded) number, never a negative one.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) value_ = v.get<double>();
    else if (v.is_number_integer()) value_ = v.get<std::int64_t>();
    else if (v.is_number()) value_ = v.get<double>();
    else value_ = textOf(v);
}

namespace {

bool isIntegerConversion(char c) { return std::string_view("dicouxX").find(c) != std::string_view::npos; }
bool isFloatConversion(char c) { return std::string_view("eEfFgGaA").find(c) != std::string_view::npos; }

std::optional<double> asDouble(const FormatArg::Value& v) {
    if (auto i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v)) return *d;
    return toNumber(std::get<std::string>(v));
}

// %d takes a whole number; a fractional one is cut toward zero.
std::optional<std::int64_t> asInteger(const FormatArg::Value& v) {
    // Whole numbers return directly; a detour through double would lose digits above 2^53.
    if (auto i = std::get_if<std::int64_t>(&v)) return *i;
    auto d = asDouble(v);
    if (!d || !std::isfinite(*d)) return std::nullopt;
    double t = std::trunc(*d);
    // The limits lie just inside the 64-bit range (about 9.223e18), so a larger figure counts as a
    // mismatch and is not clamped to a wrong number.
    if (t < -9.2e18 || t > 9.2e18) return std::nullopt;
    return clampedAmount(t);
}

std::string asText(const FormatArg::Value& v) {
    if (auto i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return numberText(*d);
    return std::get<std::string>(v);
}

// One conversion with its own argument; nothing when the argument does not fit.
std::optional<std::string> convert(const std::string& conv, char conversion, const FormatArg::Value& arg) {
    if (isIntegerConversion(conversion)) {
        auto n = asInteger(arg);
        if (!n) return std::nullopt;
        if (conversion == 'c') return fmt::sprintf(conv, static_cast<char>(*n));
        return fmt::sprintf(conv, *n);
    }
    if (isFloatConversion(conversion)) {
        auto d = asDouble(arg);
        if (!d) return std::nullopt;
        return fmt::sprintf(conv, *d);
    }
    if (conversion == 's') return fmt::sprintf(conv, asText(arg));
    return std::nullopt;
}

// Copies plain characters and replaces each conversion with its argument: "%02d:%s" with 5 and "x"
// gives "05:x". One failure gives up the whole result, so a half-filled text is not returned. "%%"
// uses up no argument.
std::optional<std::string> expand(std::string_view templ, const std::vector<FormatArg>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (templ[i] != '%') {
            out += templ[i];
            continue;
        }
        if (i + 1 < templ.size() && templ[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Rebuilds the conversion from flags, width and precision. Length modifiers are skipped,
        // since the argument's own type decides its size: "%lld" is handled as "%d". A "*" width
        // is not supported and ends as a mismatch.
        std::string conv = "%";
        std::size_t j = i + 1;
        while (j < templ.size() && std::string_view("-+ #0").find(templ[j]) != std::string_view::npos) conv += templ[j++];
        while (j < templ.size() && std::isdigit(static_cast<unsigned char>(templ[j]))) conv += templ[j++];
        if (j < templ.size() && templ[j] == '.') {
            conv += templ[j++];
            while (j < templ.size() && std::isdigit(static_cast<unsigned char>(templ[j]))) conv += templ[j++];
        }
        while (j < templ.size() && std::string_view("hlLqjzt").find(templ[j]) != std::string_view::npos) ++j;
        // Covers a template that stops in mid-conversion as well as one that asks for more
        // arguments than were given.
        if (j >= templ.size() || next >= args.size()) return std::nullopt;
        char conversion = templ[j];
        conv += conversion;
        auto piece = convert(conv, conversion, args[next++].value());
        if (!piece) return std::nullopt;
        out += *piece;
        // Leaves i on the conversion letter; the loop's own step then moves past it.
        i = j;
    }
    return out;
}

// Drops the line while no host or console is set up, so formatting also works before that point.
void logLine(std::string_view line) {
    if (host::installed() && host::services().console != nullptr) host::console().show(line);
}

}  // namespace

std::string formatText(std::string_view templ, const std::vector<FormatArg>& args) {
    std::optional<std::string> out;
    try {
        // fmt::sprintf reports a bad format by throwing; the handler below treats that like any
        // other mismatch.
        out = expand(templ, args);
    } catch (const std::exception&) {
        out.reset();
    }
    if (out) return *out;
    logLine("format: template does not match its arguments: " + std::string(templ));
    return std::string(templ);
}

void cclog(std::string_view text) { logLine(text); }

std::string getLocalString(const std::string& key) { return host::texts().getLocalStringValue(key); }

std::string toWordsNumber(double num) {
    // Cuts, not rounds: 199999999 gives 1.
    if (num >= 100000000) return formatText(getLocalString("E_STR_ONE_HUNDRED_MILLION"), {std::trunc(num / 100000000)});
    // Starts at 100000 but divides by 10000, so the smallest figure shown is 10; 129999 gives 12,
    // while 99999 stays plain.
    if (num >= 100000) return formatText(getLocalString("E_STR_TEN_THOUSAND"), {std::trunc(num / 10000)});
    return numberText(num);
}

std::string formatStringForMsg(const std::string& str) {
    auto pieces = strings::split(str, "|");
    if (!pieces || pieces->size() < 2) return str;
    if (pieces->size() > 4) return "";
    // Piece 0 is the template and piece 1 is used literally. "*-*|7" gives "7-7"; "* met *|Ann|k"
    // gives "Ann met " and the text for k. Inserted values are not scanned again, so a "*" inside
    // one stays.
    std::vector<std::string> values{(*pieces)[1]};
    // The later pieces are keys of configuration texts, which the host holds.
    for (std::size_t i = 2; i < pieces->size(); ++i) values.push_back(host::vxTools().GetTextForCfg((*pieces)[i]));
    std::string out;
    std::size_t next = 0;
    for (char c : (*pieces)[0]) {
        if (c != '*') {
            out += c;
        } else if (values.size() == 1) {
            out += values[0];  // a single value fills every placeholder
        } else if (next < values.size()) {
            out += values[next++];
        }
        // A placeholder without a value left stays empty: the template has more than was sent.
    }
    return out;
}

Json clone(const Json& object) { return object; }

std::size_t tablenum(const Json& value) { return value.is_object() || value.is_array() ? value.size() : 0; }

namespace {
// Calls itself for nested containers with two more blanks of indent. Array entries are labelled
// from 1, and an empty container leaves just its key line.
void printEntries(const Json& value, const std::string& indent) {
    auto line = [&](const std::string& key, const Json& v) {
        if (v.is_object() || v.is_array()) {
            host::console().print(indent + key + ":");
            printEntries(v, indent + "  ");
        } else {
            host::console().print(indent + key + "\t" + textOf(v));
        }
    };
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) line(std::to_string(i + 1), value[i]);
    } else {
        for (auto it = value.begin(); it != value.end(); ++it) line(it.key(), it.value());
    }
}
}  // namespace

void printall(const Json& value) {
    if (value.is_object() || value.is_array()) printEntries(value, "");
    else host::console().print(textOf(value));
}

namespace strings {

// n delimiters give n + 1 pieces: "a||b" gives "a", "" and "b", and an empty text gives one empty
// piece.
std::optional<std::vector<std::string>> split(std::string_view str, std::string_view delimiter) {
    if (delimiter.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto pos = str.find(delimiter); pos != std::string_view::npos; pos = str.find(delimiter, start)) {
        pieces.emplace_back(str.substr(start, pos - start));
        start = pos + delimiter.size();
    }
    pieces.emplace_back(str.substr(start));
    return pieces;
}

std::size_t utf8len(std::string_view str) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < str.size(); ++count) {
        auto lead = static_cast<unsigned char>(str[i]);
        // The lead byte tells how far to jump: bytes 61 C3 A9 count as 2. A stray continuation
        // byte (80 to BF) has width 1 and counts by itself.
        std::size_t width = lead >= 0xFC ? 6 : lead >= 0xF8 ? 5 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        i += width;
    }
    return count;
}

std::string normalizePath(std::string_view str) {
    std::string slashed(str);
    for (char& c : slashed)
        if (c == '\\') c = '/';
    std::string out;
    // Skips one slash after each slash written, so "a//b" becomes "a/b" but "a///b" becomes
    // "a//b". Backslashes are converted first so that mixed pairs collapse too.
    for (std::size_t i = 0; i < slashed.size(); ++i) {
        out += slashed[i];
        if (slashed[i] == '/' && i + 1 < slashed.size() && slashed[i + 1] == '/') ++i;
    }
    return out;
}

}  // namespace strings

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A single pass, so the "&" of an escape just written is not escaped again. For CR LF the CR
    // is dropped and the LF supplies the blank.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one blank for CR LF
        else if (c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    return out;
}

}  // namespace vestrano
