#include "host/json.h"

namespace host {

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
    if (!jsonNestedWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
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
