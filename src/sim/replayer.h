#pragma once
// Replaying a session record (vestrano-sim --replay FILE): the simulator starts from the
// record's start-up inputs, performs its inputs in order, and answers each request with the
// recorded reply instead of the fixtures. The replay fails at the first difference: a request
// the record does not have at that point or with other arguments, a recorded request not sent,
// an input that can no longer be performed, or an end in another state (docs/replays.md).
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless/server.h"
#include "host/session_record.h"
#include "sim/simulator.h"

namespace sim {

class Recording;

class Replayer {
public:
    // `options` are the simulator's (its asset folders, transcript, pictures); the record gives
    // the start-up inputs.
    Replayer(host::record::Record record, SimOptions options, std::ostream& out);
    // The same on a simulator the caller keeps, constructed or restarted and not booted yet;
    // it outlives the replayer, which leaves its host as the replay left it.
    Replayer(host::record::Record record, Simulator& simulator, std::ostream& out);
    ~Replayer();
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    // Plays the whole record; 0 when it replays to the same end, 1 at the first difference,
    // said on `err` as "record line N: ...". The transcript ends with "PASS <name>" or
    // "FAIL <name>".
    int run(const std::string& name, std::ostream& err);
    // Plays it as `run` does, writing the session as it runs now to `rewritten`: differences
    // are reported on `err` but do not fail; requests the record lacks are answered by the
    // fixtures. 1 only when an input can no longer be performed.
    int rewrite(const std::string& name, std::ostream& err, std::ostream& rewritten);

    Simulator& simulator() { return *sim_; }

private:
    struct Expected {
        const host::record::Line* request;
        const host::record::Line* reply;  // null: no reply by the end of the record
        const host::record::Line* late = nullptr;  // the reply after its time-out, if one came
        bool taken = false;
    };
    struct Difference {
        int line;
        std::string why;
    };
    // A screen line of the record: what the screen showed as it closed, or at the end.
    struct ExpectedScreen {
        const host::record::Line* line;
        bool taken = false;
    };

    int play(const std::string& name, std::ostream& err);
    // The record's requests, replies and screen lines, by where they are looked up.
    void index();
    void configure();
    void perform(const host::record::Line& line);
    void act(const host::record::Line& line);
    [[nodiscard]] host::Widget target(const host::record::Line& line) const;
    [[nodiscard]] std::optional<host::headless::Answer> answer(const host::headless::RequestRecord& sent);
    [[nodiscard]] std::optional<host::headless::Answer> answerForRewrite(const host::headless::RequestRecord& sent,
                                                                       const host::Json& args);
    void checkSentBefore(int line);
    // A screen of the replay closes: it must be the record's next close of that name before the
    // next input, and show what the record has.
    void screenClosed(const host::SceneObject& screen);
    // The screens shown at the end against the record's end screen lines.
    void compareEndScreens();
    void differ(int line, std::string why);

    host::record::Record record_;
    SimOptions options_;
    std::ostream& out_;
    std::unique_ptr<Simulator> own_;  // the simulator made for this replay, if it made one
    Simulator* sim_ = nullptr;
    std::vector<Expected> expected_;
    std::size_t cursor_ = 0;    // the next recorded request the system is due to send
    std::vector<ExpectedScreen> closes_;  // the record's screen lines of closes, in order
    std::size_t closeCursor_ = 0;         // the first of them not taken
    std::vector<const host::record::Line*> endScreens_;
    int hideListener_ = 0;
    int boundary_ = 0;          // the line of the next input: requests before it belong to this one
    bool rewriting_ = false;
    Recording* recording_ = nullptr;  // the new record while rewriting
    std::optional<Difference> difference_;
};

}  // namespace sim
