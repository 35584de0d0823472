#pragma once
// The one way a widget is named by a path from a root, for the screen base, the touch
// simulation, the simulator's scenarios and the tests.
//
// A path is names separated by "/": each name is found under the widget reached so far (its
// whole subtree, depth first, first match); the first may also name the root itself. A step
// "#N" (from 1) takes the N-th row of the widget reached so far: the N-th item of a list view,
// the N-th page of a page view, the N-th child of anything else. A list whose cells are built
// only around the part in view (the screen base's cell lists) numbers its rows itself: "#N" is
// its N-th row, found only while that row's cell is built.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/widget.h"

namespace host {

// What a cell list writes on its view and on each cell, so that rows are found by number.
struct RowMarks {
    static constexpr const char* kRows = "rows";  // on the view: how many rows the list has
    static constexpr const char* kRow = "row";    // on a cell: its row, from 1
};

struct PathResult {
    Widget widget;      // dead when the path does not lead to one
    std::string error;  // why not, naming the part of the path walked: "" when found

    [[nodiscard]] bool found() const { return error.empty(); }
};

// The first widget named `name` below `from` (depth first, `from` itself excluded), read
// quietly: a path that leads nowhere is the caller's answer, not a log line.
[[nodiscard]] Widget findBelow(const Widget& from, std::string_view name);
// `findBelow` of every name in `names`, in one walk over the tree: a cell filled from its object
// reads a dozen parts, and a search per name would walk the cell a dozen times. A name not found
// gives a null handle in its place.
[[nodiscard]] std::vector<Widget> findEachBelow(const Widget& from, std::span<const std::string_view> names);
// What a "#N" step counts in: a list view's items, a page view's pages, anything else's children.
[[nodiscard]] std::vector<Widget> pathRows(const Widget& at);

[[nodiscard]] PathResult resolvePath(const Widget& root, std::string_view path);
// The widget at `path`, or a dead handle.
[[nodiscard]] Widget findPath(const Widget& root, std::string_view path);

}  // namespace host
