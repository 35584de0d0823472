#pragma once
// The screens that sell something for cash (food, gold, the month card's claim) share how a
// purchase goes out: the command's own check first (its refusal shown as a red prompt, a
// silent one only logged), then one command of its kind at a time from the module
// (vestrano/command_guard.h). Whatever the reply, the server's changes are the command's
// apply; the screen's follow-up (callback, redraw, prompt) runs only on success and only
// while the screen is alive.
#include <functional>
#include <optional>
#include <utility>

#include "vestrano/command_guard.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/panel/screen.h"

namespace vestrano {

template <class Derived, class Module>
class PurchaseScreen : public Screen<Derived, Module> {
protected:
    // Sends `cmd` unless its check refuses it or one of its kind is out; false when not sent.
    template <class Cmd>
    bool buy(Cmd cmd, std::function<void()> afterApplied) {
        if (refused(cmd.check())) return false;
        return sendGuarded<Module>(std::move(cmd), [g = this->guard(std::move(afterApplied))](const SettledOf<Cmd>& s) {
            if (s.applied()) g();
        });
    }
    // The click sound, and a tap runs `fn` while the screen is alive.
    void clickButton(const host::ui::Node& button, std::function<void()> fn) const {
        this->onTap(button, std::move(fn), BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    static bool refused(const std::optional<Refusal>& refusal) {
        if (!refusal) return false;
        if (!refusal->text.empty()) GameController::showPrompts(refusal->text, COLOR_TYPE::RED);
        return true;
    }
};

}  // namespace vestrano
