/*
 * Queues every bar's delayed fill when the screen is built, so the intro plays on its own and a
 * tap only has to choose between hurrying and leaving. The flag `closable_` makes that choice; a
 * timer sets it, or the first early tap does. Leaving closes the intro and hands over to the main
 * city.
 */
#include "vestrano/features/tutorial/first_login_screen.h"

#include <array>
#include <optional>
#include <string>

#include "host/actions.h"
#include "host/audio.h"
#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/chat/chat.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;

class FirstLoginScreen : public Screen<FirstLoginScreen, FirstLoginPanel> {
public:
    static constexpr ScreenDecl kScreen{FirstLoginPanel::kScreenName, "panel/first_login_panel.json", "black_bg_img",
                                        "black_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL, false};

private:
    void onInit() override {
        const auto background = bind<host::ui::ImageView>("black_bg_img");
        for (int i = 0; i < FirstLoginPanel::kBars; ++i) {
            bars_[i] = bind<host::ui::LoadingBar>("black_bg_img/loadingbar_" + std::to_string(i + 1));
            const FirstLoginPanel::BarRun& run = FirstLoginPanel::kTimeline[i];
            // Bars overlap nothing and share no state: the third waits 2.0 s and fills for 1.4 s,
            // ending at 3.4 s, before the fourth starts at 3.6 s. The last ends at 10.4 s, so a
            // tap just after 10 s leaves while it is still filling.
            bars_[i].runAction(act::Sequence({act::DelayTime(run.start), act::ProgressTo(run.run, 100)}));
        }
        closableTimer_ = after(FirstLoginPanel::kClosableAfter, [this] { closable_ = true; }, "first login closable");
        onTap(background, [this] { tapped(); });
    }

    void tapped() {
        if (closable_) {
            leave();
            return;
        }
        // Actions stop before the percent is set, or a waiting or running fill would move the bar
        // again.
        for (host::ui::LoadingBar& bar : bars_) {
            bar.stopAllActions();
            bar.setPercent(100);
        }
        if (closableTimer_) stopTimer(*closableTimer_);
        closableTimer_.reset();
        closable_ = true;
    }

    // The game begins in the main city; its music waits for the tutorial's first step to pass.
    void leave() {
        close();
        host::city().OpenMainCity();
        host::city().UpdateMainCityFunctionOpened();
        NewsManager::launchNews();
        // No current step counts as 0, so the music starts here only from step id 2 on.
        if (PlayerGuideData::getCurStepDataId().value_or(0) > 1) host::sound().PlayGameBGM(host::Bgm::E_CITY_BGM);
    }

    std::array<host::ui::LoadingBar, FirstLoginPanel::kBars> bars_;
    std::optional<host::TimerId> closableTimer_;
    bool closable_ = false;
};

}  // namespace

void FirstLoginPanel::load() { ModuleState<FirstLoginPanel>::create(); }
FirstLoginPanel& FirstLoginPanel::instance() { return ModuleState<FirstLoginPanel>::instance(); }

void FirstLoginPanel::open() {
    instance();
    FirstLoginScreen::open();
}

}  // namespace vestrano
