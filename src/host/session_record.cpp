/*
 * Formats and sums the lines of a session record and reads them back with checks. For each line
 * after the first, parseLine verifies the JSON and its sum, eventOf splits off the time and runs
 * the check for the line's kind, and Sequence tests how the line fits those before it. A failed
 * check throws Error with the line number, so no partly read record is returned. Writer and reader
 * sum the same sorted dump, so formatLine and parseLine must change together.
 */
#include "host/session_record.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace host::record {

namespace {

// Every line is written with invalid UTF-8 replaced, so a line that reads back dumps the same.
std::string dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The sum covers the line without its sum, as one JSON text (sorted keys), so spacing and key
// order may change but no value.
std::string sumOf(const Json& withoutSum) { return digestText(dumped(withoutSum)); }

// Rounds to six decimals, so 1.23456789 becomes 1.234568. NaN and infinity become 0, because JSON
// has no number for them.
double microseconds(double t) { return std::isfinite(t) ? std::round(t * 1e6) / 1e6 : 0; }

// A whole number from `low` to `high` (JSON reads numbers above 0 as unsigned).
bool wholeWithin(const Json& v, std::int64_t low = INT64_MIN, std::int64_t high = INT64_MAX) {
    // The JSON library counts 1.0 as a float, so it is refused here although its value is whole.
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return high >= 0 && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    return v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
}

template <std::size_t N>
bool oneOf(std::string_view word, const char* const (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return word == w; });
}

// The checks of one line's body; each failure names the line.
class Body {
public:
    // Keeps a reference to the body, which must outlive this object. Refusing anything but an
    // object here lets the other checks look fields up by name.
    Body(int line, std::string_view kind, const Json& body) : line_(line), kind_(kind), body_(body) {
        if (!body_.is_object()) fail("its " + kind_ + " is not an object");
    }

    [[noreturn]] void fail(const std::string& why) const { throw Error(line_, why); }

    // A null return means an optional field is absent. With `required` set the pointer is never
    // null, which is why some callers use it without a test. A field holding JSON null counts as
    // present and then fails its type check.
    const Json* field(const char* name, bool required) const {
        auto it = body_.find(name);
        if (it != body_.end()) return &*it;
        if (required) fail("a " + kind_ + " needs its \"" + name + "\"");
        return nullptr;
    }
    void text(const char* name, bool required = true) const {
        if (const Json* v = field(name, required); v != nullptr && !v->is_string())
            fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not a text");
    }
    void word(const char* name, std::initializer_list<const char*> words) const {
        // Makes sure the field exists and is a text, which the lookup and get_ref below rely on.
        text(name);
        const auto& got = body_[name].get_ref<const std::string&>();
        if (std::none_of(words.begin(), words.end(), [&](const char* w) { return got == w; }))
            fail("the " + kind_ + "'s \"" + std::string(name) + "\" \"" + got + "\" is not one a record knows");
    }
    void whole(const char* name, bool required = true, std::int64_t low = INT64_MIN, std::int64_t high = INT64_MAX) const {
        const Json* v = field(name, required);
        if (v == nullptr) return;
        if (!wholeWithin(*v, low, high)) fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not a whole number from " +
                        std::to_string(low) + " to " + std::to_string(high));
    }
    // Accepts the full unsigned 64-bit range: 2^63 passes here, while `whole` with its default
    // bounds stops at 2^63 - 1.
    void unsignedWhole(const char* name) const {
        if (const Json* v = field(name, false); v != nullptr && !(v->is_number_integer() && (v->is_number_unsigned() || v->get<std::int64_t>() >= 0)))
            fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not a whole number of 0 or more");
    }
    void seconds(const char* name, bool required = true) const {
        const Json* v = field(name, required);
        if (v != nullptr && !(v->is_number() && std::isfinite(v->get<double>()) && v->get<double>() >= 0))
            fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not a number of seconds");
    }
    void truth(const char* name) const {
        if (!field(name, true)->is_boolean()) fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not true or false");
    }
    void point(const char* name, bool required = true) const {
        const Json* v = field(name, required);
        if (v == nullptr) return;
        if (!(v->is_array() && v->size() == 2 &&
              std::all_of(v->begin(), v->end(), [](const Json& n) { return n.is_number() && std::isfinite(n.get<double>()); })))
            fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not a point [x, y]");
    }
    // The field may be absent, and an empty list passes.
    void texts(const char* name) const {
        const Json* v = field(name, false);
        if (v != nullptr && !(v->is_array() && std::all_of(v->begin(), v->end(), [](const Json& s) { return s.is_string(); })))
            fail("the " + kind_ + "'s \"" + std::string(name) + "\" is not a list of texts");
    }
    void widget() const {
        text("screen");
        text("path");
    }
    // Looking up a missing key in a const JSON object is undefined behaviour, so call this after a
    // check such as `text` or `word` has proved the field is there.
    [[nodiscard]] const Json& operator[](const char* name) const { return body_[name]; }

private:
    int line_;
    std::string kind_;
    const Json& body_;
};

// Each start-up field is optional, so an empty object is a valid start; a field that is present
// must have the right form.
void checkStart(const Body& b) {
    b.texts("pack");
    if (const Json* kv = b.field("kv", false)) {
        // The `contains` test has to come before the lookup, as a const object cannot be indexed
        // by a missing key. Null here means the part is absent, which is allowed.
        const Json* texts = kv->is_object() && kv->contains("text") ? &(*kv)["text"] : nullptr;
        const Json* integers = kv->is_object() && kv->contains("integer") ? &(*kv)["integer"] : nullptr;
        const bool ok = kv->is_object() && (texts == nullptr || (texts->is_object() && std::all_of(texts->begin(), texts->end(), [](const Json& v) { return v.is_string(); }))) &&
                        (integers == nullptr || (integers->is_object() && std::all_of(integers->begin(), integers->end(), [](const Json& v) { return wholeWithin(v); })));
        if (!ok) b.fail("the start's \"kv\" is not {\"text\": {key: text}, \"integer\": {key: number}}");
    }
    // The bounds work out to -64800 and 64800.
    b.whole("zone", false, -18 * 3600, 18 * 3600);
    // 2^53 is the limit up to which a double holds every whole number exactly.
    b.whole("clock", false, 0, std::int64_t{1} << 53);
    b.unsignedWhole("seed");
    b.seconds("latency", false);
    b.seconds("timeout", false);
}

void checkReply(const Body& b) {
    b.whole("id", true, 1);
    b.word("outcome", {"replied", "failed", "malformed", "timed out", "unscripted", "late"});
    b.text("text");
    b.seconds("after");
    if (const Json* st = b.field("server_time", false)) {
        if (!st->is_object()) b.fail("the reply's \"server_time\" is not {\"set\": .., \"advance\": ..}");
        // Either move may be missing, and both may be negative.
        for (const char* f : {"set", "advance"})
            if (st->contains(f) && !wholeWithin((*st)[f]))
                b.fail("the reply's server time \"" + std::string(f) + "\" is not a whole number");
    }
    const std::string& outcome = b["outcome"].get_ref<const std::string&>();
    // The reply is stored as text inside the line's JSON, so it is parsed a second time here. What
    // it must contain depends on the outcome.
    const Json reply = parseJsonText(b["text"].get_ref<const std::string&>());
    // The other outcomes may carry text that is not JSON; "malformed" is one of them.
    if ((outcome == "replied" || outcome == "late") && reply.is_discarded()) b.fail("the reply's text no longer parses as JSON");
    // {"code": -1, "desc": "x"} passes. A code written as "-1" or 1.5 fails, and so does one that
    // does not fit an int.
    if (outcome == "failed" && !(reply.is_object() && reply.contains("code") && wholeWithin(reply["code"], INT_MIN, INT_MAX) &&
                                 reply.contains("desc") && reply["desc"].is_string()))
        b.fail("the failed reply's text is not {\"code\": <whole number>, \"desc\": <text>}");
}

void checkSim(const Body& b) {
    b.text("command");
    const std::string& command = b["command"].get_ref<const std::string&>();
    if (command.find_first_of("\r\n") != std::string::npos) b.fail("the simulator command is more than one line");
    // The verb is everything before the first space, so "abc 1 2" gives "abc". Without a space,
    // find returns npos and substr takes the whole command.
    const std::string verb = command.substr(0, command.find(' '));
    if (!oneOf(verb, kSimCommands)) b.fail("the simulator command \"" + verb + "\" is not one a record may hold");
}

// Maps each kind of line to the check of its body. A kind without an entry is refused by eventOf,
// so a new kind must be added here before a record holding it can be read. The table is built on
// the first call and shared afterwards.
const std::map<std::string, std::function<void(const Body&)>, std::less<>>& checks() {
    static const std::map<std::string, std::function<void(const Body&)>, std::less<>> table = {
        {"start", checkStart},
        {"entry", [](const Body& b) {
             b.text("name");
             if (!b.field("args", true)->is_array()) b.fail("the entry's \"args\" is not a list");
         }},
        {"tap", [](const Body& b) { b.widget(); b.point("at", false); }},
        {"hold", [](const Body& b) { b.widget(); b.seconds("seconds"); }},
        {"drag", [](const Body& b) { b.widget(); b.point("from"); b.point("to"); b.whole("steps", true, 1, 1000); }},
        {"swipe", [](const Body& b) { b.widget(); b.truth("next"); }},
        {"scroll", [](const Body& b) { b.widget(); b.point("by"); }},
        {"window", [](const Body& b) { b.word("phase", {"began", "moved", "ended", "cancelled"}); b.point("at"); }},
        {"type", [](const Body& b) { b.widget(); b.text("text"); }},
        {"press", [](const Body& b) { b.word("button", {"ok", "cancel"}); }},
        {"advance", [](const Body& b) { b.seconds("seconds"); }},
        {"tick", [](const Body& b) { b.seconds("dt"); b.whole("n", true, 1, 1 << 20); }},
        {"login", [](const Body& b) { b.field("data", true); }},
        {"sim", checkSim},
        {"request", [](const Body& b) {
             b.whole("id", true, 1);
             b.word("kind", {"foreground", "background", "feedback"});
             b.text("mod");
             b.text("act");
             // Must be present, but may be JSON of any type.
             b.field("args", true);
         }},
        {"reply", checkReply},
        {"purchase", [](const Body& b) {
             b.text("label");
             b.whole("cash");
             b.truth("ok");
             b.whole("given");
         }},
        {"screen", [](const Body& b) {
             b.text("name");
             b.word("at", {"close", "end"});
             b.text("digest");
             const Json* shows = b.field("shows", true);
             const bool ok = shows->is_object() && std::all_of(shows->begin(), shows->end(), [](const Json& w) {
                 return w.is_object() && std::all_of(w.begin(), w.end(), [](const Json& v) { return v.is_string(); });
             });
             if (!ok) b.fail("the screen's \"shows\" is not {widget: {\"text\": .., \"image\": ..}}");
         }},
        {"end", [](const Body& b) {
             // Each part is optional, so the empty object that Recorder::end writes when it has no
             // digest passes.
             for (const char* part : {"kv", "player", "screens"}) b.text(part, false);
             b.texts("shown");
         }},
    };
    return table;
}

// One line as JSON, its sum checked: of its content alone, or when `chained` of the sum before
// it (`previous`) and its content. `previous` becomes the line's sum.
Json parseLine(const std::string& text, int number, std::string& previous, bool chained) {
    Json line = parseJsonText(text);
    if (line.is_discarded()) throw Error(number, "not JSON (cut short or edited?)");
    if (!line.is_object()) throw Error(number, "not a JSON object");
    auto sum = line.find("sum");
    if (sum == line.end() || !sum->is_string()) throw Error(number, "has no sum");
    // Copied before the erase, which destroys the element `sum` refers to. The sum has to leave
    // the object because it does not cover itself.
    const std::string written = *sum;
    line.erase("sum");
    const std::string content = dumped(line);
    if (!chained && digestText(content) != written)
        throw Error(number, "changed by hand: its content no longer matches its sum");
    if (chained && digestText(previous + content) != written)
        throw Error(number, "changed by hand, or moved, or a line before it removed or added: it no longer matches its sum");
    previous = written;
    return line;
}

// The line's one event: its kind and body.
Line eventOf(Json&& line, int number) {
    Line out;
    out.number = number;
    auto t = line.find("t");
    if (t == line.end() || !t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0)
        throw Error(number, "has no time \"t\" of 0 or more");
    out.t = t->get<double>();
    line.erase("t");
    // With "sum" and "t" already erased, the one key left is the kind and its value the body:
    // {"t": 1, "tap": {...}} gives kind "tap".
    if (line.size() != 1) throw Error(number, line.empty() ? "holds no event" : "holds more than one event");
    out.kind = line.begin().key();
    out.body = std::move(line.begin().value());
    auto check = checks().find(out.kind);
    if (check == checks().end()) throw Error(number, "\"" + out.kind + "\" is no kind of line a record knows");
    // Runs on the body after it was moved into `out`, since Body refers to it rather than copying
    // it.
    check->second(Body(number, out.kind, out.body));
    return out;
}

// The record's version; `sum` becomes the first line's sum.
int readVersion(const std::string& text, std::string& sum) {
    // Read unchained, as no line comes before it and the version that decides about chaining is
    // not known yet.
    Json first = parseLine(text, 1, sum, false);
    if (!first.contains("version") || first.value("record", "") != kName || !first["version"].is_number_integer() ||
        first["version"].get<std::int64_t>() < 1)
        throw Error(1, "not a session record (no version line)");
    const auto version = first["version"].get<std::int64_t>();
    if (version > kVersion)
        throw Error(1, "the record's version " + std::to_string(version) + " is newer than this build reads (" +
                           std::to_string(kVersion) + ")");
    return static_cast<int>(version);
}

// The order a record keeps: time never goes back, requests are numbered 1, 2, ... as sent, a
// reply answers a request sent before it and not answered yet, the end comes last.
class Sequence {
public:
    void add(const Line& l) {
        // Allows a step back of up to about a microsecond, the precision times are written with.
        // After 2.0 a time of 1.9999995 passes and 1.5 is refused.
        if (l.t + 1e-6 < lastTime_) throw Error(l.number, "time goes back, from " + std::to_string(lastTime_) + " to " + std::to_string(l.t) + " (lines out of order?)");
        // Keeps the latest time seen, so that small allowed steps back cannot add up.
        lastTime_ = std::max(lastTime_, l.t);
        if (l.kind == "start") throw Error(l.number, "a second start");
        if (l.kind == "request") {
            const auto id = l.body["id"].get<std::int64_t>();
            // After request 2 only request 3 is accepted, which catches gaps, repeats and swapped
            // lines alike.
            if (id != requests_ + 1)
                throw Error(l.number, "request " + std::to_string(id) + " follows request " + std::to_string(requests_) +
                                          " (a line missing or out of order?)");
            requests_ = id;
            open_.insert(id);
        } else if (l.kind == "reply") {
            const auto id = l.body["id"].get<std::int64_t>();
            // A late reply follows its request's time-out, once.
            if (l.body["outcome"] == "late") {
                // The time-out already took the request out of open_, so a late reply is looked up
                // in timedOut_ instead. Erasing it there makes a second late reply fail.
                if (timedOut_.erase(id) == 0)
                    throw Error(l.number, "a late reply to request " + std::to_string(id) + ", which did not time out before it");
                return;
            }
            if (open_.erase(id) == 0)
                throw Error(l.number, "a reply to request " + std::to_string(id) +
                                          (id > requests_ ? ", not sent before it" : ", answered already"));
            // Request 4 is in open_ once sent, moves to timedOut_ on its time-out, and is in
            // neither set after its late reply.
            if (l.body["outcome"] == "timed out") timedOut_.insert(id);
        }
    }

private:
    double lastTime_ = 0;
    std::int64_t requests_ = 0;
    // Requests sent and not answered yet. Nothing demands that this is empty at the end, so a
    // session may stop with requests still out.
    std::set<std::int64_t> open_;
    std::set<std::int64_t> timedOut_;  // timed out, no late reply yet
};

}  // namespace

Error::Error(int line, const std::string& why) : std::runtime_error("record line " + std::to_string(line) + ": " + why), line_(line) {}

// A 64-bit FNV-1a hash in hex: each byte is XORed in, then the value is multiplied, wrapping
// modulo 2^64. It depends on the order of the bytes, so swapped text gives another digest.
// Changing it makes existing records unreadable.
std::string digestText(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    // Bytes are taken as unsigned; a signed char above 127 would be sign-extended and alter the
    // upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the terminating zero. The padding to a fixed width matters, because
    // sumOfLine cuts the sum out by position.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// `previous` is the sum of the line before. `kind` is put between quotes as it stands, so it must
// be a word that needs no JSON escaping.
std::string formatLine(double t, std::string_view kind, const Json& body, std::string_view previous) {
    // Rounded once, before both the sum and the text are made; otherwise the reader would sum a
    // different number from the one summed here.
    const double at = microseconds(t);
    Json content = Json::object();
    content["t"] = at;
    content[std::string(kind)] = body;
    const std::string sum = digestText(std::string(previous) + dumped(content));
    // The written order is time, event, sum, while the sum was taken over sorted keys; the reader
    // sorts again, so the two agree. The sum has to stay last for sumOfLine.
    return "{\"t\":" + dumped(Json(at)) + ",\"" + std::string(kind) + "\":" + dumped(body) + ",\"sum\":\"" + sum + "\"}";
}

// Takes the 16 characters before the closing quote and brace without checking them, so pass a line
// made by formatLine or versionLine, without its line break. Text under 18 characters gives an
// empty sum.
std::string sumOfLine(std::string_view lineText) {
    // ..."sum":"<16 hex digits>"}
    return lineText.size() < 18 ? std::string() : std::string(lineText.substr(lineText.size() - 18, 16));
}

// Summed over its own content alone, matching the unchained read in readVersion.
std::string versionLine(int version) {
    const Json content = {{"version", version}, {"record", kName}};
    return "{\"version\":" + std::to_string(version) + ",\"record\":\"" + kName + "\",\"sum\":\"" + sumOf(content) + "\"}";
}

bool isInput(std::string_view kind) { return oneOf(kind, kInputKinds); }

Record read(std::istream& in) {
    Record record;
    std::string text;
    int number = 0;
    if (!std::getline(in, text)) throw Error(1, "empty, not a session record");
    std::string previous;
    record.version = readVersion(text, previous);
    // Before version 3 each line's sum covers the line alone.
    const bool chained = record.version >= 3;
    ++number;
    bool ended = false;
    Sequence order;
    while (std::getline(in, text)) {
        ++number;
        // Tested before parsing, so even an empty line after the end is refused.
        if (ended) throw Error(number, "a line after the end line");
        Line line = eventOf(parseLine(text, number, previous, chained), number);
        if (number == 2) {
            if (line.kind != "start") throw Error(number, "the second line is not the start-up inputs");
            record.start = std::move(line);
            // Skips the order checks, so the time of the start line is not compared with later
            // ones.
            continue;
        }
        // The order check and the end test need the line intact, so both come before it is moved
        // into the record.
        order.add(line);
        ended = line.kind == kEnd;
        record.lines.push_back(std::move(line));
    }
    if (number < 2) throw Error(number + 1, "the record ends before its start-up inputs (cut short?)");
    // The end line is the proof that nothing was cut off. The sums cannot show this, since each
    // covers only what comes before it.
    if (!ended) throw Error(number, "the record ends without its end line (cut short?)");
    return record;
}

}  // namespace host::record
