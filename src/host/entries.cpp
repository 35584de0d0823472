/*
 * Keeps the callable entries in a map ordered by name and counts changes to it, so a caller
 * holding a found pointer can tell when to look again.
 */
#include "host/entries.h"

#include <stdexcept>

namespace host {

void Entries::add(const std::string& name, EntryFn fn) {
    fns_[name] = std::move(fn);
    // Replacing a function counts too, since the name then leads to different code.
    ++generation_;
}

bool Entries::has(const std::string& name) const { return fns_.count(name) != 0; }

const EntryFn* Entries::find(std::string_view name) const {
    auto it = fns_.find(name);
    return it == fns_.end() ? nullptr : &it->second;
}

Json Entries::call(const std::string& name, const Json& args) const {
    auto it = fns_.find(name);
    if (it == fns_.end()) throw std::out_of_range("no host entry named " + name);
    return it->second(args);
}

void Entries::remove(std::string_view name) {
    if (auto it = fns_.find(name); it != fns_.end()) fns_.erase(it);
    // Counts even when the name was absent, which merely makes callers look again.
    ++generation_;
}

std::vector<std::string> Entries::names() const {
    std::vector<std::string> out;
    out.reserve(fns_.size());
    for (const auto& [name, fn] : fns_) out.push_back(name);
    return out;
}

}  // namespace host
