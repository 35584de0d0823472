/*
 * Checks the headless host's object store, and the parsers that feed it awards, equipment, heroes
 * and catalogue entries, by making changes and reading the result back. Each test builds its own
 * HeadlessHost, and the free functions host::player(), host::objects() and host::vxTools() reach
 * the data of that host, so a change made through one is checked through another. Hooks are
 * recorded once startHooks has been called. They are seen in two ways: in the store's call log, or
 * through entries the test registers, which run at the moment of the hook. The randomised tests
 * compare the store with a simple model kept beside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/objects.h"
#include "host/player.h"

namespace objects_test {

using host::Json;
using host::headless::Fixture;
using host::headless::HeadlessHost;

// Records every hook the system would get, with what the store held when it ran.
struct Hooks {
    // One line per hook run, in the order they ran: entry name, arguments as compact JSON, then
    // whatever the look function returned.
    std::vector<std::string> seen;
    // The registered entry keeps a pointer to this object, so it must stay where it is for as long
    // as hooks can run. The look function is evaluated inside the hook, which is what shows
    // whether the change was already made at that moment.
    void watch(HeadlessHost& h, const std::string& entry, std::function<std::string(const Json&)> look = {}) {
        h.entries().add(entry, [this, entry, look](const Json& args) {
            seen.push_back(entry + " " + args.dump() + (look ? " " + look(args) : ""));
            return Json();
        });
    }
};

// Reads the store's own log, so it also lists hooks that have no entry registered. Tests call
// clearHookCalls first when the set-up itself has made hooks.
std::vector<std::string> hookNames(HeadlessHost& h) {
    std::vector<std::string> out;
    for (const auto& c : h.objectStore().hookCalls()) out.push_back(c.entry() + " " + c.args().dump());
    return out;
}

TEST(ObjectStore, CountsClampAtZeroAndUsedUpItemsLeaveTheStore) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    // Started before the items are made, so their creation counts as hooked too; the log is
    // cleared below to leave just the removals.
    h.objectStore().startHooks();
    auto gem = fx.gem(102, 3);
    auto card = fx.card(7, 1);
    h.objectStore().clearHookCalls();

    // 3 - 5 would be -2; the count stops at 0, and reaching 0 takes the gem out of the store. The
    // local handle still reads the detached object.
    gem->Dec(5);
    EXPECT_EQ(gem->GetCount(), 0);
    EXPECT_EQ(host::player().getGemObjectByID(102), nullptr);
    // Setting a negative count goes the same way as taking too many: it becomes 0 and the card is
    // deleted.
    card->SetCount(-2);
    EXPECT_EQ(card->GetCount(), 0);
    EXPECT_EQ(host::player().getRoleCardObjectByID(7), nullptr);
    EXPECT_EQ(hookNames(h), (std::vector<std::string>{"deleteGemItemAPI [102]", "deleteCardItemAPI [7]"}));
    EXPECT_TRUE(h.console().contains("cannot go below 0"));

    // The used-up gem is detached: changing it reaches neither the store nor the pools.
    gem->Add(4);
    EXPECT_EQ(host::player().getGemObjectByID(102), nullptr);
    // Still the two deletions from above; the Add made no third entry.
    EXPECT_EQ(hookNames(h).size(), 2u);
}

// Material 6 is the exception to removal at zero: it keeps its object and makes no hooks, while
// material 9 shows the ordinary path beside it.
TEST(ObjectStore, PillMaterialStaysAtZeroAndIsNeverHooked) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    h.objectStore().startHooks();
    auto pill = fx.material(6, 2);
    auto ore = fx.material(9, 2);
    // The count runs 2 - 2 = 0, then 0 + 1 = 1, then 1 - 5, which stops at 0. The Add works on the
    // same handle because the object was never detached.
    pill->Dec(2);
    pill->Add(1);
    host::player().addMaterialDelta(6, -5);
    ore->Dec(2);
    // An assertion on the object itself, since staying held at zero is what sets this material
    // apart from the ore.
    ASSERT_NE(host::player().getMaterialObjectByID(6), nullptr);
    EXPECT_EQ(host::player().getMaterialCount(6), 0);
    EXPECT_EQ(host::player().getMaterialObjectByID(9), nullptr);
    // Material 6 changed three times and is absent here; material 9 gives one creation and one
    // deletion.
    EXPECT_EQ(hookNames(h), (std::vector<std::string>{"createMaterialItemAPI [9]", "deleteMaterialItemAPI [9]"}));
}

TEST(ObjectStore, HooksRunAfterTheChangeBagBeforePickerAndOnlyOnceStarted) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    Hooks hooks;
    // The id is the last argument in both hook shapes, [id] and [key, id], so back() serves
    // creations, updates and deletions alike. The answer is "none" when no piece is held under
    // that id.
    auto owner = [](const Json& args) {
        auto e = host::player().getEquipObjectByID(args.back().get<std::int64_t>());
        return e ? "owner=" + std::to_string(e->GetOwnerID()) : std::string("none");
    };
    for (const char* e : {"createEquipItemAPI", "updateEquipItemAPI", "createSelectEquipItemAPI",
                          "updateSelectEquipItemAPI", "deleteEquipItemAPI", "updateRoleItemAPI"})
        hooks.watch(h, e, owner);

    auto hat = fx.equipment(500, 11, "hat");  // before start-up is over: no hooks
    hat->SetOwnerID(3);
    EXPECT_TRUE(hooks.seen.empty());

    h.objectStore().startHooks();
    // Each keyed change makes two hooks, the bag's first and the picker's second, and both already
    // see the new owner 4.
    hat->SetOwnerID(4);
    hat->SetGodStar(2);
    hat->SetStrengthLevel(9);  // no key of its own: no hook
    // The hook runs after the removal, so the lookup inside it finds nothing. A deletion makes one
    // hook, with no separate one for the picker.
    host::objects().DeleteVXObject(500, host::OBJECT_TYPE_EQUIP);
    EXPECT_EQ(hooks.seen, (std::vector<std::string>{
                              "updateEquipItemAPI [\"wRole\",500] owner=4",
                              "updateSelectEquipItemAPI [\"wRole\",500] owner=4",
                              "updateEquipItemAPI [\"wStar\",500] owner=4",
                              "updateSelectEquipItemAPI [\"wStar\",500] owner=4",
                              "deleteEquipItemAPI [500] none",
                          }));

    auto hero = fx.hero(3, "Ari");
    // Drops anything recorded while the hero was being made, so the next comparison starts empty.
    hooks.seen.clear();
    // No piece 77 exists; the slot stores the id without needing the object. The "none" in the
    // expected lines comes from looking up a piece under the hero's id 3.
    hero->setEquipIdByType("weapon", 77);
    hero->SetStrengthLv(4);
    hero->setEquipIdByType("cape", 1);  // not a slot: refused, logged
    EXPECT_EQ(hooks.seen, (std::vector<std::string>{"updateRoleItemAPI [\"weapon\",3] none",
                                                    "updateRoleItemAPI [\"strength\",3] none"}));
    EXPECT_EQ(hero->getEquipIdByType("weapon"), 77);
    EXPECT_EQ(hero->getEquipIdByType("cape"), 0);
    // Refusing the unknown slot is a logged outcome and must not be counted as an error by the
    // trap.
    EXPECT_EQ(h.trap().errorCount(), 0);
}

// A rename keeps the hero object and its own values, reads the name from the catalogue row of the
// new id, and carries the owner of worn pieces along.
TEST(ObjectStore, ChangeRoleObjectRidMovesTheHeroAndItsWornPieces) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    auto hero = fx.hero(10, "Old row");
    hero->SetLevel(37);
    fx.hero(12, "Other");
    // Only a catalogue row is made for 11, not a hero, so the target id is free and the rename is
    // allowed.
    h.objectStore().catalog().roles[11].name = "New row";
    // The arguments are piece id, table id, slot, force and owner. The table id 11 has nothing to
    // do with hero 11; the piece starts out worn by hero 10.
    fx.equipment(500, 11, "hat", 0, 10);
    h.objectStore().startHooks();

    host::objects().ChangeRoleObjectRid(10, 11);
    EXPECT_EQ(host::player().getRoleObjectByID(10), nullptr);
    auto moved = host::player().getRoleObjectByID(11);
    ASSERT_NE(moved, nullptr);
    // The same object under a new id, so handles taken before the rename stay valid. A copy would
    // leave them pointing at a hero the store no longer holds.
    EXPECT_EQ(moved.get(), hero.get());
    EXPECT_EQ(moved->GetRoleName(), "New row");
    // The level belongs to the hero, not to the row, so 37 survives while the name changes.
    EXPECT_EQ(moved->GetRoleLevel(), 37);
    EXPECT_EQ(host::player().getEquipObjectByID(500)->GetOwnerID(), 11);
    // The order matters to listeners: the old hero goes, its pieces change owner, and then the new
    // hero is announced.
    EXPECT_EQ(hookNames(h), (std::vector<std::string>{"deleteRoleItemAPI [10]", "updateEquipItemAPI [\"wRole\",500]",
                                                      "updateSelectEquipItemAPI [\"wRole\",500]",
                                                      "createRoleItemAPI [11]"}));
    // The host's order keeps the hero's place.
    EXPECT_EQ(host::objects().GetNewRoleObject(1)->GetID(), 11);

    // Renaming onto a hero already owned would lose one of them: refused.
    host::objects().ChangeRoleObjectRid(11, 12);
    EXPECT_EQ(host::player().getRoleObjectByID(11)->GetRoleName(), "New row");
    EXPECT_EQ(host::player().getRoleObjectByID(12)->GetRoleName(), "Other");
    // Positions count from 1. With two heroes, 1 and 2 are answered, while 0 and 3 lie outside the
    // range and give null.
    EXPECT_EQ(host::objects().GetNewRoleObject(2)->GetID(), 12);
    EXPECT_EQ(host::objects().GetNewRoleObject(3), nullptr);
    EXPECT_EQ(host::objects().GetNewRoleObject(0), nullptr);
}

TEST(ObjectStore, TheHeroIdListFollowsEveryArrivalDeletionAndRenameBetweenReads) {
    HeadlessHost h;
    auto& store = h.objectStore();
    Fixture fx(store);
    // Reads the list both as the player's text and as numbers, so an edit that reached just one of
    // the two forms would show up as a difference.
    auto lists = [&] {
        const auto ids = host::objects().GetVXObjectsIDs(host::OBJECT_TYPE_ROLE).value_or(std::vector<std::int64_t>{});
        return host::player().getAllRolesId() + " " + host::Json(ids).dump();
    };
    EXPECT_EQ(lists(), "[] []");
    // Added as 5 then 3 but listed as 3, 5: the id list is sorted, whatever the order of arrival.
    for (std::int64_t id : {5, 3}) fx.hero(id, "hero");
    EXPECT_EQ(lists(), "[3,5] [3,5]");
    fx.hero(3, "again");  // a known id: the same list
    fx.hero(9, "hero");
    EXPECT_EQ(lists(), "[3,5,9] [3,5,9]");
    store.DeleteVXObject(5, host::OBJECT_TYPE_ROLE);
    EXPECT_EQ(lists(), "[3,9] [3,9]");
    // The new id has to take its sorted place as the old one leaves: 3, 9 becomes 4, 9.
    host::objects().ChangeRoleObjectRid(3, 4);
    EXPECT_EQ(lists(), "[4,9] [4,9]");
    // Clearing has to empty the kept list as well as the objects, or the next read would still
    // name 4 and 9.
    store.clear();
    EXPECT_EQ(lists(), "[] []");
}

// Covers two orders at once: the host order, which is the order of arrival, and the id lists,
// which are sorted. Deletions, a rename and a replacement must keep lookup by id in step with
// both.
TEST(ObjectStore, DeletedHeroesLeaveTheRestInHostOrderAndFoundById) {
    HeadlessHost h;
    auto& store = h.objectStore();
    Fixture fx(store);
    // Host order is 5, 3, 9, 1, 7 at the start. Deleting 3 and 5 leaves 9, 1, 7, and renaming 9 to
    // 4 in place gives 4, 1, 7.
    for (std::int64_t id : {5, 3, 9, 1, 7}) fx.hero(id, "hero " + std::to_string(id));
    // Walks the store's own sequence, so it shows host order and not the sorted order of the id
    // lists.
    auto order = [&] {
        std::vector<std::int64_t> out;
        for (const auto& r : store.roles()) out.push_back(r->GetID());
        return out;
    };
    store.DeleteVXObject(3, host::OBJECT_TYPE_ROLE);
    store.DeleteVXObject(5, host::OBJECT_TYPE_ROLE);
    store.DeleteVXObject(3, host::OBJECT_TYPE_ROLE);  // gone already: logged, nothing changes
    // Found by id before anything reads the order again.
    EXPECT_EQ(store.role(1)->GetRoleName(), "hero 1");
    EXPECT_EQ(store.role(3), nullptr);
    host::objects().ChangeRoleObjectRid(9, 4);
    EXPECT_EQ(store.role(4)->GetRoleName(), "");  // no row for 4
    EXPECT_EQ(store.role(9), nullptr);
    EXPECT_EQ(order(), (std::vector<std::int64_t>{4, 1, 7}));
    EXPECT_EQ(store.GetVXObjectsIDJson(host::OBJECT_TYPE_ROLE), "[1,4,7]");
    EXPECT_EQ(store.GetVXObjectsIDs(host::OBJECT_TYPE_ROLE), (std::vector<std::int64_t>{1, 4, 7}));
    // Second in host order 4, 1, 7 is hero 1; the sorted list 1, 4, 7 would have given 4.
    EXPECT_EQ(store.GetNewRoleObject(2)->GetID(), 1);

    fx.hero(3, "back again");  // a new hero goes last
    fx.hero(1, "replaced");    // a known one keeps its place
    // The order is 4, 1, 7, 3 before this deletion and 1, 7, 3 after it, so every later position
    // moves up by one.
    store.DeleteVXObject(4, host::OBJECT_TYPE_ROLE);
    EXPECT_EQ(order(), (std::vector<std::int64_t>{1, 7, 3}));
    EXPECT_EQ(store.role(1)->GetRoleName(), "replaced");
    EXPECT_EQ(store.GetNewRoleObject(3)->GetRoleName(), "back again");
    EXPECT_EQ(store.GetNewRoleObject(4), nullptr);
}

// A hook's entry registered, replaced or removed between hooks is the one the next hook runs;
// a hook run from inside another gets its own arguments and leaves the outer one's as they were.
TEST(ObjectStore, HooksFollowTheirEntriesAndHooksInsideHooksKeepTheirArguments) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    // Made before hooks start, so the hero's own creation is not part of this test.
    auto hero = fx.hero(3, "Ari");
    h.objectStore().startHooks();
    std::vector<std::string> seen;
    hero->SetStrengthLv(1);  // no entry yet: nothing runs
    h.entries().add("updateRoleItemAPI", [&](const Json& args) {
        seen.push_back("first " + args.dump());
        return Json();
    });
    hero->SetStrengthLv(2);
    // Adding under a name already in use replaces the entry, so the text "first" must not appear
    // again after this.
    h.entries().add("updateRoleItemAPI", [&](const Json& args) {
        // Taken before the inner hook runs and compared with a second dump afterwards. If both
        // hooks shared one argument buffer, the second dump would show ["wStar",500].
        const std::string before = args.dump();
        // The piece's hook runs inside this one.
        if (args[0] == "strength") host::player().getEquipObjectByID(500)->SetGodStar(4);
        seen.push_back("second " + before + " " + args.dump());
        return Json();
    });
    h.entries().add("updateEquipItemAPI", [&](const Json& args) {
        seen.push_back("piece " + args.dump());
        return Json();
    });
    // Piece 500 must exist before the next strength change, because the hook above uses the
    // looked-up piece without a null test.
    fx.equipment(500, 1, "hat");
    hero->SetStrengthLv(3);
    // The change to 4 below must then run nothing, so the expected list ends with the change to 3.
    h.entries().remove("updateRoleItemAPI");
    hero->SetStrengthLv(4);
    // "piece" stands before "second" because the inner hook finishes before the outer one records
    // its line.
    EXPECT_EQ(seen, (std::vector<std::string>{"first [\"strength\",3]", "piece [\"wStar\",500]",
                                              "second [\"strength\",3] [\"strength\",3]"}));
    EXPECT_EQ(h.trap().errorCount(), 0);
}

TEST(ObjectStore, HooksThatChangeTheStoreWhileItWalksItAreSafe) {
    // The system's hooks run inside the store's walks and may delete what the walk is on.
    HeadlessHost h;
    Fixture fx(h.objectStore());
    fx.hero(10, "Wearer");
    // Three heroes in a row, so that deleting the one being announced would expose a walk that
    // skips or repeats its neighbour.
    for (std::int64_t rid : {20, 22, 24}) fx.hero(rid, "Listed");
    fx.equipment(500, 1, "hat", 0, 10);
    fx.equipment(501, 2, "belt", 0, 10);
    // Deletes hero 20 while its own announcement is running, with 22 and 24 still to come in the
    // walk.
    h.entries().add("createRoleItemAPI", [](const Json& args) {
        if (args[0] == 20) host::objects().DeleteVXObject(20, host::OBJECT_TYPE_ROLE);
        return Json();
    });
    // Deletes each piece from inside its own update hook. The rename below meets this for both
    // worn pieces, 500 and 501, while it is handing them to the new owner.
    h.entries().add("updateEquipItemAPI", [](const Json& args) {
        host::objects().DeleteVXObject(args[1].get<std::int64_t>(), host::OBJECT_TYPE_EQUIP);
        return Json();
    });
    h.objectStore().startHooks();

    h.objectStore().announceAll();
    auto calls = hookNames(h);
    // Exactly one announcement each: 0 would mean the deletion made the walk skip a hero, 2 that
    // it visited one again.
    for (const char* created : {"createRoleItemAPI [22]", "createRoleItemAPI [24]"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), created), 1) << created;
    EXPECT_EQ(host::objects().GetVXObjectsIDJson(host::OBJECT_TYPE_ROLE), "[10,22,24]");

    h.objectStore().clearHookCalls();
    host::objects().ChangeRoleObjectRid(10, 11);
    // Empty only if the rename reached both pieces, since each is deleted by its own owner update.
    EXPECT_EQ(host::objects().GetVXObjectsIDJson(host::OBJECT_TYPE_EQUIP), "[]");
    calls = hookNames(h);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "updateSelectEquipItemAPI [\"wRole\",500]"), 0)
        << "no picker update for a piece the bag's hook deleted";
    // The rename must still finish and leave hero 11 in place, although every piece it was moving
    // has gone.
    EXPECT_NE(host::player().getRoleObjectByID(11), nullptr);
    EXPECT_EQ(h.trap().errorCount(), 0);
}

TEST(ObjectStore, BestEquipmentIsTheStrongestUnwornPieceOfTheSlot) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    fx.hero(1, "Ari");
    fx.equipment(10, 100, "weapon", 50);
    // The strongest weapon at 90, but owned by hero 1, so it is passed over and the choice falls
    // to the two at 70.
    fx.equipment(11, 101, "weapon", 90, 1);  // worn
    fx.equipment(12, 102, "weapon", 70);
    fx.equipment(13, 103, "weapon", 70);  // same force: the lower id wins
    fx.equipment(14, 104, "hat", 500);
    EXPECT_EQ(host::objects().GetBestEquipIDFromBag(1, "weapon"), 12);
    // No piece has this slot, and 0 stands for no result. The next line checks that 0 is not the
    // id of a held piece.
    EXPECT_EQ(host::objects().GetBestEquipIDFromBag(1, "shoes"), 0);
    EXPECT_EQ(host::player().getEquipObjectByID(0), nullptr);
    // The list by slot includes the worn piece 11; being worn matters just to the search for the
    // best one.
    EXPECT_EQ(host::objects().GetEquipVXObjectsIDJsonBySlot("weapon"), "[10,11,12,13]");
    EXPECT_EQ(host::objects().GetVXObjectsIDJson(host::OBJECT_TYPE_EQUIP), "[10,11,12,13,14]");
}

// The best piece as a walk over the whole bag finds it: the answer the store's index must give.
std::int64_t bestByWalk(const host::headless::ObjectStore& store, const std::string& slot) {
    std::shared_ptr<host::headless::Equip> best;
    // The ids come in ascending order, and the strict comparison below keeps the first of equals,
    // so ties go to the lower id as the store promises.
    for (const Json& id : Json::parse(store.GetVXObjectsIDJson(host::OBJECT_TYPE_EQUIP))) {
        auto e = store.equip(id.get<std::int64_t>());
        // Any owner above 0 means worn. Owners 0 and -1 both count as free, and the random test
        // below uses both.
        if (e->GetOwnerID() > 0 || e->slot() != slot) continue;
        if (!best || e->GetEquipFightForce() > best->GetEquipFightForce()) best = e;
    }
    return best ? best->GetID() : 0;
}

// Runs 600 random changes and after each one compares the store's answer with bestByWalk, which
// recomputes it from scratch. Any kind of change that fails to update what the store keeps shows
// up at the step that made it.
TEST(ObjectStore, BestEquipmentFollowsEveryChangeOfTheBag) {
    HeadlessHost h;
    auto& store = h.objectStore();
    Fixture fx(store);
    fx.hero(1, "Ari");
    fx.hero(2, "Bo");
    // Table ids 1..8 over three slots with forces that tie; table id 9 has no catalogue entry.
    const char* slots[] = {"weapon", "hat", "hufu"};
    for (std::int64_t t = 1; t <= 8; ++t) {
        // For example, table id 7 gives slot "hat" (7 % 3 = 1) and force 30 (7 % 4 = 3). Pieces
        // sharing a table id tie with one another.
        store.catalog().equips[t].slot = slots[t % 3];
        store.catalog().equips[t].fightForce = 10 * (t % 4);
    }
    // A hook that asks about the best piece while a change is under way sees it done.
    std::vector<std::string> mismatches;
    // Differences are gathered as text and reported after the loop. The check inside the hook
    // catches an index brought up to date too late, after the hook has already run.
    h.entries().add("updateEquipItemAPI", [&](const Json& args) {
        for (const char* slot : slots)
            if (store.GetBestEquipIDFromBag(1, slot) != bestByWalk(store, slot))
                mismatches.push_back("in the hook of " + args.dump() + ", slot " + slot);
        return Json();
    });
    store.startHooks();
    // A fixed seed repeats the same steps on each run with one standard library; another library
    // may draw different numbers from the same generator.
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int step = 0; step < 600; ++step) {
        // Just 40 ids for 600 steps, so most steps meet ids that were used before: records
        // replaced, pieces deleted and entered again.
        const std::int64_t eid = pick(1, 40);
        auto piece = store.equip(eid);
        switch (pick(0, 6)) {
            case 0:
            case 1: {  // enters, or its record is given again
                host::headless::EquipState record;
                record.id = eid;
                record.tableId = pick(1, 9);
                record.owner = pick(0, 2);
                store.putEquip(record);
                break;
            }
            case 2:
                // The range covers both free values, -1 and 0, and both heroes, so pieces move in
                // and out of the set that may be chosen.
                if (piece) piece->SetOwnerID(pick(-1, 2));
                break;
            case 3:
                // A new table id can change slot and force in one call, so the piece may have to
                // leave one slot's ranking and join another's.
                if (piece) piece->SetTableID(pick(1, 9));
                break;
            case 4: store.DeleteVXObject(eid, host::OBJECT_TYPE_EQUIP); break;
            // Edits the catalogue row directly, with no call on any piece, yet the answer must
            // still change for every piece with that table id.
            case 5: store.catalog().equips[pick(1, 8)].fightForce = 10 * pick(0, 3); break;
            default:
                // Clears rarely, at steps such as 99 or 199 and only if this case is drawn, so
                // that the bag has time to fill up between clears.
                if (step % 100 == 99) store.clear();
                else store.ChangeRoleObjectRid(pick(1, 2), pick(1, 3));
                break;
        }
        // No table id is given the slot "shoes", so the store must agree with the walk on a slot
        // without pieces too.
        for (const std::string slot : {"weapon", "hat", "hufu", "shoes", ""})
            ASSERT_EQ(store.GetBestEquipIDFromBag(1, slot), bestByWalk(store, slot)) << "step " << step << ", slot " << slot;
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}

TEST(ObjectStore, PieceIdListAndLookupsFollowArrivalsAndRemovalsBetweenReads) {
    // The list is kept between reads and edited as pieces come and go; after a long run of
    // edits without a read it is built again. Reads come after 0 to 150 edits. Every id is
    // looked up too: removals from the flat id index move later entries back.
    HeadlessHost h;
    auto& store = h.objectStore();
    // The model: the ids that should be held. The set is sorted and free of duplicates, which are
    // the two properties the store's list must have.
    std::set<std::int64_t> held;
    std::mt19937 rng(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto expected = [&] {
        std::string out = "[";
        // The comma goes in once something follows the bracket, so 2 and 5 give [2,5] and an empty
        // set gives [].
        for (std::int64_t id : held) out += (out.size() > 1 ? "," : "") + std::to_string(id);
        return out + "]";
    };
    for (int round = 0; round < 60; ++round) {
        // Every third round makes 65 to 150 edits before a read and the others 0 to 5, so both the
        // edited list and the rebuilt one are read.
        const int edits = round % 3 == 0 ? pick(65, 150) : pick(0, 5);
        for (int e = 0; e < edits; ++e) {
            const std::int64_t eid = pick(1, 300);
            // One edit in three is a deletion, often of an id not held, which must leave the list
            // unchanged.
            if (pick(0, 2) == 0) {
                store.DeleteVXObject(eid, host::OBJECT_TYPE_EQUIP);
                held.erase(eid);
            } else {
                host::headless::EquipState record;
                record.id = eid;
                store.putEquip(record);  // a known id is updated, not listed twice
                held.insert(eid);
            }
        }
        // Clears once in the middle of the run, so the later rounds start again from an empty
        // store.
        if (round == 40) {
            store.clear();
            held.clear();
        }
        // Both hand-overs, in either order: the ids as numbers before the text in odd rounds.
        const std::vector<std::int64_t> asIds(held.begin(), held.end());
        // In odd rounds the numbers are asked for first, so neither form may depend on the other
        // having been read before it.
        if (round % 2 == 1) { ASSERT_EQ(store.GetVXObjectsIDs(host::OBJECT_TYPE_EQUIP), asIds) << "round " << round; }
        ASSERT_EQ(store.GetVXObjectsIDJson(host::OBJECT_TYPE_EQUIP), expected()) << "round " << round;
        ASSERT_EQ(store.GetVXObjectsIDs(host::OBJECT_TYPE_EQUIP), asIds) << "round " << round;
        // Covers the whole range ids are drawn from, so pieces never held or already deleted are
        // checked to be absent as well.
        for (std::int64_t id = 1; id <= 300; ++id) {
            auto piece = store.equip(id);
            ASSERT_EQ(piece != nullptr, held.count(id) == 1) << "round " << round << ", id " << id;
            if (piece) { EXPECT_EQ(piece->GetID(), id); }
        }
    }
}

TEST(ObjectStore, LookupsDuringAWalkOfTheIdListFollowEditsMadeMidWalk) {
    // A walk asking for the listed ids in order is answered from the list's next place; pieces
    // come and go in the middle of walks, walks restart, skip, repeat and ask for ids never held.
    // Every answer must be the object the store holds under that id, or none.
    HeadlessHost h;
    auto& store = h.objectStore();
    // Pointers serve for identity alone and are never followed, so one left over from a replaced
    // piece does no harm here.
    std::map<std::int64_t, const host::headless::Equip*> held;
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto put = [&](std::int64_t id) {
        host::headless::EquipState record;
        record.id = id;
        // Overwrites the pointer even for a known id, so the model follows the store whether it
        // updates the object or puts in another.
        held[id] = store.putEquip(record).get();
    };
    // Starts with the 60 even ids up to 120. The odd ids and those up to 130 are free to arrive in
    // the middle of a walk.
    for (std::int64_t id = 2; id <= 120; id += 2) put(id);
    for (int walk = 0; walk < 80; ++walk) {
        // A snapshot taken once per walk. It goes out of date as pieces come and go below, which
        // is why the model and not this list decides the expected answer.
        const Json listed = Json::parse(store.GetVXObjectsIDJson(host::OBJECT_TYPE_EQUIP));
        for (std::size_t i = 0; i < listed.size(); ++i) {
            std::int64_t id = listed[i].get<std::int64_t>();
            // Draws 4 to 11 leave the walk alone, so about two thirds of the steps are plain
            // lookups in order and the rest disturb it.
            switch (pick(0, 11)) {
                case 0: store.DeleteVXObject(id, host::OBJECT_TYPE_EQUIP); held.erase(id); break;  // the next one goes
                case 1: put(pick(1, 130)); break;                                                 // one comes
                case 2: id = pick(1, 130); break;                                                 // a lookup off the walk
                case 3: (void)store.equip(id); break;                                             // asked twice
                default: break;
            }
            // In the deletion case this asks for the id that has just gone, and none is expected
            // even though the snapshot still lists it.
            const auto piece = store.equip(id);
            const auto known = held.find(id);
            ASSERT_EQ(piece.get(), known == held.end() ? nullptr : known->second) << "walk " << walk << ", id " << id;
        }
        if (walk % 10 == 9)  // more edits than the kept list takes before it is built again
            for (int e = 0; e < 70; ++e) put(pick(1, 130));
    }
}

TEST(ObjectStore, HeroValuesAddWornSharesAndFightForceComesFromTheSystem) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    host::headless::Attributes base;
    base.attack = 100;
    base.health = 900;
    auto hero = fx.hero(5, "Ari", base, 321);
    hero->setEquipIdByType("weapon", 40);
    hero->setEquipIdByType("hat", 41);
    // The slots hold ids 40 and 41, for which no piece was made. Without an entry to ask, they add
    // nothing.
    EXPECT_DOUBLE_EQ(hero->calcAttack(), 100);  // no getEquipAttrById: base values only
    EXPECT_EQ(hero->GetFightForce(), 321);      // no getRoleFightForceById: the fixture value

    h.entries().add("getEquipAttrById", [](const Json& a) {
        // Piece 40 gives 25.5 attack and piece 41 gives 4.0, so the hero has 100 + 25.5 + 4.0 =
        // 129.5. Every other attribute gets 0, which leaves health at 900.
        auto eid = a[0].get<int>();
        return Json(a[1] == "attack" ? (eid == 40 ? 25.5 : 4.0) : 0.0);
    });
    h.entries().add("getRoleFightForceById", [](const Json& a) { return Json(a[0].get<int>() * 1000); });
    EXPECT_DOUBLE_EQ(hero->calcAttack(), 129.5);
    EXPECT_DOUBLE_EQ(hero->calcHealth(), 900);
    // 5 * 1000 from the entry takes the place of the stored 321; it is not added to it.
    EXPECT_EQ(hero->GetFightForce(), 5000);
}

TEST(ObjectStore, HeroBaseValuesAskEveryWornPieceInOneCallWhenTheSystemOffersIt) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    host::headless::Attributes base;
    base.attack = 100;
    base.power = 7;
    auto hero = fx.hero(5, "Ari", base);
    hero->setEquipIdByType("weapon", 40);
    hero->setEquipIdByType("armor", 41);
    // Piece 40 gives 3 for attack and everything else gives 1. Attack is then 100 + 3 + 1 = 104
    // and power 7 + 1 + 1 = 9.
    h.entries().add("getEquipAttrById", [](const Json& a) { return Json(a[0].get<int>() == 40 && a[1] == "attack" ? 3 : 1); });
    const host::RoleObject::BaseValues oneByOne = hero->calcBaseValues();  // no batched entry: eleven calls
    EXPECT_EQ(oneByOne[0], 104);
    EXPECT_EQ(oneByOne[10], 9);

    std::vector<Json> asked;
    // Captured by reference, so each assignment below decides the reply to the next call without
    // registering the entry again.
    Json answer;
    h.entries().add("getEquipAttrsById", [&](const Json& a) {
        asked.push_back(a);
        return answer;
    });
    // The hero's own eleven values, then the pieces in the order of their slots' names (armor,
    // weapon); the answer is the eleven values with the shares added.
    answer = Json::array({121, 2, 3, 4, 5, 6, 7, 8, 9, 10, 48});
    host::RoleObject::BaseValues values = hero->calcBaseValues();
    // Eleven values, with attack first and power last, then 41 for armor before 40 for weapon,
    // although the weapon was put on first.
    EXPECT_EQ(asked, (std::vector<Json>{Json::array({100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 7.0, 41, 40})}));
    // The reply is taken as the total: 121 replaces the hero's 100 and is not added to it.
    EXPECT_EQ(values[0], 121);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[10], 48);
    // A short answer gives the values it has; one that is no list adds nothing.
    answer = Json::array({101, 2});
    values = hero->calcBaseValues();
    EXPECT_EQ(values[0], 101);
    EXPECT_EQ(values[1], 2);
    // Places beyond the end of the reply keep the hero's own values, here 0 and, for power, 7.
    EXPECT_EQ(values[2], 0);
    EXPECT_EQ(values[10], 7);
    answer = Json("no");
    // The result is the base value 100, not 104: after an unusable reply the pieces are not asked
    // one by one, although that entry is still registered.
    EXPECT_EQ(hero->calcBaseValues()[0], 100);
    // A hero wearing nothing asks nothing.
    asked.clear();
    // Setting a slot to 0 empties it. With both slots empty, neither entry has a piece to be asked
    // about.
    hero->setEquipIdByType("weapon", 0);
    hero->setEquipIdByType("armor", 0);
    EXPECT_EQ(hero->calcBaseValues()[0], 100);
    EXPECT_TRUE(asked.empty());
}

// Amounts may be numbers or numeric text, and an unusable entry in the list does not stop those
// after it.
TEST(VxTools, AwardsApplyEveryTripleOnce) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    fx.gem(203, 2);
    fx.card(8, 1);
    h.player().mutableValues().level = 4;
    h.objectStore().startHooks();

    // The gem goes from 2 to 3 and card 8 from 1 to 0, which deletes it. Taking card 9, which is
    // not held, changes nothing, and neither do the malformed entries.
    host::vxTools().ParseAwardJson(R"([["user","gold",150],["user","cash","20"],["user","xp",75],
        ["user","legion_duplicate_score",9],["material","31",2],["material",6,3],["gem",203,1],
        ["card",8,-1],["card",9,-1],["equip",1001,1],["bogus"],["gem","x",1],"junk"])");
    EXPECT_EQ(host::player().getGoldValue(), 150);
    EXPECT_EQ(host::player().getCashValue(), 20);
    EXPECT_EQ(host::player().getPlayerExp(), 75);
    EXPECT_EQ(host::player().getPlayerLevel(), 4);  // experience only; the level is the server's
    EXPECT_EQ(host::player().getMaterialCount(31), 2);
    EXPECT_EQ(host::player().getMaterialCount(6), 3);
    EXPECT_EQ(host::player().getGemObjectByID(203)->GetCount(), 3);
    EXPECT_EQ(host::player().getRoleCardObjectByID(8), nullptr);
    // An equip award does not put a piece into the store under the number it names.
    EXPECT_EQ(host::player().getEquipObjectByID(1001), nullptr);
    // Material 6 gained 3 and is missing here, since that material makes no hooks even when it
    // arrives.
    EXPECT_EQ(hookNames(h), (std::vector<std::string>{"createMaterialItemAPI [31]", "updateGemItemAPI [\"count\",203]",
                                                      "deleteCardItemAPI [8]"}));
    EXPECT_EQ(h.trap().errorCount(), 0);

    host::vxTools().ParseAwardJson("not json");
    EXPECT_TRUE(h.console().contains("ParseAwardJson: not an award list"));
}

TEST(VxTools, AwardsTooLargeToAddStopAtTheLargestCount) {
    // Counts come from the server's text; adding them must not wrap round to a negative amount.
    HeadlessHost h;
    Fixture fx(h.objectStore());
    fx.gem(203, 5);
    h.player().mutableValues().cash = 10;
    h.player().mutableValues().gold = -10;
    // Cash would be 10 + INT64_MAX, gold -10 + INT64_MIN and the gem 5 + INT64_MAX. Each lies
    // outside 64 bits and stops at the nearer end of the range.
    host::vxTools().ParseAwardJson(R"([["user","cash",9223372036854775807],["user","gold",-9223372036854775808],
        ["gem",203,9223372036854775807]])");
    EXPECT_EQ(host::player().getCashValue(), INT64_MAX);
    EXPECT_EQ(host::player().getGoldValue(), INT64_MIN);
    EXPECT_EQ(host::player().getGemObjectByID(203)->GetCount(), INT64_MAX);
    // Taking a negative amount means adding. INT64_MIN has no positive counterpart in 64 bits, so
    // negating it first would overflow; the count stays at the largest value.
    host::player().getGemObjectByID(203)->Dec(INT64_MIN);
    EXPECT_EQ(host::player().getGemObjectByID(203)->GetCount(), INT64_MAX);

    // Taking the most there is of an item not held is refused with one line, as it stands.
    host::vxTools().ParseAwardJson(R"([["material",39,-9223372036854775808]])");
    EXPECT_EQ(host::player().getMaterialObjectByID(39), nullptr);
    // The amount in the message is one more than INT64_MAX, so it cannot come from a plain signed
    // negation.
    EXPECT_TRUE(h.console().contains("host: cannot take 9223372036854775808 of item 39: none held"));
}

TEST(VxTools, EquipmentRecordsBecomeOwnedAndKnownOnesUpdate) {
    HeadlessHost h;
    h.objectStore().startHooks();
    // Keyed by piece id, with "id" as the table id. Gems come as an object keyed by hole, or as a
    // list that fills holes 1 to 4 in order.
    host::vxTools().ParseEquipsJson(R"({"501":{"id":"2001","attr":3,"gems":{"2":405},"rid":0},
                                        "502":{"id":2002,"gems":[101,0,0,102]}})", true);
    host::vxTools().ParseEquipsJson(R"([{"eid":503,"id":2003},{"id":2004}])", false);
    auto e = host::player().getEquipObjectByID(501);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetTableID(), 2001);
    EXPECT_EQ(e->GetAttrID(), 3);
    EXPECT_EQ(e->getGemIdByPos(2), 405);
    EXPECT_EQ(e->getGemIdByPos(5), 0);
    EXPECT_EQ(host::player().getEquipObjectByID(502)->GetGemsIDJson(), R"({"1":101,"2":0,"3":0,"4":102})");
    EXPECT_NE(host::player().getEquipObjectByID(503), nullptr);
    // The record without an "eid" came in a list, so nothing gave it a piece id, and it is left
    // out.
    EXPECT_EQ(host::objects().GetVXObjectsIDJson(host::OBJECT_TYPE_EQUIP), "[501,502,503]");
    // One flag per call, in call order, holding the second argument as it was passed.
    EXPECT_EQ(h.vxTools().equipCheckFlags(), (std::vector<bool>{true, false}));

    h.objectStore().clearHookCalls();
    // Table id and attr repeat what is held, so the owner and the star are what make hooks. The
    // handle taken earlier sees the change because the known piece is updated in place.
    host::vxTools().ParseEquipsJson(R"({"501":{"id":2001,"attr":3,"rid":7,"god_star":1}})", true);
    EXPECT_EQ(e->GetOwnerID(), 7);
    EXPECT_EQ(hookNames(h), (std::vector<std::string>{"updateEquipItemAPI [\"wRole\",501]",
                                                      "updateSelectEquipItemAPI [\"wRole\",501]",
                                                      "updateEquipItemAPI [\"wStar\",501]",
                                                      "updateSelectEquipItemAPI [\"wStar\",501]"}));
}

TEST(VxTools, NewHeroAndMonthCard) {
    HeadlessHost h;
    h.objectStore().startHooks();
    host::vxTools().createRoleByJson(R"({"rid":"42","level":12,"skills":{"3":2},"equips":{"hat":9}})");
    // Without a "rid" there is no id to hold the hero under, so the list below still has 42 alone.
    host::vxTools().createRoleByJson(R"({"level":1})");
    auto hero = host::player().getRoleObjectByID(42);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetRoleLevel(), 12);
    EXPECT_EQ(hero->GetCurrSkillLevel(3), 2);
    EXPECT_EQ(hero->getEquipIdByType("hat"), 9);
    EXPECT_EQ(host::player().getAllRolesId(), "[42]");
    // Level, skill and slot are in place before the hero is announced, so one creation hook stands
    // for all of them.
    EXPECT_EQ(hookNames(h), (std::vector<std::string>{"createRoleItemAPI [42]"}));

    host::vxTools().ParseMonthCard(R"({"days":25,"claimed":1})");
    // A record without "days" leaves the 25 as it was. "claimed" is read both as a number and as a
    // boolean.
    host::vxTools().ParseMonthCard(R"({"claimed":false})");
    EXPECT_EQ(host::player().getActiveMonthPlayerLeftDays(), 25);
    EXPECT_FALSE(host::player().isActiveMonthPlayerDayAwardClaimed());
}

}  // namespace

namespace objects_test {

TEST(ObjectStore, CatalogueFileEntriesOverlayAndUnreadableOnesAreSkipped) {
    HeadlessHost h;
    auto& store = h.objectStore();
    // Holds entries of several shapes on purpose: a key that is not a number, an entry that is
    // plain text, numbers given as text, and a list where the others are objects.
    store.loadCatalog(Json::parse(R"({
        "roles": {"1": {"name": "Warden", "nameColor": [16, 209, 19], "base": {"attack": "120"}, "fightForce": 900,
                        "skillOpenLevels": {"2": 10}},
                  "x": {"name": "bad key"}, "2": "not an entry"},
        "equips": [{"slot": "hat", "fightForce": 50}],
        "gems": {"101": {"attrName": "attack", "attrValue": 10}},
        "materials": {"38": {"name": "Growth Pill", "category": "consume", "inBag": 0}},
        "goods": {"1": {"resource": "box.png"}}})"));
    store.loadCatalog(Json::parse(R"({"roles": {"1": {"name": "Warden II"}}})"));  // a later pack overlays
    store.loadCatalog(Json::parse("[1, 2]"));                                       // not an object: nothing

    EXPECT_EQ(store.catalog().role(1).name, "Warden II");
    EXPECT_EQ(store.catalog().role(1).fightForce, 0);  // an entry replaces the whole entry
    // Uses count, so the check itself cannot add a row for 2. The text entry must have left none
    // behind.
    EXPECT_EQ(store.catalog().roles.count(2), 0u);
    EXPECT_EQ(store.catalog().equip(1).slot, "hat");  // a list is keyed "1".."n"
    // The entry names no maximum level, so this is the default.
    EXPECT_EQ(store.catalog().gem(101).maxLevel, 10);
    EXPECT_FALSE(store.catalog().material(38).inBag);
    EXPECT_EQ(store.catalog().material(38).category, "consume");
    EXPECT_EQ(store.catalog().goodsDef(1).resource, "box.png");
    EXPECT_TRUE(h.console().contains("host: catalogue roles: skipped the unreadable entry x"));
    EXPECT_TRUE(h.console().contains("host: the object catalogue is not an object; nothing loaded"));

    store.loadCatalog(Json::parse(R"({"roles": {"3": {"name": "Archer", "base": {"attack": "120"}, "fightForce": 900,
                                               "skillOpenLevels": {"2": 10}}}})"));
    // Just the id is set, so the name, attack, fight force and skill opening level checked below
    // come from the catalogue row.
    host::headless::RoleState s;
    s.id = 3;
    auto hero = store.addRole(s);
    EXPECT_EQ(hero->GetRoleName(), "Archer");
    EXPECT_EQ(hero->calcAttack(), 120);
    EXPECT_EQ(hero->GetFightForce(), 900);
    EXPECT_EQ(hero->GetSkillOpenLevel(2), 10);
}

// Records as servers send them: gem holes, skills and slots under odd keys read as the general
// walk reads them (numeric keys by value, equal values in text order, the last one kept).
TEST(ObjectRecords, GemHolesSkillsAndSlotsUnderEveryKeyShape) {
    // A gems text and the four holes it should give, hole 1 first; 0 means an empty hole.
    struct Case {
        const char* gems;
        std::array<std::int64_t, 4> holes;
    };
    const Case cases[] = {
        {R"({"1": 101, "2": "102", "4": 104})", {101, 102, 0, 104}},
        {R"([201, 0, 203, 204])", {201, 0, 203, 204}},
        {R"({"0": 9, "5": 9, "3": 303})", {0, 0, 303, 0}},           // no holes 0 and 5
        {R"({"01": 401, "1": 402, "2": 502})", {402, 502, 0, 0}},     // "1" after "01"
        {R"({"1.9": 601, "x": 9, "2": 602})", {601, 602, 0, 0}},      // 1.9 is hole 1; "x" no hole
        {R"({"02": 701, "3": 703})", {0, 701, 703, 0}},
    };
    for (const auto& c : cases) {
        // No store or host is needed here: the record is turned into plain state and compared
        // directly.
        const auto piece = host::headless::equipFromRecord(Json{{"gems", Json::parse(c.gems)}}, 7);
        EXPECT_EQ(piece.gems, c.holes) << c.gems;
    }

    HeadlessHost h;
    auto& store = h.objectStore();
    // "02" and "2" both mean skill 2. In text order "02" comes first, so the 5 under "2" is the
    // one kept. "cape" is no slot and is dropped.
    auto hero = store.addRole(host::headless::roleFromRecord(
        Json::parse(R"({"rid": 4, "skills": {"2": 5, "1": 3, "02": 7, "x": 1},
                        "equips": {"hat": 11, "weapon": "12", "cape": 99, "shoes": 0, "armor": 13, "belt": 14, "hufu": 15}})"),
        0));
    EXPECT_EQ(hero->GetCurrSkillLevel(1), 3);
    EXPECT_EQ(hero->GetCurrSkillLevel(2), 5);
    EXPECT_EQ(hero->GetCurrSkillLevel(3), 0);
    EXPECT_EQ(hero->getEquipIdByType("hat"), 11);
    EXPECT_EQ(hero->getEquipIdByType("weapon"), 12);
    EXPECT_EQ(hero->getEquipIdByType("shoes"), 0);
    EXPECT_EQ(hero->getEquipIdByType("cape"), 0);
    // The worn pieces are asked about in the order of their slots' names.
    std::vector<std::int64_t> asked;
    h.entries().add("getEquipAttrById", [&](const Json& a) {
        asked.push_back(a[0].get<std::int64_t>());
        return Json(1.0);
    });
    // Five filled slots give 1.0 each on a base of 0. Shoes holds 0, so it is neither asked about
    // nor counted.
    EXPECT_DOUBLE_EQ(hero->calcAttack(), 5);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{13, 14, 11, 15, 12}));  // armor belt hat hufu (shoes) weapon
    // A slot the record left at 0 can still be filled later, while the unknown name on the next
    // line is refused with a logged line.
    hero->setEquipIdByType("shoes", 16);
    hero->setEquipIdByType("cape", 17);
    EXPECT_EQ(hero->getEquipIdByType("shoes"), 16);
    EXPECT_TRUE(h.console().contains("host: no equipment slot named cape"));
}

}  // namespace
