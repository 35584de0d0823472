/*
 * Keeps a map from hero id to list row and turns hero state into what a row shows. The host's
 * hooks enter, refresh and delete heroes through the entry points that load registers, while rowOf
 * makes the widget on first demand and detachAll takes the rows off their parents again. The map
 * and the list of made rows hold the same widgets, so a row stays alive while either still has it.
 * The fill helpers find their widgets by layout path, under the names in role_list_item.json, and
 * load must run before any of the pool's methods.
 */
#include "vestrano/features/heroes/hero_row_pool.h"

#include <optional>
#include <string>
#include <vector>

#include "host/effects.h"
#include "host/entries.h"
#include "host/host.h"
#include "host/window_manager.h"
#include "host/widget_path.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"

namespace vestrano {

namespace {

constexpr const char* kFlareTexture = "particles/icon_flaresmall/icon_flaresmall.png";
constexpr const char* kFlarePlist = "particles/icon_flaresmall/icon_flaresmall.plist";

host::Widget part(const host::Widget& row, std::string_view path) { return host::findPath(row, path); }

// Positions count from 1, so the second slot is "role_pl/equip_2_frame". The photo, point and plus
// icons of a slot hang below this path.
std::string slotFrame(int position) { return "role_pl/equip_" + std::to_string(position) + "_frame"; }

// The slot's place in the slot order (1 to 6), none for a key that names no slot.
std::optional<int> positionOf(std::string_view key) {
    const std::vector<std::string> slots = GameController::makeOneEquipTypeTab();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == key) return static_cast<int>(i + 1);
    // The empty result is how updateRoleItem recognises a key that is neither "strength" nor a
    // slot kind.
    return std::nullopt;
}

// One particle batch per row holds the flares of all its slots. It is found again by its tag, so
// filling a row a second time reuses it. The handle is dead when the row has no "role_pl".
host::Widget flareLayer(const host::Widget& row) {
    host::Widget pl = part(row, "role_pl");
    if (!pl) return {};
    host::Widget layer = pl.getChildByTag(RoleListItemPool::kFlareLayerTag);
    if (layer) return layer;
    host::WidgetPtr made = host::effects().createParticleBatch(kFlareTexture);
    layer = host::Widget(made);
    layer.setTag(RoleListItemPool::kFlareLayerTag);
    // The order 5 is the layer's place among the children of role_pl, and the tag given here is
    // what the lookup above relies on.
    pl.addChild(layer, 5, RoleListItemPool::kFlareLayerTag);
    return layer;
}

// The flare's tag within the layer is the slot position, so turning on a slot that already flares
// changes nothing and no second flare piles up on a refill.
void setFlare(const host::Widget& row, int position, bool on) {
    host::Widget layer = flareLayer(row);
    if (!layer) return;
    if (!on) {
        layer.removeChildByTag(position);
        return;
    }
    if (layer.getChildByTag(position)) return;
    host::WidgetPtr made = host::effects().createParticle(kFlarePlist);
    host::EffectNode flare{host::Widget(made)};
    flare.setPositionType(host::ParticlePositionType::Relative);
    host::Widget w = flare.widget();
    const host::Widget frame = part(row, slotFrame(position));
    if (frame) {
        // The frame's position is relative to role_pl, which is also the layer's parent, so the
        // same numbers place the flare over the frame.
        const host::Point at = frame.getPosition();
        w.setPosition(at.x, at.y);
    }
    layer.addChild(w, 0, position);
}

void fillName(const host::Widget& row, const Role& hero) {
    RowPtr data = hero.getData();
    // The hero's Quantity column goes in as the format of the name. A hero without a data row
    // passes a null value instead.
    std::string name = GameController::formatString(hero.getName(), data ? Json(data->get("Quantity")) : Json());
    // A strength level of 3 adds a red "+3" behind the name; level 0 adds nothing.
    if (hero.getStrengthLevel() > 0)
        name += GameController::formatString("+" + std::to_string(hero.getStrengthLevel()), "red");
    part(row, "name_bg_img/name_tx").setText(name);
}

// One slot as the worn piece shows it; the plus mark of an empty slot is the list's to set.
void fillSlot(const host::Widget& row, const Role& hero, const std::string& slot, int position) {
    const std::string frame = slotFrame(position);
    host::Widget frameImg = part(row, frame);
    host::Widget photo = part(row, frame + "/photo_ico");
    host::Widget point = part(row, frame + "/point_ico");
    const std::int64_t wornId = hero.getEquipIdByType(slot);
    // An id of 0 or less means nothing is worn. An id that finds no piece takes the same path, so
    // the slot then looks empty.
    const std::optional<Equip> worn = wornId > 0 ? Equip::findById(wornId) : std::nullopt;
    if (!worn) {
        photo.setVisible(false);
        point.setVisible(false);
        setFlare(row, position, false);
        // An empty slot shows the grid picture of its own kind, named by the slot key, in place of
        // the worn piece's frame.
        frameImg.loadTexture("uires/ui_3rd/common/bg/grid_" + slot + ".png");
        return;
    }
    photo.setVisible(true);
    photo.loadTexture(worn->getResource());
    frameImg.loadTexture(worn->getFrameUrl());
    // A worn piece always hides the plus mark, since the list may have set it while the slot was
    // empty.
    part(row, frame + "/add_ico").setVisible(false);
    // The red point goes out on every refill, so whoever shows the row has to decide it anew
    // afterwards.
    point.setVisible(false);
    setFlare(row, position, worn->getGodID() > 0);
}

void fillRow(const host::Widget& row, const Role& hero) {
    part(row, "photo_bg_img").loadTexture(hero.getFrameUrl());
    part(row, "photo_bg_img/photo_ico").loadTexture(hero.getResource(RESOURCE_TYPE::ICON));
    part(row, "role_pl/type_ico").loadTexture(hero.getSoldierTypeIco());
    fillName(row, hero);
    const std::vector<std::string> slots = GameController::makeOneEquipTypeTab();
    for (std::size_t i = 0; i < slots.size(); ++i) fillSlot(row, hero, slots[i], static_cast<int>(i + 1));
    host::Widget button = part(row, "item_btn");
    GameController::addButtonSound(button, BUTTON_SOUND_TYPE::CLICK_EFFECT);
}

// The size is checked before the element is read, so a short or non-array argument list gives none
// and the hook does nothing.
std::optional<std::int64_t> heroArg(const Json& args, std::size_t at) {
    return args.is_array() && args.size() > at ? wholeNumber(args[at]) : std::nullopt;
}

}  // namespace

void RoleListItemPool::load() {
    ModuleState<RoleListItemPool>::create();
    // The entry points capture nothing and reach the pool through instance() on each call, so they
    // hold no reference to the pool that a second load replaces.
    host::entries().add("createRoleItemAPI", [](const Json& args) {
        if (const auto rid = heroArg(args, 0)) createRoleItem(*rid);
        return Json();
    });
    // The host hands the key first.
    host::entries().add("updateRoleItemAPI", [](const Json& args) {
        // Finding an id at index 1 also proves that index 0 exists, which lets the next line read
        // the key without a size check of its own.
        const auto rid = heroArg(args, 1);
        if (rid && args[0].is_string()) updateRoleItem(*rid, args[0].get<std::string>());
        return Json();
    });
    host::entries().add("deleteRoleItemAPI", [](const Json& args) {
        if (const auto rid = heroArg(args, 0)) deleteRoleItem(*rid);
        return Json();
    });
}

RoleListItemPool& RoleListItemPool::instance() { return ModuleState<RoleListItemPool>::instance(); }

void RoleListItemPool::createRoleItem(std::int64_t rid) {
    const std::optional<Role> hero = Role::findById(rid);
    if (!hero) {
        cclog("RoleListItemPool: no hero " + std::to_string(rid) + " to make a row for");
        return;
    }
    // try_emplace leaves a hero already entered as it is, so its made row survives a second create
    // and is only filled again.
    auto it = instance().rows.try_emplace(rid).first;
    if (it->second) fillRow(host::Widget(it->second), *hero);
}

void RoleListItemPool::updateRoleItem(std::int64_t rid, const std::string& key) {
    const auto& rows = instance().rows;
    const auto it = rows.find(rid);
    // A hero whose row is not made yet needs no update: rowOf fills the row from the hero's state
    // at that time.
    if (it == rows.end() || !it->second) return;
    const host::Widget row(it->second);
    const std::optional<Role> hero = Role::findById(rid);
    if (!hero) return;
    if (key == "strength") return fillName(row, *hero);
    if (const std::optional<int> position = positionOf(key)) fillSlot(row, *hero, key, *position);
}

void RoleListItemPool::deleteRoleItem(std::int64_t rid) {
    auto& rows = instance().rows;
    auto it = rows.find(rid);
    if (it == rows.end()) return;
    if (it->second) host::Widget(it->second).removeFromParentAndCleanup(true);
    // Only the map's entry goes here. The pair in the made list keeps the widget until detachAll
    // finds the id missing.
    rows.erase(it);
}

// This is the live map, so a caller walking it must not enter or delete heroes on the way: an
// insert may rehash and an erase ends that entry's iterator.
const RoleListItemPool::Rows& RoleListItemPool::getAllRoles() { return instance().rows; }

bool RoleListItemPool::has(std::int64_t rid) { return instance().rows.count(rid) > 0; }

host::Widget RoleListItemPool::rowOf(std::int64_t rid) {
    auto& rows = instance().rows;
    auto it = rows.find(rid);
    if (it == rows.end()) return {};
    if (!it->second) {
        const std::optional<Role> hero = Role::findById(rid);
        // Both failures below leave the entry empty, so the next call tries again.
        if (!hero) {
            cclog("RoleListItemPool: no hero " + std::to_string(rid) + " to make a row for");
            return {};
        }
        host::WidgetPtr made = host::windows().createWidgetByName(kLayout);
        if (!made) {
            cclog(std::string("RoleListItemPool: layout '") + kLayout + "' not made");
            return {};
        }
        it->second = std::move(made);
        // Recorded in step with the map, because detachAll only reaches rows that stand in this
        // list.
        instance().made.emplace_back(rid, it->second);
        fillRow(host::Widget(it->second), *hero);
    }
    return host::Widget(it->second);
}

void RoleListItemPool::detachAll() {
    RoleListItemPool& pool = instance();
    // A row its hero no longer has (the hero deleted, or entered again since) leaves the list.
    std::size_t kept = 0;
    for (auto& entry : pool.made) {
        const auto it = pool.rows.find(entry.first);
        // An id entered again after a delete has an empty or newer row, so comparing the widgets
        // as well as the ids drops the old pair.
        if (it == pool.rows.end() || it->second != entry.second) continue;
        host::Widget row(entry.second);
        if (row.getParent()) row.removeFromParentAndCleanup(false);
        // Kept pairs move down over dropped ones: of A, B, C with B dropped, C moves to index 1
        // and the resize leaves two. The address check avoids moving a pair onto itself.
        if (&pool.made[kept] != &entry) pool.made[kept] = std::move(entry);
        ++kept;
    }
    pool.made.resize(kept);
}

}  // namespace vestrano
