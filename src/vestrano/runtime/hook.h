#pragma once
// A call that a lower layer makes into a module above it, which it does not include: the
// module above hands its function down when it loads (`install`) and takes it back when it is
// destroyed (`clear`). While the hook is empty a call does nothing and gives the result type's
// default, which is what the caller does when that module is not loaded.
#include <functional>
#include <utility>

namespace vestrano {

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;

    void install(Fn fn) { fn_ = std::move(fn); }
    void clear() { fn_ = nullptr; }
    [[nodiscard]] bool installed() const { return static_cast<bool>(fn_); }

    // Runs a copy of the installed function, so that one which loads its module again (and so
    // installs itself anew) finishes as it began.
    R operator()(Args... args) const {
        if (!fn_) return R();
        const Fn fn = fn_;
        return fn(std::forward<Args>(args)...);
    }

private:
    Fn fn_;
};

}  // namespace vestrano
