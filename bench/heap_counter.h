#pragma once
// Counts the program's live heap blocks and their bytes by replacing the global allocation
// functions. Include it in the one source file of a benchmark program that weighs memory; the
// whole program then pays two relaxed atomic adds per allocation, the same at every size.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace heap_counter {

inline std::atomic<long> liveBlocks{0};
inline std::atomic<long> liveBytes{0};
// Every allocation made, freed or not: what a path allocates per call.
inline std::atomic<long> allocations{0};

inline void* counted(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

// An allocation on a stated alignment (the dynamic values' pool takes its chunks so).
inline void* countedAligned(std::size_t size, std::align_val_t align) {
    const auto a = static_cast<std::size_t>(align);
    void* p = std::aligned_alloc(a, (size + a - 1) / a * a);
    if (!p) throw std::bad_alloc();
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

inline void uncounted(void* p) noexcept {
    if (!p) return;
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace heap_counter

void* operator new(std::size_t size) { return heap_counter::counted(size); }
void* operator new[](std::size_t size) { return heap_counter::counted(size); }
void operator delete(void* p) noexcept { heap_counter::uncounted(p); }
void operator delete[](void* p) noexcept { heap_counter::uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { heap_counter::uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { heap_counter::uncounted(p); }
void* operator new(std::size_t size, std::align_val_t a) { return heap_counter::countedAligned(size, a); }
void operator delete(void* p, std::align_val_t) noexcept { heap_counter::uncounted(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { heap_counter::uncounted(p); }
