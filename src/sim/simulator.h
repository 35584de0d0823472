#pragma once
// The simulator: a headless host booted on one or more asset folders, the system's start-up,
// the stand-in server answering from fixture files, and a scenario runner.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "sim/scenario.h"

namespace sim {

struct SimOptions {
    std::vector<std::string> assetDirs;   // later folders overlay earlier ones
    std::vector<std::string> replyFiles;  // extra fixture files, after <asset>/server/*.json
    std::string kvFile;                   // empty: the key-value store stays in memory
    bool echo = true;                     // print the transcript (log and console lines)
};

class Simulator {
public:
    Simulator(SimOptions options, std::ostream& out);
    ~Simulator();

    // Boots the system: start-up, as the host runs it when the application starts.
    void boot();
    // Runs one command; raises ScenarioFailure when an expectation fails or the words are wrong.
    void run(const Command& command);
    // Runs a whole scenario, stopping at the first failure; returns the number of failures (0 or 1).
    int runAll(const std::vector<Command>& commands);
    // Reads commands from `in` one line at a time, reporting failures and going on.
    int interactive(std::istream& in);

    host::headless::HeadlessHost& host() { return *host_; }

private:
    void dispatch(const Command& command);
    void loadFixtures();
    [[nodiscard]] host::Widget widget(const std::string& screen, const std::string& path) const;
    [[nodiscard]] host::SceneObject screen(const std::string& name) const;
    void expect(const Command& c);
    void login(const std::vector<std::string>& words);
    void dump(const std::vector<std::string>& words);
    void battle(const Command& c);

    SimOptions options_;
    std::ostream& out_;
    std::unique_ptr<host::headless::HeadlessHost> host_;
};

}  // namespace sim
