/*
 * Plays a recorded session back against a simulator and notes where the two first part. The
 * constructors sort the record's lines into requests, closes and end screens and load the start-up
 * inputs; play() then walks from input line to input line. While the simulator runs, the answer
 * source and the hide listener call back into answer() and screenClosed(), which judge timing by
 * boundary_, so play() must set it before the boot and before each input. A callback stores what
 * it finds through differ(), and play() looks at difference_ between inputs to decide whether to
 * stop.
 */
#include "sim/replayer.h"

#include <algorithm>
#include <limits>
#include <map>

#include "host/recorder.h"
#include "host/widget_address.h"
#include "sim/recording.h"
#include "sim/screen_content.h"
#include "sim/session_digest.h"

namespace sim {

using host::Json;
using host::record::Line;
namespace headless = host::headless;

namespace {

host::Point pointOf(const Json& p) { return {p[0].get<double>(), p[1].get<double>()}; }

// The field must be present: a const Json inserts nothing for a missing key. Callers test optional
// fields with contains() first.
std::string text(const Json& body, const char* field) { return body[field].get<std::string>(); }

// The line as the transcript shows it: its kind and what it does.
std::string describe(const Line& l) {
    const Json& b = l.body;
    const auto widget = [&] { return text(b, "screen") + " " + text(b, "path"); };
    if (l.kind == "entry") return "entry " + text(b, "name") + " " + b["args"].dump();
    if (l.kind == "tap") return "tap " + widget() + (b.contains("at") ? " at " + b["at"].dump() : "");
    if (l.kind == "hold") return "hold " + widget() + " " + b["seconds"].dump() + " s";
    if (l.kind == "drag") return "drag " + widget() + " " + b["from"].dump() + " to " + b["to"].dump();
    if (l.kind == "swipe") return "swipe " + widget() + (b["next"].get<bool>() ? " to the next page" : " back");
    if (l.kind == "scroll") return "scroll " + widget() + " by " + b["by"].dump();
    if (l.kind == "window") return "window touch " + text(b, "phase") + " at " + b["at"].dump();
    if (l.kind == "type") return "type " + widget() + " " + text(b, "text");
    if (l.kind == "press") return "press " + text(b, "button");
    if (l.kind == "advance") return "advance " + b["seconds"].dump();
    if (l.kind == "tick") return "tick " + b["dt"].dump() + " x" + b["n"].dump();
    if (l.kind == "login") return "login (the recorded login data)";
    // A "sim" line comes here only when it fails, since perform() runs it without this text; the
    // message then reads "sim: " and the reason.
    return l.kind;
}

// Any word other than the three tested counts as Canceled.
host::TouchEvent phaseOf(const std::string& phase) {
    if (phase == "began") return host::TouchEvent::Began;
    if (phase == "moved") return host::TouchEvent::Moved;
    if (phase == "ended") return host::TouchEvent::Ended;
    return host::TouchEvent::Canceled;
}

// An empty refusal means the input was accepted. Anything else becomes a ScenarioFailure, the type
// play() catches to end with status 1, in a rewrite too.
void refused(const std::string& what, const std::string& refusal) {
    if (!refusal.empty()) throw ScenarioFailure(what + " refused: " + refusal);
}

// The answer the recorded world gave, to be given again at the same moment.
std::optional<headless::Answer> recordedAnswer(const Line* reply, const Line* late) {
    headless::Answer a;
    if (reply == nullptr) {  // still out when the session ended: it stays out
        a.latency = std::numeric_limits<double>::max();
        return a;
    }
    // A request that timed out and was answered later: the late answer comes when it came (its
    // time-out happens on the way, as it did).
    if (late != nullptr) reply = late;
    // From here on a late answer stands in for the time-out: with a "timed out" reply and a late
    // line whose "after" is 45, the outcome read is "late" and the latency becomes 45.
    const Json& b = reply->body;
    const std::string outcome = text(b, "outcome");
    if (outcome == "timed out") {  // and no answer after it: none comes
        a.latency = std::numeric_limits<double>::max();
        return a;
    }
    // This and the time-out are settled before the text is parsed, so such lines need no "text"
    // field.
    if (outcome == "unscripted") return std::nullopt;
    const Json replyText = host::parseJsonText(text(b, "text"));
    if (outcome == "replied" || outcome == "late") {
        a.body = replyText;
    } else if (outcome == "failed") {
        // For a failure the recorded text is an object holding the code and the description.
        a.kind = headless::Answer::Kind::Failure;
        a.code = replyText["code"].get<int>();
        a.desc = replyText["desc"].get<std::string>();
    } else if (outcome == "malformed") {
        a.kind = headless::Answer::Kind::Raw;
        a.raw = text(b, "text");
    }
    a.latency = b["after"].get<double>();
    // Setting the clock and advancing it are read independently, so a reply may carry either, both
    // or neither.
    if (b.contains("server_time")) {
        const Json& clock = b["server_time"];
        if (clock.contains("set")) a.setServerTime = clock["set"].get<std::int64_t>();
        if (clock.contains("advance")) a.advanceServerTime = clock["advance"].get<std::int64_t>();
    }
    return a;
}

// The kind is named only when it is not "foreground". The replace handler turns invalid UTF-8 in
// the arguments into U+FFFD, where a plain dump() would throw while the message is being built.
std::string requestText(const std::string& kind, const std::string& mod, const std::string& act, const Json& args) {
    return mod + "/" + act + (kind == "foreground" ? "" : " (" + kind + ")") + " " + args.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Goes through the same wording as a sent request, so the two sides of a difference message can be
// compared by eye.
std::string requestText(const Line& l) {
    return requestText(text(l.body, "kind"), text(l.body, "mod"), text(l.body, "act"), l.body["args"]);
}

}  // namespace

// record_ is moved in before index() runs, because index() keeps pointers into record_.lines;
// those lines must not be added to or moved afterwards.
Replayer::Replayer(host::record::Record record, SimOptions options, std::ostream& out)
    : record_(std::move(record)), options_(std::move(options)), out_(out) {
    index();
    options_.kvFile.clear();  // the record holds the store
    // Built after kvFile is cleared, as the simulator is given the options as they stand here.
    // sim_ must be set before configure(), which reaches the host through it.
    own_ = std::make_unique<Simulator>(options_, out_);
    sim_ = own_.get();
    configure();
}

// Leaves own_ empty, so the caller's simulator is not destroyed along with the replayer.
Replayer::Replayer(host::record::Record record, Simulator& simulator, std::ostream& out)
    : record_(std::move(record)), options_(simulator.options()), out_(out), sim_(&simulator) {
    index();
    configure();
}

// Pairs each request with its replies by id. The map holds positions in expected_ rather than
// pointers, since push_back may move the elements. A reply must come after its request: at()
// throws for an id not seen yet. A request with id 7, a "timed out" reply and a "late" reply for 7
// end up as one entry with both pointers set.
void Replayer::index() {
    std::map<std::int64_t, std::size_t> byId;
    for (const Line& l : record_.lines) {
        if (l.kind == "request") {
            byId[l.body["id"].get<std::int64_t>()] = expected_.size();
            expected_.push_back({&l, nullptr});
        } else if (l.kind == "reply" && text(l.body, "outcome") == "late") {
            expected_[byId.at(l.body["id"].get<std::int64_t>())].late = &l;
        } else if (l.kind == "reply") {
            expected_[byId.at(l.body["id"].get<std::int64_t>())].reply = &l;
        } else if (l.kind == host::record::kScreen) {
            if (text(l.body, "at") == "close") closes_.push_back({&l});
            else endScreens_.push_back(&l);
        }
    }
}

Replayer::~Replayer() {
    // Both callbacks hold `this`, so they are taken off before the replayer goes; a caller's
    // simulator lives on and could still call them. An own simulator is still alive here, since
    // members are destroyed after this body.
    if (!sim_) return;
    sim_->host().messages().setAnswerSource(nullptr);
    sim_->host().windows().removeHideListener(hideListener_);
}

// The start-up inputs as recorded: stored keys, the device, the request channel, the
// purchases' outcomes in order; and the record answers the requests.
void Replayer::configure() {
    auto& host = sim_->host();
    const Json& start = record_.start.body;
    // Each start field is optional, and an absent one leaves the simulator's own value in place.
    // All of this has to happen before the boot, which may already read the store, the clock or
    // the seed.
    if (start.contains("kv")) {
        const Json& kv = start["kv"];
        if (kv.contains("text"))
            for (const auto& [key, value] : kv["text"].items()) host.kvStore().setStringForKey(key, value.get<std::string>());
        if (kv.contains("integer"))
            for (const auto& [key, value] : kv["integer"].items()) host.kvStore().setIntegerForKey(key, value.get<std::int64_t>());
    }
    if (start.contains("zone")) host.device().setUtcOffset(start["zone"].get<int>());
    if (start.contains("clock")) host.device().setNow(start["clock"].get<std::int64_t>());
    if (start.contains("seed")) host.device().seed(start["seed"].get<std::uint64_t>());
    if (start.contains("latency")) host.messages().setLatency(start["latency"].get<double>());
    if (start.contains("timeout")) host.messages().setTimeout(start["timeout"].get<double>());
    // Purchase outcomes are queued up front in the record's order, unlike replies, which answer()
    // looks up as each request is sent.
    for (const Line& l : record_.lines)
        if (l.kind == "purchase")
            host.purchases().scriptOutcome({l.body["ok"].get<bool>(), l.body["given"].get<std::int64_t>()});
    host.messages().setAnswerSource([this](const headless::RequestRecord& r) { return answer(r); });
    // A record made before screen lines were kept (version 1) compares the end only.
    if (record_.version >= 2)
        hideListener_ = host.windows().addHideListener([this](const host::SceneObject& s) { screenClosed(s); });
}

// Neither the cursors nor difference_ are reset here, so one replayer serves for one play.
int Replayer::run(const std::string& name, std::ostream& err) {
    rewriting_ = false;
    return play(name, err);
}

int Replayer::rewrite(const std::string& name, std::ostream& err, std::ostream& rewritten) {
    rewriting_ = true;
    // Has to exist before play(), which opens the recording's start scope around the boot. It
    // lives on this stack frame, hence the pointer is cleared before returning.
    Recording recording(*sim_, rewritten);
    recording_ = &recording;
    const int status = play(name, err);
    // Runs whatever status play() returned, so a rewrite that broke off at an input is finished as
    // well.
    recording.finish();
    recording_ = nullptr;
    return status;
}

int Replayer::play(const std::string& name, std::ostream& err) {
    const auto fail = [&](int line, const std::string& why) {
        err << "record line " << line << ": " << why << "\n";
        out_ << "FAIL " << name << "\n";
        return 1;
    };
    // A difference stops a replay; a rewrite notes the first and goes on.
    const auto stopped = [&] { return difference_ && !rewriting_; };
    // The next line to perform from `from` on: an input, or the end line (always the last).
    const auto nextInput = [&](std::size_t from) {
        // Never returns a position past the last line, so the record must hold at least its end
        // line.
        for (std::size_t i = from; i < record_.lines.size(); ++i)
            if (host::record::isInput(record_.lines[i].kind) || record_.lines[i].kind == host::record::kEnd) return i;
        return record_.lines.size() - 1;
    };
    std::size_t next = nextInput(0);
    boundary_ = record_.lines[next].number;
    {
        // The scope lasts to the closing brace, so it covers the boot and is over before the first
        // input. Without a rewrite it is an empty one.
        const auto startUp = recording_ != nullptr ? recording_->start() : host::Recorder::Scope();
        sim_->boot();
    }
    // The loop ends at the break on the end line or on a difference; the size test alone would not
    // end it, because nextInput() stays on the last line.
    for (; !stopped() && next < record_.lines.size(); next = nextInput(next + 1)) {
        const Line& l = record_.lines[next];
        // Everything recorded ahead of this input must have happened before it is performed, or
        // its effects would be mixed with the previous input's. This call may itself note a
        // difference, hence the second stopped().
        checkSentBefore(l.number);
        if (stopped() || l.kind == host::record::kEnd) break;
        boundary_ = record_.lines[nextInput(next + 1)].number;
        try {
            perform(l);
        } catch (const ScenarioFailure& e) {
            // Returns even while rewriting, since later inputs build on this one having been
            // performed.
            return fail(l.number, describe(l) + ": " + e.what());
        }
    }
    const Line& end = record_.lines.back();
    if (!difference_) checkSentBefore(end.number);
    // Each end check runs only while nothing differs, so the first finding is the one reported.
    if (!difference_) compareEndScreens();
    if (!difference_) {
        // Comes after the screens, so a screen that shows something else is reported by its
        // widgets rather than by the end state as a whole.
        const std::string why = digestDifference(end.body, endDigest(sim_->host()));
        if (!why.empty()) differ(end.number, "the replay ends in another state: " + why);
    }
    if (difference_ && !rewriting_) return fail(difference_->line, difference_->why);
    if (difference_) err << "record line " << difference_->line << ": " << difference_->why << " (rewritten)\n";
    out_ << "PASS " << name << "\n";
    return 0;
}

// A "sim" line is run as a scenario command; the other inputs go through act() inside a simulator
// step.
void Replayer::perform(const Line& l) {
    if (l.kind == "sim") {
        Command c;
        c.line = l.number;
        c.text = text(l.body, "command");
        try {
            for (auto& w : splitLine(c.text)) {
                c.words.push_back(std::move(w.text));
                c.raw.push_back(std::move(w.raw));
            }
        } catch (const std::invalid_argument& e) {
            // splitLine reports an open quote as std::invalid_argument, which play() does not
            // catch; as a ScenarioFailure it is reported with its line.
            throw ScenarioFailure(e.what());
        }
        // Only the commands a record may hold, whatever the line says.
        if (c.words.empty() || std::none_of(std::begin(host::record::kSimCommands), std::end(host::record::kSimCommands),
                                             [&](const char* verb) { return c.words[0] == verb; }))
            throw ScenarioFailure("not a command a record may hold");
        sim_->run(c);
        return;
    }
    sim_->step(l.number, describe(l), true, [&] { act(l); });
}

// A kind without a branch does nothing and passes as performed, so a new input kind needs a branch
// here as well as a text in describe().
void Replayer::act(const Line& l) {
    auto& host = sim_->host();
    const Json& b = l.body;
    const std::string& k = l.kind;
    if (k == "entry") {
        host.callEntry(text(b, "name"), b["args"]);
    } else if (k == "tap") {
        const host::Widget w = target(l);
        refused("tap", b.contains("at") ? host.touch().tap(w, pointOf(b["at"])) : host.touch().tap(w));
    } else if (k == "hold") {
        refused("hold", host.touch().longPress(target(l), b["seconds"].get<double>()));
    } else if (k == "drag") {
        refused("drag", host.touch().drag(target(l), pointOf(b["from"]), pointOf(b["to"]), b["steps"].get<int>()));
    } else if (k == "swipe") {
        refused("swipe", host.touch().swipePage(target(l), b["next"].get<bool>()));
    } else if (k == "scroll") {
        refused("scroll", host.touch().dragScroll(target(l), pointOf(b["by"])));
    } else if (k == "window") {
        // Whether a layer claims the touch is the system's answer, not a refusal of the input.
        (void)host.touch().windowTouch(phaseOf(text(b, "phase")), pointOf(b["at"]));
    } else if (k == "type") {
        refused("typing", host.uiSvr().type(target(l), text(b, "text")));
    } else if (k == "press") {
        refused("press", host.messageBoxes().press(text(b, "button") == "ok" ? headless::BoxButton::Confirm
                                                                              : headless::BoxButton::Cancel));
    } else if (k == "advance") {
        host.advance(b["seconds"].get<double>());
    } else if (k == "tick") {
        // Runs n separate ticks instead of one long one: dt 0.5 with n 4 ticks the loop four
        // times, not once by 2.
        for (std::int64_t i = 0, n = b["n"].get<std::int64_t>(); i < n; ++i) host.loop().tick(b["dt"].get<double>());
    } else if (k == "login") {
        sim_->loginWith(b["data"]);
    }
}

// The address is resolved against the screens shown at this moment, so it is looked up per input
// and not kept.
host::Widget Replayer::target(const Line& l) const {
    auto& windows = sim_->host().windows();
    const host::AddressedWidget at =
        host::widgetAt({text(l.body, "screen"), text(l.body, "path")}, windows.shown(), windows.getTopView());
    if (!at.widget.alive()) throw ScenarioFailure(at.error.empty() ? "no widget at that address" : at.error);
    return at.widget;
}

std::optional<headless::Answer> Replayer::answer(const headless::RequestRecord& sent) {
    const std::string kind = headless::MessageMgr::kindName(sent.kind);
    // The comparison uses masked arguments, so the record's must be masked alike to be equal.
    const Json args = host::maskSecrets(sim_->host().messages().redactedArgs(sent), sim_->host().console());
    if (rewriting_) return answerForRewrite(sent, args);
    const std::string what = requestText(kind, sent.module, sent.action, args);
    if (cursor_ >= expected_.size()) {
        differ(boundary_, "the system sent " + what + ", a request the record does not have");
        return std::nullopt;
    }
    Expected& want = expected_[cursor_];
    const Json& w = want.request->body;
    if (want.request->number > boundary_) {
        differ(want.request->number, "the system sent " + what + " before line " + std::to_string(boundary_) +
                                         ", the record has it here, later");
        return std::nullopt;
    }
    // Order is strict in a replay: only the entry at the cursor is considered, and kind, module,
    // action and arguments must all agree.
    if (text(w, "kind") != kind || text(w, "mod") != sent.module || text(w, "act") != sent.action || w["args"] != args) {
        differ(want.request->number, "the record has request " + requestText(*want.request) + " here, the system sent " + what);
        return std::nullopt;
    }
    ++cursor_;
    want.taken = true;
    return recordedAnswer(want.reply, want.late);
}

// While rewriting, a request takes the answer of the next recorded request of its kind, module
// and action (its arguments may have changed); one the record lacks goes to the fixtures.
std::optional<headless::Answer> Replayer::answerForRewrite(const headless::RequestRecord& sent, const Json& args) {
    // Searches from the cursor without regard to boundary_, so a request that now comes earlier
    // than recorded still finds its reply.
    const std::string kind = headless::MessageMgr::kindName(sent.kind);
    for (std::size_t i = cursor_; i < expected_.size(); ++i) {
        Expected& e = expected_[i];
        const Json& w = e.request->body;
        if (e.taken || text(w, "kind") != kind || text(w, "mod") != sent.module || text(w, "act") != sent.action) continue;
        if (w["args"] != args) differ(e.request->number, "the request's arguments are now " + args.dump());
        // Entries can be taken out of order, so the cursor moves only over a run of taken ones.
        // With A, B and C recorded, sending B leaves it at A; sending A then carries it on to C.
        e.taken = true;
        while (cursor_ < expected_.size() && expected_[cursor_].taken) ++cursor_;
        return recordedAnswer(e.reply, e.late);
    }
    differ(boundary_, "the system now sends " + requestText(kind, sent.module, sent.action, args));
    // The fixtures get the arguments as sent; the masked ones serve the comparison and the
    // message.
    return sim_->host().server().take(sent.module, sent.action, sent.args);
}

void Replayer::screenClosed(const host::SceneObject& screen) {
    const std::string name = screen.name();
    // Looks at untaken closes before the next input and matches by name, so two differently named
    // screens may close in either order within one input.
    for (std::size_t i = closeCursor_; i < closes_.size() && closes_[i].line->number < boundary_; ++i) {
        ExpectedScreen& e = closes_[i];
        if (e.taken || text(e.line->body, "name") != name) continue;
        e.taken = true;
        while (closeCursor_ < closes_.size() && closes_[closeCursor_].taken) ++closeCursor_;
        const std::string why = contentDifference(e.line->body, screenContent(screen, sim_->host().console()));
        if (!why.empty()) differ(e.line->number, "screen " + name + ", as it closed, " + why);
        return;
    }
    differ(boundary_, "screen " + name + " closed before line " + std::to_string(boundary_) +
                          "; the record does not have it close there");
}

void Replayer::compareEndScreens() {
    const std::vector<host::SceneObject> shown = sim_->host().windows().shown();
    std::map<std::string, std::size_t> seen;  // screens of one name are matched in show order
    for (const Line* l : endScreens_) {
        const std::string name = text(l->body, "name");
        // Says how many shown screens of this name to pass over. For the second line of a name it
        // is 1: the first match fails the test and lowers it to 0, and the next one is chosen. The
        // && keeps other names from lowering it.
        std::size_t nth = seen[name]++;
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const host::SceneObject& s) {
            return s.name() == name && nth-- == 0;
        });
        if (it == shown.end()) continue;  // the end line names the screens shown
        const std::string why = contentDifference(l->body, screenContent(*it, sim_->host().console()));
        if (!why.empty()) return differ(l->number, "screen " + name + ", at the end, " + why);
    }
}

// Every request recorded before `line` was sent by now, and every screen recorded closing
// before it closed.
void Replayer::checkSentBefore(int line) {
    // Closes are checked before requests, so a missing close is the one reported when both are
    // missing. A replay stops at the first miss; a rewrite moves the cursor past it, and a request
    // arriving after that can no longer take the skipped entry.
    for (; closeCursor_ < closes_.size() && closes_[closeCursor_].line->number < line; ++closeCursor_) {
        if (closes_[closeCursor_].taken) continue;
        differ(closes_[closeCursor_].line->number, "the record has screen " + text(closes_[closeCursor_].line->body, "name") +
                                                        " close here; the replay did not close it by then");
        if (!rewriting_) return;
    }
    for (; cursor_ < expected_.size() && expected_[cursor_].request->number < line; ++cursor_) {
        if (expected_[cursor_].taken) continue;
        differ(expected_[cursor_].request->number,
               "the record has request " + requestText(*expected_[cursor_].request) + " here, the system did not send it");
        if (!rewriting_) return;
    }
}

// Keeps the first difference and drops later ones, which may merely follow from it. Nothing is
// interrupted here; the input under way runs on until play() looks.
void Replayer::differ(int line, std::string why) {
    if (!difference_) difference_ = Difference{line, std::move(why)};
}

}  // namespace sim
