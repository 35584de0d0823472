#pragma once
// The base of the guild war's screens: one small layer over the screen base (ui/screen.h), not
// a second screen system. A war screen is `Foo : WarScreen<Foo, FooModule>` with a `kScreen`
// made by `warScreenDecl(name, layout, adaptation widget)`; `Foo::show(args...)` hands its
// arguments to the constructor and opens it. Every war screen is a single instance whose newest
// copy lives: showing it again while a copy is alive closes that copy first. `isPanelOpening()`
// is the base's alive state, and `closePanel(mode)` hides with the given mode (the screen's
// default SMART_HIDE, HIDE_NORMAL when the controller closes all war screens at once).
#include <memory>
#include <utility>

#include "vestrano/ui/screen.h"

namespace vestrano {

// The module of the war screens' base: the war controller loads it before any war screen.
class LegionWarView {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/basic/legion_war_view";
    static void load();
};

// A war screen's declaration: the adaptation widget fits both the background and the content;
// "" for a screen that places its widgets itself.
constexpr ScreenDecl warScreenDecl(const char* name, const char* layout, const char* adapt) {
    return ScreenDecl{name, layout, adapt, adapt};
}

template <class Derived, class Module>
class WarScreen : public Screen<Derived, Module> {
public:
    // Opens a new copy with these arguments; an alive copy is closed first (hide mode
    // HIDE_NORMAL), so the newest is the one that lives.
    template <class... Args>
    static std::shared_ptr<Derived> show(Args&&... args) {
        // Each close hides one copy; the bound keeps a host that did not hide from looping.
        for (int i = 0; i < kReplaceBound; ++i) {
            const std::shared_ptr<Derived> live = Derived::current();
            if (!live) break;
            live->close(ZUQ_HIDE::HIDE_NORMAL);
        }
        return Screen<Derived, Module>::open(std::forward<Args>(args)...);
    }
    // From the screen's init until it is hidden or destroyed.
    [[nodiscard]] static bool isPanelOpening() { return Derived::current() != nullptr; }
    // Hides the alive copy, if any, with `mode`.
    static void closePanel(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE) {
        if (const std::shared_ptr<Derived> live = Derived::current()) live->close(mode);
    }

private:
    static constexpr int kReplaceBound = 4;
};

}  // namespace vestrano
