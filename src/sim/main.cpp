// vestrano-sim: boots the headless host on asset folders, runs start-up, answers requests from
// fixture files and plays a scenario from a file, or typed in when none is given.
#include <fstream>
#include <iostream>
#include <string>

#include "sim/simulator.h"

namespace {

int usage() {
    std::cerr << "usage: vestrano-sim --assets DIR [--assets DIR ...] [--replies FILE ...]\n"
                 "                    [--kv FILE] [--scenario FILE] [--quiet]\n"
                 "Without --scenario, commands are read from standard input.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    std::string scenario;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--assets") options.assetDirs.push_back(value());
        else if (arg == "--replies") options.replyFiles.push_back(value());
        else if (arg == "--kv") options.kvFile = value();
        else if (arg == "--scenario") scenario = value();
        else if (arg == "--quiet") options.echo = false;
        else return usage();
    }
    if (options.assetDirs.empty()) return usage();
    try {
        sim::Simulator simulator(options, std::cout);
        simulator.boot();
        if (scenario.empty()) return simulator.interactive(std::cin);
        std::ifstream in(scenario);
        if (!in) {
            std::cerr << "cannot read scenario " << scenario << "\n";
            return 2;
        }
        return simulator.runAll(sim::parseScenario(in));
    } catch (const std::exception& e) {
        std::cerr << "vestrano-sim: " << e.what() << "\n";
        return 2;
    }
}
