#pragma once
// Floating prompt lines, the modal message box and the waiting indicator.
#include <functional>
#include <string>
#include <string_view>

#include "host/color.h"

namespace host {

// The prompt queue: lines are queued, then a show call hands the whole queue to the screen
// as one batch and empties it.
class Prompt {
public:
    virtual ~Prompt() = default;
    // Queues a line that takes the colour of the next `ShowPanel` (white under `ShowPanelEx`).
    virtual void AddPromt(std::string_view text) = 0;
    // Queues a line with its own colour, used by `ShowPanelEx`.
    virtual void AddPromtWithColor(std::string_view text, Color colour) = 0;
    // Shows the queue with every line in `colour`.
    virtual void ShowPanel(Color colour) = 0;
    // Shows the queue with every line in its own colour.
    virtual void ShowPanelEx() = 0;
};

// Message-box kinds as the system numbers them.
enum MessageBoxType : int { MESSAGE_BOX_OK = 0, MESSAGE_BOX_CANCEL = 1, MESSAGE_BOX_OK_CANCEL = 2 };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Opens a box of `type` (0 OK, 1 CANCEL, 2 OK_CANCEL) with `text` and the two button captions.
    // `onConfirm` runs only when the player confirms; cancelling just closes the box.
    virtual void Open2(int type, std::string text, std::function<void()> onConfirm, std::string yes,
                       std::string no) = 0;
};

// The waiting indicator shown while a request is in flight.
class LoadingAct {
public:
    virtual ~LoadingAct() = default;
    virtual void Start(bool modal) = 0;
    virtual void Halt() = 0;
};

}  // namespace host
