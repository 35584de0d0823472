#pragma once
// Ids in ascending order beside a store's map, for the id lists that are read far more often
// than objects come and go: a read is one copy of an array, where a walk of the map's nodes
// misses the processor's caches at every step once thousands are held. The list is built on the
// first read and edited in place from then on; after many edits without a read it is dropped
// and built again on the next read, so a burst of arrivals (a login) costs one build, not an
// array move per arrival.
//
// Beside each id it keeps where the map holds its object, so that a caller walking the list it
// was given, asking for each id in turn (every check of the bag does), is answered from the next
// place of the list: a read in order, where a lookup by id jumps to a new cache line per object.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::headless {

template <class T>
class SortedIds {
public:
    using Held = std::shared_ptr<T>;

    // The ids, built from `source` (a map keyed by id to Held, in ascending order) when not kept.
    template <class Map>
    [[nodiscard]] const std::vector<std::int64_t>& read(const Map& source) {
        if (!kept_) {
            ids_.clear();
            held_.clear();
            ids_.reserve(source.size());
            held_.reserve(source.size());
            for (const auto& entry : source) {
                ids_.push_back(entry.first);
                held_.push_back(&entry.second);
            }
            kept_ = true;
            walk_ = 0;
        }
        edits_ = 0;
        return ids_;
    }
    // The same ids as the host's id list text ("[3,17,250]"), made once per change of the ids:
    // the bag's list is asked for by several checks on every show of the city.
    template <class Map>
    [[nodiscard]] const std::string& text(const Map& source) {
        const std::vector<std::int64_t>& ids = read(source);
        if (!textKept_) {
            text_ = textOf(ids);
            textKept_ = true;
        }
        return text_;
    }
    // The object of `id` when it is the first id of the kept list or the one after the id this
    // last answered (a walk of the list in order), else null: the caller then looks it up.
    [[nodiscard]] const Held* inWalk(std::int64_t id) const {
        if (!kept_ || ids_.empty()) return nullptr;
        if (walk_ < ids_.size() && ids_[walk_] == id) return held_[walk_++];
        if (ids_.front() != id) return nullptr;
        walk_ = 1;
        return held_.front();
    }
    // An id list text of any ids, in their order.
    [[nodiscard]] static std::string textOf(const std::vector<std::int64_t>& ids);
    // `held` is where the map keeps the new id's object; it must stay there until `removed`.
    void added(std::int64_t id, const Held* held);
    void removed(std::int64_t id);
    void clear();

private:
    // Edits between two reads before the list is dropped: each edit moves up to the whole array.
    static constexpr std::size_t kEditsKept = 64;
    [[nodiscard]] bool keepEditing();
    [[nodiscard]] std::size_t placeOf(std::int64_t id) const;
    std::vector<std::int64_t> ids_;
    std::vector<const Held*> held_;  // beside ids_
    std::string text_;
    bool kept_ = false;
    bool textKept_ = false;
    std::size_t edits_ = 0;
    mutable std::size_t walk_ = 0;  // the place after the one inWalk answered last
};

std::string idListText(const std::vector<std::int64_t>& ids);

template <class T>
std::string SortedIds<T>::textOf(const std::vector<std::int64_t>& ids) {
    return idListText(ids);
}

template <class T>
bool SortedIds<T>::keepEditing() {
    if (!kept_) return false;
    if (++edits_ <= kEditsKept) return true;
    clear();
    return false;
}

template <class T>
std::size_t SortedIds<T>::placeOf(std::int64_t id) const {
    std::size_t lo = 0, hi = ids_.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (ids_[mid] < id) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

template <class T>
void SortedIds<T>::added(std::int64_t id, const Held* held) {
    textKept_ = false;
    if (!keepEditing()) return;
    const std::size_t at = placeOf(id);
    if (at < ids_.size() && ids_[at] == id) {
        held_[at] = held;
        return;
    }
    ids_.insert(ids_.begin() + std::ptrdiff_t(at), id);
    held_.insert(held_.begin() + std::ptrdiff_t(at), held);
    walk_ = 0;
}

template <class T>
void SortedIds<T>::removed(std::int64_t id) {
    textKept_ = false;
    if (!keepEditing()) return;
    const std::size_t at = placeOf(id);
    if (at == ids_.size() || ids_[at] != id) return;
    ids_.erase(ids_.begin() + std::ptrdiff_t(at));
    held_.erase(held_.begin() + std::ptrdiff_t(at));
    walk_ = 0;
}

template <class T>
void SortedIds<T>::clear() {
    ids_.clear();
    held_.clear();
    kept_ = false;
    textKept_ = false;
    edits_ = 0;
    walk_ = 0;
}

}  // namespace host::headless
