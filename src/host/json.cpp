#include "host/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace host {

namespace {

// A reader of the JSON texts the system meets every day (replies, login data, fixtures), quicker
// than the general parser: it reads the text in one pass without copying it token by token,
// converts numbers in place and adds an object's members in the order they come, which is
// the order of the value's own map when the text was written by a JSON writer. It gives the
// value the general parser gives, member for member and number type for number type, for every
// text it accepts; a text it is not sure of (not JSON, a byte-order mark, a number that is not
// exact in 64 bits, a lone surrogate escape, nesting past the limit) it leaves to the general
// parser, which then decides and says what is wrong.
class PlainJsonReader {
public:
    explicit PlainJsonReader(std::string_view text, SectionListener* listener = nullptr)
        : at_(text.data()), end_(text.data() + text.size()), listener_(listener) {}

    // The value, or false when the text is left to the general parser.
    bool read(Json& out) {
        skipSpace();
        if (at_ == end_ || static_cast<unsigned char>(*at_) == 0xEF) return false;
        if (!value(out, 0, false)) return false;
        skipSpace();
        return at_ == end_;
    }

private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool literal(std::string_view word) {
        if (std::size_t(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // `heard`: the value is the listener's section, whose members it hears.
    bool value(Json& out, int depth, bool heard) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return object(out, depth + 1, heard);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = Json(std::move(s));
                return true;
            }
            case 't': out = true; return literal("true");
            case 'f': out = false; return literal("false");
            case 'n': out = nullptr; return literal("null");
            default: return number(out);
        }
    }

    bool object(Json& out, int depth, bool heard) {
        if (depth > kJsonDepthLimit) return false;
        ++at_;  // {
        out = Json(Json::value_t::object);
        auto& members = *out.get_ptr<Json::object_t*>();
        skipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        std::string key;
        for (;;) {
            if (at_ == end_ || *at_ != '"') return false;
            key.clear();
            if (!string(key)) return false;
            skipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            skipSpace();
            // A key already there keeps its place and takes the later value, as the general
            // parser does; members in ascending order each go in at the end without a search.
            auto it = members.emplace_hint(members.end(), std::move(key), Json());
            // The top-level object's members are depth 1: one of them may be the listener's section,
            // heard anew whatever it holds (a key that comes twice takes the later value).
            const bool section = depth == 1 && listener_ != nullptr && it->first == listener_->section();
            if (section) listener_->begin();
            if (!value(it->second, depth, section)) return false;
            if (heard) listener_->member(it->second);
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            skipSpace();
        }
    }

    bool array(Json& out, int depth) {
        if (depth > kJsonDepthLimit) return false;
        ++at_;  // [
        out = Json(Json::value_t::array);
        auto& items = *out.get_ptr<Json::array_t*>();
        skipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!value(items.back(), depth, false)) return false;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            skipSpace();
        }
    }

    static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return c >= low && c <= high;
    }

    // One well-formed UTF-8 sequence of two to four bytes at `at_` (the general parser accepts
    // these and no others), copied into `out`.
    bool utf8(std::string& out) {
        const auto* p = reinterpret_cast<const unsigned char*>(at_);
        const std::size_t left = std::size_t(end_ - at_);
        const unsigned char c = p[0];
        std::size_t n = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            n = left >= 2 && continuation(p[1]) ? 2 : 0;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
            n = left >= 3 && continuation(p[1], low, high) && continuation(p[2]) ? 3 : 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
            n = left >= 4 && continuation(p[1], low, high) && continuation(p[2]) && continuation(p[3]) ? 4 : 0;
        }
        if (n == 0) return false;
        out.append(at_, n);
        at_ += n;
        return true;
    }

    bool hex4(unsigned& code) {
        if (end_ - at_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            code <<= 4;
            if (c >= '0' && c <= '9') code |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') code |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') code |= unsigned(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }

    bool escape(std::string& out) {
        if (at_ == end_) return false;
        switch (*at_++) {
            case '"': out.push_back('"'); return true;
            case '\\': out.push_back('\\'); return true;
            case '/': out.push_back('/'); return true;
            case 'b': out.push_back('\b'); return true;
            case 'f': out.push_back('\f'); return true;
            case 'n': out.push_back('\n'); return true;
            case 'r': out.push_back('\r'); return true;
            case 't': out.push_back('\t'); return true;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
                    at_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                return true;
            }
            default: return false;
        }
    }

    // A string at `at_` (on its opening quote), its text appended to `out`.
    bool string(std::string& out) {
        ++at_;  // "
        for (;;) {
            const char* run = at_;
            while (at_ != end_) {
                const auto c = static_cast<unsigned char>(*at_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++at_;
            }
            out.append(run, std::size_t(at_ - run));
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                if (!escape(out)) return false;
            } else if (!utf8(out)) {
                return false;
            }
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // A number as the general parser reads it: a whole number without a sign is unsigned, one
    // with a minus sign signed, anything with a fraction or an exponent a double.
    bool number(Json& out) {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !digit(*at_)) return false;
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ != end_ && digit(*at_)) ++at_;
        }
        const char* wholeEnd = at_;
        bool fraction = false;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (at_ == end_ || !digit(*at_)) return false;
            while (at_ != end_ && digit(*at_)) ++at_;
            fraction = true;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !digit(*at_)) return false;
            while (at_ != end_ && digit(*at_)) ++at_;
            fraction = true;
        }
        if (fraction) {
            double d = 0;
            const auto [ptr, ec] = std::from_chars(start, at_, d);
            if (ec != std::errc() || ptr != at_ || !std::isfinite(d)) return false;
            out = d;
            return true;
        }
        const char* digits = negative ? start + 1 : start;
        std::uint64_t n = 0;
        // Up to 19 digits cannot pass 64 bits: only a longer number is checked digit by digit.
        if (wholeEnd - digits <= 19) {
            for (const char* p = digits; p != wholeEnd; ++p) n = n * 10 + std::uint64_t(*p - '0');
        } else {
            for (const char* p = digits; p != wholeEnd; ++p) {
                const std::uint64_t d = std::uint64_t(*p - '0');
                if (n > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return false;
                n = n * 10 + d;
            }
        }
        if (!negative) {
            out = n;
            return true;
        }
        if (n > std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1) return false;
        out = n == std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1 ? std::numeric_limits<std::int64_t>::min()
                                                                                : -std::int64_t(n);
        return true;
    }

    const char* at_;
    const char* end_;
    SectionListener* listener_;
};

}  // namespace


bool jsonNestedWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

Json parseJsonText(std::string_view text) {
    if (Json value; PlainJsonReader(text).read(value)) return value;
    if (!jsonNestedWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

Json parseJsonText(std::string_view text, SectionListener& listener) {
    if (Json value; PlainJsonReader(text, &listener).read(value)) return value;
    listener.begin();  // what it heard came from a text the general parser now reads anew
    return parseJsonText(text);
}

namespace {

// Reads a text without building a value, keeping only the parser's first complaint (the parser
// keeps its own stack, so no nesting makes it recurse).
class FaultFinder : public nlohmann::json_sax<Json> {
public:
    std::string fault;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        fault = e.what();
        return false;
    }
};

}  // namespace

std::string jsonFault(std::string_view text) {
    if (!jsonNestedWithin(text)) return "nested deeper than " + std::to_string(kJsonDepthLimit) + " levels";
    FaultFinder finder;
    if (Json::sax_parse(text, &finder) || finder.fault.empty()) return {};
    // "[json.exception.parse_error.101] parse error at line 1, column 4: ..., last read: '...'":
    // where and what, without the library's tag and the piece of text it last read.
    std::string fault = finder.fault;
    if (const auto at = fault.find("at line "); at != std::string::npos) fault = fault.substr(at + 3);
    if (const auto read = fault.find("; last read: "); read != std::string::npos) {
        const auto end = fault.find("'; ", read + 14);
        fault.erase(read, end == std::string::npos ? std::string::npos : end + 1 - read);
    }
    return fault;
}

}  // namespace host
