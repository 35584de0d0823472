#pragma once
// Objects by id in one flat array (open addressing, linear probing), for the lookups that
// every check of a bag of thousands makes per piece: one probe into a compact array, where a
// node-based map pays a division for the bucket and a jump to a separately allocated node.
// Removal shifts the entries after it back, so no markers are left and probes stay short.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace host::headless {

template <class T>
class IdTable {
public:
    // The object filed under `id`, or null.
    [[nodiscard]] const std::shared_ptr<T>* find(std::int64_t id) const {
        if (size_ == 0) return nullptr;
        for (std::size_t i = home(id);; i = next(i)) {
            const Slot& s = slots_[i];
            if (!s.object) return nullptr;
            if (s.id == id) return &s.object;
        }
    }
    // Files `object` under `id` unless the id is already filed.
    void insert(std::int64_t id, std::shared_ptr<T> object) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        std::size_t i = home(id);
        for (; slots_[i].object; i = next(i))
            if (slots_[i].id == id) return;
        slots_[i] = Slot{id, std::move(object)};
        ++size_;
    }
    void erase(std::int64_t id) {
        if (size_ == 0) return;
        std::size_t i = home(id);
        for (; slots_[i].object; i = next(i))
            if (slots_[i].id == id) break;
        if (!slots_[i].object) return;
        slots_[i] = Slot{};
        --size_;
        // Entries after the gap whose home is not between the gap and them move back into it.
        for (std::size_t j = next(i); slots_[j].object; j = next(j)) {
            const std::size_t h = home(slots_[j].id);
            if (((j - h) & mask()) >= ((j - i) & mask())) {
                slots_[i] = std::move(slots_[j]);
                slots_[j] = Slot{};
                i = j;
            }
        }
    }
    void clear() {
        slots_.clear();
        size_ = 0;
    }
    // Room for `count` entries in all without growing: a login that knows how many objects come
    // files them into a table of its final size instead of moving them at every doubling.
    void reserve(std::size_t count) {
        std::size_t want = slots_.empty() ? 16 : slots_.size();
        while (count * 2 > want) want *= 2;
        if (want != slots_.size()) rehash(want);
    }

private:
    struct Slot {
        std::int64_t id = 0;
        std::shared_ptr<T> object;  // empty: a free slot
    };
    [[nodiscard]] std::size_t mask() const { return slots_.size() - 1; }
    [[nodiscard]] std::size_t next(std::size_t i) const { return (i + 1) & mask(); }
    // Ids given out one after another (the usual case) take neighbouring slots, so a walk in id
    // order reads the array in order; the high bits folded in spread ids that share their low
    // bits (multiples of a power of two).
    [[nodiscard]] std::size_t home(std::int64_t id) const {
        const auto u = std::uint64_t(id);
        return std::size_t(u ^ (u >> 15) ^ (u >> 30) ^ (u >> 45)) & mask();
    }
    void grow() { rehash(slots_.empty() ? 16 : slots_.size() * 2); }
    void rehash(std::size_t slots) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(slots, Slot{});
        size_ = 0;
        for (Slot& s : old)
            if (s.object) insert(s.id, std::move(s.object));
    }
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace host::headless
