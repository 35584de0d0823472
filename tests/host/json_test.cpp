#include "host/json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace json_test {

// Where a text stops being JSON, said as a person finds it in an editor, without the text.
TEST(JsonFault, SaysTheLineAndColumnWhereATextGoesWrong) {
    struct Case {
        const char* text;
        const char* fault;  // empty: JSON
    } cases[] = {
        {R"({"a": [1, 2], "b": null})", ""},
        {"{\"a\": 1,\n  }", "line 2, column 3: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"[1, 2", "line 1, column 6: syntax error while parsing array - unexpected end of input; expected ']'"},
        {R"({"secret" 1})", "line 1, column 11: syntax error while parsing object separator - unexpected number literal; expected ':'"},
        {"nul", "line 1, column 4: syntax error while parsing value - invalid literal"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::jsonFault(c.text), c.fault) << c.text;
    // Nesting no value may have is said without parsing it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(host::jsonFault(deep), "nested deeper than 512 levels");
    EXPECT_TRUE(host::parseJsonText(deep).is_discarded());
}

}  // namespace

namespace json_reader_test {

using host::Json;

// The same value down to the kind of every number (the library's == takes an unsigned 1 and a
// signed 1 for equal, and a dump writes both as "1").
bool sameValue(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::object: {
            if (a.size() != b.size()) return false;
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                if (i.key() != j.key() || !sameValue(*i, *j)) return false;
            return true;
        }
        case Json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!sameValue(a[i], b[i])) return false;
            return true;
        }
        case Json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            return std::memcmp(&x, &y, sizeof x) == 0;  // -0.0 apart from 0.0
        }
        case Json::value_t::discarded: return true;
        default: return a == b;
    }
}

// What the library's parser makes of a text, nesting held to the same limit.
Json libraryValue(std::string_view text) {
    if (!host::jsonNestedWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

// Every text reads as the library's parser reads it: the same members in the same order, the
// same kind of number, the same refusals.
TEST(JsonReader, ReadsEveryTextAsTheLibraryParserDoes) {
    const std::string deep = std::string(512, '[') + std::string(512, ']');
    const std::string tooDeep = std::string(513, '[') + std::string(513, ']');
    const std::vector<std::string> texts = {
        // values
        R"({"b": 1, "a": [true, false, null], "c": {"x": -0, "y": 0, "z": -9223372036854775808}})",
        "18446744073709551615", "18446744073709551616", "9223372036854775808", "-9223372036854775809",
        "1.5e3", "-0.0", "1E-2", "2.5E+2", "0.1", "123456789012345678901234567890", "1e-400", "4.9e-324",
        R"("\u00e9\ud83d\ude00\/\b\f\n\r\t\"\\")", R"("\u0000")", R"("\uFFFF\u0041")", "\"\x7f\"",
        "\"é中😀\"", "\"\xF4\x8F\xBF\xBF\"",
        R"({"a": 1, "a": {"b": 2}})", R"({"b": 1, "a": 2, "c": 3, "a": 4})", " \t\r\n{ } \n", "[]", "{}", "\"\"",
        "[[], {}, [{}], {\"\": []}]", "\xEF\xBB\xBF{\"a\": 1}", deep, "  7  ", "-1", "0",
        // refusals
        R"({"a": 1,})", "[1,]", "01", "-01", "1.", ".5", "-", "+1", "1e", "1e+", "1.5e3.2", R"("\ud800")",
        R"("\udc00")", R"("\ud800\u0041")", R"("\x")", R"("\u12")", "\"a\nb\"", "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE4\xB8\"", "\"\xFF\"", "tru", "nulll", "True",
        R"({"a" 1})", "[1 2]", "", "   ", R"({"a": 1} x)", "{1: 2}", "[1] [2]", tooDeep, "1e400", "-1e400",
        "\"abc", "[", "{\"a\"", "\xEF\xBB{}", "nan", "Infinity", "{\"a\":1 \"b\":2}",
    };
    for (const std::string& text : texts)
        EXPECT_TRUE(sameValue(host::parseJsonText(text), libraryValue(text))) << text;
    EXPECT_FALSE(host::parseJsonText(deep).is_discarded());
    EXPECT_TRUE(host::parseJsonText(tooDeep).is_discarded());
}

// Texts a byte or two away from JSON, at random: the reader refuses what the library refuses and
// reads the rest alike.
TEST(JsonReader, ReadsNearlyJsonTextsAsTheLibraryParserDoes) {
    const std::vector<std::string> seeds = {
        R"({"roles": {"12": {"level": 30, "skills": {"1": 2}}, "3": {"exp": -4}}, "name": "Ah\u00e9 中", "v": [1.25, 2e3, null]})",
        R"([{"id": 18446744073709551615, "t": true, "f": false}, "x\"y\\z", -0.5, {}])",
    };
    const std::string alphabet = "{}[]\",:.-+eE0123456789 \\u\xC3\xA9tfn";
    std::mt19937 random(65);
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[std::size_t(round) % seeds.size()];
        const int edits = 1 + int(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: text.insert(text.begin() + std::ptrdiff_t(at), c); break;
                case 1: if (at < text.size()) text.erase(at, 1); break;
                default: if (at < text.size()) text[at] = c; break;
            }
        }
        const Json value = host::parseJsonText(text);
        read += !value.is_discarded();
        ASSERT_TRUE(sameValue(value, libraryValue(text))) << text;
    }
    // Enough of the edited texts are JSON for the reader's own path to have been compared.
    EXPECT_GT(read, 2000);
}

}  // namespace json_reader_test
