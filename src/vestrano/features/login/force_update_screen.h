#pragma once
// The forced-update notice: the installed client is too old to enter; its OK opens the
// download address and ends the program. A plain widget on the login screen's root.
#include <memory>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/features/login/dialog_widget.h"

namespace vestrano {

class ForceUpdateVerUi : public DialogWidget {
public:
    static constexpr const char* kModulePath = "vestrano/panel/login/force_update_panel";
    static constexpr const char* kLayout = "panel/update_info_panel.json";

    // Raises "failed to create forceUpdateVerUi" when the widget factory gives nothing.
    static std::unique_ptr<ForceUpdateVerUi> create();
    ~ForceUpdateVerUi();
    ForceUpdateVerUi(const ForceUpdateVerUi&) = delete;
    ForceUpdateVerUi& operator=(const ForceUpdateVerUi&) = delete;

    // Opens the download address when it is a web address, then ends the program.
    void doExit();
    void release();

    [[nodiscard]] const host::ui::Button& okBtn() const { return okBtn_; }

    // Only http:// and https:// addresses are handed to the URL opener.
    [[nodiscard]] static bool isWebAddress(const std::string& url);

private:
    ForceUpdateVerUi() = default;

    host::ui::Button okBtn_;
};

}  // namespace vestrano
