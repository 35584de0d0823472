/*
 * Gives equipment-tab tests a bare screen that owns a single tab, and a fixture that logs in,
 * opens that screen and records messages. A test passes a factory to make(), which builds the tab
 * and places it in the screen. From then on messages sent through UiMan reach both the screen,
 * which updates or drops the tab, and the fixture's list. The fixture opens the screen in SetUp,
 * and the helpers that look inside the tab need make() to have run.
 */
#pragma once
// The sample pack after its login, with a small stand-in container for the equipment tabs:
// like the bag's equipment information it makes one tab, retargets it on the forced update and
// releases it on ROLEBUILDING_GOBACK. The Archer (2) wears the three-star god Moon Blade 503
// and the Leather Belt 504 (two open holes); the bag holds four Rubies (1) and one Onyx (601).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/ui/hub_tab.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/value.h"

namespace vestrano::testing {

// Both the screen and the fixture take this type as their parameter, so they agree on one module
// path.
struct TabHost {
    static constexpr const char* kModulePath = "test/tab-host";
};

using TabFactory = std::unique_ptr<HubTab> (*)(ScreenBase&, std::int64_t, std::int64_t);

// The tab is created with a reference to this screen and is owned by it, so it must not be moved
// to an owner that outlives the screen.
class TabHostScreen : public Screen<TabHostScreen, TabHost> {
public:
    static constexpr ScreenDecl kScreen{"test-tab-host", "panel/test_tab_host.json", "host_bg", "host_bg"};
    std::unique_ptr<HubTab> tab;
    // The ids a forced update hands back to the tab. A test can change them first to point the tab
    // at another hero or piece.
    std::int64_t rid = 0, eid = 0;
    int goBacks = 0;
    // Takes the piece before the hero, as the factory does, whereas updateByRoleId() takes the
    // hero first. Both are plain integers, so the compiler would not notice a swap.
    void make(TabFactory create, std::int64_t equipId, std::int64_t roleId) {
        eid = equipId;
        rid = roleId;
        tab = create(*this, equipId, roleId);
        tab->placeIn(bind<host::ui::Node>("host_bg"), {0, 0}, 10);
    }
    // The tab is told to release before it is destroyed. The test for null makes a second call
    // harmless, as when the player goes back twice.
    void drop() {
        if (tab) tab->release();
        tab.reset();
    }

private:
    void onInit() override {
        subscribe(UiMan::MSG::ROLEBUILDING_GOBACK, [this](const Json&) {
            // Counted before the drop and whether or not a tab is there, so tests can tell one
            // message from two.
            ++goBacks;
            drop();
        });
        subscribe(UiMan::MSG::ROLEBUILDING_UPDATEALL, [this](const Json& p) {
            // Only a forceUpdate equal to true retargets the tab; an ordinary update is left
            // alone.
            if (tab && field(p, "forceUpdate") == Json(true)) tab->updateByRoleId(rid, eid);
        });
    }
};

// The name must match the one in kScreen and in make()'s bind, which look the node up by it.
inline const Json kTabHostLayout =
    Json::parse(R"({"kind": "Layout", "name": "host_bg", "size": [960, 640]})");

class EquipTabTest : public OwnScreenTest<TabHost> {
protected:
    // Only the pointer is kept until SetUp runs, so the text must outlive the constructor; a
    // string literal or a kModulePath constant does.
    explicit EquipTabTest(const char* module)
        : OwnScreenTest("panel/test_tab_host.json", kTabHostLayout, {"test-tab-host"}), module_(module) {}
    void SetUp() override {
        OwnScreenTest::SetUp();
        requireModule(module_);
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        screen_ = TabHostScreen::open();
        ASSERT_TRUE(screen_);
        // Registered after the login and the opening, so heard_ starts without whatever those
        // steps sent.
        for (UiMan::Msg m : {UiMan::MSG::ROLEBUILDING_UPDATEALL, UiMan::MSG::UPDTAE_ROLELISTITEM, UiMan::MSG::UPDATE_ONE_EQUIP,
                             UiMan::MSG::UPDATE_ONE_ITEM, UiMan::MSG::WEAR_GEM, UiMan::MSG::ROLEBUILDING_GOBACK,
                             UiMan::MSG::PLAYERGUIDE_GOAL_EQUIPWASH})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json& p) {
                // An entry is the bare message name when there is no payload, and otherwise the
                // name, a space and the payload as JSON.
                heard_.push_back(name + (p.is_null() ? "" : " " + p.dump()));
            });
    }
    void TearDown() override {
        // Gives up the fixture's share of the screen before the base class takes its surroundings
        // down.
        screen_.reset();
        OwnScreenTest::TearDown();
    }
    void make(TabFactory create, std::int64_t eid, std::int64_t rid) {
        screen_->make(create, eid, rid);
        host_.advance(0.1);
    }
    // Searches from the tab's own panel and follows the tab pointer unchecked, so it may not be
    // called after the tab was dropped.
    host::Widget part(const std::string& path) { return host_.touch().find(screen_->tab->panel().widget(), path); }
    std::string tapPart(const std::string& path) { return host_.touch().tap(part(path)); }
    std::size_t sent(const std::string& mod, const std::string& act) { return host_.messages().find(mod, act).size(); }
    void answer(const std::string& mod, const std::string& act, const std::string& reply) {
        host_.server().reply(mod, act, host::parseJsonText(reply));
    }
    static Equip piece(std::int64_t id) { return *Equip::findById(id); }
    void setGems(std::int64_t gid, std::int64_t count) { host_.objectStore().setCount(host::OBJECT_TYPE_GEM, gid, count); }
    // The store takes differences only: with 500 held, setGold(200) adds -300.
    static void setGold(std::int64_t gold) { PlayerCoreData::addGoldDelta(gold - PlayerCoreData::getGoldValue()); }
    bool logged(const std::string& part) { return linesHolding(part) > 0; }

    const char* module_;
    std::shared_ptr<TabHostScreen> screen_;
    Lifetime spy_;
    std::vector<std::string> heard_;
};

}  // namespace vestrano::testing
