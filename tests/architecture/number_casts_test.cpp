// Numbers from outside reach integers only through the checked conversions: a static_cast of a
// floating value to an integer type is undefined beyond the type's range, so outside
// runtime/value.{h,cpp} and runtime/amounts.h (where the checked conversions live) the sources
// hold no such cast. What counts as a floating value here: a call of a function the sources
// declare as giving a double (or an optional one), std::floor/ceil/round/trunc, get<double>,
// a floating literal, or a name the file (or its header) declares as a double or a float.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vestrano::number_casts_test {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FloatingNames {
    std::set<std::string> functions;                    // functions giving a floating value
    std::map<std::string, std::vector<long>> variables; // variables holding one, and the lines declaring them
};

bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The names `text` declares as giving or holding a floating value (`double`, `float` or an
// optional of one, then a name, perhaps qualified, then a parenthesis for a function).
void collectFloatingNames(const std::string& text, FloatingNames& names) {
    long line = 1;
    std::size_t counted = 0;
    for (const char* type : {"double", "float", "std::optional<double>", "std::optional<float>"}) {
        const std::string t = type;
        for (std::size_t at = text.find(t); at != std::string::npos; at = text.find(t, at + 1)) {
            if ((at > 0 && wordChar(text[at - 1])) || (at + t.size() < text.size() && wordChar(text[at + t.size()]))) continue;
            std::size_t i = at + t.size();
            while (i < text.size() && (text[i] == ' ' || text[i] == '&')) ++i;
            std::string name;
            for (;;) {
                const std::size_t from = i;
                while (i < text.size() && wordChar(text[i])) ++i;
                name = text.substr(from, i - from);
                if (text.compare(i, 2, "::") != 0) break;
                i += 2;
            }
            if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) continue;
            while (i < text.size() && text[i] == ' ') ++i;
            if (i >= text.size()) continue;
            if (text[i] == '(') {
                names.functions.insert(name);
            } else if (std::string_view("=;,){[").find(text[i]) != std::string_view::npos) {
                line += std::count(text.begin() + static_cast<std::ptrdiff_t>(counted), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
                counted = at;
                names.variables[name].push_back(line);
            }
        }
        line = 1;
        counted = 0;
    }
}

// The text between the parenthesis at `open` and its match.
std::string argumentAt(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return text.substr(open + 1);
}

// What the checked conversions hold is converted already.
std::string withoutCheckedConversions(std::string argument) {
    static const std::regex checked(R"(\b(?:clampedAmount|clampedInt)\s*\()");
    std::smatch m;
    while (std::regex_search(argument, m, checked)) {
        const auto at = static_cast<std::size_t>(m.position());
        const std::size_t open = at + static_cast<std::size_t>(m.length()) - 1;
        argument.replace(at, argumentAt(argument, open).size() + (open - at) + 2, "0");
    }
    return argument;
}

// Member functions of these names give other things than doubles elsewhere (a widget's get, the
// device's whole-second now).
const std::set<std::string> kGenericMembers{"get", "now"};

// How far before a cast a local declaration still counts (a function's length, roughly); names
// ending in '_' are members and count wherever they stand.
constexpr long kLocalReach = 40;

// Every cast of a floating value to an integer type in `text`, as "line N: the cast". `names`
// holds the file's names (and its header's, those on line 0) with the functions of every file.
std::vector<std::string> floatingCasts(const std::string& text, const FloatingNames& names) {
    static const std::regex cast(
        R"(static_cast<\s*(?:const\s+)?(?:std::)?(?:int|unsigned|long|long long|unsigned long|short|char|size_t|ptrdiff_t|u?int(?:8|16|32|64)_t)\s*>\s*\()");
    static const std::regex floating(R"(std::(?:floor|ceil|round|trunc)\s*\(|get<\s*(?:double|float)\s*>|(?:^|[^\w.])\d+\.\d*(?:[eE][-+]?\d+)?\b)");
    static const std::regex literal(R"('(?:[^'\\]|\\.)*'|"(?:[^"\\]|\\.)*")");
    static const std::regex name(R"([A-Za-z_]\w*)");
    std::vector<std::string> found;
    long line = 1;
    std::ptrdiff_t counted = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), cast), end; it != end; ++it) {
        line += std::count(text.begin() + counted, text.begin() + it->position(), '\n');
        counted = it->position();
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
        const std::string whole = argumentAt(text, open);
        const std::string argument = std::regex_replace(withoutCheckedConversions(whole), literal, "0");
        bool isFloating = std::regex_search(argument, floating);
        for (std::sregex_iterator n(argument.begin(), argument.end(), name); !isFloating && n != end; ++n) {
            const std::string word = n->str();
            const auto at = static_cast<std::size_t>(n->position());
            if (at >= 5 && argument.compare(at - 5, 5, "std::") == 0) continue;
            const bool member = (at >= 1 && argument[at - 1] == '.') || (at >= 2 && argument.compare(at - 2, 2, "->") == 0);
            const std::size_t next = argument.find_first_not_of(' ', at + word.size());
            if (next != std::string::npos && argument[next] == '(') {
                isFloating = names.functions.count(word) > 0 && !(member && kGenericMembers.count(word));
                continue;
            }
            const auto declared = names.variables.find(word);
            if (member || declared == names.variables.end()) continue;
            for (long at : declared->second)
                if (at == 0 || word.back() == '_' || (at <= line && line - at <= kLocalReach)) isFloating = true;
        }
        if (isFloating) found.push_back("line " + std::to_string(line) + ": " + it->str() + whole + ")");
    }
    return found;
}

TEST(NumberCasts, TheCheckFindsFloatingValuesCastToIntegers) {
    struct Case {
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"int n = static_cast<int>(toNumber(s).value_or(0));", true},
        {"auto n = static_cast<std::int64_t>(row->number(\"Id\").value_or(0));", true},
        {"auto n = static_cast<std::int64_t>(getGlobalIntegerValue(\"K\"));", true},
        {"long n = static_cast<long>(std::floor(t));", true},
        {"auto n = static_cast<std::size_t>(v.get<double>());", true},
        {"int n = static_cast<int>(x * 1.5);", true},
        {"double seconds = 2; int n = static_cast<int>(seconds / 3);", true},
        {"std::optional<double> cell = f(); auto n = static_cast<std::int64_t>(*cell);", true},
        {"struct S { int f() { return static_cast<int>(left_); } double left_ = 0; };", true},
        {"int n = static_cast<int>(items.size());", false},
        {"auto n = static_cast<std::int64_t>(row->whole(\"Id\").value_or(0));", false},
        {"auto n = static_cast<std::size_t>(level - 1);", false},
        {"auto d = static_cast<double>(level);", false},
        {"double t = 2; auto n = static_cast<std::size_t>(clampedAmount(t) - 1);", false},
        {"double n = 2; auto c = static_cast<std::size_t>(std::count(a, b, 'n'));", false},
        {"double d = 1;\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
         "int d = 3; auto u = static_cast<unsigned>(d);", false},
    };
    for (const Case& c : cases) {
        FloatingNames names;
        names.functions = {"toNumber", "getGlobalIntegerValue", "number"};
        collectFloatingNames(c.text, names);
        EXPECT_EQ(!floatingCasts(c.text, names).empty(), c.found) << c.text;
    }
}

// Reviewed casts, each bounded before the cast: the host's (below the system's checked
// conversions), and one of a whole number the check takes for another function's double.
const std::set<std::string> kReviewed{
    "src/vestrano/features/guild/guild_settings_screen.cpp: static_cast<int>(std::max<std::int64_t>(1, "
    "LegionSettingPanel::kTopLevel - LegionSettingPanel::openLevel() + 1))",
    "src/host/headless/json_fields.cpp: static_cast<std::int64_t>(std::trunc(*d))",
    "src/host/headless/loop.cpp: static_cast<std::int64_t>(counted)",
    "src/host/headless/ui_services.cpp: static_cast<long long>(std::ceil(std::min(secondsLeft, 1e15) - kEpsilon))",
    "src/host/headless/user_data.cpp: static_cast<std::int64_t>(t)",
    "src/host/headless/user_data.cpp: static_cast<std::int64_t>(std::clamp(t, -limit, limit))",
};

TEST(NumberCasts, NoFloatingValueReachesAnIntegerWithoutTheCheckedConversion) {
    const fs::path root = fs::path(VESTRANO_SOURCE_DIR);
    const std::set<std::string> exempt{"src/vestrano/runtime/value.h", "src/vestrano/runtime/value.cpp",
                                       "src/vestrano/runtime/amounts.h"};
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files[entry.path()] = readAll(entry.path());
    ASSERT_GT(files.size(), 100u);

    FloatingNames every;
    for (const auto& [file, text] : files) collectFloatingNames(text, every);
    ASSERT_TRUE(every.functions.count("toNumber") && every.functions.count("getGlobalIntegerValue"));

    std::set<std::string> reviewedSeen;
    for (const auto& [file, text] : files) {
        const std::string relative = fs::relative(file, root).generic_string();
        if (exempt.count(relative) || text.find("static_cast<") == std::string::npos) continue;
        FloatingNames names;
        names.functions = every.functions;
        fs::path header = file;
        header.replace_extension(".h");
        if (header != file && files.count(header)) {
            collectFloatingNames(files.at(header), names);
            for (auto& [n, lines] : names.variables) lines.assign(1, 0);
        }
        collectFloatingNames(text, names);
        for (const std::string& found : floatingCasts(text, names)) {
            const std::string site = relative + ": " + found.substr(found.find(": ") + 2);
            if (kReviewed.count(site)) {
                reviewedSeen.insert(site);
                continue;
            }
            ADD_FAILURE() << relative << " " << found
                          << ": convert through wholeNumber, Row::whole, ReplyFields::whole, clampedAmount or clampedInt";
        }
    }
    for (const std::string& site : kReviewed) EXPECT_TRUE(reviewedSeen.count(site)) << "a reviewed cast is gone, drop it from the list: " << site;
}

}  // namespace vestrano::number_casts_test
