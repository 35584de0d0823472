#pragma once
// The sample player logged in (level 12, VIP 1, campaign passed up to stage 12, the Warden and
// the Archer in a formation of five places, a full bag) with the stage challenge loaded. Stage
// 13 is the current minion stage, 10 a passed boss, 15 a boss not reached.
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/features/campaign/sweep_result_screen.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano::testing {

inline constexpr const char* kChallenge = ChallengePanel::kScreenName;
inline constexpr const char* kMopup = MopupPanel::kScreenName;
inline constexpr const char* kBagFull = "The bag is full: new equipment will be lost. Fight anyway?";

class ChallengeTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(ChallengePanel::kModulePath);
    }
    void open(std::int64_t bid) {
        ChallengePanel::open(bid);
        host_.advance(0.5);
        ASSERT_TRUE(present(kChallenge));
    }
    // Five heroes placed: the fight goes without the formation.
    void fullTeam() { host_.player().setPlayerTeamByJsonStr(R"({"0":1,"1":2,"2":3,"3":4,"4":5,"5":0,"6":0,"7":0,"8":0})"); }
    void roomInBag() { values().equipMaxSize = 1000; }
    // Answers the message box that asks about the full bag, when one shows.
    void answerBag(bool ok) {
        const auto* box = host_.messageBoxes().top();
        if (box && box->text == kBagFull)
            host_.messageBoxes().press(ok ? host::headless::BoxButton::Confirm : host::headless::BoxButton::Cancel);
    }
    void replyFight(const Json& data) { host_.server().reply("battle", "duplicate", {{"code", 0}, {"data", data}}); }
    void replySweep(const Json& data) { host_.server().reply("battle", "sweep_duplicate", {{"code", 0}, {"data", data}}); }
};

}  // namespace vestrano::testing
