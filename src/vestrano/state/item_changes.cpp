#include "vestrano/state/item_changes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vestrano {

namespace {

struct Listening {
    ItemChanges::Token token;
    ItemChanges::Listener listener;
};

// Kept for the whole process and never destroyed: a system torn down while the process exits (a
// simulator held in a static, as the fuzz targets keep one) still stops listening after the
// other statics are gone.
std::vector<Listening>& listening() {
    static auto* list = new std::vector<Listening>();
    return *list;
}

// Each listener's part `part`, called with `args`; a listener that stops listening meanwhile is
// not called after.
template <class Part, class... Args>
void announce(Part part, const Args&... args) {
    std::vector<ItemChanges::Token> tokens;
    for (const Listening& l : listening()) tokens.push_back(l.token);
    for (ItemChanges::Token token : tokens) {
        auto& list = listening();
        auto it = std::find_if(list.begin(), list.end(), [token](const Listening& l) { return l.token == token; });
        if (it == list.end()) continue;
        const auto fn = it->listener.*part;  // a copy: the call may stop this listener
        if (fn) fn(args...);
    }
}

}  // namespace

ItemChanges::Token ItemChanges::listen(Listener listener) {
    static Token next = 0;
    listening().push_back({++next, std::move(listener)});
    return next;
}

void ItemChanges::stopListening(Token token) {
    auto& list = listening();
    list.erase(std::remove_if(list.begin(), list.end(), [token](const Listening& l) { return l.token == token; }), list.end());
}

void ItemChanges::equipChanged(std::int64_t id, const std::string& key) { announce(&Listener::equipChanged, id, key); }
void ItemChanges::materialEntered(std::int64_t id) { announce(&Listener::materialEntered, id); }
void ItemChanges::materialChanged(std::int64_t id, const std::string& key) { announce(&Listener::materialChanged, id, key); }
void ItemChanges::materialLeft(std::int64_t id) { announce(&Listener::materialLeft, id); }

}  // namespace vestrano
