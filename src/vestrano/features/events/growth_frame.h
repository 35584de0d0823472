#pragma once
// The frame both growth events' screens draw: a column of day buttons, each with its dot, and a
// row of page tabs (the target pages, each with its dot, then the sale or shop page). A growth
// screen is `Foo : GrowthFrame<Foo, FooModule, days, pages, target pages>`; it binds the frame
// in its init and keeps the chosen day and page in `day_` and `page_`.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "vestrano/features/events/growth_target_row.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano::growth {

template <class Derived, class Module, int Days, int Pages, int TargetPages>
class GrowthFrame : public Screen<Derived, Module> {
protected:
    GrowthFrame(int day, int page) : day_(day), page_(page) {}

    // The day buttons ("date_img/day_N_btn") and the tabs ("right_bg_img/page_N_btn"): a tap
    // hands the day or the page to `onDay` or `onPage`.
    void bindFrame(std::function<void(int)> onDay, std::function<void(int)> onPage) {
        for (int d = 1; d <= Days; ++d) {
            DayButton& b = days_[static_cast<std::size_t>(d - 1)];
            const std::string path = "date_img/day_" + std::to_string(d) + "_btn";
            b.button = this->template bind<host::ui::Button>(path);
            b.dot = this->template bind<host::ui::ImageView>(path + "/point_ico");
            this->onTap(b.button, [onDay, d] { onDay(d); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        for (int p = 1; p <= Pages; ++p) {
            Tab& t = tabs_[static_cast<std::size_t>(p - 1)];
            const std::string path = "right_bg_img/page_" + std::to_string(p) + "_btn";
            t.button = this->template bind<host::ui::Button>(path);
            t.title = this->template bind<host::ui::Label>(path + "/func_tx");
            if (p <= TargetPages) t.dot = this->template bind<host::ui::ImageView>(path + "/point_ico");
            this->onTap(t.button, [onPage, p] { onPage(p); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
    }

    // The chosen day's button marked, the others not.
    void markDays() {
        for (int d = 1; d <= Days; ++d) markDay(days_[static_cast<std::size_t>(d - 1)].button, d == day_);
    }

    // The tabs marked for `page_`; a target page's title is `title(page)`, the last page's too
    // when `titleAll`.
    template <class Title>
    void markTabs(Title title, bool titleAll) {
        for (int p = 1; p <= Pages; ++p) {
            Tab& t = tabs_[static_cast<std::size_t>(p - 1)];
            markTab(t.button, p == page_);
            if (titleAll || p <= TargetPages) t.title.setText(title(p));
        }
    }

    // The dots of every day (or of `only`): `dayDot(d)` says whether a day shows one (none: no
    // dot, and its pages are left as they are); the chosen day's target pages show `pageDot(d, p)`.
    template <class DayDot, class PageDot>
    void showDots(std::optional<int> only, DayDot dayDot, PageDot pageDot) {
        for (int d = 1; d <= Days; ++d) {
            if (only && *only != d) continue;
            const std::optional<bool> dot = dayDot(d);
            days_[static_cast<std::size_t>(d - 1)].dot.setVisible(dot.value_or(false));
            if (!dot || d != day_) continue;
            for (int p = 1; p <= TargetPages; ++p) tabs_[static_cast<std::size_t>(p - 1)].dot.setVisible(pageDot(d, p));
        }
    }

    // Day `d` becomes the chosen one: false (with the red prompt) when it is past `lastOpen`,
    // false when it is chosen already.
    bool pickDay(int d, int lastOpen) {
        if (d > lastOpen) {
            GameController::showPrompts(getLocalString("E_STR_NOT_OPEN_BOSS"), COLOR_TYPE::RED);
            return false;
        }
        if (d == day_) return false;
        day_ = d;
        return true;
    }

    int day_;
    int page_;

private:
    struct DayButton {
        host::ui::Button button;
        host::ui::ImageView dot;
    };
    struct Tab {
        host::ui::Button button;
        host::ui::Label title;
        host::ui::ImageView dot;  // the target pages only
    };
    std::array<DayButton, Days> days_;
    std::array<Tab, Pages> tabs_;
};

// Asks for a growth event's state, one request at a time (the command's in-flight key), and
// hands what the reply applied to `open` while the event's module is still the one loaded.
template <class Module, class Get, class Open>
void fetchAndOpen(Get get, Open open) {
    ModuleState<Module>::instance();  // raises when the module is not loaded, before anything is sent
    const char* key = Get::kInfo.inFlightKey;
    if (!UiMan::markInFlight(Module::kModulePath, key)) return;
    sendCommand(std::move(get), UiMan::systemRef(),
                [key, open = std::move(open), load = ModuleState<Module>::loadRef()](const SettledOf<Get>& settled) {
                    UiMan::clearInFlight(Module::kModulePath, key);
                    if (settled.applied() && load.alive()) open(*settled.result);
                });
}

}  // namespace vestrano::growth
