#pragma once
// The sample player logged in (three balls of fourteen lit, three dragon balls held), one
// display frame per timer call so that tests count frames, and the dragon modules loaded.
#include <string>

#include "vestrano/state/dragon_data.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/features/dragon_balls/dragon_balls.h"
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"
#include "vestrano/features/dragon_balls/wish_data.h"
#include "vestrano/features/dragon_balls/wish_screen.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano::testing {

inline constexpr const char* kBallScreen = DragonMainPanel::kScreenName;
inline constexpr const char* kWishScreen = DragonWishPanel::kScreenName;

class DragonTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        logInSamplePlayer();
        host_.director().setAnimationInterval(ScreenBase::kFrameSeconds);
        for (const char* m : {DragonWishData::kModulePath, DragonMainPanel::kModulePath, DragonWishPanel::kModulePath,
                              AnimationPanel::kModulePath})
            requireModule(m);
    }
    void frames(int n) { host_.advance(n * ScreenBase::kFrameSeconds); }
    void lit(std::int64_t n) { DragonData::getData().light_num = n; }
    void openBalls(DRAGON_ENTER_TYPE type = DRAGON_ENTER_TYPE::CITY) {
        DragonMainPanel::open(type);
        frames(1);
    }
    static std::int64_t balls(std::int64_t id = dragon::kDragonBallMaterial) {
        const auto m = Material::findById(id);
        return m ? m->getCount() : 0;
    }
    std::string ball(int place, const std::string& path = "") {
        return "balls_pv/#" + std::to_string(currentPage() + 1) + "/balls_bg_img/ball_" + std::to_string(place) + "_btn" +
               (path.empty() ? "" : "/" + path);
    }
    int currentPage() { return host::ui::as<host::ui::PageView>(widget(kBallScreen, "balls_pv")).getCurPageIndex(); }
    // A light reply: the new count and the spent ball, with `more` fields.
    static Json lightReply(std::int64_t n, const Json& more = Json::object()) {
        Json data = {{"light_num", n}, {"awards", Json::array({Json::array({"material", 83, -1})})}};
        data.update(more);
        return {{"code", 0}, {"data", data}};
    }
    // The lines flying up over every screen (the text prompt).
    std::vector<std::string> flown() {
        std::vector<std::string> out;
        for (const host::Widget& line : host_.windows().getTopView().getChildren())
            if (const host::Widget text = line.getChildByName("prompt_txt_tx"); text.alive()) out.push_back(text.getText());
        return out;
    }
    int seamCalls(const std::string& call) {
        int n = 0;
        for (const auto& c : seams::calls()) n += c == call ? 1 : 0;
        return n;
    }
};

}  // namespace vestrano::testing
