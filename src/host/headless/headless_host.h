#pragma once
// The headless host: every host service in memory on a virtual clock. Constructing one
// installs it (host::services() then reaches it); destroying it uninstalls it. One at a time.
#include <memory>
#include <string>
#include <vector>

#include "host/entries.h"
#include "host/host.h"
#include "host/headless/console.h"
#include "host/headless/device.h"
#include "host/headless/director.h"
#include "host/headless/loop.h"
#include "host/headless/trap.h"

namespace host::headless {

struct Options {
    // Resource packs; a later folder overlays earlier ones, so a test can bring a few tables.
    std::vector<std::string> assetDirs;
    // The key-value store's file; empty keeps it in memory.
    std::string kvFile;
};

class HeadlessHost {
public:
    explicit HeadlessHost(Options options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    [[nodiscard]] const Options& options() const { return options_; }
    Console& console() { return *console_; }
    Trap& trap() { return *trap_; }
    host::Entries& entries() { return entries_; }
    Loop& loop() { return *loop_; }
    Director& director() { return *director_; }
    Device& device() { return *device_; }

    // Advances the virtual clock.
    void advance(double seconds) { loop_->advance(seconds); }
    // Calls a host entry point by name under the trap, as the host does; the result is null
    // when the entry raised or does not exist.
    host::Json callEntry(const std::string& name, const host::Json& args = host::Json::array());

    // ---- families added by their owners below; keep each block to its own lines ----
    // [widgets]
    // [screens]
    // [data]

private:
    Options options_;
    host::Services services_;
    host::Entries entries_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<Trap> trap_;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<Director> director_;
    std::unique_ptr<Device> device_;
    // [widgets members]
    // [screens members]
    // [data members]
};

}  // namespace host::headless
