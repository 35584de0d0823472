#include "host/session_record.h"

#include <gtest/gtest.h>

#include <sstream>

namespace session_record_test {

using host::Json;
namespace record = host::record;

const Json kStart = {{"pack", {"assets"}}, {"kv", {{"text", {{"music", "1"}}}, {"integer", Json::object()}}}, {"seed", 7}};

// No earlier sum is passed to formatLine here, so a line made this way can stand anywhere in a
// record of version 2.
std::string line(double t, const char* kind, const Json& body) { return record::formatLine(t, kind, body) + "\n"; }

// The helpers' default times rise in the order tap 0.5, request 1, reply 1.5, end 2, so joining
// them in that order keeps time going forward. A case that uses another order or repeats a line
// must pass times that fit, or the time check may refuse it first.
std::string request(int id, double t = 1) {
    return line(t, "request", {{"id", id}, {"kind", "foreground"}, {"mod", "shop"}, {"act", "buy"}, {"args", {{"id", 7}}}});
}
// The "after" of 0.5 fits the default times, 1 for the request and 1.5 for the reply.
std::string reply(int id, double t = 1.5, const std::string& outcome = "replied", const std::string& text = R"({"code":0})") {
    return line(t, "reply", {{"id", id}, {"outcome", outcome}, {"text", text}, {"after", 0.5}});
}

// Records of version 2, whose sums cover their lines alone, so that a case can be put together
// line by line; the chain of version 3 has a test of its own.
std::string head() { return record::versionLine(2) + "\n" + line(0, "start", kStart); }
std::string tap(double t = 0.5) { return line(t, "tap", {{"screen", "shop"}, {"path", "list/#2/buy_btn"}}); }
std::string end(double t = 2) { return line(t, "end", {{"kv", "0123456789abcdef"}, {"shown", {"shop"}}}); }

// Lets record::Error pass through, so callers that expect a refusal catch it themselves.
record::Record readText(const std::string& text) {
    std::istringstream in(text);
    return record::read(in);
}

TEST(SessionRecord, ReadsBackWhatItWrites) {
    const record::Record r = readText(head() + tap() + request(1) + reply(1) + end());
    EXPECT_EQ(r.version, 2);
    EXPECT_EQ(r.start.body, kStart);
    // The version and start lines are kept apart from `lines`, so the tap, request, reply and end
    // make four. The tap is at index 0 but keeps its number in the text, 3.
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0].kind, "tap");
    EXPECT_EQ(r.lines[0].number, 3);
    EXPECT_EQ(r.lines[0].body["path"], "list/#2/buy_btn");
    EXPECT_EQ(r.lines[2].body["text"], R"({"code":0})");
    EXPECT_EQ(r.lines[3].kind, record::kEnd);
    EXPECT_DOUBLE_EQ(r.lines[3].t, 2);
    // A reply after its request's time-out follows the time-out, once.
    EXPECT_EQ(readText(head() + request(1) + reply(1, 11, "timed out", R"({"code":-1,"desc":"timeout"})") +
                       reply(1, 12, "late") + end(13))
                  .lines.size(),
              4u);
}

TEST(SessionRecord, LinesKeepTheirVersionFirstAndTimeToTheMicrosecond) {
    // rfind with position 0 can match only at the very beginning, so comparing with 0 asks whether
    // the text starts with this.
    EXPECT_EQ(record::versionLine().rfind(R"({"version":3,)", 0), 0u);
    // The time is given with a tiny excess that must be gone in the text, where it reads 1.275.
    // The comparison stops at the opening quote of the sum, so it does not depend on the sum's
    // value.
    const std::string l = record::formatLine(1.2750000000000001, "advance", {{"seconds", 0.3}});
    EXPECT_EQ(l.rfind(R"({"t":1.275,"advance":{"seconds":0.3},"sum":")", 0), 0u) << l;
}

// From version 3 each line's sum covers the sum before it: the record as written reads, and
// the same lines swapped, one removed or one added are refused at the first line out of place.
TEST(SessionRecord, EachSumCoversTheLineBeforeSoAMovedOrMissingLineIsRefused) {
    struct Event {
        double t;
        const char* kind;
        Json body;
    };
    // The two taps share the time 0.5 on purpose: swapping them leaves the times in order, so only
    // the chained sums can give the swap away.
    const std::vector<Event> events = {
        {0, "start", kStart},
        {0.5, "tap", {{"screen", "shop"}, {"path", "list/#2/buy_btn"}}},
        {0.5, "tap", {{"screen", "shop"}, {"path", "list/#3/buy_btn"}}},
        {1, "advance", {{"seconds", 0.5}}},
        {2, "end", {{"kv", "0123456789abcdef"}}},
    };
    std::vector<std::string> lines{record::versionLine()};
    // Each line takes in the sum of the line just added, beginning with the version line's, so the
    // lines can only be built one after another.
    for (const Event& e : events) lines.push_back(record::formatLine(e.t, e.kind, e.body, record::sumOfLine(lines.back())));
    auto text = [](const std::vector<std::string>& ls) {
        std::string out;
        for (const auto& l : ls) out += l + "\n";
        return out;
    };
    EXPECT_EQ(readText(text(lines)).lines.size(), 4u);

    std::vector<std::string> swapped = lines;
    std::swap(swapped[2], swapped[3]);
    std::vector<std::string> removed = lines;
    removed.erase(removed.begin() + 3);
    std::vector<std::string> added = lines;
    added.insert(added.begin() + 3, lines[2]);
    const struct {
        const char* what;
        std::vector<std::string> lines;
        int line;
    } cases[] = {{"two lines swapped", swapped, 3}, {"a line removed", removed, 4}, {"a line twice", added, 4}};
    for (const auto& c : cases) {
        try {
            (void)readText(text(c.lines));
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was read";
        } catch (const record::Error& e) {
            EXPECT_EQ(e.line(), c.line) << c.what;
            EXPECT_NE(std::string(e.what()).find("no longer matches its sum"), std::string::npos) << e.what();
        }
    }
}

TEST(SessionRecord, TheSumCoversContentNotLayout) {
    // Spacing and key order are free: the same content reads.
    const std::string respaced = R"({ "sum": ")" + Json::parse(tap())["sum"].get<std::string>() +
                                 R"(", "tap": {"screen": "shop", "path": "list/#2/buy_btn"},  "t": 0.5 })" + "\n";
    // The rearranged line carries the sum of the ordinary tap line but puts it first and spaces
    // the rest differently, so a sum over the raw characters would not match.
    EXPECT_NO_THROW((void)readText(head() + respaced + end()));
}

TEST(SessionRecord, TextsThatAreNotUtf8AreWrittenReadable) {
    const record::Record r = readText(head() + line(0.5, "type", {{"screen", "s"}, {"path", "box"}, {"text", std::string("a\xff") + "b"}}) + end());
    // The byte 0xff cannot occur in UTF-8 and comes back as the three bytes of U+FFFD, the
    // replacement character. The literal is split before "b" because b is a hex digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(r.lines[0].body["text"], "a\xef\xbf\xbd" "b");
}

// `line` is the line the error must name and `says` a part of its message. `what` describes the
// case and also becomes the test's name.
struct BadRecord {
    const char* what;
    std::string text;
    int line;
    const char* says;
};

class SessionRecordBad : public ::testing::TestWithParam<BadRecord> {};

TEST_P(SessionRecordBad, StopsWithOneLineNamingTheRecordLine) {
    const BadRecord& c = GetParam();
    try {
        (void)readText(c.text);
        FAIL() << c.what << " was read";
    } catch (const record::Error& e) {
        const std::string what = e.what();
        EXPECT_EQ(e.line(), c.line) << what;
        EXPECT_EQ(what.rfind("record line " + std::to_string(c.line) + ": ", 0), 0u) << what;
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
        // The message must stay on one line even when the record's own content has a line break,
        // as the command in one of the cases does.
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

// Changes the first place where `from` occurs, which must exist: otherwise find returns npos and
// replace throws std::out_of_range.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

const std::string kWhole = head() + tap() + request(1) + reply(1) + end();

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRecordBad,
    ::testing::Values(
        BadRecord{"an empty file", "", 1, "empty"},
        BadRecord{"a scenario", "tap shop buy_btn\n", 1, "not JSON"},
        BadRecord{"no version", line(0, "start", kStart) + end(), 1, "not a session record"},
        BadRecord{"a newer version", record::versionLine(4) + "\n" + line(0, "start", kStart) + end(), 1,
                  "version 4 is newer than this build reads (3)"},
        BadRecord{"only the version", record::versionLine() + "\n", 2, "ends before its start-up inputs"},
        BadRecord{"no start line", record::versionLine(2) + "\n" + tap() + end(), 2, "not the start-up inputs"},
        BadRecord{"a reply edited by hand", edited(kWhole, R"(\"code\":0)", R"(\"code\":1)"), 5, "changed by hand"},
        BadRecord{"a line without its sum", head() + R"({"t":0.5,"advance":{"seconds":1}})" "\n" + end(), 3, "has no sum"},
        BadRecord{"cut in the middle of a line", kWhole.substr(0, kWhole.size() - 20), 6, "not JSON"},
        BadRecord{"cut before the end line", head() + tap() + request(1), 4, "without its end line"},
        BadRecord{"lines out of time order", head() + tap(1) + tap(0.5) + end(), 4, "time goes back"},
        BadRecord{"a request missing", head() + request(1) + request(3) + end(), 4, "request 3 follows request 1"},
        BadRecord{"a reply before its request", head() + reply(1) + request(1) + end(), 3, "not sent before it"},
        BadRecord{"a reply twice", head() + request(1) + reply(1) + reply(1) + end(), 5, "answered already"},
        BadRecord{"a late reply without a time-out", head() + request(1) + reply(1) + reply(1, 2, "late") + end(3), 5,
                  "which did not time out before it"},
        BadRecord{"a line after the end", kWhole + tap(3), 7, "after the end line"},
        BadRecord{"an unknown kind", head() + line(1, "teleport", Json::object()) + end(), 3, "no kind of line"},
        BadRecord{"two events in a line", head() + R"({"t":1,"tap":{},"advance":{},"sum":")" +
                                              record::digestText(R"({"advance":{},"t":1,"tap":{}})") + "\"}\n" + end(),
                  3, "more than one event"},
        BadRecord{"a reply that no longer parses", head() + request(1) + reply(1, 1.5, "replied", "{\"code\":") + end(), 4,
                  "no longer parses"},
        BadRecord{"a failure without its code", head() + request(1) + reply(1, 1.5, "failed", R"({"desc":"x"})") + end(), 4,
                  "failed reply's text"},
        BadRecord{"a file-writing command", head() + line(1, "sim", {{"command", "snapshot /tmp/x.png"}}) + end(), 3,
                  "\"snapshot\" is not one a record may hold"},
        BadRecord{"two commands in one", head() + line(1, "sim", {{"command", "city\nsnapshot /tmp/x.png"}}) + end(), 3,
                  "more than one line"},
        BadRecord{"a tap without its path", head() + line(1, "tap", {{"screen", "shop"}}) + end(), 3, "needs its \"path\""},
        BadRecord{"a screen line whose shows are not texts",
                  head() + line(1, "screen", {{"name", "shop"}, {"at", "close"}, {"digest", "0"}, {"shows", {{"a", {{"text", 1}}}}}}) + end(),
                  3, "the screen's \"shows\" is not"},
        BadRecord{"a screen line of no known moment",
                  head() + line(1, "screen", {{"name", "shop"}, {"at", "later"}, {"digest", "0"}, {"shows", Json::object()}}) + end(),
                  3, "\"at\" \"later\" is not one a record knows"},
        BadRecord{"time running backwards", head() + line(1, "advance", {{"seconds", -1}}) + end(), 3, "not a number of seconds"},
        BadRecord{"a store of the wrong shape", record::versionLine(2) + "\n" + line(0, "start", {{"kv", {{"text", {{"music", 1}}}}}}) + end(),
                  2, "the start's \"kv\""}),
    [](const ::testing::TestParamInfo<BadRecord>& info) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in these names, so "a reply twice"
        // becomes "a_reply_twice". Names must be unique, so two descriptions may not differ in
        // punctuation alone. The cast is needed because isalnum is undefined for negative char
        // values.
        for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
