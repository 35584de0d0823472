/*
 * Builds bag cells late and refreshes them in place. A create call puts an empty entry in one of
 * four id-to-cell maps; the first lend makes the widget, binds its parts and fills them from the
 * stored object, and later lends return the same widget. Updates touch built cells only, since an
 * unbuilt one reads the object's current values when it is first lent. Host entries and store
 * announcements end in the same create, update and delete methods, and load() must run before
 * either can reach the pool.
 */
#include "vestrano/features/bag/bag_cell_pool.h"

#include <utility>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "host/entries.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "host/widget_path.h"
#include "host/window_manager.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/item_changes.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

constexpr std::int64_t kPill = PlayerCoreData::kPillMaterialId;

// The pool's ear on the stores' announcements while it is loaded.
ItemChanges::Token listening = 0;

void notHeld(const char* kind, std::int64_t id) {
    cclog("BagItemPool: " + std::string(kind) + " " + std::to_string(id) + " is not held; no cell");
}

// The parts of a cell its fill writes, found in one walk; a part the layout lacks stays a dead
// handle, which draws nothing.
constexpr std::string_view kPartNames[] = {"grid_img", "icon_img", "name_label", "corner_label", "star_label"};

// The handles are taken by position, so the order of kPartNames and these indexes must change
// together: 3 is corner_label, 4 is star_label.
void bindParts(BagItemPool::BagCell& cell) {
    const std::vector<host::Widget> parts = host::findEachBelow(host::Widget(cell.node), kPartNames);
    cell.frame = host::ui::as<host::ui::ImageView>(parts[0]);
    cell.icon = host::ui::as<host::ui::ImageView>(parts[1]);
    cell.name = host::ui::as<host::ui::Label>(parts[2]);
    cell.corner = host::ui::as<host::ui::Label>(parts[3]);
    cell.star = host::ui::as<host::ui::Label>(parts[4]);
}

// The frame, the icon inside it and the name: what every kind's cell shows alike.
void fillFace(const BagItemPool::BagCell& cell, const std::string& frame, const std::string& icon, const std::string& name) {
    host::ui::ImageView(cell.frame).loadTexture(frame);
    host::ui::ImageView(cell.icon).loadTexture(icon);
    host::ui::Label(cell.name).setText(name);
}

void fillCount(const BagItemPool::BagCell& cell, std::int64_t count) {
    host::ui::Label(cell.corner).setText(std::string("x").append(std::to_string(count)));
}

// The star number is written only from 2 up: a god id of 5 with 3 stars shows "3", with 1 star an
// empty label. A god id of 0 hides the label and passes false to the flare.
void fillGodState(const BagItemPool::BagCell& cell, const Equip& piece) {
    const bool god = piece.getGodID() > 0;
    showGodFlare(cell.frame.widget(), god);
    host::ui::Label star = cell.star;
    star.setVisible(god);
    if (god) star.setText(piece.getGodStar() > 1 ? std::to_string(piece.getGodStar()) : "");
}

// The pill's amount is read from PlayerCoreData, not from its material record. The first fill and
// the later recounts both come through here, so they agree.
std::int64_t materialCount(const Material& m) { return m.id == kPill ? PlayerCoreData::getStrongDanCount() : m.getCount(); }

// Reads a hook's arguments: the id alone, or the key first and the id second.
std::optional<std::int64_t> idArg(const Json& args, std::size_t at) {
    return args.is_array() && args.size() > at ? wholeNumber(args[at]) : std::nullopt;
}

// Serves the delete hooks too, as they take the same single id. The pool is looked up at call
// time, so an entry keeps no pointer to a pool that destroy() has ended. The name is kept as a
// bare pointer and must live as long as the entry, as a string literal does.
void addCreate(const char* name, void (BagItemPool::*op)(std::int64_t)) {
    host::entries().add(name, [name, op](const Json& args) {
        if (auto id = idArg(args, 0)) (BagItemPool::instance().*op)(*id);
        else cclog(std::string(name) + ": no object id in " + args.dump());
        return Json();
    });
}
// These hooks send the field name first: ["count", 28] updates id 28. Finding an id at index 1
// also proves that args[0] exists.
void addUpdate(const char* name, void (BagItemPool::*op)(std::int64_t, const std::string&)) {
    host::entries().add(name, [name, op](const Json& args) {
        if (auto id = idArg(args, 1)) (BagItemPool::instance().*op)(*id, textOf(args[0]));
        else cclog(std::string(name) + ": no object id in " + args.dump());
        return Json();
    });
}

}  // namespace

void BagItemPool::load() {
    ModuleState<BagItemPool>::createIfAbsent();
    addCreate("createEquipItemAPI", &BagItemPool::createEquipItem);
    addUpdate("updateEquipItemAPI", &BagItemPool::updateEquipItem);
    addCreate("deleteEquipItemAPI", &BagItemPool::deleteEquipItem);
    addCreate("createCardItemAPI", &BagItemPool::createCardItem);
    addUpdate("updateCardItemAPI", &BagItemPool::updateCardItem);
    addCreate("deleteCardItemAPI", &BagItemPool::deleteCardItem);
    addCreate("createGemItemAPI", &BagItemPool::createGemItem);
    addUpdate("updateGemItemAPI", &BagItemPool::updateGemItem);
    addCreate("deleteGemItemAPI", &BagItemPool::deleteGemItem);
    addCreate("createMaterialItemAPI", &BagItemPool::createMaterialItem);
    addUpdate("updateMaterialItemAPI", &BagItemPool::updateMaterialItem);
    addCreate("deleteMaterialItemAPI", &BagItemPool::deleteMaterialItem);
    ItemChanges::stopListening(listening);  // a reload listens once
    // Equipment is only announced here when it changes, and cards and gems not at all, so this
    // listener never enters or drops those three kinds.
    listening = ItemChanges::listen({
        .equipChanged = [](std::int64_t id, const std::string& key) { instance().updateEquipItem(id, key); },
        .materialEntered = [](std::int64_t id) { instance().createMaterialItem(id); },
        .materialChanged = [](std::int64_t id, const std::string& key) { instance().updateMaterialItem(id, key); },
        .materialLeft = [](std::int64_t id) { instance().deleteMaterialItem(id); },
    });
    // The pill's count is the system's, announced only as it changes: one held already is entered.
    if (Material::pillInBag()) instance().createMaterialItem(kPill);
}

// Listening stops first, so no announcement reaches a pool that is being emptied. The exchange
// leaves 0 in the token, and a second call then returns at the exists() test.
void BagItemPool::destroy() {
    ItemChanges::stopListening(std::exchange(listening, 0));
    if (!ModuleState<BagItemPool>::exists()) return;
    BagItemPool& pool = instance();
    // drop() erases the entry it is given, so the loop takes the first key afresh each time
    // instead of stepping an iterator that the erase has ended.
    for (Cells* cells : {&pool.equips_, &pool.cards_, &pool.gems_, &pool.materials_})
        while (!cells->empty()) pool.drop(*cells, cells->begin()->first);
    ModuleState<BagItemPool>::destroy();
}

BagItemPool& BagItemPool::instance() { return ModuleState<BagItemPool>::instance(); }

// The pointer returned stays good until this id is erased, because std::map does not move its
// elements. A layout that cannot be made leaves the entry unbuilt, and the next request tries
// again.
BagItemPool::BagCell* BagItemPool::cellOf(Cells& cells, std::int64_t id, const char* layout, bool& built) {
    built = false;
    auto it = cells.find(id);
    if (it == cells.end()) return nullptr;
    BagCell& cell = it->second;
    if (cell.node) return &cell;
    host::WidgetPtr made = host::windows().createWidgetByName(layout);
    if (!made) return nullptr;
    built = true;
    cell.node = std::move(made);
    bindParts(cell);
    return &cell;
}

// An unknown id and an entered but unbuilt one both give null, which is how the updates pass over
// cells with nothing drawn yet.
const BagItemPool::BagCell* BagItemPool::existing(const Cells& cells, std::int64_t id) {
    auto it = cells.find(id);
    return it == cells.end() || !it->second.node ? nullptr : &it->second;
}

void BagItemPool::drop(Cells& cells, std::int64_t id) {
    auto it = cells.find(id);
    if (it == cells.end()) return;
    if (it->second.node) {
        // Detach before the move: afterwards the pointer belongs to retired_ and the entry can no
        // longer be relied on to name the widget.
        host::Widget(it->second.node).removeFromParentAndCleanup(true);
        retired_.retire(std::move(it->second.node));
    }
    cells.erase(it);
}

template <class Fill>
void BagItemPool::enter(Cells& cells, std::int64_t id, Fill fill) {
    // try_emplace leaves an existing entry alone, so a repeated create keeps the widget a page may
    // have attached and only refills it.
    auto it = cells.try_emplace(id).first;
    if (it->second.node) fill(it->second, id);
}

template <class Fill>
host::WidgetPtr BagItemPool::shown(Cells& cells, std::int64_t id, const char* layout, Fill fill) {
    bool built = false;
    BagCell* cell = cellOf(cells, id, layout, built);
    if (!cell) return nullptr;
    // Only the call that built the cell fills it; after that, creates and updates keep it current.
    // When the fill fails the id stays entered, so a later lend starts again from the layout.
    if (built && !fill(*cell, id)) {
        *cell = BagCell();  // the object left without its delete: no cell for it
        return nullptr;
    }
    return cell->node;
}

// False means the object is not in the store and nothing was drawn. shown() then discards the new
// cell, while enter() ignores the result because its caller has just found the object.
bool BagItemPool::fillEquip(const BagCell& cell, std::int64_t id) {
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece) {
        notHeld("equipment", id);
        return false;
    }
    // Equipment shows its level where the other kinds show their name: level 12 reads "Lv.12".
    fillFace(cell, piece->getFrameUrl(), piece->getResource(), "Lv." + std::to_string(piece->getLevel()));
    fillGodState(cell, *piece);
    return true;
}

bool BagItemPool::fillCard(const BagCell& cell, std::int64_t id) {
    const std::optional<RoleCard> card = RoleCard::findById(id);
    if (!card) {
        notHeld("hero card", id);
        return false;
    }
    fillFace(cell, card->getFrameUrl(), card->getResource(RESOURCE_TYPE::ICON), card->getName());
    fillCount(cell, card->getCount());
    return true;
}

bool BagItemPool::fillGem(const BagCell& cell, std::int64_t id) {
    const std::optional<Gem> gem = Gem::findById(id);
    if (!gem) {
        notHeld("gem", id);
        return false;
    }
    fillFace(cell, gem->getFrameUrl(), gem->getResource(), gem->getName());
    fillCount(cell, gem->getCount());
    return true;
}

bool BagItemPool::fillMaterial(const BagCell& cell, std::int64_t id) {
    const std::optional<Material> material = Material::findById(id);
    if (!material) {
        notHeld("material", id);
        return false;
    }
    fillFace(cell, material->getFrameUrl(), material->getResource(), material->getName());
    fillCount(cell, materialCount(*material));
    return true;
}

// The lookup comes before the entry, so an id that is not held leaves nothing behind for later
// lends to build. The other three creates follow the same steps.
void BagItemPool::createEquipItem(std::int64_t id) {
    if (!Equip::findById(id)) return notHeld("equipment", id);
    enter(equips_, id, fillEquip);
}

void BagItemPool::createCardItem(std::int64_t id) {
    if (!RoleCard::findById(id)) return notHeld("hero card", id);
    enter(cards_, id, fillCard);
}

void BagItemPool::createGemItem(std::int64_t id) {
    if (!Gem::findById(id)) return notHeld("gem", id);
    enter(gems_, id, fillGem);
}

void BagItemPool::createMaterialItem(std::int64_t id) {
    if (!Material::findById(id)) return notHeld("material", id);
    enter(materials_, id, fillMaterial);
}

host::WidgetPtr BagItemPool::lendEquip(std::int64_t id) { return shown(equips_, id, kEquipLayout, fillEquip); }
host::WidgetPtr BagItemPool::lendCard(std::int64_t id) { return shown(cards_, id, kCardLayout, fillCard); }
host::WidgetPtr BagItemPool::lendGem(std::int64_t id) { return shown(gems_, id, kGemLayout, fillGem); }
host::WidgetPtr BagItemPool::lendMaterial(std::int64_t id) { return shown(materials_, id, kMaterialLayout, fillMaterial); }

// Only the two fields that fillGodState draws pass the test. Either one redraws both star and
// flare, since the star's visibility depends on the god id as well.
void BagItemPool::updateEquipItem(std::int64_t id, const std::string& key) {
    if (key != "wGodID" && key != "wStar") return;
    const BagCell* cell = existing(equips_, id);
    if (!cell) return;
    if (const std::optional<Equip> piece = Equip::findById(id)) fillGodState(*cell, *piece);
    else notHeld("equipment", id);
}

// Item supplies the store lookup and the count argument says how to read the amount, which lets
// materials pass materialCount for the pill's sake.
template <class Item, class Count>
void BagItemPool::recount(const Cells& cells, std::int64_t id, const std::string& key, const char* kind, Count count) {
    const BagCell* cell = existing(cells, id);
    if (key != "count" || !cell) return;
    if (const std::optional<Item> item = Item::findById(id)) fillCount(*cell, count(*item));
    else notHeld(kind, id);
}

void BagItemPool::updateCardItem(std::int64_t id, const std::string& key) {
    recount<RoleCard>(cards_, id, key, "hero card", [](const RoleCard& c) { return c.getCount(); });
}

void BagItemPool::updateGemItem(std::int64_t id, const std::string& key) {
    recount<Gem>(gems_, id, key, "gem", [](const Gem& g) { return g.getCount(); });
}

void BagItemPool::updateMaterialItem(std::int64_t id, const std::string& key) {
    recount<Material>(materials_, id, key, "material", materialCount);
}

}  // namespace vestrano
