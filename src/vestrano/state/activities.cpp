/*
 * Reads rows of the activity table and works out when each is open. window() turns a row's cells
 * into a Window by the first rule that fits, and isOpen() tests a time against it with the opening
 * time held by UserData. Cells that cannot be parsed are gathered in a Faults object during that
 * work.
 */
#include "vestrano/state/activities.h"

#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/state/user_data.h"

namespace vestrano::activities {

namespace {

constexpr double kDay = 86400;

std::string keyOf(const Row& row) { return row.get("Key"); }

// The cells of one row that could not be read, logged together in one line.
class Faults {
public:
    explicit Faults(const Row& row) : row_(row) {}
    // Logging in the destructor covers each return of window() that follows the object's creation,
    // with one line or none. The row is held by reference and must outlive this object.
    ~Faults() {
        if (!text_.empty()) cclog(std::string(kTable) + ": row '" + keyOf(row_) + "':" + text_);
    }
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    // A date cell; 0 for a text that is no date.
    double date(const char* column) {
        const std::string text = row_.get(column);
        const std::int64_t t = UserData::convertTime(1, text);
        if (t == 0) note(column, text, "is not a date");
        return static_cast<double>(t);
    }
    // A day count; 0 when it is no number.
    double days(const char* column) {
        if (auto n = row_.number(column)) return *n;
        note(column, row_.get(column), "is not a number");
        return 0;
    }
    void add(const std::string& what) { text_ += " " + what; }

private:
    void note(const char* column, const std::string& text, const char* why) {
        add(std::string(column) + " '" + text + "' " + why + ", read as 0;");
    }
    const Row& row_;
    std::string text_;
};

}  // namespace

RowPtr row(std::string_view key) { return GameData::instance().findRow(kTable, key); }

std::optional<double> openLevel(const Row& row) { return row.number("OpenLevel"); }

std::optional<double> openLevel(std::string_view key) {
    const RowPtr r = row(key);
    return r ? openLevel(*r) : std::nullopt;
}

std::optional<double> board(const Row& row) { return row.number("BoardType"); }

Window window(const Row& row, std::optional<std::int64_t> openedAt) {
    Window w;
    if (keyOf(row) == "tower") {
        w.always = true;
        return w;
    }
    Faults faults(row);
    if (!row.get("StartTime").empty()) {
        w.start = faults.date("StartTime");
        w.end = faults.date("EndTime");
        return w;
    }
    // An empty cell gives nullopt, which differs from an optional holding 0, so such a row takes
    // this branch too.
    if (row.number("Normalization") != std::optional<double>(0)) {
        w.always = true;
        return w;
    }
    if (!openedAt) {
        faults.add("it counts its days from the server's opening, which is not known: closed");
        // The window still has its defaults, start 0 and end -1, which no time satisfies.
        return w;
    }
    const auto first = static_cast<double>(Time::beginningOfOneDay(*openedAt));
    const double openDay = faults.days("OpenDay"), duration = faults.days("Duration");
    // OpenDay counts from 1. With OpenDay 3 and Duration 7 the window runs from first plus 2 days
    // to first plus 9 days, and that last second still counts.
    w.start = first + (openDay - 1) * kDay;
    w.end = first + (openDay + duration - 1) * kDay;
    return w;
}

bool isOpen(const Row& row, std::int64_t now) { return window(row, UserData::getOpenServerDays()).holds(now); }

}  // namespace vestrano::activities
