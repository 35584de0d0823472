// vestrano-sim: boots the headless host on asset folders, runs start-up, answers requests from
// fixture files and plays a scenario from a file, or typed in when none is given.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "host/headless/kv_store.h"
#include "sim/renderer.h"
#include "sim/simulator.h"
#include "vestrano/panel/screen_table.h"

namespace {

constexpr const char* kUsage =
    "usage: vestrano-sim --assets DIR [--assets DIR ...] [--replies FILE ...]\n"
    "                    [--kv FILE] [--kv-out FILE] [--scenario FILE] [--quiet] [--verbose]\n"
    "                    [--snapshot-dir DIR] [--scale N]\n"
    "       vestrano-sim --list screens|entries|commands [--assets DIR ...]\n"
    "Without --scenario, commands are read from standard input.\n"
    "--kv reads the key-value store from FILE; --kv-out writes it to FILE (name one file in\n"
    "both to keep the store across runs). --verbose also shows module loading.\n"
    "--snapshot-dir writes a numbered picture of the window (0001.png, ...) after every command\n"
    "that changes the screen; --scale sets picture pixels per window point (default 1, at most 8).\n"
    "--list prints, one a line, the screens `open` knows, the host entries `entry` calls (after\n"
    "start-up on the assets given) or the scenario commands with their usage.\n";

int usageError(const std::string& why) {
    std::cerr << "vestrano-sim: " << why << " (--help for usage)\n";
    return 2;
}

// --list: the names a scenario can use, one a line.
int list(const std::string& what, sim::SimOptions options) {
    if (what == "screens") {
        for (const vestrano::ScreenEntry& e : vestrano::screenTable()) std::cout << e.name << "\n";
    } else if (what == "commands") {
        for (const sim::CommandHelp& c : sim::commandHelp()) std::cout << c.usage << "\n";
    } else if (what == "entries") {
        // Entries are registered by start-up, which needs the pack.
        if (options.assetDirs.empty()) return usageError("--list entries needs an --assets folder");
        options.echo = false;
        sim::Simulator simulator(options, std::cout);
        simulator.boot();
        for (const std::string& name : simulator.host().entries().names()) std::cout << name << "\n";
    } else {
        return usageError("--list takes screens, entries or commands");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    sim::SimOptions options;
    // Pictures of the window, drawn by one renderer for the whole run.
    options.pictures = [](host::headless::HeadlessHost& host) -> sim::PictureWriter {
        auto renderer = std::make_shared<sim::Renderer>(host);
        return [renderer](const std::string& path, double scale) { renderer->draw(scale).savePng(path); };
    };
    std::string scenario;
    std::string listing;  // --list
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--quiet") {
            options.echo = false;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return usageError(arg == "--assets" || arg == "--replies" || arg == "--kv" || arg == "--kv-out" || arg == "--scenario" || arg == "--snapshot-dir" || arg == "--scale" || arg == "--list" ? arg + " needs a value" : "unknown option " + arg);
        const std::string value = argv[++i];
        if (arg == "--assets") {
            if (!fs::is_directory(value)) return usageError("no assets folder " + value);
            options.assetDirs.push_back(value);
        } else if (arg == "--replies") {
            if (!fs::is_regular_file(value)) return usageError("no reply file " + value);
            options.replyFiles.push_back(value);
        } else if (arg == "--kv") {
            if (!fs::is_regular_file(value)) return usageError("no key-value store file " + value);
            // A scenario's store that the host would start empty instead ends the run here.
            std::ifstream in(value, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (const std::string fault = host::headless::KvStore::fault(text); !fault.empty()) {
                std::cerr << "vestrano-sim: the key-value store file " << value << " is no store file: " << fault << "\n";
                return 2;
            }
            options.kvFile = value;
        } else if (arg == "--kv-out") {
            options.kvOutFile = value;
        } else if (arg == "--snapshot-dir") {
            std::error_code ec;
            fs::create_directories(value, ec);
            if (!fs::is_directory(value)) return usageError("cannot make picture folder " + value);
            options.snapshotDir = value;
        } else if (arg == "--scale") {
            char* end = nullptr;
            options.scale = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' || !(options.scale > 0) || options.scale > 8)
                return usageError("--scale takes a number above 0 and at most 8");
        } else if (arg == "--list") {
            listing = value;
        } else if (arg == "--scenario") {
            if (!fs::is_regular_file(value)) return usageError("no scenario file " + value);
            scenario = value;
        } else {
            return usageError("unknown option " + arg);
        }
    }
    try {
        if (!listing.empty()) return list(listing, options);
        if (options.assetDirs.empty()) return usageError("no --assets folder given");
        std::vector<sim::Command> commands;
        if (!scenario.empty()) {
            std::ifstream in(scenario);
            if (!in) return usageError("cannot read scenario " + scenario);
            commands = sim::parseScenario(in);
        }
        sim::Simulator simulator(options, std::cout);
        simulator.boot();
        if (scenario.empty()) return simulator.interactive(std::cin);
        return simulator.runAll(commands, scenario);
    } catch (const std::exception& e) {
        std::cerr << "vestrano-sim: " << e.what() << "\n";
        return 2;
    }
}
