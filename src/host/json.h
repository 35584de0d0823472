#pragma once
// The dynamic value type shared by the host and the system: replies, login data, request
// arguments, battle reports and bus parameters.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/json_pool.h"

namespace host {
// The library's value with its objects, arrays and their members kept in the values' own pool
// (host/json_pool.h): keys in the same order, numbers of the same kinds, only the pieces' home
// differs.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double, JsonAllocator>;

// Deeper than any real reply, login record or layout. Copying, writing or freeing a value
// recurses once per level, so text nested deeper is refused before it becomes a value.
inline constexpr int kJsonDepthLimit = 512;

// Whether no array or object in `text` is nested more than `limit` deep (texts are skipped).
[[nodiscard]] bool jsonNestedWithin(std::string_view text, int limit = kJsonDepthLimit);

// Every JSON text that comes from outside is read here: the value, or a discarded value
// (is_discarded()) when the text is not JSON or is nested beyond kJsonDepthLimit. Never throws.
[[nodiscard]] Json parseJsonText(std::string_view text);

// Hears the members of one section of a text (the object under one key of the top-level object)
// as the reader places them, each once it is whole and while its pieces are still fresh in the
// processor's caches: a caller that reads every record of a large section reads it there, not
// in a second walk over pieces long gone from the caches. `begin` comes when the section's object
// starts, and again if the key comes twice (the later one is the value) or if the reader leaves
// the text to the general parser (which is not heard): what was heard before is then void.
class SectionListener {
public:
    explicit SectionListener(std::string_view section) : section_(section) {}
    virtual ~SectionListener() = default;
    [[nodiscard]] std::string_view section() const { return section_; }
    virtual void begin() = 0;
    virtual void member(const Json& value) = 0;

protected:
    SectionListener(const SectionListener&) = default;
    SectionListener& operator=(const SectionListener&) = default;

private:
    std::string_view section_;
};

// parseJsonText, the members of `listener`'s section heard as they are placed.
[[nodiscard]] Json parseJsonText(std::string_view text, SectionListener& listener);

// Where a text that parseJsonText refuses goes wrong, for the person who wrote it: "line 3,
// column 14: syntax error while parsing object - unexpected '}'; expected string literal", or
// that it is nested too deep; empty when the text is JSON. Never throws.
[[nodiscard]] std::string jsonFault(std::string_view text);
}  // namespace host
