#include "vestrano/runtime/command_table.h"

#include <map>
#include <string>
#include <utility>

namespace vestrano {

namespace {

// The installed table and its index by module and act. Built from constants and read-only once
// installed, so it is no state of a run: a teardown of the system leaves it.
struct InstalledCommands {
    std::vector<CommandEntry> rows;
    std::map<std::pair<std::string, std::string>, std::size_t> byAct;
};

InstalledCommands& installedCommands() {
    static InstalledCommands installed;
    return installed;
}

}  // namespace

void useCommandTable(std::vector<CommandEntry> table) {
    InstalledCommands& installed = installedCommands();
    installed.rows = std::move(table);
    installed.byAct.clear();
    for (std::size_t i = 0; i < installed.rows.size(); ++i)
        installed.byAct.emplace(std::make_pair(installed.rows[i].info->mod, installed.rows[i].info->act), i);
}

const std::vector<CommandEntry>& commandTable() { return installedCommands().rows; }

const CommandEntry* findCommand(std::string_view mod, std::string_view act) {
    const InstalledCommands& installed = installedCommands();
    const auto it = installed.byAct.find(std::make_pair(std::string(mod), std::string(act)));
    return it == installed.byAct.end() ? nullptr : &installed.rows[it->second];
}

}  // namespace vestrano
