#pragma once
// Recording a simulator session (vestrano-sim --record FILE): the recorder installed on the
// simulator's host for the run, the start-up inputs first, the end digest last.
#include <ostream>

#include "host/recorder.h"
#include "sim/simulator.h"

namespace sim {

// The start-up inputs of the simulator's host: the pack's folders as given, the stored keys,
// the device's zone, clock and random seed, the request channel's latency and time-out.
[[nodiscard]] host::Json startInputs(Simulator& simulator);

class Recording {
public:
    // Installs the recorder; one recording at a time.
    Recording(Simulator& simulator, std::ostream& out);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // The version line and the start-up inputs; the scope covers the start-up that follows.
    [[nodiscard]] host::Recorder::Scope start();
    // What each shown screen shows, then the end line with the digest of the state reached;
    // nothing is recorded after it.
    void finish();

    [[nodiscard]] const host::Recorder& recorder() const { return recorder_; }

private:
    Simulator& simulator_;
    host::Recorder recorder_;
    int hideListener_ = 0;  // writes what each screen showed as it closed
    bool finished_ = false;
};

}  // namespace sim
