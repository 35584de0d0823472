/*
 * Runs host calls under labelled guards and turns an exception at the outermost one into a stored
 * error and a console or handler report. The frames_ stack drives both the choice between catching
 * and passing on, and the trace text.
 */
#include "host/headless/trap.h"

#include <exception>

#include "host/newest.h"

namespace host::headless {

namespace {
struct FramePush {
    std::vector<std::string_view>& frames;
    FramePush(std::vector<std::string_view>& f, std::string_view label) : frames(f) { frames.push_back(label); }
    // Popping in the destructor keeps the stack balanced when an exception passes through.
    ~FramePush() { frames.pop_back(); }
};
}  // namespace

bool Trap::guard(std::string_view frame, const std::function<void()>& fn) {
    if (!frames_.empty()) {
        FramePush push(frames_, frame);
        fn();
        return true;
    }
    std::string message;
    std::string traceText;
    {
        FramePush push(frames_, frame);
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
            message = "unknown error";
        }
        // Must run before push is destroyed: with no frames left, trace() would return the
        // previous failure's text.
        traceText = trace();
    }
    // Set before reporting, because the handler may ask for trace() when frames_ is already empty.
    lastTrace_ = traceText;
    report(message);
    return false;
}

std::string Trap::trace() const {
    if (frames_.empty()) return lastTrace_;
    std::string out = "stack traceback:";
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) out.append("\n\t").append(*it);
    return out;
}

void Trap::report(const std::string& message) {
    errors_.push_back(message);
    dropped_ += host::keepNewest(errors_);
    // The system's handler writes the error with the trace; before start-up defined it, the
    // host writes the bare message so nothing is lost.
    if (entries_.has("__G__TRACKBACK__")) {
        try {
            entries_.call("__G__TRACKBACK__", host::Json::array({message}));
            return;
        } catch (const std::exception&) {
        }
    }
    console_.show("VST ERROR: " + message);
    console_.show(lastTrace_);
}

}  // namespace host::headless
