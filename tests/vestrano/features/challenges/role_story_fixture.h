#pragma once
// The hero stories on the sample pack: chapters 1 (stages 1-5), 2 (6-10) and 3 (11-13); three
// free attempts a stage a day; a fight needs 6 food, a sweep costs 6; purchases of attempts
// cost 20 and 40 cash, then none is left. The sample player (level 12, 48 food, 1000 cash)
// holds 6 pieces of the stages' fragment, material 1002 (20 merge into the hero).
#include <gtest/gtest.h>

#include <string>

#include "vestrano/features/challenges/role_story_box_panel.h"
#include "vestrano/features/challenges/role_story_challenge_panel.h"
#include "vestrano/features/challenges/role_story_main_panel.h"
#include "vestrano/features/challenges/role_story_mopup_panel.h"
#include "vestrano/features/challenges/role_story_result_panel.h"
#include "vestrano/features/challenges/role_story_select_panel.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/material.h"

namespace vestrano::testing {

inline constexpr const char* kMap = RoleStoryMainPanel::kScreenName;
inline constexpr const char* kPicker = RoleStorySelectPanel::kScreenName;
inline constexpr const char* kChest = RoleStoryBoxPanel::kScreenName;
inline constexpr const char* kChallenge = RoleStoryChallengePanel::kScreenName;
inline constexpr const char* kSweep = RoleStoryMopupPanel::kScreenName;
inline constexpr const char* kResults = RoleStoryResultPanel::kScreenName;
inline constexpr std::int64_t kPiece = 1002;

class RoleStoryTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        values().maxLevel = 60;
        values().maxLevelExp = 99999;
        for (const char* module : {RoleStorySelectPanel::kModulePath, RoleStoryBoxPanel::kModulePath,
                                   RoleStoryChallengePanel::kModulePath, RoleStoryMopupPanel::kModulePath,
                                   RoleStoryResultPanel::kModulePath})
            requireModule(module);
    }
    // The hero-story record as a login or a fight reply brings it.
    static void story(std::int64_t process, const Json& stat = Json::object(), const Json& boxes = Json::object(),
                      std::int64_t bought = 0) {
        RoleStoryData::parseData(Json{{"process", process}, {"stat", stat}, {"role_reward", boxes}, {"buy_count", bought}});
    }
    void enter(std::optional<std::int64_t> bid = std::nullopt) {
        RoleStoryMainPanel::showScene(bid);
        host_.advance(0.5);
        ASSERT_TRUE(present(kMap));
        ASSERT_TRUE(present(kPicker));
    }
    // The picker's page of chapter `cid` (from 1) and its stage button at `pos` (from 1).
    static std::string page(int cid) { return "paper_img/page_view/#" + std::to_string(cid) + "/stages_sv"; }
    static std::string stage(int cid, int pos) { return page(cid) + "/#" + std::to_string(pos); }
    std::string boxText() { return host_.messageBoxes().top() ? host_.messageBoxes().top()->text : std::string(); }
    static std::int64_t held(std::int64_t material) {
        const std::optional<Material> m = Material::findById(material);
        return m ? m->getCount() : 0;
    }
    std::size_t asked(const char* act) { return sent("battle", act); }
    host::headless::Answer& reply(const char* act, const Json& data) {
        return host_.server().reply("battle", act, {{"code", 0}, {"data", data}});
    }
};

}  // namespace vestrano::testing
