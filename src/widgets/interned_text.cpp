#include "widgets/interned_text.h"

#include <functional>
#include <unordered_set>

namespace host {

namespace interned_text {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Node-based, so a text's address stays put as the set grows; never freed (see the header).
std::unordered_set<std::string, Hash, std::equal_to<>>& texts() {
    static auto* set = new std::unordered_set<std::string, Hash, std::equal_to<>>();
    return *set;
}

const std::string& emptyText() {
    static const std::string* empty = &*texts().emplace().first;
    return *empty;
}

}  // namespace interned_text

InternedText::InternedText() : text_(&interned_text::emptyText()) {}

InternedText::InternedText(std::string_view text) {
    if (text.empty()) {
        text_ = &interned_text::emptyText();
        return;
    }
    auto& set = interned_text::texts();
    auto it = set.find(text);
    if (it == set.end()) it = set.emplace(text).first;
    text_ = &*it;
}

}  // namespace host
