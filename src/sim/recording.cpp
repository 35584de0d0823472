/*
 * Feeds a simulator session to one recorder: the start-up inputs go in first, then the content of
 * each screen as it hides, and finally the screens still shown and a digest of the end state. The
 * hide listener and finish() share finished_, which keeps later closings out of the record.
 */
#include "sim/recording.h"

#include "host/session_record.h"
#include "sim/screen_content.h"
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
    auto& host = simulator.host();
    // The listener captures this and host by reference, so both must outlive its registration.
    hideListener_ = host.windows().addHideListener([this, &host](const host::SceneObject& screen) {
        if (finished_) return;
        host::Json body = screenContent(screen, host.console());
        body["at"] = "close";
        recorder_.observe(host::record::kScreen, std::move(body));
    });
}

Recording::~Recording() {
    // The simulator must still be alive here, since its window list holds the listener that points
    // at this object.
    simulator_.host().windows().removeHideListener(hideListener_);
    // After finish() the installed recorder is null or someone else's, and is then left alone.
    if (host::recorder() == &recorder_) host::setRecorder(nullptr);
}

host::Recorder::Scope Recording::start() { return recorder_.start(startInputs(simulator_)); }

void Recording::finish() {
    if (finished_) return;
    auto& host = simulator_.host();
    for (const host::SceneObject& screen : host.windows().shown()) {
        host::Json body = screenContent(screen, host.console());
        body["at"] = "end";
        recorder_.observe(host::record::kScreen, std::move(body));
    }
    // Set before the digest is taken, so a screen hiding from here on adds nothing.
    finished_ = true;
    recorder_.end(endDigest(host));
    host::setRecorder(nullptr);
}

}  // namespace sim
