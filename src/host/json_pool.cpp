#include "host/json_pool.h"

namespace host::json_pool {

namespace {

// Empty chunks kept for the next value; more go back to the general heap.
constexpr std::size_t kKeptChunks = 32;

// Where a chunk's pieces start: after its head, on the pieces' grain.
constexpr std::size_t kHead = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;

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
        c = static_cast<Chunk*>(::operator new(kChunk, std::align_val_t(kChunk)));
        ++pool.chunks;
    }
    c->free = nullptr;
    c->carve = reinterpret_cast<char*>(c) + kHead;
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
    --pool.chunks;
    ::operator delete(c, std::align_val_t(kChunk));
}

}  // namespace host::json_pool
