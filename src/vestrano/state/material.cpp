/*
 * Joins the host's material object with its table row and keeps the pill's count apart from the
 * rest. Reading or changing a count first tests the id: the pill goes to PlayerCoreData, other ids
 * to the host object. Pill changes made here pass through changePill, which compares the count
 * before and after and announces the difference through ItemChanges, so that listeners can follow
 * a count the host does not keep.
 */
#include "vestrano/state/material.h"

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/row_index.h"
#include "vestrano/state/item_changes.h"

namespace vestrano {

namespace {

struct MaterialState {
    static constexpr const char* kModulePath = Material::kModulePath;
    RowIndex rows{"material.dat", {"Id"}};
};

constexpr std::int64_t kPill = PlayerCoreData::kPillMaterialId;

RowPtr rowOrLog(std::int64_t id, const char* what) {
    RowPtr row = Material::getDataById(id);
    if (!row) cclog("Material:" + std::string(what) + ": material " + std::to_string(id) + " has no row in material.dat");
    return row;
}

}  // namespace

void Material::load() { ModuleState<MaterialState>::create(); }
void Material::destroy() { ModuleState<MaterialState>::destroy(); }

std::optional<Material> Material::findById(std::int64_t id) {
    auto object = PlayerCoreData::getMaterialById(id);
    if (!object) return std::nullopt;
    return Material{id, std::move(object)};
}

RowPtr Material::getDataById(std::int64_t id) { return ModuleState<MaterialState>::instance().rows.find({double(id)}); }

std::string Material::getFrameUrlByColor(std::string_view colour) {
    return "uires/ui_3rd/common/bg/frame_" + std::string(colour) + ".png";
}

std::int64_t Material::getId() const { return material->GetID(); }
std::string Material::getName() const { return material->GetMaterialName(); }
host::Color Material::getNameColor() const { return material->GetMaterialNameColor(); }
bool Material::isCombine() const { return material->IsCombine(); }
bool Material::showInBag() const { return material->showInBag(); }
std::string Material::category() const { return material->GetCategory(); }
std::string Material::getDesc() const { return material->GetDesc(); }
std::int64_t Material::getSellPrice() const { return material->GetSellPrice(); }

std::int64_t Material::getCount() const {
    return id == kPill ? PlayerCoreData::getStrongDanCount() : material->GetCount();
}

// Can be const because the count lives in the host object or in PlayerCoreData, not in this
// Material.
void Material::add(std::int64_t n) const {
    if (id == kPill) return changePill(n, false);
    material->Add(n);
}

void Material::dec(std::int64_t n) const {
    // A plain -n would overflow for the smallest int64.
    if (id == kPill) return changePill(negSaturated(n), false);
    material->Dec(n);
}

void Material::setCount(std::int64_t n) const {
    if (id == kPill) return changePill(n, true);
    material->SetCount(n);
}

// Tests Showable for 1 just as changePill does, so this answer and the announcements agree.
bool Material::pillInBag() {
    if (PlayerCoreData::getStrongDanCount() <= 0) return false;
    const RowPtr row = getDataById(kPill);
    return row && row->number("Showable").value_or(0) == 1;
}

// Takes a difference, or the new count when set is true. The count afterwards is read back from
// PlayerCoreData, not worked out from delta.
void Material::changePill(const Json& delta, bool set) const {
    auto apply = [&] {
        if (set)
            PlayerCoreData::setStrongDanCount(delta);
        else
            PlayerCoreData::addStrongDanDelta(delta);
    };
    RowPtr row = rowOrLog(id, "pill count");
    // A pill that the bag does not show still gets its count changed, only without an
    // announcement.
    if (!row || row->number("Showable").value_or(0) != 1) return apply();
    // Has to be read before apply, which changes it.
    const std::int64_t before = PlayerCoreData::getStrongDanCount();
    apply();
    const std::int64_t after = PlayerCoreData::getStrongDanCount();
    // From 0 to 5 is entered, 5 to 3 changed, 3 to 0 left, and 0 to 0 announces nothing. Setting
    // the same positive count again is still announced as changed.
    if (before <= 0 && after > 0)
        ItemChanges::materialEntered(id);
    else if (before > 0 && after > 0)
        ItemChanges::materialChanged(id, "count");
    else if (before > 0)
        ItemChanges::materialLeft(id);
}

std::string Material::getResource() const {
    RowPtr row = rowOrLog(id, "getResource");
    return row ? "uires/ui_3rd/icon/" + row->get("Url") : std::string();
}

std::string Material::getFrameUrl() const {
    RowPtr row = rowOrLog(id, "getFrameUrl");
    return row ? getFrameUrlByColor(row->get("Color")) : std::string();
}

}  // namespace vestrano
