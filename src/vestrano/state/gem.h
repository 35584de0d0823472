#pragma once
// A gem the player owns: the host's gem object joined with its gem.dat row. A gem's id is
// its kind times 100 plus its level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/color.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

class Gem {
public:
    static constexpr const char* kModulePath = "vestrano/object/gem";
    static void load() {}  // wrappers only; nothing to create

    std::int64_t id = 0;
    std::shared_ptr<host::GemObject> gem;

    // None when the player holds no such gem.
    static std::optional<Gem> findById(std::int64_t id);
    // The gem.dat row keyed by the id; nullptr for an id of 0 or less or without a row.
    static RowPtr getGemDataByGid(std::int64_t id);
    // The quality frame of the five quality colours; "gird_3.png" for any other colour.
    static std::string getFrameUrlByColor(std::string_view colour);
    // A localised attribute name, " +" and the row's Value, for the hit, fortitude, unblock and
    // power gems; the empty text for any other gem or without a row.
    static std::string getPropertyDesc(std::int64_t id);

    [[nodiscard]] std::int64_t getCount() const { return gem->GetCount(); }
    void add(std::int64_t n) const { gem->Add(n); }
    void dec(std::int64_t n) const { gem->Dec(n); }
    void setCount(std::int64_t n) const { gem->SetCount(n); }
    [[nodiscard]] std::string getAttrName() const { return gem->GetAttrName(); }
    [[nodiscard]] double getAttrValue() const { return gem->GetAttrValue(); }
    [[nodiscard]] std::int64_t getQuality() const { return gem->GetQualityLevel(); }
    [[nodiscard]] std::string getDesc() const { return gem->GetDesc(); }
    [[nodiscard]] std::int64_t getType() const { return gem->GetGEM_TYPE(); }
    [[nodiscard]] std::int64_t getLevel() const { return gem->GetGemLevel(); }
    [[nodiscard]] std::int64_t getPrice() const { return gem->GetSellPrice(); }
    [[nodiscard]] bool isMax() const { return gem->IsMax(); }

    // From the row: empty texts and white without one.
    [[nodiscard]] RowPtr getData() const { return getGemDataByGid(id); }
    [[nodiscard]] std::string getName() const;
    [[nodiscard]] host::Color getNameColor() const;
    [[nodiscard]] std::string getResource() const;
    [[nodiscard]] std::string getFrameUrl() const;
};

// The quality frame shared by gems and hero cards.
std::string qualityFrameUrl(std::string_view colour);

}  // namespace vestrano
