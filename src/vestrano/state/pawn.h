#pragma once
// Shop goods the player holds. The wrapper keeps only the id and asks the host for its goods
// object again on every operation; an operation on goods the player no longer holds logs and
// gives 0 or the empty text.
#include <cstdint>
#include <optional>
#include <string>

namespace vestrano {

class PawnGoods {
public:
    static constexpr const char* kModulePath = "vestrano/object/pawn";
    static void load() {}  // wrappers only; nothing to create

    std::int64_t id = 0;

    // None when the host has no goods object of that id.
    static std::optional<PawnGoods> findById(std::int64_t id);

    [[nodiscard]] std::int64_t getCount() const;
    [[nodiscard]] std::string getResource() const;
    void add(std::int64_t n) const;
    void dec(std::int64_t n) const;
    void setCount(std::int64_t n) const;
};

}  // namespace vestrano
