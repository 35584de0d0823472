#pragma once
// The scenario language: one command a line, words separated by blanks, "double quotes" around
// a word with blanks (\" and \\ inside), JSON values as words, '#' starting a comment line.
// See docs/scenario-language.md.
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// One word of a line: its text (quotes taken off) and the word as written (quotes kept, so a
// quoted word read as JSON is a JSON text).
struct Word {
    std::string text;
    std::string raw;
};

struct Command {
    int line = 0;               // 1-based line in its source
    std::string text;           // the line as written
    std::vector<std::string> words;
    std::vector<std::string> raw;  // the words as written, one for one with `words`
};

// Splits one line into words. A word starting with '{' or '[' runs to its matching bracket
// (brackets inside JSON texts do not count), or to the end of the line when it never closes.
// Throws std::invalid_argument on an unterminated quote.
std::vector<Word> splitLine(const std::string& line);
// The texts of splitLine.
std::vector<std::string> splitWords(const std::string& line);

// The commands of the language, each with its usage line (docs/scenario-language.md has the
// whole of it).
struct CommandHelp {
    const char* name;
    const char* usage;
};
[[nodiscard]] const std::vector<CommandHelp>& commandHelp();

// Parses a whole scenario; blank lines and comments are skipped.
std::vector<Command> parseScenario(std::istream& in);

// Raised by a command whose expectation failed or whose words are wrong.
class ScenarioFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sim
