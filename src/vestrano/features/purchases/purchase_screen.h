#pragma once
// The screens that sell something for cash (food, gold, the month card's claim) share how a
// purchase goes out: as a command through the screen base (its check first, its refusal shown
// as a red prompt, then one command of its kind at a time from the module). Whatever the
// reply, the server's changes are the command's apply; the screen's follow-up (callback,
// redraw, prompt) runs only on success and only while the screen is alive.
#include <functional>
#include <optional>
#include <utility>

#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

template <class Derived, class Module>
class PurchaseScreen : public Screen<Derived, Module> {
protected:
    // Sends `cmd` through the screen base's `request`: unless its check refuses it or one of
    // its kind is out from the module; false when not sent.
    template <class Cmd>
    bool buy(Cmd cmd, std::function<void()> afterApplied) {
        return this->request(std::move(cmd), {.redraw = [fn = std::move(afterApplied)](const typename Cmd::ResultType&) {
                                                   if (fn) fn();
                                               }});
    }
    // The click sound, and a tap runs `fn` while the screen is alive.
    void clickButton(const host::ui::Node& button, std::function<void()> fn) const {
        this->onTap(button, std::move(fn), BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }
};

}  // namespace vestrano
