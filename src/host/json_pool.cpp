#include "host/json_pool.h"

namespace host::json_pool {

namespace {

// Chunks come from runs of 32 (2 MiB, aligned to their size), each run one block of the general
// heap: a large reply or login record takes hundreds of chunks, and asking the general heap for
// each chunk on its own alignment cost more time and held more memory than its share of a run.
// A chunk the pool no longer keeps goes back to its run, and a run goes back to the general heap
// once none of its chunks is held (in use or kept empty).
constexpr std::size_t kRun = 2 * 1024 * 1024;
constexpr std::size_t kChunksPerRun = kRun / kChunk;

// A run's head, after the head of its first chunk (whose pieces start after both).
struct Run {
    Run* prev;  // in the list of runs with a chunk to give
    Run* next;
    Chunk* given;            // chunks given back to the run
    std::uint32_t held;      // chunks out of the run
    std::uint32_t untouched;  // the next chunk never given out
    bool listed;
};

thread_local constinit Run* runsWithRoom = nullptr;

// Empty chunks kept for the next value; more go back to the general heap.
constexpr std::size_t kKeptChunks = 32;

// Where a chunk's pieces start: after its head, on the pieces' grain.
constexpr std::size_t kHead = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;
constexpr std::size_t kRunHead = (sizeof(Run) + kGrain - 1) / kGrain * kGrain;

Run* runOf(Chunk* c) noexcept {
    return reinterpret_cast<Run*>((reinterpret_cast<std::uintptr_t>(c) & ~std::uintptr_t(kRun - 1)) + kHead);
}
char* runStart(Run* r) noexcept { return reinterpret_cast<char*>(r) - kHead; }

// Where a chunk's pieces start: after its head, and in a run's first chunk after the run's head.
char* firstPiece(Chunk* c) noexcept {
    const bool first = (reinterpret_cast<std::uintptr_t>(c) & (kRun - 1)) == 0;
    return reinterpret_cast<char*>(c) + kHead + (first ? kRunHead : 0);
}

void listRun(Run* r) noexcept {
    r->prev = nullptr;
    r->next = runsWithRoom;
    if (r->next) r->next->prev = r;
    runsWithRoom = r;
    r->listed = true;
}

void unlistRun(Run* r) noexcept {
    if (r->prev) r->prev->next = r->next;
    else runsWithRoom = r->next;
    if (r->next) r->next->prev = r->prev;
    r->prev = r->next = nullptr;
    r->listed = false;
}

Chunk* newChunk() {
    Run* r = runsWithRoom;
    if (r == nullptr) {
        char* at = static_cast<char*>(::operator new(kRun, std::align_val_t(kRun)));
        r = reinterpret_cast<Run*>(at + kHead);
        *r = Run{nullptr, nullptr, nullptr, 0, 0, false};
        listRun(r);
    }
    Chunk* c = nullptr;
    if (r->given != nullptr) {
        c = r->given;
        r->given = c->next;
    } else {
        c = reinterpret_cast<Chunk*>(runStart(r) + std::size_t(r->untouched++) * kChunk);
    }
    ++r->held;
    if (r->given == nullptr && r->untouched == kChunksPerRun) unlistRun(r);
    ++pool.chunks;
    return c;
}

void releaseChunk(Chunk* c) noexcept {
    --pool.chunks;
    Run* r = runOf(c);
    if (--r->held == 0) {
        if (r->listed) unlistRun(r);
        ::operator delete(runStart(r), std::align_val_t(kRun));
        return;
    }
    c->next = r->given;
    r->given = c;
    if (!r->listed) listRun(r);
}

void unlink(Chunk* c, std::size_t index) noexcept {
    if (c->prev) c->prev->next = c->next;
    else pool.open[index] = c->next;
    if (c->next) c->next->prev = c->prev;
    c->prev = c->next = nullptr;
    c->listed = false;
}

void linkFirst(Chunk* c, std::size_t index) noexcept {
    c->prev = nullptr;
    c->next = pool.open[index];
    if (c->next) c->next->prev = c;
    pool.open[index] = c;
    c->listed = true;
}

// After the first chunk, so the chunk being made from keeps its place.
void linkSecond(Chunk* c, std::size_t index) noexcept {
    Chunk* first = pool.open[index];
    if (!first) {
        linkFirst(c, index);
        return;
    }
    c->prev = first;
    c->next = first->next;
    if (c->next) c->next->prev = c;
    first->next = c;
    c->listed = true;
}

}  // namespace

void* takeFromNewChunk(std::size_t index) {
    // The first chunk of the list is full (the others have room): it leaves the list.
    if (Chunk* full = pool.open[index]) {
        unlink(full, index);
        if (Chunk* c = pool.open[index]) return take(c->size);
    }
    Chunk* c = pool.empty;
    if (c) {
        pool.empty = c->next;
        --pool.emptyCount;
    } else {
        c = newChunk();
    }
    c->free = nullptr;
    c->carve = firstPiece(c);
    c->end = reinterpret_cast<char*>(c) + kChunk;
    c->live = 0;
    c->size = std::uint32_t((index + 1) * kGrain);
    linkFirst(c, index);
    return take(c->size);
}

void chunkChanged(Chunk* c) noexcept {
    const std::size_t index = c->size / kGrain - 1;
    if (c->live != 0) {
        // A full chunk got a piece back: it has room again.
        linkSecond(c, index);
        return;
    }
    if (c->listed) unlink(c, index);
    if (pool.emptyCount < kKeptChunks) {
        c->next = pool.empty;
        pool.empty = c;
        ++pool.emptyCount;
        return;
    }
    releaseChunk(c);
}

}  // namespace host::json_pool
