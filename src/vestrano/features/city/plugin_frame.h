#pragma once
// What the main city's plug-in frames share. A frame is a plain widget tree built from a layout
// and added to the city's overlay panel; it is no screen of its own, so it is never told when
// that panel goes. Its module keeps weak handles only: once the panel is destroyed every handle
// is dead, and updates and getters through them do nothing.
//
// A frame's taps and bus subscriptions are tied to two lives: the frame's (a lifetime kept in
// the frame's own tap closures, so it ends when the frame's widgets die) and the load of the
// frame's module (a reload is a reset: nothing of the old load runs).
#include <functional>
#include <memory>
#include <string>

#include "host/widget.h"
#include "vestrano/runtime/lifetime.h"

namespace vestrano::plugin {

// The frame's widgets from a layout (`createWidgetByName`); null and a log line when missing.
host::WidgetPtr buildFrame(const std::string& layoutPath);

// The frame's own lifetime: ends when every widget holding it (through `tap`) is gone.
using FrameLife = std::shared_ptr<Lifetime>;
inline FrameLife newFrameLife() { return std::make_shared<Lifetime>(); }

// The widget's tap runs `fn` while `load` lives; the closure keeps `life` for as long as the
// widget lives.
void tap(const host::Widget& widget, const FrameLife& life, LifeRef load, std::function<void()> fn);

// A red dot's light: turns by 90 degrees every 0.5 s without end while shown.
// `restart`: a show when both images are already visible starts the turn afresh (the currency
// frame's buttons); otherwise such a show changes nothing (the trays). Either image missing: nothing.
void showLight(const host::Widget& light, const host::Widget& mark, bool restart);
void hideLight(const host::Widget& light, const host::Widget& mark);

}  // namespace vestrano::plugin
