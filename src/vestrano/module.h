#pragma once
// A module's one state object. `load()` of a module creates it afresh (so a second start-up
// is a true reset) and `instance()` reaches it; asking a module that is not loaded raises.
// A module that keeps its state over a reload creates it only when absent.
#include <memory>
#include <string>

#include "vestrano/error.h"

namespace vestrano {

template <class T>
class ModuleState {
public:
    static T& instance() {
        if (!slot()) throw Error(std::string("module not loaded: ") + T::kModulePath);
        return *slot();
    }
    [[nodiscard]] static bool exists() { return slot() != nullptr; }
    // Replaces the state with a fresh one.
    static T& create() {
        slot() = std::make_unique<T>();
        return *slot();
    }
    // Keeps an existing state (modules that survive a reload).
    static T& createIfAbsent() {
        if (!slot()) slot() = std::make_unique<T>();
        return *slot();
    }
    static void destroy() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> s;
        return s;
    }
};

}  // namespace vestrano
