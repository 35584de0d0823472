/*
 * Turns what the host reports into the lines of a session record on a stream. Inputs and frames
 * are written just when no other input is running: a depth counter rises on entry and falls when
 * the returned Scope is destroyed. Equal frames are held back and counted until another line, or a
 * new frame time, forces them out. The sum of each line written goes into the sum of the next.
 */
#include "host/recorder.h"

#include "host/session_record.h"

namespace host {

namespace {
Recorder* g_recorder = nullptr;
}  // namespace

Recorder::Recorder(std::ostream& out, const Console& console, Sources sources)
    : out_(out), console_(console), sources_(std::move(sources)) {}

// The version line bypasses put but must leave its sum in lastSum_ in the same way, because the
// start line is chained to it. Call this with no scope open, or input leaves the start line out.
Recorder::Scope Recorder::start(const Json& inputs) {
    const std::string first = record::versionLine();
    out_ << first << '\n';
    lastSum_ = record::sumOfLine(first);
    ++lines_;
    return input("start", inputs);
}

Recorder::Scope Recorder::input(std::string_view kind, Json body) {
    if (depth_ == 0) write(kind, std::move(body));
    ++depth_;
    return Scope(this);
}

Recorder::Scope Recorder::input(std::string_view kind, const Widget& widget, Json body) {
    if (depth_ == 0) {
        // An unset source counts as no screens, or as an empty widget.
        const WidgetAddress a = addressOf(widget, sources_.screens ? sources_.screens() : std::vector<SceneObject>{},
                                          sources_.topView ? sources_.topView() : Widget());
        body["screen"] = a.screen;
        body["path"] = a.path;
    }
    return input(kind, std::move(body));
}

Recorder::Scope Recorder::tick(double dt) {
    if (depth_ == 0) {
        // Three ticks with dt 0 and then one with 0.5 write one line with n 3 and begin a new run
        // with n 1. A run keeps the time of its first frame.
        if (!frames_ || frames_->dt != dt) {
            writeFrames();
            frames_ = Frames{sources_.now ? sources_.now() : 0, dt, 0};
        }
        ++frames_->n;
    }
    ++depth_;
    return Scope(this);
}

void Recorder::request(int hostId, std::string_view kind, const std::string& mod, const std::string& act,
                       const Json& maskedArgs) {
    // Record ids count 1, 2, 3 in sending order, whatever numbers the host uses.
    open_[hostId] = ++requests_;
    write("request", {{"id", requests_}, {"kind", kind}, {"mod", mod}, {"act", act}, {"args", maskedArgs}});
}

void Recorder::reply(int hostId, std::string_view outcome, const std::string& text, double after,
                     std::optional<std::int64_t> setServerTime, std::optional<std::int64_t> advanceServerTime) {
    auto it = open_.find(hostId);
    if (it == open_.end()) return;  // sent before the recording began
    Json body = {{"id", it->second}, {"outcome", outcome}, {"text", text}, {"after", after}};
    open_.erase(it);
    if (setServerTime || advanceServerTime) {
        Json clock = Json::object();
        if (setServerTime) clock["set"] = *setServerTime;
        if (advanceServerTime) clock["advance"] = *advanceServerTime;
        body["server_time"] = std::move(clock);
    }
    write("reply", std::move(body));
}

void Recorder::purchase(const std::string& label, std::int64_t cash, bool ok, std::int64_t given) {
    write("purchase", {{"label", label}, {"cash", cash}, {"ok", ok}, {"given", given}});
}

void Recorder::observe(std::string_view kind, Json body) { write(kind, std::move(body)); }

void Recorder::end(const Json& digest) {
    write(record::kEnd, digest.is_object() ? digest : Json::object());
    out_.flush();
}

void Recorder::writeFrames() {
    if (!frames_) return;
    const Frames f = *frames_;
    // Cleared here and written through put, since write would call back into this function.
    frames_.reset();
    put(record::formatLine(f.t, "tick", {{"dt", f.dt}, {"n", f.n}}, lastSum_));
}

void Recorder::write(std::string_view kind, Json body) {
    // Held frames happened earlier, so they go first; their line also changes lastSum_, which is
    // read below.
    writeFrames();
    put(record::formatLine(sources_.now ? sources_.now() : 0, kind, maskSecrets(std::move(body), console_), lastSum_));
}

void Recorder::put(const std::string& line) {
    out_ << line << '\n';
    lastSum_ = record::sumOfLine(line);
    ++lines_;
}

Json maskSecrets(Json value, const Console& console) {
    if (value.is_string()) return console.redactForRecord(value.get_ref<const std::string&>());
    if (value.is_structured())
        for (auto& element : value) element = maskSecrets(std::move(element), console);
    return value;
}

// Keeps a bare pointer without owning it: the recorder must outlive its installation and every
// scope it handed out.
void setRecorder(Recorder* recorder) { g_recorder = recorder; }

Recorder* recorder() { return g_recorder; }

Recorder::Scope recordInput(std::string_view kind, Json body) {
    return g_recorder != nullptr ? g_recorder->input(kind, std::move(body)) : Recorder::Scope();
}

Recorder::Scope recordInput(std::string_view kind, const Widget& widget, Json body) {
    return g_recorder != nullptr ? g_recorder->input(kind, widget, std::move(body)) : Recorder::Scope();
}

}  // namespace host
