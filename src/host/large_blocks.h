#pragma once
// Memory for arrays of megabytes that are filled once, front to back (a table's text and its
// field starts): the kernel is asked to back them with 2 MiB pages, so filling 20 MB costs ten
// page faults instead of five thousand. Smaller arrays come from the ordinary heap.
#include <cstddef>
#include <cstdint>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace host {

inline constexpr std::size_t kLargePage = std::size_t(2) << 20;

// Asks for large pages over the whole 2 MiB pages inside [p, p + bytes); only a hint, and
// nothing where the platform has no such pages. Call it before the bytes are first written.
inline void adviseLargePages(void* p, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t lo = (begin + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    const std::uintptr_t hi = (begin + bytes) & ~std::uintptr_t(kLargePage - 1);
    if (hi > lo) (void)madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

// An allocator for such arrays: a block of a large page or more is aligned to one and advised.
// Elements are left unset when made without a value, so an array can be sized to its capacity
// and written through a pointer.
template <class T>
struct LargeBlocks {
    using value_type = T;
    LargeBlocks() = default;
    template <class U>
    LargeBlocks(const LargeBlocks<U>&) {}  // NOLINT: allocators of one family convert implicitly

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargePage) return static_cast<T*>(::operator new(bytes));
        void* p = ::operator new(bytes, std::align_val_t(kLargePage));
        adviseLargePages(p, bytes);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n * sizeof(T) < kLargePage) ::operator delete(p);
        else ::operator delete(p, std::align_val_t(kLargePage));
    }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(static_cast<Args&&>(args)...);
    }
    template <class U>
    bool operator==(const LargeBlocks<U>&) const noexcept {
        return true;
    }
};

}  // namespace host
