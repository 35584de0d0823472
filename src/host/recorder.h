#pragma once
// The session recorder any host installs: the host's seams (its request channel, its input,
// its clock, its entry calls and start-up) report to it, and it writes the session record
// (host/session_record.h, docs/replays.md) one line at a time.
//
// Only the outermost input is written: what an input sets off inside the host (the clock a
// long press holds, the frames of an advance, the entry a login calls) replays with it. Every
// request and every reply is written, whenever it happens. Nothing secret is written: every
// text passes the console's masking, and request arguments come masked from the host.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/console.h"
#include "host/json.h"
#include "host/widget.h"
#include "host/widget_address.h"
#include "host/window_manager.h"

namespace host {

class Recorder {
public:
    // What the recorder asks of its host: the virtual time, and the shown screens in show order
    // (widgets are written by address; the top view comes from the window manager).
    struct Sources {
        std::function<double()> now;
        std::function<std::vector<SceneObject>()> screens;
        std::function<Widget()> topView;
    };

    // Ends the input it was opened for. Move-only; an empty one does nothing.
    class Scope {
    public:
        Scope() = default;
        explicit Scope(Recorder* recorder) : recorder_(recorder) {}
        Scope(Scope&& other) noexcept : recorder_(other.recorder_) { other.recorder_ = nullptr; }
        Scope& operator=(Scope&&) = delete;
        Scope(const Scope&) = delete;
        ~Scope() {
            if (recorder_ != nullptr) recorder_->leave();
        }

    private:
        Recorder* recorder_ = nullptr;
    };

    Recorder(std::ostream& out, const Console& console, Sources sources);

    // The version line and the start-up inputs; the scope covers the start-up itself.
    [[nodiscard]] Scope start(const Json& inputs);
    // One input from outside, written when no other input is running.
    [[nodiscard]] Scope input(std::string_view kind, Json body);
    // The same for an input on a widget: its address goes into the body as "screen" and "path".
    [[nodiscard]] Scope input(std::string_view kind, const Widget& widget, Json body);
    // One frame of the host's own loop (dt 0: its frame interval). Frames in a row with one dt
    // are one line with their count.
    [[nodiscard]] Scope tick(double dt);

    // A request as sent, its arguments masked; `hostId` is the host's own number for it.
    void request(int hostId, std::string_view kind, const std::string& mod, const std::string& act, const Json& maskedArgs);
    // The reply the system's callback got for `hostId`: outcome, text, the seconds the answer
    // took, and the server-clock moves it made (set, advance).
    void reply(int hostId, std::string_view outcome, const std::string& text, double after,
               std::optional<std::int64_t> setServerTime, std::optional<std::int64_t> advanceServerTime);
    // A store purchase as the host answered it.
    void purchase(const std::string& label, std::int64_t cash, bool ok, std::int64_t given);
    // A line of what the host saw, neither an input nor an answer (the headless host's screen
    // lines: what a screen showed as it closed); written whenever it happens.
    void observe(std::string_view kind, Json body);
    // The last line: the digest of the state the session ended in (an empty object: none).
    void end(const Json& digest);

    // Whether an input is running (what happens now is its consequence, not an input).
    [[nodiscard]] bool busy() const { return depth_ > 0; }
    // Lines written so far.
    [[nodiscard]] std::size_t lines() const { return lines_; }

private:
    struct Frames {
        double t = 0;
        double dt = 0;
        std::int64_t n = 0;
    };

    void leave() { --depth_; }
    void write(std::string_view kind, Json body);
    void writeFrames();
    void put(const std::string& line);

    std::ostream& out_;
    const Console& console_;
    Sources sources_;
    int depth_ = 0;
    std::optional<Frames> frames_;  // frames not written yet
    std::int64_t requests_ = 0;
    std::map<int, std::int64_t> open_;  // host id -> record id of requests not answered yet
    std::size_t lines_ = 0;
    std::string lastSum_;  // the sum of the line written last, which the next line's sum covers
};

// `value` with every text that holds a secret registered with `console` masked, as a record
// writes it (what the player typed, a gift code, stays as typed: Console::redactForRecord).
[[nodiscard]] Json maskSecrets(Json value, const Console& console);

// The recorder the host's seams report to; none by default.
void setRecorder(Recorder* recorder);
[[nodiscard]] Recorder* recorder();

// The seams' shorthand: an input recorded by the installed recorder, if any.
[[nodiscard]] Recorder::Scope recordInput(std::string_view kind, Json body = Json::object());
[[nodiscard]] Recorder::Scope recordInput(std::string_view kind, const Widget& widget, Json body = Json::object());

}  // namespace host
