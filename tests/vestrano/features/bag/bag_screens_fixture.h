#pragma once
// The sample pack after its login, with the bag's item screens loaded, a spy on the messages
// they send and small readers of what went to the server and what the player read.
#include <string>
#include <vector>

#include "host/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/material.h"
#include "vestrano/features/bag/bag_item_commands.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano::testing {

class BagScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* m : {kItemInfoModule, kSalePanelModule, kBatchUseModule, kUseExpItemModule, kCardInfoModule,
                              kBatchEquipSaleModule, kBatchCardDecomposeModule})
            requireModule(m);
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        for (UiMan::Msg m : {UiMan::MSG::UPDATE_ONE_ITEM, UiMan::MSG::UPDATE_ONE_CARD, UiMan::MSG::UPDATE_ALL_CARD,
                             UiMan::MSG::UPDATE_EQUIP_BAG, UiMan::MSG::UPDATE_ONE_EQUIP})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json& p) {
                heard_.push_back(name + " " + p.dump());
            });
    }
    // The next request of `act` of `mod` is answered with `reply` (a whole reply text).
    void answer(const char* mod, const char* act, const std::string& reply) {
        host_.server().reply(mod, act, host::parseJsonText(reply));
    }
    std::vector<host::Json> sent(const std::string& mod, const std::string& act) {
        std::vector<host::Json> out;
        for (const auto& r : host_.messages().requests())
            if (r.module == mod && r.action == act) out.push_back(r.args);
        return out;
    }
    std::vector<std::string> promptTexts() { return host_.prompts().shownTexts(); }
    std::string lastPrompt() {
        const auto texts = promptTexts();
        return texts.empty() ? "" : texts.back();
    }
    static std::int64_t held(std::int64_t mid) {
        const auto m = Material::findById(mid);
        return m ? m->getCount() : 0;
    }
    void setHeld(std::int64_t mid, std::int64_t n) { host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, mid, n); }
    std::string tapOk(const std::string& screen, const std::string& path) {
        const std::string refused = tap(screen, path);
        host_.advance(0.1);
        return refused;
    }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

}  // namespace vestrano::testing
