#pragma once
// The update dialog over the login screen: target version, size and download progress; its OK
// starts the download. A plain widget on the login screen's root, not a screen of its own.
#include <memory>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/features/login/dialog_widget.h"

namespace vestrano {

class UpdateVersionUi : public DialogWidget {
public:
    static constexpr const char* kModulePath = "vestrano/panel/login/update_version_panel";
    static constexpr const char* kLayout = "panel/update_ver_panel.json";

    // Builds the dialog (detached); raises "failed to create updateVersionUi" when the
    // widget factory gives nothing.
    static std::unique_ptr<UpdateVersionUi> create();
    ~UpdateVersionUi();
    UpdateVersionUi(const UpdateVersionUi&) = delete;
    UpdateVersionUi& operator=(const UpdateVersionUi&) = delete;

    void doUpdate();
    void updateProgress(double percent);
    void updateTargetVersionTx(const std::string& version);
    void updateSizeInfo(double size);
    // Takes the dialog's widget down (with its actions).
    void release();

    [[nodiscard]] const host::ui::Button& okBtn() const { return okBtn_; }

private:
    UpdateVersionUi() = default;
    void init();

    host::ui::Button okBtn_;
    host::ui::Label progressTx_, tarVersionTx_, tarSizeTx_;
};

}  // namespace vestrano
