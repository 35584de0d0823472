#include "host/json.h"

#include <gtest/gtest.h>

#include <string>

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
