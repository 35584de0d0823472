/*
 * Turns a path of names and row steps into a widget by walking down from a root one step at a
 * time. Name steps go through the search in `WidgetAccess`; row steps count in the list `pathRows`
 * picks for the widget's kind. The first step that fails ends the walk, and its error quotes the
 * path up to that step.
 */
#include "host/widget_path.h"

#include <charconv>
#include <vector>

#include "widgets/host_access.h"

namespace host {

Widget findBelow(const Widget& from, std::string_view name) { return WidgetAccess::findBelow(from, name); }

std::vector<Widget> findEachBelow(const Widget& from, std::span<const std::string_view> names) {
    return WidgetAccess::findEachBelow(from, names);
}

std::vector<Widget> pathRows(const Widget& at) {
    if (at.kind() == WidgetKind::ListView) return at.getItems();
    if (at.kind() == WidgetKind::PageView) return at.getPages();
    return at.getChildren();
}

namespace {

// The N-th row; `error` says why there is none.
Widget rowAt(const Widget& at, long n, const std::string& walked, std::string& error) {
    const std::vector<Widget> rows = pathRows(at);
    const Json count = at.getAttribute(RowMarks::kRows);
    // A view marked with a row count numbers its rows by the marks on the cells, since a cell's
    // place among the built ones says nothing of its row: with rows 5 to 9 of 20 built, #7 is the
    // third cell.
    if (count.is_number_integer()) {
        const long total = count.get<long>();
        if (n < 1 || n > total) {
            error = "'" + walked + "' is out of range, " + std::to_string(total) + " rows";
            return {};
        }
        long first = 0, last = 0;
        for (const Widget& row : rows) {
            const Json mark = row.getAttribute(RowMarks::kRow);
            if (!mark.is_number_integer()) continue;
            const long r = mark.get<long>();
            if (r == n) return row;
            // 0 stands for no row seen yet, which works because rows count from 1.
            first = first == 0 || r < first ? r : first;
            last = r > last ? r : last;
        }
        error = "'" + walked + "' is not built: rows " + std::to_string(first) + " to " + std::to_string(last) +
                " of " + std::to_string(total) + " are (scroll to it)";
        return {};
    }
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) {
        error = "'" + walked + "' is out of range, " + std::to_string(rows.size()) + " rows";
        return {};
    }
    return rows[static_cast<std::size_t>(n - 1)];
}

}  // namespace

PathResult resolvePath(const Widget& root, std::string_view path) {
    if (!root.alive()) return {{}, "no root to look in"};
    if (path.empty()) return {root, {}};  // no path names the root itself
    Widget at = root;
    std::string walked;
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        walked.append(walked.empty() ? "" : "/").append(part);
        if (part.size() > 1 && part[0] == '#') {
            long n = 0;
            const auto [end, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), n);
            // The whole rest of the step must be a number that fits a long: '#2x' stops at the x
            // and is refused here, while '#-1' parses and fails the range check in `rowAt`.
            if (ec != std::errc() || end != part.data() + part.size())
                return {{}, "'" + walked + "' is not a row number"};
            std::string error;
            at = rowAt(at, n, walked, error);
            if (!error.empty()) return {{}, error};
        } else {
            at = first && at.getName() == part ? at : findBelow(at, part);
            // `follow` in widget_address.cpp tests for this exact opening to word its own message,
            // so the two change together.
            if (!at.alive()) return {{}, "has no widget '" + walked + "'"};
        }
        first = false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {at, {}};
}

Widget findPath(const Widget& root, std::string_view path) { return resolvePath(root, path).widget; }

}  // namespace host
