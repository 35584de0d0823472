#include "vestrano/helper/game_controller.h"

#include "host/host.h"
#include "host/prompts.h"

namespace vestrano {

void GameController::showMessageBox(const std::string& text, MESSAGE_BOX_TYPE type, std::function<void()> onConfirm,
                                    const std::string& yes, const std::string& no) {
    if (!onConfirm) onConfirm = [] {};
    host::messageBox().Open2(static_cast<int>(type), text, std::move(onConfirm), yes, no);
}

}  // namespace vestrano
