/*
 * Loads modules by path from an installed table and remembers which have loaded, so repeating a
 * plain require does nothing. useModuleTable must come first: before it, and after resetLoader,
 * requiring or dropping a path throws. A group require forgets its paths and then loads them anew.
 */
#include "vestrano/runtime/loader.h"

#include <memory>
#include <set>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

namespace {

// The loader's own state: the installed table and the loaded set. It lives outside every
// module because the loader works before any module is loaded and across reloads.
struct Runtime {
    ModuleTable table;
    std::set<std::string, std::less<>> loaded;
};

std::unique_ptr<Runtime>& runtimeSlot() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}

Runtime& runtime() {
    auto& slot = runtimeSlot();
    if (!slot) throw Error("no module table installed");
    return *slot;
}

const ModuleEntry& entryFor(std::string_view path) {
    for (const auto& entry : runtime().table)
        if (entry.path == path) return entry;
    throw Error("module '" + std::string(path) + "' not found");
}

}  // namespace

void Requiring::load() {
    host::entries().add("redo_module", [](const host::Json& args) {
        redo_module(args.is_array() && !args.empty() ? textOf(args[0]) : std::string());
        return host::Json();
    });
    host::entries().add("redo_startup", [](const host::Json&) {
        redo_startup();
        return host::Json();
    });
}

void useModuleTable(ModuleTable table) {
    runtimeSlot() = std::make_unique<Runtime>();
    runtimeSlot()->table = std::move(table);
}

void resetLoader() {
    if (auto& slot = runtimeSlot()) {
        // Runs for entries never loaded too, in table order; the slot is cleared only afterwards,
        // so a destroy function can still query the loader.
        for (const auto& entry : slot->table)
            if (entry.destroy) entry.destroy();
        slot.reset();
    }
}

void requireModule(std::string_view path) {
    if (isModuleLoaded(path)) return;
    const ModuleEntry& entry = entryFor(path);
    entry.load();
    // Marked only once load returns: a load that throws leaves the path unmarked, and the next
    // require runs it again.
    runtime().loaded.emplace(path);
}

void requireModules(std::initializer_list<std::string_view> paths) {
    // All marks go before the first load: for {A, B} with A requiring B, B loads afresh inside A's
    // load, and its own turn then finds it loaded.
    for (auto path : paths) dropModule(path);
    for (auto path : paths) {
        cclog("[### Requiring File: " + std::string(path) + "]");
        requireModule(path);
    }
}

void requireModules(const std::vector<std::string>& paths) {
    for (const auto& path : paths) dropModule(path);
    for (const auto& path : paths) {
        cclog("[### Requiring File: " + path + "]");
        requireModule(path);
    }
}

void dropModule(std::string_view path) {
    auto& loaded = runtime().loaded;
    if (auto it = loaded.find(path); it != loaded.end()) loaded.erase(it);
}

bool isModuleLoaded(std::string_view path) {
    const auto& loaded = runtime().loaded;
    return loaded.find(path) != loaded.end();
}

void redo_module(const std::string& file) {
    try {
        // Neither checks nor sets the loaded mark; an unknown path or a throwing load ends without
        // the log line.
        entryFor(file).load();
    } catch (...) {
        return;
    }
    cclog(file + " is reloaded");
}

void redo_startup() {
    static constexpr std::string_view kStartup = "vestrano/launchers/startup";
    dropModule(kStartup);
    requireModule(kStartup);
}

}  // namespace vestrano
