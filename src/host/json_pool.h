#pragma once
// Where the dynamic values' small pieces live: an object's map and its member nodes, an array and
// its short item runs. A large reply or login record is hundreds of thousands of such pieces, made
// in one go and freed in one go; taking them from the general heap one by one cost more than
// reading the text.
//
// Pieces of up to kLargestPiece bytes, rounded up to 16, come from 64 KiB chunks, each chunk
// holding pieces of one size: a new piece is the next one of its chunk (pieces made together lie
// together, in the order they are made) or one given back to that chunk. A chunk whose pieces are
// all given back starts afresh, so a value made after another was freed lies as closely as the
// first did; a few such chunks (2 MiB) wait for the next value, the others go back to the
// general heap. Larger pieces go to the general heap.
//
// The system runs its values on one thread. Each thread has its own chunks; a piece must be
// given back on the thread that took it.
// Built with the address sanitizer, every piece goes to the general heap, so the sanitizer sees
// each piece's life.
#include <cstddef>
#include <cstdint>
#include <new>

namespace host::json_pool {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kLargestPiece = 256;
inline constexpr std::size_t kSizes = kLargestPiece / kGrain;
inline constexpr std::size_t kChunk = 64 * 1024;

struct FreePiece {
    FreePiece* next;
};

// The head of a chunk, at its start (chunks are aligned to their size, so a piece finds its chunk
// from its own address).
struct Chunk {
    FreePiece* free;  // pieces given back
    char* carve;      // the next piece never made
    char* end;
    Chunk* prev;      // in its size's list of chunks with room
    Chunk* next;
    std::uint32_t live;
    std::uint32_t size;
    bool listed;
};

struct Pool {
    Chunk* open[kSizes];  // per size, the chunks with room; the first is the one made from
    Chunk* empty;         // chunks with no piece, kept for any size
    std::size_t emptyCount;
    std::size_t chunks;   // chunks held, in use or empty
};

inline thread_local constinit Pool pool{};

// The slow paths: a new chunk for a size, and a chunk that became empty or got room again.
[[nodiscard]] void* takeFromNewChunk(std::size_t index);
void chunkChanged(Chunk* c) noexcept;

[[nodiscard]] inline void* take(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargestPiece) return ::operator new(bytes);
    const std::size_t index = (bytes - 1) / kGrain;
    if (Chunk* c = pool.open[index]) {
        if (FreePiece* p = c->free) {
            c->free = p->next;
            ++c->live;
            return p;
        }
        if (std::size_t(c->end - c->carve) >= c->size) {
            void* p = c->carve;
            c->carve += c->size;
            ++c->live;
            return p;
        }
    }
    return takeFromNewChunk(index);
}

inline void give(void* p, std::size_t bytes) noexcept {
    if (p == nullptr) return;
    if (!kPooled || bytes == 0 || bytes > kLargestPiece) {
        ::operator delete(p);
        return;
    }
    auto* c = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t(kChunk - 1));
    auto* piece = static_cast<FreePiece*>(p);
    piece->next = c->free;
    c->free = piece;
    if (--c->live == 0 || !c->listed) chunkChanged(c);
}

// Bytes of chunks this thread's pool holds (in use or kept empty), for the benchmarks.
[[nodiscard]] inline std::size_t chunkBytes() { return pool.chunks * kChunk; }

}  // namespace host::json_pool

namespace host {

// The allocator of the dynamic values' containers: stateless, every instance the same pool.
template <class T>
struct JsonAllocator {
    using value_type = T;
    JsonAllocator() noexcept = default;
    template <class U>
    JsonAllocator(const JsonAllocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(json_pool::take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { json_pool::give(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const JsonAllocator&, const JsonAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace host
