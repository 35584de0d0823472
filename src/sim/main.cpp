// vestrano-sim: boots the headless host on asset folders, runs start-up, answers requests from
// fixture files and plays a scenario from a file, or typed in when none is given; records the
// session, or replays a recorded one.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "host/headless/kv_store.h"
#include "host/session_record.h"
#include "sim/recording.h"
#include "sim/renderer.h"
#include "sim/replayer.h"
#include "sim/simulator.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/ui/screen_table.h"

namespace {

// Reads the command line, then does one of three jobs: prints a list, replays a record, or runs
// commands on a booted simulator. Options are gathered into `SimOptions` and a few local strings,
// and combinations are checked once all are read. A run parses its scenario, opens the record
// file, boots and then plays, in that order. Exit status 2 marks a usage error or an exception
// caught here; otherwise the job's own status is returned.
constexpr const char* kUsage =
    "usage: vestrano-sim --assets DIR [--assets DIR ...] [--replies FILE ...]\n"
    "                    [--kv FILE] [--kv-out FILE] [--scenario FILE] [--quiet] [--verbose]\n"
    "                    [--snapshot-dir DIR] [--scale N] [--record FILE]\n"
    "       vestrano-sim --assets DIR [--assets DIR ...] --replay FILE [--rewrite] [--quiet] [--verbose]\n"
    "                    [--snapshot-dir DIR] [--scale N]\n"
    "       vestrano-sim --list screens|entries|commands|requests [--assets DIR ...]\n"
    "Without --scenario, commands are read from standard input.\n"
    "--record writes the session to FILE; --replay plays a recorded session again against its\n"
    "recorded replies and fails at the first difference; --rewrite writes the replayed session\n"
    "over FILE instead (docs/replays.md).\n"
    "--kv reads the key-value store from FILE; --kv-out writes it to FILE (name one file in\n"
    "both to keep the store across runs). --verbose also shows module loading.\n"
    "--snapshot-dir writes a numbered picture of the window (0001.png, ...) after every command\n"
    "that changes the screen; --scale sets picture pixels per window point (default 1, at most 8).\n"
    "--list prints, one a line, the screens `open` knows, the host entries `entry` calls (after\n"
    "start-up on the assets given), the scenario commands with their usage, or the requests the\n"
    "system sends (module, action and the command that sends it).\n";

// Prints the reason and gives the exit status, so a caller can report and leave in one return.
int usageError(const std::string& why) {
    std::cerr << "vestrano-sim: " << why << " (--help for usage)\n";
    return 2;
}

// Plays a record; with `rewrite` the session as it runs now replaces the file (written aside
// first, so a failed run leaves the old record).
int replay(const std::string& file, bool rewrite, const sim::SimOptions& options) {
    namespace fs = std::filesystem;
    std::ifstream in(file, std::ios::binary);
    if (!in) return usageError("cannot read record " + file);
    std::optional<host::record::Record> record;
    try {
        // Caught here rather than in `main`, so that the message names the record file.
        record = host::record::read(in);
    } catch (const host::record::Error& e) {
        std::cerr << "vestrano-sim: " << file << ": " << e.what() << "\n";
        return 2;
    }
    sim::Replayer replayer(std::move(*record), options, std::cout);
    if (!rewrite) return replayer.run(file, std::cerr);
    // Next to the old record, so the rename below stays within one folder.
    const std::string aside = file + ".new";
    int status = 0;
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!out) return usageError("cannot write " + aside);
        status = replayer.rewrite(file, std::cerr, out);
        // Closed by hand because buffered bytes may fail to reach the disk only now; the stream
        // test after it then turns a short write into status 2.
        out.close();
        if (!out) status = 2;
    }
    std::error_code ec;
    if (status == 0) fs::rename(aside, file, ec);
    if (status != 0 || ec) {
        // This call overwrites `ec`, so the return below tells the failures apart by `status`:
        // non-zero means the replay or the write failed, 0 means the rename did.
        fs::remove(aside, ec);
        return status != 0 ? status : usageError("cannot replace " + file);
    }
    std::cerr << "vestrano-sim: rewrote " << file << "\n";
    return 0;
}

// --list: the names a scenario can use, one a line.
int list(const std::string& what, sim::SimOptions options) {
    if (what == "screens") {
        vestrano::useSystemTables();
        for (const vestrano::ScreenEntry& e : vestrano::screenTable()) std::cout << e.name << "\n";
    } else if (what == "commands") {
        for (const sim::CommandHelp& c : sim::commandHelp()) std::cout << c.usage << "\n";
    } else if (what == "requests") {
        // Module first, then action, as `reply`, `fail`, `hold` and `expect request` name them.
        vestrano::useSystemTables();
        std::vector<std::string> lines;
        // A line reads 'module action  name', with the owner standing in for a command without a
        // name; module and action come first, so the sort groups by them.
        for (const vestrano::CommandEntry& e : vestrano::commandTable())
            lines.push_back(std::string(e.info->mod) + " " + e.info->act + "  " +
                            (e.name.empty() ? std::string(e.info->owner) : e.name) +
                            (e.info->background ? " (background)" : ""));
        std::sort(lines.begin(), lines.end());
        for (const std::string& l : lines) std::cout << l << "\n";
    } else if (what == "entries") {
        // Entries are registered by start-up, which needs the pack.
        if (options.assetDirs.empty()) return usageError("--list entries needs an --assets folder");
        // `options` is this function's own copy. The simulator is given the same stream the list
        // goes to, so echo is switched off for it.
        options.echo = false;
        sim::Simulator simulator(options, std::cout);
        simulator.boot();
        for (const std::string& name : simulator.host().entries().names()) std::cout << name << "\n";
    } else {
        return usageError("--list takes screens, entries, commands or requests");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    sim::SimOptions options;
    // Pictures of the window, drawn by one renderer for the whole run.
    options.pictures = [](host::headless::HeadlessHost& host) -> sim::PictureWriter {
        // Held by shared pointer so that copies of the returned writer draw with the same
        // renderer, which lives until the last copy is gone.
        auto renderer = std::make_shared<sim::Renderer>(host);
        return [renderer](const std::string& path, double scale) { renderer->draw(scale).savePng(path); };
    };
    std::string scenario, recordFile, replayFile;
    bool rewrite = false;
    std::string listing;  // --list
    // Options without a value are handled first and `continue`; the others take the next argument
    // whatever it looks like, so '--kv --quiet' looks for a store file named '--quiet'.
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
        if (arg == "--rewrite") {
            rewrite = true;
            continue;
        }
        // With no argument left, a known option lacks its value and anything else is unknown. An
        // option that takes a value has to be named both here and in the chain below; left out
        // here, it would be called unknown when it comes last.
        if (i + 1 >= argc) return usageError(arg == "--assets" || arg == "--replies" || arg == "--kv" || arg == "--kv-out" || arg == "--scenario" || arg == "--snapshot-dir" || arg == "--scale" || arg == "--record" || arg == "--replay" || arg == "--list" ? arg + " needs a value" : "unknown option " + arg);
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
            // The extra parentheses around the first iterator keep this from being read as a
            // function declaration.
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
            // Success is judged by the folder being there, so one that already exists is fine;
            // `ec` keeps a file system error from throwing.
            fs::create_directories(value, ec);
            if (!fs::is_directory(value)) return usageError("cannot make picture folder " + value);
            options.snapshotDir = value;
        } else if (arg == "--scale") {
            char* end = nullptr;
            options.scale = std::strtod(value.c_str(), &end);
            // Refuses text with no number at its start, text left over after the number ('2x'
            // stops at the x) and values out of range. Writing `!(scale > 0)` rather than `scale
            // <= 0` also catches NaN, for which both comparisons are false.
            if (end == value.c_str() || *end != '\0' || !(options.scale > 0) || options.scale > 8)
                return usageError("--scale takes a number above 0 and at most 8");
        } else if (arg == "--list") {
            listing = value;
        } else if (arg == "--scenario") {
            if (!fs::is_regular_file(value)) return usageError("no scenario file " + value);
            scenario = value;
        } else if (arg == "--record") {
            recordFile = value;
        } else if (arg == "--replay") {
            if (!fs::is_regular_file(value)) return usageError("no record file " + value);
            replayFile = value;
        } else {
            return usageError("unknown option " + arg);
        }
    }
    // Checked after the loop because options may come in any order.
    if (rewrite && replayFile.empty()) return usageError("--rewrite goes with --replay");
    if (!replayFile.empty() && (!scenario.empty() || !recordFile.empty() || !options.kvFile.empty()))
        return usageError("--replay takes its inputs from the record: no --scenario, --record or --kv with it");
    try {
        // Comes before the asset check, since only the 'entries' list needs assets.
        if (!listing.empty()) return list(listing, options);
        if (options.assetDirs.empty()) return usageError("no --assets folder given");
        if (!replayFile.empty()) return replay(replayFile, rewrite, options);
        std::vector<sim::Command> commands;
        if (!scenario.empty()) {
            std::ifstream in(scenario);
            if (!in) return usageError("cannot read scenario " + scenario);
            commands = sim::parseScenario(in);
        }
        std::ofstream recordOut;
        if (!recordFile.empty()) {
            // Truncates an existing file, so it comes after the scenario is read: a scenario that
            // cannot be opened leaves the old record whole.
            recordOut.open(recordFile, std::ios::binary | std::ios::trunc);
            if (!recordOut) return usageError("cannot write record " + recordFile);
        }
        sim::Simulator simulator(options, std::cout);
        std::optional<sim::Recording> recording;
        // Built after the simulator and the stream it is given, so it is destroyed before both; it
        // stays empty without --record.
        if (recordOut.is_open()) recording.emplace(simulator, recordOut);
        {
            // The scope object lasts until the end of this block, so it spans `boot` and is gone
            // before the first command; without a recording it is a default one.
            const auto startUp = recording ? recording->start() : host::Recorder::Scope();
            simulator.boot();
        }
        const int status = scenario.empty() ? simulator.interactive(std::cin) : simulator.runAll(commands, scenario);
        // Runs after the last command, while the simulator and the output stream are still alive.
        if (recording) recording->finish();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "vestrano-sim: " << e.what() << "\n";
        return 2;
    }
}
