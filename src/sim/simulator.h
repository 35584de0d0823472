#pragma once
// The simulator: a headless host booted on one or more asset folders, the system's start-up,
// the stand-in server answering from fixture files, and a scenario runner.
#include <functional>
#include <iosfwd>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/headless/headless_host.h"
#include "sim/scenario.h"
#include "vestrano/runtime/lifetime.h"

namespace sim {

// Writes a picture of the window to a PNG file at a scale (pixels per window point); throws
// std::runtime_error when it cannot. The executable draws with sim/renderer.h; the scenario
// runner itself draws nothing, so that it links without a drawing library.
using PictureWriter = std::function<void(const std::string& path, double scale)>;

struct SimOptions {
    std::vector<std::string> assetDirs;   // later folders overlay earlier ones
    std::vector<std::string> replyFiles;  // extra fixture files, after <asset>/server/*.json
    std::string kvFile;                   // read at start (never written unless kvOutFile names it too)
    std::string kvOutFile;                // written as the store changes; empty: not kept
    bool echo = true;                     // print the transcript
    bool verbose = false;                 // the transcript also shows module-load lines
    std::string snapshotDir;              // a numbered picture after every command that changes the screen
    double scale = 1;                     // picture pixels per window point
    // Makes the writer of pictures for the host the simulator boots; none: no pictures.
    std::function<PictureWriter(host::headless::HeadlessHost&)> pictures;
};

class Simulator {
public:
    Simulator(SimOptions options, std::ostream& out);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Boots the system: start-up, as the host runs it when the application starts.
    void boot();
    // Back to the state just after construction: the system torn down, a new host on the same
    // packs given the fixtures and login road read at construction (not read again), and the
    // transcript's and expectations' memory of the run before let go. `boot` starts it again.
    void restart();
    // Runs one command; raises ScenarioFailure when an expectation fails or the words are wrong.
    void run(const Command& command);
    // Runs `act` as the command of that line and text runs (transcript, requests, pictures);
    // `acting` is false for an expectation, which looks at what the last acting command brought.
    void step(int line, const std::string& text, bool acting, const std::function<void()>& act);
    // Hands login data to the host's login manager and enters the game, as `login` does.
    // `readings`: what was read of `data` with it (host::headless::readLoginText), for the fill.
    void loginWith(host::Json data, host::headless::LoginReadings readings = {});
    // Runs a whole scenario, stopping at the first failure; returns the number of failures (0 or
    // 1). The transcript ends with "PASS <name>" or "FAIL <name>".
    int runAll(const std::vector<Command>& commands, const std::string& name = "scenario");
    // Reads commands from `in` one line at a time, reporting failures and going on.
    int interactive(std::istream& in);

    host::headless::HeadlessHost& host() { return *host_; }
    // The verbs a scenario line may start with, in the order of their table.
    [[nodiscard]] static std::vector<std::string> verbNames();
    [[nodiscard]] const SimOptions& options() const { return options_; }

private:
    // Where the output of the last command that was not an expectation starts, in each record
    // (prompts by batch).
    struct Marks {
        std::size_t lines = 0, prompts = 0, boxes = 0, sounds = 0, bus = 0;
    };

    // One verb of the scenario language: its word and what it does with a line.
    struct Verb {
        const char* name;
        void (*run)(Simulator& sim, const Command& c);
    };
    static const std::vector<Verb>& verbs();
    // One kind of expectation (`expect [no] <kind> ...`): its word, whether `expect no <kind>`
    // reads, and the check, told whether the line is negated.
    struct Expectation {
        const char* kind;
        bool negatable;
        void (*check)(Simulator& sim, const Command& c, bool present);
    };
    static const std::vector<Expectation>& expectations();
    void dispatch(const Command& command);
    // What the packs give every host: read once (readPack), handed to each host (givePack).
    // The server list (server/servers.json) and the login answer (server/login.json) of the
    // login road are a later pack's file.
    struct PackLayer {
        std::vector<std::pair<std::string, std::string>> replaced;  // requests an earlier layer scripted
        std::vector<host::Json> documents;
    };
    struct Pack {
        std::vector<PackLayer> layers;
        std::optional<host::Json> guild;
        std::vector<host::Json> refusals, catalogues;
        std::optional<host::Json> servers, login, store, cdkeys;
    };
    void readPack();
    void givePack();
    void makeHost();
    void endHost();
    // Removes the run's copy of the input store, if it made one.
    void dropPrivateKv();
    std::string prepareKvFile();
    void scriptUpdater(const host::Json& script);
    void scriptAccount(const host::Json& data);
    [[nodiscard]] std::string lastPackFile(const std::string& name) const;
    [[nodiscard]] host::Widget widget(const std::string& screen, const std::string& path) const;
    [[nodiscard]] host::SceneObject screen(const std::string& name) const;
    void expect(const Command& c);
    void expectSeen(const Command& c, const std::string& what, bool ever, std::size_t from, bool present);
    void requireKnownRequest(const std::string& module, const std::string& action) const;
    void expectEntry(const Command& c);
    void callEntry(const Command& c);
    void openCity();
    void login(const std::vector<std::string>& words);
    void dump(const std::vector<std::string>& words);
    void battle(const Command& c);
    void drag(const Command& c);
    void setClock(const Command& c);

    // The transcript: one line per event, marked by its kind.
    void emit(const std::string& kind, const std::string& text);
    void emitConsoleLine(const host::headless::Console::Line& line);
    void pollRequests();
    void watchBus();
    void mark();
    // Pictures of the window: one named by `snapshot`, and the numbered ones of --snapshot-dir.
    void snapshot(const std::string& path);
    void snapshotIfChanged();

    SimOptions options_;
    std::ostream& out_;
    std::string privateKv_;  // a copy of the input store the run may change; removed at the end
    Pack pack_;
    std::unique_ptr<host::headless::HeadlessHost> host_;
    PictureWriter writePicture_;  // made for host_, gone before it
    std::size_t requestsSeen_ = 0;
    std::size_t seamsSeen_ = 0;   // stand-in calls already in the transcript, since the reset
    std::size_t seamResets_ = 0;  // ... numbered this
    std::set<int> awaitingReply_;  // requests shown, their reply not yet
    // Replies shown whose logging by the reply reader is still to come (not shown twice).
    static constexpr std::size_t kRepliesRemembered = 16;
    std::vector<std::string> repliesShown_;
    std::vector<int> settled_;      // requests settled since the last poll
    // The bus messages heard, the newest window of them; busDropped_ counts those let go.
    std::vector<std::pair<std::string, host::Json>> bus_;
    std::size_t busDropped_ = 0;
    vestrano::Lifetime busLife_;  // owns the simulator's bus listeners
    const void* busWatched_ = nullptr;
    Marks window_;
    // The moment `clock` set, and the virtual time it was set at.
    struct Clock {
        std::int64_t seconds = 0;
        double setAt = 0;
    };
    std::optional<Clock> clock_;
    int snapshots_ = 0;          // numbered pictures written so far
    std::string lastPicture_;    // the screen signature of the last numbered picture
};

}  // namespace sim
