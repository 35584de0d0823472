#pragma once
// A small list of values (positions 1 to n) with a shuffled copy.
#include <cstddef>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct ArrayModule {
    static constexpr const char* kModulePath = "vestrano/helper/array";
    static void load() {}  // a class only; nothing to create
};

class Array {
public:
    Array() = default;
    void push(Json item) { items_.push_back(std::move(item)); }
    [[nodiscard]] std::size_t count() const { return items_.size(); }
    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] Array dup() const { return *this; }
    // The item at position i (from 1).
    [[nodiscard]] const Json& at(std::size_t i) const { return items_.at(i - 1); }
    // Writes the items to the console, one line each.
    void print() const;
    // A new list with the items in random order: each step moves a uniformly chosen one of
    // the remaining items to the result (the device's random source).
    [[nodiscard]] Array random() const;

private:
    std::vector<Json> items_;
};

}  // namespace vestrano
