#pragma once
// The session record: everything that entered the system from outside during one session, in
// order, one JSON object a line (docs/replays.md). This unit writes single lines and reads a
// whole record back, checking it before anything of it is used: a record is outside input, so
// a truncated, reordered, hand-edited or newer one is refused with one line naming the record
// line, and nothing read from it is trusted further than these checks.
//
// Every line is {"t": <virtual seconds>, "<kind>": <body>, "sum": "<16 hex digits>"}, the
// first {"version": N, "record": "vestrano session", "sum": ...}. The sum covers the line's
// content (not its layout) and the sum of the line before it, so a line changed by hand, or
// moved, removed or added, no longer matches it.
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"

namespace host::record {

// 2: screen lines (what each screen showed as it closed, and at the end).
// 3: each line's sum also covers the sum of the line before it, so a line swapped, removed or
//    added is refused like an edited one.
inline constexpr int kVersion = 3;
inline constexpr const char* kName = "vestrano session";

// The kinds of line. Inputs are what the replay performs again; answers (request, reply,
// purchase) are what the recorded world gave and the replay gives again; the end line holds
// the digest of the state the session ended in.
inline constexpr const char* kInputKinds[] = {"start", "entry", "tap",   "hold",    "drag", "swipe", "scroll",
                                              "window", "type", "press", "advance", "tick", "login", "sim"};
inline constexpr const char* kAnswerKinds[] = {"request", "reply", "purchase"};
// What the host saw: a screen's content as it closed ("at": "close") or as the session ended
// ("at": "end"): {"name", "at", "digest", "shows": {widget: {"text": .., "image": ..}}}.
inline constexpr const char* kScreen = "screen";
inline constexpr const char* kEnd = "end";

// The simulator's own commands a record may hold: those that change what its host holds or
// open a screen. Nothing that writes or reads a file outside the pack.
inline constexpr const char* kSimCommands[] = {"open", "battle", "news", "updater", "account", "city", "clock",
                                                "hold", "release", "battle-player"};

// 64-bit FNV-1a of `text`, as 16 lower-case hex digits.
[[nodiscard]] std::string digestText(std::string_view text);

// The line's text: `{"t":..,"<kind>":<body>,"sum":".."}`. Strings that are not UTF-8 are
// written with replacement characters; `t` is kept to the microsecond. `previous` is the sum of
// the line before it, which the sum covers too (empty: the sum of the line alone, as records
// before version 3 have it).
[[nodiscard]] std::string formatLine(double t, std::string_view kind, const Json& body, std::string_view previous = {});
// The sum a line's text ends with (as formatLine and versionLine write it).
[[nodiscard]] std::string sumOfLine(std::string_view lineText);
// The first line.
[[nodiscard]] std::string versionLine(int version = kVersion);

struct Line {
    int number = 0;  // in the file, from 1
    double t = 0;
    std::string kind;
    Json body;
};

struct Record {
    int version = kVersion;
    Line start;               // the start-up inputs (line 2)
    std::vector<Line> lines;  // every later line, the end line last
};

// A record that cannot be replayed; what() is "record line N: <why>".
class Error : public std::runtime_error {
public:
    Error(int line, const std::string& why);
    [[nodiscard]] int line() const { return line_; }

private:
    int line_;
};

// Reads and checks a whole record; throws Error at its first fault.
[[nodiscard]] Record read(std::istream& in);

// Whether `kind` is one of the input kinds.
[[nodiscard]] bool isInput(std::string_view kind);

}  // namespace host::record
