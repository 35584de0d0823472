#include "vestrano/features/login/force_update_screen.h"

#include <algorithm>
#include <cctype>

#include "host/global_data.h"
#include "host/host.h"
#include "host/login.h"
#include "host/window_manager.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

std::unique_ptr<ForceUpdateVerUi> ForceUpdateVerUi::create() {
    std::unique_ptr<ForceUpdateVerUi> ui(new ForceUpdateVerUi());
    ui->build(kLayout, "failed to create forceUpdateVerUi");
    ui->okBtn_ = ui->bind<host::ui::Button>("ok_btn");
    return ui;
}

ForceUpdateVerUi::~ForceUpdateVerUi() { release(); }

bool ForceUpdateVerUi::isWebAddress(const std::string& url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

// The address comes from the server: anything but a web address (a file, an app scheme) is
// not opened, and the program ends all the same.
void ForceUpdateVerUi::doExit() {
    const std::string url = host::globalData().getClientDownUrl();
    if (isWebAddress(url)) host::login().openUrl(url);
    else if (!url.empty()) cclog("forceUpdateVerUi: not a web address, not opened");
    host::login().ExitGame();
}

void ForceUpdateVerUi::release() {
    okBtn_ = {};
    takeDown();
}

}  // namespace vestrano
