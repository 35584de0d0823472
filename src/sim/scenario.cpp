/*
 * Turns scenario text into commands in two layers: parseScenario numbers and trims the lines, and
 * splitLine cuts each one into words by quotes, brackets or blanks. A word travels in two
 * spellings that are pushed together, so an index means the same word in both lists of a command.
 * An open quote is thrown without a position by splitLine, and parseScenario adds the line number.
 */
#include "sim/scenario.h"

namespace sim {

namespace {

// The carriage return counts as a blank, so a line ending in CRLF leaves nothing extra on its last
// word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A quoted word from `i` (at the opening quote); `i` ends after the closing quote.
Word quoted(const std::string& line, std::size_t& i) {
    const std::size_t start = i++;
    Word w;
    while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) {
            w.text += line[i++];
        } else if (c == '"') {
            w.raw = line.substr(start, i - start);
            return w;
        } else {
            w.text += c;
        }
    }
    throw std::invalid_argument("unterminated quote");
}

// Where the bracketed value starting at `start` closes (one past it); npos when it never does.
std::size_t bracketEnd(const std::string& line, std::size_t start) {
    // Both kinds of bracket share one depth: {"a":[1,2]} goes 1, 2, 1, 0 and ends just past the
    // last brace.
    int depth = 0;
    bool inText = false;
    for (std::size_t i = start; i < line.size(); ++i) {
        const char c = line[i];
        if (inText) {
            // Steps over the escaped character, so an escaped quote does not end the text and
            // expose the brackets after it.
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

}  // namespace

std::vector<Word> splitLine(const std::string& line) {
    std::vector<Word> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) break;
        if (line[i] == '"') {
            // quoted() leaves i just past the closing quote, and no blank is required there: "a"b
            // makes the two words a and b.
            words.push_back(quoted(line, i));
            continue;
        }
        std::size_t end = i;
        if (line[i] == '{' || line[i] == '[') {
            end = bracketEnd(line, i);
            // Takes the rest of the line without its trailing blanks. The search always finds
            // something, as line[i] is itself a bracket.
            if (end == std::string::npos) end = line.find_last_not_of(" \t\r") + 1;
        } else {
            while (end < n && !isBlank(line[end])) ++end;
        }
        std::string word = line.substr(i, end - i);
        // Quotes inside an unquoted word stay in it, so its two spellings are equal.
        words.push_back({word, word});
        i = end;
    }
    return words;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    for (auto& w : splitLine(line)) out.push_back(std::move(w.text));
    return out;
}

std::vector<Command> parseScenario(std::istream& in) {
    std::vector<Command> out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number is the line's place
        // in the source.
        ++number;
        std::size_t first = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first character that is not blank; in "echo #1" it
        // belongs to the word.
        if (first == std::string::npos || line[first] == '#') continue;
        Command c;
        c.line = number;
        c.text = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        try {
            for (auto& w : splitLine(line)) {
                c.words.push_back(std::move(w.text));
                c.raw.push_back(std::move(w.raw));
            }
        } catch (const std::invalid_argument& e) {
            // One bad line fails the whole scenario: no commands are returned, not even those
            // before it.
            throw ScenarioFailure("line " + std::to_string(number) + ": " + e.what());
        }
        out.push_back(std::move(c));
    }
    return out;
}

// The table is built on the first call and kept, so the reference stays valid between calls.
const std::vector<CommandHelp>& commandHelp() {
    static const std::vector<CommandHelp> commands = {
        {"advance", "advance <seconds>"},
        {"tap", "tap <screen> <widget path>"},
        {"hold", "hold <screen> <widget path> [seconds] | hold <module> <action>"},
        {"type", "type <screen> <edit box> <text>"},
        {"drag", "drag <screen> <widget path> to <screen> <widget path> | drag <screen> <widget path> to <x> <y>"},
        {"scroll", "scroll <screen> <scroll view path> <dx> <dy>"},
        {"press", "press ok|cancel"},
        {"entry", "entry <name> [json]"},
        {"open", "open <screen> [json]"},
        {"battle", "battle [host] <report file> [jump type [origin [result json [advice json]]]]"},
        {"battle-player", "battle-player vst|host"},
        {"release", "release | release <module> <action>"},
        {"clock", "clock <YYYY-MM-DD> <HH:MM[:SS]> [zone]"},
        {"city", "city"},
        {"updater", "updater <json>"},
        {"account", "account <json>"},
        {"news", "news <json>"},
        {"login", "login [file]"},
        {"reply", "reply <module> <action> [after <seconds>] <json> | reply <module> <action> after <seconds>"},
        {"fail", "fail <module> <action> <code> <desc>"},
        {"refuse", "refuse <module> <action> [<name>]"},
        {"fixtures", "fixtures clear <module> <action>"},
        {"dump", "dump [screen]"},
        {"requests", "requests"},
        {"echo", "echo <text>"},
        {"snapshot", "snapshot <file.png>"},
        {"expect", "expect [no] <what> ...: text, visible, hidden, image, screen, touchable, untouchable, prompt, "
                   "messagebox, log, console, sound, message, request, requests, entry, seam, errors, enabled, "
                   "disabled, exit, url, kv, cell, global, notification"},
    };
    return commands;
}

}  // namespace sim
