#include "sim/scenario.h"

#include <stdexcept>

namespace sim {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= n) break;
        if (line[i] == '{' || line[i] == '[') {
            std::size_t end = line.find_last_not_of(" \t\r");
            words.push_back(line.substr(i, end - i + 1));
            break;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '\\' && i < n) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) throw std::invalid_argument("unterminated quote");
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Command> parseScenario(std::istream& in) {
    std::vector<Command> out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        Command c;
        c.line = number;
        c.text = line;
        try {
            c.words = splitWords(line);
        } catch (const std::invalid_argument& e) {
            throw ScenarioFailure("line " + std::to_string(number) + ": " + e.what());
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace sim
