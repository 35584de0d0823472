#include "vestrano/ui/screen_table.h"

#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace vestrano {

namespace {

// The installed table and its index by name. Built from constants and read-only once
// installed, so it is no state of a run: a teardown of the system leaves it.
struct InstalledScreens {
    std::vector<ScreenEntry> rows;
    std::map<std::string, std::size_t, std::less<>> byName;
};

InstalledScreens& installedScreens() {
    static InstalledScreens installed;
    return installed;
}

}  // namespace

void useScreenTable(std::vector<ScreenEntry> table) {
    InstalledScreens& installed = installedScreens();
    installed.rows = std::move(table);
    installed.byName.clear();
    for (std::size_t i = 0; i < installed.rows.size(); ++i) installed.byName.emplace(installed.rows[i].name, i);
}

const std::vector<ScreenEntry>& screenTable() { return installedScreens().rows; }

const ScreenEntry* findScreen(std::string_view name) {
    const InstalledScreens& installed = installedScreens();
    const auto it = installed.byName.find(name);
    return it == installed.byName.end() ? nullptr : &installed.rows[it->second];
}

std::int64_t ScreenArgs::whole(std::int64_t fallback) const { return wholeNumber(*value_).value_or(fallback); }

int ScreenArgs::small(int fallback) const {
    const std::optional<std::int64_t> n = wholeNumber(*value_);
    return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max() ? static_cast<int>(*n)
                                                                                               : fallback;
}

std::string ScreenArgs::text(std::string_view fallback) const {
    return value_->is_string() ? value_->get<std::string>() : std::string(fallback);
}

bool ScreenArgs::flag(bool fallback) const { return value_->is_boolean() ? value_->get<bool>() : fallback; }

std::vector<std::string> ScreenArgs::texts() const {
    std::vector<std::string> out;
    if (value_->is_array())
        for (const Json& v : *value_)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

std::vector<std::int64_t> ScreenArgs::wholes() const {
    std::vector<std::int64_t> out;
    if (value_->is_array())
        for (const Json& v : *value_)
            if (const std::optional<std::int64_t> n = wholeNumber(v)) out.push_back(*n);
    return out;
}

}  // namespace vestrano
