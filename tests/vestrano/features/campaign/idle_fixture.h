#pragma once
// The sample pack with a player at level 12, VIP 1 (three paid instant idles a day), 1000
// cash and campaign progress 12, the idle manager loaded; replies of the idle requests scripted.
#include <regex>
#include <string>
#include <vector>

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/idle_screen.h"
#include "vestrano/features/campaign/idle_summary_popup.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano::testing {

inline constexpr const char* kIdleScreen = HookMainPanel::kScreenName;
inline constexpr const char* kSummary = HookRewardPanel::kScreenName;
inline constexpr std::int64_t kIdleNow = 1767243600;

class IdleTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.userDataHost().setServerTime(kIdleNow);
        DuplicateData::setProgress(12);
        DuplicateData::getDuplicateData()["hung"] = {{"start_time", kIdleNow - 7200}, {"second_cash", 0}};
        requireModule(DuplicateMgr::kModulePath);
    }
    void replyClaim(const Json& data) { host_.server().reply("battle", "get_hung", {{"code", 0}, {"data", data}}); }
    static Json claimData() {
        return {{"awards", {{"user", "gold", 6000}}}, {"xp", 2400}, {"level", 13}, {"total_turn", 120},
                {"start_time", kIdleNow}};
    }
    // Opens the idle screen as its buttons do, the server saying `have`.
    void openIdle(bool have, bool bClose) {
        host_.server().reply("battle", "get_tribute", {{"code", 0}, {"data", {{"have", have ? 1 : 0}}}});
        DuplicateMgr::canGetReward(bClose);
        host_.advance(0.5);
        ASSERT_TRUE(present(kIdleScreen));
    }
    // A rich text as read: without its marks.
    static std::string plain(const std::string& text) { return std::regex_replace(text, std::regex("<[^>]*>"), ""); }
    // The lines of a summary list ("award_sv" or "info_sv"), in order.
    std::vector<std::string> summaryLines(const std::string& list) {
        std::vector<std::string> out;
        for (int n = 1;; ++n) {
            const host::Widget w = widget(kSummary, list + "/#" + std::to_string(n));
            if (!w.alive()) return out;
            out.push_back(plain(w.getText()));
        }
    }
    // The lines flying up the screen now, as read.
    std::vector<std::string> flying() {
        std::vector<std::string> out;
        for (const host::Widget& line : host_.windows().getTopView().getChildren()) {
            const host::Widget label = line.getChildByName("prompt_txt_tx");
            if (label.alive()) out.push_back(plain(label.getText()));
        }
        return out;
    }
    int shownOf(const std::string& name) {
        int n = 0;
        for (const auto& e : host_.windows().events())
            n += e.kind == host::headless::ScreenEvent::Kind::Shown && e.name == name ? 1 : 0;
        return n;
    }
};

}  // namespace vestrano::testing
