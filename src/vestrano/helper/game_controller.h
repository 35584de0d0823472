#pragma once
// The shared screen services of the game controller. For now only the message box; the
// prompts, colours, sounds and stored values join this class.
#include <functional>
#include <string>

#include "vestrano/helper/basic.h"

namespace vestrano {

// Message-box kinds; the numbers are the host's.
enum class MESSAGE_BOX_TYPE : int { OK = 0, CANCEL = 1, OK_CANCEL = 2 };

// Sound ids handed to the host with a button.
enum class BUTTON_SOUND_TYPE : int { CLICK_EFFECT = 100, CLOSE_EFFECT = 110 };

class GameController {
public:
    static constexpr const char* kModulePath = "vestrano/helper/game_controller";
    static void load() {}  // nothing to create yet

    // Opens the host's message box with (type, text, onConfirm, yes, no), in that order; the
    // host calls `onConfirm` when the player confirms. The default captions are read from
    // the localised texts at each call.
    static void showMessageBox(const std::string& text, MESSAGE_BOX_TYPE type = MESSAGE_BOX_TYPE::OK,
                               std::function<void()> onConfirm = {},
                               const std::string& yes = getLocalString("E_STR_YES"),
                               const std::string& no = getLocalString("E_STR_NO"));
};

}  // namespace vestrano
