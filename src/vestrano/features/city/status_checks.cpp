#include "vestrano/features/city/status_checks.h"

#include <cstdint>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/entries.h"
#include "host/host.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/state/bag_reading.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

double level() { return static_cast<double>(PlayerCoreData::getPlayerLevel()); }
bool below(const char* openLevelKey) { return level() < getGlobalIntegerValue(openLevelKey); }

void send(UiMan::Msg msg) { UiMan::sendMessage(msg); }
void trayFlag(const std::string& type) { UiMan::sendMessage(UiMan::MSG::UPDTAE_LB_FLAG, Json{{"type", type}}); }


// The hero whose weakest worn piece a slot key records.
struct Holder {
    std::int64_t hero = 0;
    double weight = 0;
};

// Each slot kind is its own key, except that magic heroes (troop type above 3) compare their
// weapons only among themselves. Keys are numbered once per check: a slot's key is the first
// place of its kind in the list, and the magic weapons' key is the list's size.
struct SlotKeys {
    explicit SlotKeys(const std::vector<std::string>& slots) : kinds(slots), plain(slots.size()) {
        for (std::size_t s = 0; s < slots.size(); ++s)
            plain[s] = std::size_t(std::find(slots.begin(), slots.end(), slots[s]) - slots.begin());
    }
    [[nodiscard]] std::size_t count() const { return kinds.size() + 1; }
    [[nodiscard]] std::size_t of(std::size_t s, bool magic) const {
        return magic && kinds[s] == "weapon" ? kinds.size() : plain[s];
    }
    const std::vector<std::string>& kinds;
    std::vector<std::size_t> plain;
};

bool isMagic(const Role& hero) {
    RowPtr row = hero.getData();
    return row && row->number("Soldier").value_or(0) > 3;
}

// Which heroes are magic, kept from one check to the next: reading it is a look-up of the
// hero's row and of its troop type field, several misses of the processor's caches a hero at
// thousands of heroes, on every show of the city. The flags hold for the heroes in the order
// they were read for and for one read of the hero table; the tables are not written while the
// game runs.
struct MagicHeroes {
    static constexpr const char* kModulePath = "vestrano/checkStatus (magic heroes)";
    std::vector<std::int64_t> heroes;
    std::vector<bool> magic;
    TableRead tableFrom;

    // Whether each of `list` is magic, in its order.
    const std::vector<bool>& of(const std::vector<Role>& list) {
        const TableRead read = TableRead::of(GameData::instance().getArrayData("role.dat"));
        if (read == tableFrom && sameHeroes(list)) return magic;
        heroes.resize(list.size());
        magic.resize(list.size());
        for (std::size_t h = 0; h < list.size(); ++h) {
            heroes[h] = list[h].id;
            magic[h] = isMagic(list[h]);
        }
        tableFrom = read;
        return magic;
    }

private:
    [[nodiscard]] bool sameHeroes(const std::vector<Role>& list) const {
        if (list.size() != heroes.size()) return false;
        for (std::size_t h = 0; h < list.size(); ++h)
            if (list[h].id != heroes[h]) return false;
        return true;
    }
};

// The bag's pieces by id, read in one pass in the host's id order: the hero check then finds
// each worn piece here instead of asking the host once per slot of every hero, which in
// fight-force order jumps over the whole store for every piece (at thousands of heroes the
// store no longer fits the processor's caches).
class BagPieces {
public:
    BagPieces() { index(BagReading::current()->pieces()); }
    // The weight of the piece `id`, none when the player has no such piece.
    std::optional<double> weight(std::int64_t id) {
        const Piece* at = find(id);
        if (at == nullptr) return std::nullopt;
        if (auto known = byTable_.find(at->tableId); known != byTable_.end()) return known->second;
        if (RowPtr row = Equip::getDataById(at->tableId)) {
            const double w = row->number("EquipShowMod").value_or(0);
            byTable_.emplace(at->tableId, w);
            return w;
        }
        // No row: the piece itself reports it, as every read of its weight does.
        const std::optional<Equip> piece = Equip::findById(id);
        return piece ? piece->getCosplayWeight() : 0;
    }

private:
    struct Piece {
        std::int64_t id;
        std::int64_t tableId;
    };
    // An open table of the pieces themselves (id and table id together), at least half as long
    // again as the pieces, probed in line from the id's hash, with a bit per place telling the
    // taken ones: a worn piece is found in one or two probes, each one read of the table, where a
    // search of the sorted ids takes one step per halving, each a likely miss of the caches at
    // thousands of pieces.
    void index(const std::vector<BagPiece>& pieces) {
        std::size_t size = 2;
        while (size < pieces.size() + pieces.size() / 2 + 1) size *= 2;
        mask_ = size - 1;
        table_ = std::make_unique_for_overwrite<Piece[]>(size);  // read only where taken_ says so
        taken_.assign((size + 63) / 64, 0);
        for (const BagPiece& piece : pieces) {
            std::size_t at = home(piece.id);
            while (taken(at)) at = (at + 1) & mask_;
            table_[at] = Piece{piece.id, piece.tableId};
            taken_[at / 64] |= std::uint64_t(1) << (at % 64);
        }
    }
    [[nodiscard]] bool taken(std::size_t at) const { return (taken_[at / 64] >> (at % 64)) & 1; }
    [[nodiscard]] std::size_t home(std::int64_t id) const {
        return std::size_t((std::uint64_t(id) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }
    [[nodiscard]] const Piece* find(std::int64_t id) const {
        for (std::size_t at = home(id); taken(at); at = (at + 1) & mask_)
            if (table_[at].id == id) return &table_[at];
        return nullptr;
    }
    std::unique_ptr<Piece[]> table_;
    std::vector<std::uint64_t> taken_;
    std::size_t mask_ = 0;
    std::unordered_map<std::int64_t, double> byTable_;  // weights of the table ids met so far
};

bool heroDotDue() {
    const std::vector<Role> heroes = Role::getRolesWithSort();
    const std::vector<std::string> slots = GameController::makeOneEquipTypeTab();
    const std::size_t kinds = slots.size();
    BagPieces bag;
    // What each hero wears, slot by slot (slot s, hero h at s * heroes + h, so that the second
    // pass reads each slot's row in order): the weight of the worn piece, and whether there is
    // one, in two plain arrays. An optional weight per slot would be written in two parts and
    // read back whole, a read the processor waits on (about a twelfth of the show at 3 000
    // heroes in a profile).
    const std::size_t count = heroes.size();
    std::vector<double> weight(count * kinds);
    std::vector<char> wearing(count * kinds, 0);
    const std::vector<bool>& magic = ModuleState<MagicHeroes>::createIfAbsent().of(heroes);
    const SlotKeys keys(slots);
    std::vector<std::optional<Holder>> weakest(keys.count());
    for (std::size_t h = 0; h < count; ++h) {
        for (std::size_t s = 0; s < kinds; ++s) {
            const std::optional<double> w = bag.weight(heroes[h].getEquipIdByType(slots[s]));
            if (!w) continue;
            weight[s * count + h] = *w;
            wearing[s * count + h] = 1;
            std::optional<Holder>& holder = weakest[keys.of(s, magic[h])];
            if (!holder || *w < holder->weight) holder = Holder{heroes[h].id, *w};
        }
    }
    for (std::size_t s = 0; s < kinds; ++s)
        for (std::size_t h = 0; h < count; ++h) {
            const bool worn = wearing[s * count + h] != 0;
            // A worn piece matters only for the slot's weakest holder: skip asking for the
            // best bag piece where its answer cannot make the dot due.
            if (worn && weakest[keys.of(s, magic[h])]->hero != heroes[h].id) continue;
            const std::optional<double> best = bag.weight(Equip::GetBestEquipIDFromBag(slots[s], heroes[h].id));
            if (!best) continue;
            if (!worn || *best > weight[s * count + h]) return true;
        }
    return false;
}

}  // namespace

void CheckStatus::load() {
    ModuleState<MagicHeroes>::create();
    using Fn = void (*)();
    static const std::pair<const char*, Fn> kEntries[] = {
        {"checkRank", checkRank}, {"checkRongLian", checkRongLian}, {"checkFreeSolicit", checkFreeSolicit},
        {"checkTrain", checkTrain}, {"checkBag", checkBag}, {"checkDragonBall", checkDragonBall},
        {"checkShopRole", checkShopRole}, {"hideFoodFlag", hideFoodFlag}, {"showRankFlag", showRankFlag},
        {"hideRankFlag", hideRankFlag}, {"showSemltFlag", showSemltFlag}, {"hideSemltFlag", hideSemltFlag},
        {"showFreeSolicitFlag", showFreeSolicitFlag}, {"hideFreeSolicitFlag", hideFreeSolicitFlag},
        {"showTrainingFlag", showTrainingFlag}, {"hideTrainingFlag", hideTrainingFlag},
        {"showTowerFlag", showTowerFlag}, {"hideTowerFlag", hideTowerFlag}, {"showBagFlag", showBagFlag},
        {"hideBagFlag", hideBagFlag}, {"showNewMsg", showNewMsg}, {"hideNewMsg", hideNewMsg},
        {"showDragonFlag", showDragonFlag}, {"hideDragonFlag", hideDragonFlag}, {"showHeroFlag", showHeroFlag},
        {"hideHeroFlag", hideHeroFlag}, {"showGiftFlag", showGiftFlag}, {"hideGiftFlag", hideGiftFlag},
        {"showHookFlag", showHookFlag}, {"hideHookFlag", hideHookFlag}};
    for (const auto& [name, fn] : kEntries)
        host::entries().add(name, [fn = fn](const Json&) {
            fn();
            return Json();
        });
    host::entries().add("checkHero", [](const Json&) { return Json(checkHero()); });
    host::entries().add("showFoodFlag", [](const Json& args) {
        const Json& full = args.is_array() && !args.empty() ? args[0] : args;
        showFoodFlag(full == true);
        return Json();
    });
}

void checkRank() {
    if (below("RankOpenLevel")) return;
    const RankMyData& mine = RankData::getMyData();
    if (!mine.gotReward && mine.rankLevel > 0) showRankFlag();
    else hideRankFlag();
}

void checkRongLian() {
    if (below("ForgeOpenLevel")) return;
    const std::shared_ptr<const BagReading> bag = BagReading::current();
    if (bag_lists::smeltingDue({bag->unworn(), bag->unwornPlain()}, PlayerCoreData::getEquipMaxSize()))
        showSemltFlag();
    else
        hideSemltFlag();
}

bool checkHero() {
    if (heroDotDue()) {
        showHeroFlag();
        return true;
    }
    hideHeroFlag();
    return false;
}

void checkFreeSolicit() {
    if (below("GetGodRoleOpenLevel")) return hideFreeSolicitFlag();
    host::SelfObject* self = host::player().getSelfObject();
    const std::int64_t now = UserData::getServerTime();
    // Before login there is no player object: nothing is free.
    if (self != nullptr && self->GetTavernCommonCount() < 3 && now > self->GetTavernCommonFree())
        return showFreeSolicitFlag();
    if (below("CashDrawHero")) return hideFreeSolicitFlag();
    if (self != nullptr && now > self->GetTavernCashFree()) return showFreeSolicitFlag();
    hideFreeSolicitFlag();
}

void checkTrain() {
    if (below("TrainingOpenLevel")) return;
    const std::int64_t now = UserData::getServerTime();
    bool ready = false;
    for (const TrainingSeat& seat : PlayerCoreData::getTrainingData())
        if (seat.level != -1 && seat.time && *seat.time <= now) ready = true;
    if (ready) showTrainingFlag();
    else hideTrainingFlag();
}

void checkBag() {
    if (PlayerCoreData::isEquipFull()) showBagFlag();
    else hideBagFlag();
}

void checkDragonBall() {
    const auto balls = static_cast<std::int64_t>(GameData::instance().getArrayData("dragonball.dat").size());
    if (DragonData::getData().light_num >= balls) return hideDragonFlag();
    auto item = Material::findById(CheckStatus::kDragonBallItem);
    if (item && item->getCount() > 0) showDragonFlag();
    else hideDragonFlag();
}

void checkShopRole() {
    requireModule("vestrano/data/shop_role");
    const Json& shop = ShopRoleData::getData();
    const std::optional<std::int64_t> fresh =
        shop.is_object() && shop.contains("fresh_time") ? wholeNumber(shop["fresh_time"]) : std::nullopt;
    const bool open = fresh && UserData::getServerTime() >= *fresh && !below("GetGodRoleOpenLevel");
    setIsShowShopRole(open);
    updateAllFuncBtnPos_CurrencyFrame();
}

void checkFood() {}
void checkGold() {}
void checkMine() {}
void checkTower() {}
void checkEquip() {}
void checkShop() {}
void checkLegion() {}
void checkAchievement() {}
void checkBueaty() {}
void checkMessage() {}
void checkStronger() {}
void checkSetting() {}
void checkActive() {}
void checkNotice() {}
void checkChat() {}
void checkDuplicate() {}
void checkEmBattle() {}
void checkFirstPay() {}
void checkActivities() {}

void showFoodFlag(bool isFull) { send(isFull ? UiMan::MSG::CITY_FOOD_SHOW_FULL : UiMan::MSG::CITY_FOOD_SHOW_NEW); }
void hideFoodFlag() { send(UiMan::MSG::CITY_FOOD_HIDE_NEW); }
void showGoldFlag() {}
void hideGoldFlag() {}
void showMineFlag() {}
void hideMineFlag() {}
void showRankFlag() { send(UiMan::MSG::CITY_RANK_SHOW_NEW); }
void hideRankFlag() { send(UiMan::MSG::CITY_RANK_HIDE_NEW); }
void showSemltFlag() { send(UiMan::MSG::CITY_SMELT_SHOW_NEW); }
void hideSemltFlag() { send(UiMan::MSG::CITY_SMELT_HIDE_NEW); }
void showFreeSolicitFlag() { send(UiMan::MSG::CITY_TAVERN_SHOW_NEW); }
void hideFreeSolicitFlag() { send(UiMan::MSG::CITY_TAVERN_HIDE_NEW); }
void showTrainingFlag() { send(UiMan::MSG::CITY_TRAIN_SHOW_NEW); }
void hideTrainingFlag() { send(UiMan::MSG::CITY_TRAIN_HIDE_NEW); }
void showTowerFlag() { send(UiMan::MSG::CITY_TOWER_SHOW_NEW); }
void hideTowerFlag() { send(UiMan::MSG::CITY_TOWER_HIDE_NEW); }
void showBagFlag() { trayFlag("showBagFlag"); }
void hideBagFlag() { trayFlag("hideBagFlag"); }
void showNewMsg() { trayFlag("showMsgFlag"); }
void hideNewMsg() { trayFlag("hideMsgFlag"); }
void showDragonFlag() { trayFlag("showDragonFlag"); }
void hideDragonFlag() { trayFlag("hideDragonFlag"); }
void showHeroFlag() { trayFlag("showHeroFlag"); }
void hideHeroFlag() { trayFlag("hideHeroFlag"); }
void showGiftFlag() { trayFlag("showGiftFlag"); }
void hideGiftFlag() { trayFlag("hideGiftFlag"); }
void showHookFlag() { trayFlag("showHookFlag"); }
void hideHookFlag() { trayFlag("hideHookFlag"); }

}  // namespace vestrano
