#pragma once
// A readable dump of a widget tree for tests and the simulator: one line per widget, children
// indented under their parent in drawing order. Each line gives the kind and name, then only
// what differs from a fresh widget of that kind, always in the same order:
//   Button 'close_btn' tag=3 z=2 pos=(10,20) size=(100x40) anchor=(0,0) scale=(2,2) rot=90
//     hidden untouchable disabled grey flipX flipY opacity=128 color=#ff0000 text="Buy"
//     texture="a.png" page=1/3 percent=50 actions=[MoveTo(0.8, 10, 20)]
#include <string>

#include "host/headless/action_runner.h"
#include "host/widget.h"

namespace host::headless {

// `runner` (optional) lists the running actions.
[[nodiscard]] std::string dumpTree(const host::Widget& root, const ActionRunner* runner = nullptr);
// One widget's line without indentation or children.
[[nodiscard]] std::string dumpLine(const host::Widget& w, const ActionRunner* runner = nullptr);

}  // namespace host::headless
