#pragma once
// Ids in ascending order beside a store's map, for the id lists that are read far more often
// than objects come and go: a read is one copy of an array, where a walk of the map's nodes
// misses the processor's caches at every step once thousands are held. The list is built on the
// first read and edited in place from then on; after many edits without a read it is dropped
// and built again on the next read, so a burst of arrivals (a login) costs one build, not an
// array move per arrival.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host::headless {

class SortedIds {
public:
    // The ids, built from `source` (a map keyed by id, in ascending order) when not kept.
    template <class Map>
    [[nodiscard]] const std::vector<std::int64_t>& read(const Map& source) {
        if (!kept_) {
            ids_.clear();
            ids_.reserve(source.size());
            for (const auto& entry : source) ids_.push_back(entry.first);
            kept_ = true;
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
    // An id list text of any ids, in their order.
    [[nodiscard]] static std::string textOf(const std::vector<std::int64_t>& ids);
    void added(std::int64_t id);
    void removed(std::int64_t id);
    void clear();

private:
    // Edits between two reads before the list is dropped: each edit moves up to the whole array.
    static constexpr std::size_t kEditsKept = 64;
    [[nodiscard]] bool keepEditing();
    std::vector<std::int64_t> ids_;
    std::string text_;
    bool kept_ = false;
    bool textKept_ = false;
    std::size_t edits_ = 0;
};

}  // namespace host::headless
