#pragma once
// A material the player owns: the host's material object joined with its material.dat row.
// Material 6, the strengthening pill, is counted by the system itself (PlayerCoreData); its
// host object only has to exist, and its count changes keep the bag's pill cell in step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/color.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class Material {
public:
    static constexpr const char* kModulePath = "vestrano/object/material";
    static void load();
    static void destroy();

    std::int64_t id = 0;
    std::shared_ptr<host::MaterialObject> material;

    // None when the player holds no such material.
    static std::optional<Material> findById(std::int64_t id);
    // The first material.dat row, in file order, whose Id equals `id`, or nullptr.
    static RowPtr getDataById(std::int64_t id);
    // "uires/ui_3rd/common/bg/frame_" + colour + ".png", for any colour.
    static std::string getFrameUrlByColor(std::string_view colour);

    [[nodiscard]] std::int64_t getId() const;
    [[nodiscard]] std::string getName() const;
    [[nodiscard]] host::Color getNameColor() const;
    [[nodiscard]] bool isCombine() const;
    [[nodiscard]] bool showInBag() const;
    // The bag page: "other" or "consume".
    [[nodiscard]] std::string category() const;
    [[nodiscard]] std::string getDesc() const;
    [[nodiscard]] std::int64_t getSellPrice() const;
    // The pill's count is the system's; every other count the host's.
    [[nodiscard]] std::int64_t getCount() const;
    void add(std::int64_t n) const;
    void dec(std::int64_t n) const;
    void setCount(std::int64_t n) const;
    // Whether the pill has a bag cell now: its row shows it in the bag and the player holds some.
    static bool pillInBag();

    [[nodiscard]] RowPtr getData() const { return getDataById(id); }
    // Empty texts (and a log line) without a row.
    [[nodiscard]] std::string getResource() const;
    [[nodiscard]] std::string getFrameUrl() const;

private:
    // Changes the pill count and keeps the pill's bag cell in step.
    void changePill(const Json& delta, bool set) const;
};

}  // namespace vestrano
