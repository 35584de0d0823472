#pragma once
// The scenario language: one command a line, words separated by blanks, "double quotes" around
// a word with blanks (\" and \\ inside), a trailing JSON value where a command takes one, '#'
// starting a comment line. See docs/scenario-language.md.
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace sim {

struct Command {
    int line = 0;               // 1-based line in its source
    std::string text;           // the line as written
    std::vector<std::string> words;
};

// Splits one line into words; a word starting with '{' or '[' takes the rest of the line as is
// (a JSON value). Throws std::invalid_argument on an unterminated quote.
std::vector<std::string> splitWords(const std::string& line);

// Parses a whole scenario; blank lines and comments are skipped.
std::vector<Command> parseScenario(std::istream& in);

// Raised by a command whose expectation failed or whose words are wrong.
class ScenarioFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sim
