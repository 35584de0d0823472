#pragma once
// A lifetime that callbacks can be tied to without keeping anything alive.
//
// A `Lifetime` is a member of whatever owns callbacks (a module's state object, a screen): when
// the owner is destroyed, or calls `end()`, every `LifeRef` taken from it reads as ended. A
// callback stored elsewhere (the bus, the scheduler, a reply) checks its ref before it touches
// its owner, so it never reads freed memory. Copying a lifetime gives a new, separate one.
#include <memory>

namespace vestrano {

class LifeRef {
public:
    LifeRef() = default;  // ended from the start
    explicit LifeRef(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    [[nodiscard]] bool alive() const { return !token_.expired(); }
    // Whether both refer to the same lifetime (also once it has ended).
    [[nodiscard]] bool sameAs(const LifeRef& other) const {
        return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
    }
    // A strict order of lifetimes (also once ended), for keeping refs in ordered containers.
    [[nodiscard]] bool before(const LifeRef& other) const { return token_.owner_before(other.token_); }

private:
    std::weak_ptr<const void> token_;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<int>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    [[nodiscard]] LifeRef ref() const { return LifeRef(token_); }
    [[nodiscard]] bool alive() const { return token_ != nullptr; }
    // Ends it before its owner is destroyed (a screen that closed).
    void end() { token_.reset(); }

private:
    std::shared_ptr<const int> token_;
};

}  // namespace vestrano
