#pragma once
// The unworn pieces of equipment by slot, strongest first, so that the best piece of a slot is
// one search instead of a walk over the whole bag. The object store files a piece when it
// enters the bag or changes (owner, table id), and lifts it when it is worn or leaves.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace host::headless {

class BagIndex {
public:
    // Files the piece under its slot with its fight force, in place of where it stood before.
    void place(std::int64_t id, std::string_view slot, std::int64_t fightForce);
    // Takes the piece out; nothing when it is not filed.
    void lift(std::int64_t id);
    void clear();
    // The strongest piece filed under the slot (of equal fight force, the lower id), or 0.
    [[nodiscard]] std::int64_t best(std::string_view slot) const;
    [[nodiscard]] std::size_t size() const { return placed_.size(); }

private:
    struct Key {
        std::int64_t fightForce;
        std::int64_t id;
    };
    struct Stronger {
        bool operator()(const Key& a, const Key& b) const {
            return a.fightForce != b.fightForce ? a.fightForce > b.fightForce : a.id < b.id;
        }
    };
    using Slot = std::set<Key, Stronger>;
    std::map<std::string, Slot, std::less<>> bySlot_;
    // Where each filed piece stands: its slot's entry and its fight force when filed.
    std::unordered_map<std::int64_t, std::pair<std::map<std::string, Slot, std::less<>>::iterator, std::int64_t>> placed_;
};

}  // namespace host::headless
