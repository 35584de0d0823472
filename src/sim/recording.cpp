#include "sim/recording.h"

#include "sim/session_digest.h"

namespace sim {

host::Json startInputs(Simulator& simulator) {
    auto& host = simulator.host();
    return {{"pack", simulator.options().assetDirs},
            {"kv", storeContent(host.kvStore())},
            {"zone", host.device().utcOffsetSeconds()},
            {"clock", host.device().now()},
            {"seed", host.device().seedValue()},
            {"latency", host.messages().latency()},
            {"timeout", host.messages().timeout()}};
}

Recording::Recording(Simulator& simulator, std::ostream& out)
    : simulator_(simulator),
      recorder_(out, simulator.host().console(),
                {[&host = simulator.host()] { return host.loop().now(); },
                 [&host = simulator.host()] { return host.windows().shown(); },
                 [&host = simulator.host()] { return host.windows().getTopView(); }}) {
    host::setRecorder(&recorder_);
}

Recording::~Recording() {
    if (host::recorder() == &recorder_) host::setRecorder(nullptr);
}

host::Recorder::Scope Recording::start() { return recorder_.start(startInputs(simulator_)); }

void Recording::finish() {
    if (finished_) return;
    finished_ = true;
    recorder_.end(endDigest(simulator_.host()));
    host::setRecorder(nullptr);
}

}  // namespace sim
