#pragma once
// Host entry points: system functions the host calls by name ("showCityScene",
// "ErrorMsgPromptAPI", "__G__TRACKBACK__"). The system registers them at start-up; the
// host, tests and the simulator call them by name. Arguments and results are JSON so any
// entry can be called from a scenario line.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"

namespace host {

using EntryFn = std::function<Json(const Json& args)>;

class Entries {
public:
    // A second registration of a name replaces the first (a second start-up registers again).
    void add(const std::string& name, EntryFn fn);
    [[nodiscard]] bool has(const std::string& name) const;
    // The entry of that name, or nullptr; valid until the name is registered again or cleared.
    [[nodiscard]] const EntryFn* find(std::string_view name) const;
    // Calls the entry without a trap; the caller decides how errors are handled.
    // Raises std::out_of_range when the name is not registered.
    Json call(const std::string& name, const Json& args = Json::array()) const;
    [[nodiscard]] std::vector<std::string> names() const;
    // The name finds nothing afterwards (a host then takes the road it takes without it).
    void remove(std::string_view name);
    void clear() {
        fns_.clear();
        ++generation_;
    }
    // Changes whenever a name is registered or removed: a caller that keeps what `find` gave
    // looks again once this differs from what it was then.
    [[nodiscard]] std::uint64_t generation() const { return generation_; }

private:
    std::map<std::string, EntryFn, std::less<>> fns_;
    std::uint64_t generation_ = 0;
};

}  // namespace host
