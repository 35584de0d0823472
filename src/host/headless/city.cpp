#include "host/headless/city.h"

namespace host::headless {

bool MainCity::call(const char* name) {
    if (!entries_.has(name)) {
        console_.show(std::string("host: main city: no entry named ") + name);
        return false;
    }
    return trap_.guard(std::string("entry ") + name, [&] { entries_.call(name, host::Json::array()); });
}

void MainCity::OpenMainCity() {
    if (pending_) return;
    pending_ = true;
    loop_.post([this] {
        pending_ = false;
        ++builds_;
        built_ = call("showCityScene");
    }, "open main city");
}

void MainCity::UpdateMainCity() {
    if (!built_) return;
    ++updates_;
    call("updateMainCity");
}

}  // namespace host::headless
