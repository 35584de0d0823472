/*
 * Loads a word list into a trie with failure links and answers with "***" for a text in which a
 * listed word occurs. On load the file's text goes through parseWords, and the resulting words
 * build the WordMatcher; its constructor adds all the words first and links afterwards, since
 * link() works on the finished trie. The list and the matcher share one module state, which
 * _getFilteredName and words() read. The name and e-mail checks use neither.
 */
#include "vestrano/state/word_filter.h"

#include <algorithm>
#include <deque>

#include "host/console.h"
#include "host/files.h"
#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

struct StringTrialState {
    static constexpr const char* kModulePath = StringTrial::kModulePath;
    std::vector<std::string> words;
    WordMatcher matcher;
};

std::vector<std::string> readWordFile() {
    const auto path = host::files().fullPathForFilename(StringTrial::kWordFile);
    std::optional<std::string> text;
    if (path) text = PlayerCoreData::getFileData(*path, "r");
    if (!text) {
        std::string line = "StringTrial: ";  // appended: joined with + GCC 12 warns of bogus bounds
        cclog(line.append(StringTrial::kWordFile).append(" cannot be read, no word is filtered"));
        // An empty list still builds a matcher, one with just the root node, which finds nothing
        // in a text.
        return {};
    }
    return StringTrial::parseWords(*text);
}

}  // namespace

// ---- the matcher: a trie of the words with failure links (one pass over a text) ----

WordMatcher::WordMatcher(const std::vector<std::string>& words) {
    nodes_.emplace_back();
    for (const auto& word : words) {
        if (word.empty()) continue;
        int node = 0;
        // A plain char may be signed; the cast gives bytes above 127 the same order here as in the
        // sorted edges that child() searches.
        for (const char c : word) node = addChild(node, static_cast<unsigned char>(c));
        nodes_[static_cast<std::size_t>(node)].ends = true;
    }
    link();
}

int WordMatcher::child(int node, unsigned char byte) const {
    const auto& edges = nodes_[static_cast<std::size_t>(node)].edges;
    auto it = std::lower_bound(edges.begin(), edges.end(), byte, [](const Edge& e, unsigned char b) { return e.byte < b; });
    return it != edges.end() && it->byte == byte ? it->to : -1;
}

int WordMatcher::addChild(int node, unsigned char byte) {
    if (const int found = child(node, byte); found >= 0) return found;
    const int added = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    // Taken after nodes_ has grown: emplace_back may move the nodes, and a reference from before
    // it would dangle.
    auto& edges = nodes_[static_cast<std::size_t>(node)].edges;
    auto it = std::lower_bound(edges.begin(), edges.end(), byte, [](const Edge& e, unsigned char b) { return e.byte < b; });
    edges.insert(it, Edge{byte, added});
    return added;
}

void WordMatcher::link() {
    // Breadth first, so a node's failure target is linked before the node's children.
    std::deque<int> queue;
    // Children of the root keep their initial failure target 0, as no shorter suffix than one byte
    // is left.
    for (const auto& e : nodes_[0].edges) queue.push_back(e.to);
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (const auto& e : nodes_[static_cast<std::size_t>(node)].edges) {
            // Walks from the parent's failure target towards the root until a node has a child for
            // this byte. That child stands for the longest proper suffix that also begins a word.
            int f = nodes_[static_cast<std::size_t>(node)].fail;
            while (f != 0 && child(f, e.byte) < 0) f = nodes_[static_cast<std::size_t>(f)].fail;
            const int target = child(f, e.byte);
            auto& next = nodes_[static_cast<std::size_t>(e.to)];
            next.fail = target >= 0 && target != e.to ? target : 0;
            // Carries the mark along the failure link. With "he" and "shell", the node for "she"
            // fails to the node for "he" and so ends a word too: "shed" is caught without a walk
            // along the chain at search time.
            next.ends = next.ends || nodes_[static_cast<std::size_t>(next.fail)].ends;
            queue.push_back(e.to);
        }
    }
}

bool WordMatcher::containsAny(std::string_view text) const {
    // A default-built matcher has no root node, so the walk below would have nothing to index.
    if (empty()) return false;
    int node = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        int next = child(node, byte);
        // On a mismatch the walk falls back to shorter suffixes of what was read, so no byte of
        // the text is read twice.
        while (next < 0 && node != 0) {
            node = nodes_[static_cast<std::size_t>(node)].fail;
            next = child(node, byte);
        }
        node = next < 0 ? 0 : next;
        if (nodes_[static_cast<std::size_t>(node)].ends) return true;
    }
    return false;
}

// ---- the module ----

void StringTrial::load() {
    auto& s = ModuleState<StringTrialState>::create();
    s.words = readWordFile();
    s.matcher = WordMatcher(s.words);
}

void StringTrial::destroy() { ModuleState<StringTrialState>::destroy(); }

std::vector<std::string> StringTrial::parseWords(std::string_view fileText) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= fileText.size()) {
        auto end = fileText.find('\n', start);
        if (end == std::string_view::npos) end = fileText.size();
        const auto line = fileText.substr(start, end - start);
        // For the last line this passes the size of the text, which ends the loop even when no
        // line feed follows.
        start = end + 1;
        // Also drops the lone "\r" of a blank CRLF line. From "ab\tx\r\nc" the first line gives
        // "ab", and the one-byte line "c" gives nothing.
        if (line.size() <= 1) continue;
        std::string word(line.substr(0, line.find('\t')));
        std::erase_if(word, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

const std::vector<std::string>& StringTrial::words() { return ModuleState<StringTrialState>::instance().words; }

std::string _getFilteredName(std::string_view text) {
    if (ModuleState<StringTrialState>::instance().matcher.containsAny(text)) return "***";
    return std::string(text);
}

bool _isValidNameByRule(std::string_view name) {
    host::console().print("test for name " + std::string(name));
    return true;
}

bool _isValidEmailByRule(std::string_view mail) {
    host::console().print("test for e-mail " + std::string(mail));
    return true;
}

}  // namespace vestrano
