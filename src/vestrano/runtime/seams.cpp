#include "vestrano/runtime/seams.h"

#include <map>
#include <set>
#include <memory>
#include <utility>

#include "host/host.h"
#include "host/newest.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"

namespace vestrano::seams {

namespace {
std::unique_ptr<std::vector<std::string>>& record() {
    static std::unique_ptr<std::vector<std::string>> calls;
    return calls;
}

std::size_t& resetCount() {
    static std::size_t resets = 0;
    return resets;
}

std::size_t& droppedCalls() {
    static std::size_t dropped = 0;
    return dropped;
}

// Each seam, as it is called, with the module that replaces it: at most one entry per seam.
std::map<std::string, std::string>& replacedBy() {
    static std::map<std::string, std::string> seams;
    return seams;
}

void note(const char* module, std::string entry) {
    // The key is the entry up to its first blank, or the whole entry without one: "card:isActive"
    // stays as it is. It is taken before the entry is moved away below. `emplace` keeps the module
    // noted first for a seam.
    replacedBy().emplace(entry.substr(0, entry.find(' ')), module);
    if (!record()) record() = std::make_unique<std::vector<std::string>>();
    record()->push_back(std::move(entry));
    droppedCalls() += host::keepNewest(*record());
}
}  // namespace

std::map<std::string, bool>& activeActivities() {
    static std::map<std::string, bool> active;
    return active;
}

bool activityIsActive(const std::string& key) {
    note(("vestrano/panel/activity/" + key).c_str(), key + ":isActive");
    // Looks up with `find`, since `operator[]` would add a false entry for each key asked about.
    auto it = activeActivities().find(key);
    return it != activeActivities().end() && it->second;
}
void setActivityActive(const std::string& key, bool active) { activeActivities()[key] = active; }

std::function<void()> pendingModule() {
    return [] {};
}





// The reference points into the record, which `reset` destroys, so it must not be held across a
// reset.
const std::vector<std::string>& calls() {
    static const std::vector<std::string> kNone;
    return record() ? *record() : kNone;
}

std::size_t dropped() { return droppedCalls(); }
std::size_t resets() { return resetCount(); }

const std::map<std::string, std::string>& calledSeams() { return replacedBy(); }

std::vector<std::string> staleSeams(const ModuleTable& table) {
    std::set<std::string> built;
    // Pending entries are left out, so a seam counts as stale only when its module is in the table
    // with a real load; a module absent from the table is not reported.
    for (const ModuleEntry& m : table)
        if (!m.pending) built.insert(m.path);
    std::vector<std::string> out;
    for (const auto& [seam, module] : replacedBy())
        if (built.count(module)) out.push_back(seam + " stands in for " + module + ", which is built");
    return out;
}

void reset() {
    record().reset();
    replacedBy().clear();
    activeActivities().clear();
    droppedCalls() = 0;
    ++resetCount();
}

}  // namespace vestrano::seams
