/*
 * Builds the update dialog and writes the updater's reports into its labels. create loads the
 * layout before init looks up the widgets in it, and release drops those handles before the widget
 * goes. The OK button gets no handler here: the owner reaches it through okBtn and connects it to
 * doUpdate.
 */
#include "vestrano/features/login/update_version_screen.h"

#include <cmath>

#include "host/host.h"
#include "host/login.h"
#include "host/window_manager.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

namespace {
constexpr double kKiB = 1024;
constexpr double kMiB = 1024 * 1024;
}  // namespace

std::unique_ptr<UpdateVersionUi> UpdateVersionUi::create() {
    // The constructor is private, so std::make_unique could not call it. Should build or init
    // raise, the pointer destroys the dialog, and release then runs on a half-built one.
    std::unique_ptr<UpdateVersionUi> ui(new UpdateVersionUi());
    ui->build(kLayout, "failed to create updateVersionUi");
    ui->init();
    return ui;
}

UpdateVersionUi::~UpdateVersionUi() { release(); }

void UpdateVersionUi::init() {
    okBtn_ = bind<host::ui::Button>("ok_btn");
    progressTx_ = bind<host::ui::Label>("update_tx");
    tarVersionTx_ = bind<host::ui::Label>("target_version_tx");
    tarSizeTx_ = bind<host::ui::Label>("target_volume_tx");
    progressTx_.setText("0%");
    tarVersionTx_.setText("");
    tarSizeTx_.setText("0.0 MB");
}

// The dialog stays open with its OK live: the updater reports progress into it.
void UpdateVersionUi::doUpdate() { host::login().StartUpdatingVersionForNow(false, false); }

void UpdateVersionUi::updateProgress(double percent) {
    // Rounded down, so 99.9 still shows 99% and 100% appears only when the value reaches it.
    progressTx_.setText(numberText(std::floor(percent)) + "%");
}

void UpdateVersionUi::updateTargetVersionTx(const std::string& version) {
    tarVersionTx_.setText(formatText(getLocalString("E_STR_UPDATE_TARGET_VERSION"), {FormatArg(version)}));
}

void UpdateVersionUi::updateSizeInfo(double size) {
    // Both limits are exclusive: exactly 1048576 bytes is given as 1024 KB and exactly 1024 as
    // bytes, while 1536 becomes 1.5 KB.
    if (size > kMiB) {
        tarSizeTx_.setText(formatText(getLocalString("E_STR_UPDATE_TARGET_VOLUME_MB"), {FormatArg(size / kMiB)}));
    } else if (size > kKiB) {
        tarSizeTx_.setText(formatText(getLocalString("E_STR_UPDATE_TARGET_VOLUME_KB"), {FormatArg(size / kKiB)}));
    } else {
        tarSizeTx_.setText(formatText(getLocalString("E_STR_UPDATE_TARGET_VOLUME_BYTE"), {FormatArg(size)}));
    }
}

void UpdateVersionUi::release() {
    okBtn_ = {};
    progressTx_ = tarVersionTx_ = tarSizeTx_ = {};
    takeDown();
}

}  // namespace vestrano
