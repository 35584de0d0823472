#pragma once
// A module's one state object. `load()` of a module creates it afresh (so a second start-up
// is a true reset) and `instance()` reaches it; asking a module that is not loaded raises.
// A module that keeps its state over a reload creates it only when absent.
//
// Each load has a lifetime of its own (`loadRef()`): it ends when the state is replaced or
// destroyed, so callbacks a module's screens left with the host can tell that the state they
// were made for is gone.
#include <memory>
#include <string>

#include "vestrano/runtime/error.h"
#include "vestrano/runtime/lifetime.h"

namespace vestrano {

template <class T>
class ModuleState {
public:
    static T& instance() {
        if (!slot()) throw Error(std::string("module not loaded: ") + T::kModulePath);
        return *slot();
    }
    [[nodiscard]] static bool exists() { return slot() != nullptr; }
    // Replaces the state with a fresh one; the previous load's lifetime ends first.
    static T& create() {
        auto fresh = std::make_unique<T>();
        loadLife() = std::make_unique<Lifetime>();
        slot() = std::move(fresh);
        return *slot();
    }
    // Keeps an existing state (modules that survive a reload), and with it its load's lifetime.
    static T& createIfAbsent() {
        if (!slot()) return create();
        return *slot();
    }
    static void destroy() {
        loadLife().reset();
        slot().reset();
    }
    // The current load's lifetime; an ended ref when the module is not loaded.
    [[nodiscard]] static LifeRef loadRef() { return loadLife() ? loadLife()->ref() : LifeRef(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> s;
        return s;
    }
    static std::unique_ptr<Lifetime>& loadLife() {
        static std::unique_ptr<Lifetime> l;
        return l;
    }
};

}  // namespace vestrano
