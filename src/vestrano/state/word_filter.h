#pragma once
// The word filter every text typed by a player passes before it is shown or sent, and the two
// name and e-mail rule checks beside it.
//
// The word list is read once, when the module loads, from "data/Sensitivewords.txt": one word
// per line, the text up to the first tab. Words are matched as plain bytes (no character in a
// word is a wildcard), all at once by one automaton, so a text costs one pass whatever the size
// of the list. A missing or unreadable file gives an empty list and a log line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano {

// Finds whether a text holds any word of a fixed list, in one pass over the text.
class WordMatcher {
public:
    WordMatcher() = default;
    explicit WordMatcher(const std::vector<std::string>& words);

    [[nodiscard]] bool containsAny(std::string_view text) const;
    [[nodiscard]] bool empty() const { return nodes_.size() <= 1; }

private:
    struct Edge {
        unsigned char byte;
        int to;
    };
    struct Node {
        std::vector<Edge> edges;  // sorted by byte
        int fail = 0;
        bool ends = false;  // a word ends here or at a node its fail chain reaches
    };
    [[nodiscard]] int child(int node, unsigned char byte) const;
    int addChild(int node, unsigned char byte);
    void link();

    std::vector<Node> nodes_;
};

class StringTrial {
public:
    static constexpr const char* kModulePath = "vestrano/policy/stringtrial";
    static constexpr const char* kWordFile = "data/Sensitivewords.txt";
    static void load();
    static void destroy();

    // The words of the list's text, in file order: each line longer than one byte gives the
    // text up to its first tab, without tabs, carriage returns and line feeds. Lines that give
    // no text are left out, as an empty word would be found in every text.
    static std::vector<std::string> parseWords(std::string_view fileText);
    // The words the module read.
    static const std::vector<std::string>& words();
};

// "***" when the text holds any word of the list (the whole text is replaced), else the text.
std::string _getFilteredName(std::string_view text);
// Write "test for name " / "test for e-mail " and the argument to the console; always true.
bool _isValidNameByRule(std::string_view name);
bool _isValidEmailByRule(std::string_view mail);

}  // namespace vestrano
